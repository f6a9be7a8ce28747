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

    std::vector<Channel> _channels;
    std::vector<Value> _current;
    // The rotations of a rotation curve's first and last keys, which it holds before and after them.
    struct HeldRotations {
        glm::quat First{1.0f, 0.0f, 0.0f, 0.0f};
        glm::quat Last{1.0f, 0.0f, 0.0f, 0.0f};
    };

    // For each clip, the channel of each of its curves (-1: its transform was not found).
    std::vector<std::vector<int>> _curveChannels;
    // For each clip, the held rotations of each of its curves (unused for other properties).
    std::vector<std::vector<HeldRotations>> _heldRotations;
    std::vector<const AnimationClip*> _clips;
    bool _bound = false;
};

}  // namespace Engine
