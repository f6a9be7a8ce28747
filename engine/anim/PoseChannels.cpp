/*
 * Turns animation curves into transform values through a flat list of channels, one per animated
 * property of a transform. Bind must come first, as it lays out the channels and the arrays
 * indexed by them. After that a frame runs from BeginFrame through SampleClip and Mix, whose
 * results the caller stores with Set, to Write. Sampling fills the caller's buffers and does not
 * touch the current pose.
 */
#include "engine/anim/PoseChannels.h"

#include <cmath>

namespace Engine {
namespace {

bool NearlyEqual(const glm::vec3& a, const glm::vec3& b) {
    return std::abs(a.x - b.x) < 1e-6f && std::abs(a.y - b.y) < 1e-6f && std::abs(a.z - b.z) < 1e-6f;
}

}  // namespace

glm::quat Slerp(const glm::quat& from, const glm::quat& to, float weight) {
    if (weight != 1.0f) {
        return glm::slerp(from, to, weight);
    }
    // glm::slerp's own steps at weight 1: the same sign choice, the same branch and the same arithmetic.
    glm::quat target = to;
    float cosTheta = glm::dot(from, to);
    // q and -q are the same rotation, so the sign with the non-negative dot is taken for the
    // shorter arc. A dot of -0.5 becomes 0.5 with the target negated, an angle of 60 degrees.
    if (cosTheta < 0.0f) {
        target = -to;
        cosTheta = -cosTheta;
    }
    if (!(cosTheta <= 1.0f - glm::epsilon<float>())) {
        // Nearly equal (a linear mix there, no sines) or not a number.
        return glm::slerp(from, to, weight);
    }
    // The angle is finite here, so sin((1 - 1) * angle) is sin(+0), exactly +0, and sin(1 * angle) is the
    // divisor sin(angle): one sine gives all three.
    const float sine = std::sin(std::acos(cosTheta));
    // Returning target directly could differ in the last bits, since multiplying and dividing by
    // the sine rounds. The sine is not 0 here, because cosTheta lies in [0, 1 - epsilon].
    return (0.0f * from + sine * target) / sine;
}

void PoseChannels::Bind(Transform& root, const std::vector<const AnimationClip*>& clips) {
    _channels.clear();
    _bindings.clear();
    _clipBindings.clear();
    // Only the pointers are kept, so the clips must outlive this binding and keep their curves
    // unchanged.
    _clips = clips;
    for (const AnimationClip* clip : clips) {
        // Clips with 3 and 2 curves give the offsets 0 and 3, and the push after the loop adds the
        // end, 5. A curve gets a binding even when its transform is not found, so its index within
        // the clip also finds its binding.
        _clipBindings.push_back(_bindings.size());
        for (const TransformCurve& curve : clip->Curves) {
            CurveBinding& binding = _bindings.emplace_back();
            if (!curve.Keys.empty()) {
                binding.Held = {QuaternionFromEuler(curve.Keys.front().Value),
                                QuaternionFromEuler(curve.Keys.back().Value)};
            }
            Transform* target = curve.Path.empty() ? &root : root.Find(curve.Path);
            Kind kind = Kind::Position;
            if (curve.Property == "localEulerAngles" || curve.Property == "localRotation") {
                kind = Kind::Rotation;
            } else if (curve.Property == "localScale") {
                kind = Kind::Scale;
            }
            binding.Property = kind;
            if (target == nullptr) {
                continue;
            }
            int index = -1;
            for (size_t i = 0; i < _channels.size(); ++i) {
                if (_channels[i].Target.Get() == target && _channels[i].Property == kind) {
                    index = static_cast<int>(i);
                }
            }
            if (index < 0) {
                Channel channel{Ref<Transform>(target), kind, {}};
                // The rest pose is read from the transform now, so binding again in mid-animation
                // would take the animated pose as rest.
                channel.Rest.Vector = kind == Kind::Scale ? target->LocalScale() : target->LocalPosition();
                channel.Rest.Rotation = target->LocalRotation();
                index = static_cast<int>(_channels.size());
                _channels.push_back(channel);
            }
            binding.Channel = index;
        }
    }
    _clipBindings.push_back(_bindings.size());
    _current.resize(_channels.size());
    BeginFrame();
    _bound = true;
}

void PoseChannels::BeginFrame() {
    for (size_t i = 0; i < _channels.size(); ++i) {
        _current[i] = _channels[i].Rest;
    }
}

// Both buffers need Count() entries. Marks are only added, so the caller clears `has` between
// clips; an id out of range changes nothing.
void PoseChannels::SampleClip(int clip, float localTime, std::vector<Value>& out,
                              std::vector<char>& has) const {
    if (clip < 0 || static_cast<size_t>(clip) >= _clips.size()) {
        return;
    }
    const std::vector<TransformCurve>& curves = _clips[static_cast<size_t>(clip)]->Curves;
    const CurveBinding* bindings = _bindings.data() + _clipBindings[static_cast<size_t>(clip)];
    for (size_t i = 0; i < curves.size(); ++i) {
        const CurveBinding& binding = bindings[i];
        if (binding.Channel < 0) {
            continue;
        }
        const TransformCurve& curve = curves[i];
        Value& value = out[static_cast<size_t>(binding.Channel)];
        if (binding.Property != Kind::Rotation) {
            value.Vector = curve.Sample(localTime);
        } else if (!curve.Keys.empty() && localTime <= curve.Keys.front().Time) {
            // Held before the first key, as Sample holds it; the rotation of the key was worked out once.
            value.Rotation = binding.Held.First;
        } else if (!curve.Keys.empty() && localTime >= curve.Keys.back().Time) {
            value.Rotation = binding.Held.Last;
        } else {
            value.Rotation = QuaternionFromEuler(curve.Sample(localTime));
        }
        has[static_cast<size_t>(binding.Channel)] = 1;
    }
}

// Fills only the half of Value that the channel's property uses; the other half keeps its default.
PoseChannels::Value PoseChannels::Mix(size_t channel, const Value& a, const Value& b, float weight) const {
    Value result;
    if (_channels[channel].Property == Kind::Rotation) {
        result.Rotation = Slerp(a.Rotation, b.Rotation, weight);
    } else {
        result.Vector = glm::mix(a.Vector, b.Vector, weight);
    }
    return result;
}

void PoseChannels::Write(const std::vector<char>* only) const {
    for (size_t i = 0; i < _channels.size(); ++i) {
        Transform* target = _channels[i].Target.Get();
        if (target == nullptr || (only != nullptr && !(*only)[i])) {
            continue;
        }
        const Value& value = _current[i];
        // Unchanged values are not written, so still bones do not count as moved.
        switch (_channels[i].Property) {
            case Kind::Position:
                if (!NearlyEqual(target->LocalPosition(), value.Vector)) {
                    target->SetLocalPosition(value.Vector);
                }
                break;
            case Kind::Scale:
                if (!NearlyEqual(target->LocalScale(), value.Vector)) {
                    target->SetLocalScale(value.Vector);
                }
                break;
            case Kind::Rotation:
                // The absolute value treats q and -q as equal. The dot of unit rotations is the
                // cosine of half the turn between them, so turns below about 0.05 degrees are
                // skipped. The comparison is with the transform itself, so slow drift is written
                // once it adds up.
                if (std::abs(glm::dot(target->LocalRotation(), value.Rotation)) < 1.0f - 1e-7f) {
                    target->SetLocalRotation(value.Rotation);
                }
                break;
        }
    }
}

}  // namespace Engine
