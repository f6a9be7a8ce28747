#include "engine/anim/PoseChannels.h"

#include <cmath>

namespace Engine {
namespace {

bool NearlyEqual(const glm::vec3& a, const glm::vec3& b) {
    return std::abs(a.x - b.x) < 1e-6f && std::abs(a.y - b.y) < 1e-6f && std::abs(a.z - b.z) < 1e-6f;
}

}  // namespace

void PoseChannels::Bind(Transform& root, const std::vector<const AnimationClip*>& clips) {
    _channels.clear();
    _curveChannels.clear();
    _heldRotations.clear();
    _clips = clips;
    for (const AnimationClip* clip : clips) {
        std::vector<int> indices;
        std::vector<HeldRotations>& held = _heldRotations.emplace_back();
        for (const TransformCurve& curve : clip->Curves) {
            held.push_back(curve.Keys.empty() ? HeldRotations{}
                                              : HeldRotations{QuaternionFromEuler(curve.Keys.front().Value),
                                                              QuaternionFromEuler(curve.Keys.back().Value)});
            Transform* target = curve.Path.empty() ? &root : root.Find(curve.Path);
            Kind kind = Kind::Position;
            if (curve.Property == "localEulerAngles" || curve.Property == "localRotation") {
                kind = Kind::Rotation;
            } else if (curve.Property == "localScale") {
                kind = Kind::Scale;
            }
            if (target == nullptr) {
                indices.push_back(-1);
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
                channel.Rest.Vector = kind == Kind::Scale ? target->LocalScale() : target->LocalPosition();
                channel.Rest.Rotation = target->LocalRotation();
                index = static_cast<int>(_channels.size());
                _channels.push_back(channel);
            }
            indices.push_back(index);
        }
        _curveChannels.push_back(std::move(indices));
    }
    _current.resize(_channels.size());
    BeginFrame();
    _bound = true;
}

void PoseChannels::BeginFrame() {
    for (size_t i = 0; i < _channels.size(); ++i) {
        _current[i] = _channels[i].Rest;
    }
}

void PoseChannels::SampleClip(int clip, float localTime, std::vector<Value>& out,
                              std::vector<char>& has) const {
    if (clip < 0 || static_cast<size_t>(clip) >= _clips.size()) {
        return;
    }
    const AnimationClip& data = *_clips[static_cast<size_t>(clip)];
    const std::vector<int>& indices = _curveChannels[static_cast<size_t>(clip)];
    const std::vector<HeldRotations>& held = _heldRotations[static_cast<size_t>(clip)];
    for (size_t i = 0; i < data.Curves.size(); ++i) {
        const int channel = indices[i];
        if (channel < 0) {
            continue;
        }
        const TransformCurve& curve = data.Curves[i];
        Value& value = out[static_cast<size_t>(channel)];
        if (_channels[static_cast<size_t>(channel)].Property != Kind::Rotation) {
            value.Vector = curve.Sample(localTime);
        } else if (!curve.Keys.empty() && localTime <= curve.Keys.front().Time) {
            // Held before the first key, as Sample holds it; the rotation of the key was worked out once.
            value.Rotation = held[i].First;
        } else if (!curve.Keys.empty() && localTime >= curve.Keys.back().Time) {
            value.Rotation = held[i].Last;
        } else {
            value.Rotation = QuaternionFromEuler(curve.Sample(localTime));
        }
        has[static_cast<size_t>(channel)] = 1;
    }
}

PoseChannels::Value PoseChannels::Mix(size_t channel, const Value& a, const Value& b, float weight) const {
    Value result;
    if (_channels[channel].Property == Kind::Rotation) {
        result.Rotation = glm::slerp(a.Rotation, b.Rotation, weight);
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
                if (std::abs(glm::dot(target->LocalRotation(), value.Rotation)) < 1.0f - 1e-7f) {
                    target->SetLocalRotation(value.Rotation);
                }
                break;
        }
    }
}

}  // namespace Engine
