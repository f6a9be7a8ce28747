#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {

// The transform properties a set of clips animates below one object, with the values they had before any
// clip touched them (the rest pose). Each frame starts from the rest pose, clips and layers blend into it,
// and Write puts the result on the transforms.
class PoseChannels {
public:
    struct Value {
        glm::vec3 Vector{0.0f};
        glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    // Resolves the curves of the clips against the root; the index of a clip in the list is its id below.
    void Bind(Transform& root, const std::vector<const AnimationClip*>& clips);
    bool Bound() const { return _bound; }

    void BeginFrame();
    // This clip's values at a clip time, for the channels it animates, into out (sized to the channel count);
    // `has` marks the channels it set.
    void SampleClip(int clip, float localTime, std::vector<Value>& out, std::vector<char>& has) const;
    size_t Count() const { return _channels.size(); }
    const Value& Current(size_t channel) const { return _current[channel]; }
    void Set(size_t channel, const Value& value) { _current[channel] = value; }
    Value Mix(size_t channel, const Value& a, const Value& b, float weight) const;
    // Writes the current values to the transforms; with `only`, just the channels it marks.
    void Write(const std::vector<char>* only = nullptr) const;

private:
    enum class Kind { Position, Rotation, Scale };
    struct Channel {
        Ref<Transform> Target;
        Kind Property;
        Value Rest;
    };
    // The rotations of a rotation curve's first and last keys, which it holds before and after them.
    struct HeldRotations {
        glm::quat First{1.0f, 0.0f, 0.0f, 0.0f};
        glm::quat Last{1.0f, 0.0f, 0.0f, 0.0f};
    };
    // A curve of a clip bound to its channel (-1: its transform was not found), with the channel's property
    // and, for rotations, the held rotations, so that sampling reads one array.
    struct CurveBinding {
        int Channel = -1;
        Kind Property = Kind::Position;
        HeldRotations Held;
    };

    std::vector<Channel> _channels;
    std::vector<Value> _current;
    // The curves' bindings of every clip one after another; clip i's are [_clipBindings[i], [i + 1]).
    std::vector<CurveBinding> _bindings;
    std::vector<size_t> _clipBindings;
    std::vector<const AnimationClip*> _clips;
    bool _bound = false;
};

// glm::slerp(from, to, weight), bit for bit; at weight 1 it takes one sine where glm::slerp takes three.
glm::quat Slerp(const glm::quat& from, const glm::quat& to, float weight);

}  // namespace Engine
