#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/PoseChannels.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace Engine {

// Plays named clips on the transforms below its object, one at a time ("Spawn", "Upgrade", a turret's
// shot). A clip that does not loop stops at its end and its last pose stays. Clip events go to the
// IAnimationEventReceivers of this object as with Animator. With PlayAutomatically the default clip (the
// named one, else the first) starts when the component is enabled. Advances with the animators, in the
// engine loop's Update hooks.
class Animation : public Behaviour {
public:
    // The default clip; false when there is none.
    bool Play();
    // Plays the clip of the name from its start unless it is already playing; false (logged) when there is
    // no such clip.
    bool Play(std::string_view clip);
    bool IsPlaying() const { return _playing >= 0; }
    bool IsPlaying(std::string_view clip) const;
    // Stops and goes back to the start.
    void Stop();
    // Back to the start of the playing clip.
    void Rewind();

    void AddClip(AnimationClip clip);
    const AnimationClip* GetClip(std::string_view name) const;
    const std::vector<AnimationClip>& Clips() const { return _clips; }
    void SetDefaultClip(std::string name) { _defaultClip = std::move(name); }
    void SetPlayAutomatically(bool play) { _playAutomatically = play; }

    static constexpr auto Fields() {
        return std::tuple{Field("_clips", &Animation::_clips),
                          Field("_defaultClip", &Animation::_defaultClip),
                          Field("_playAutomatically", &Animation::_playAutomatically)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    int ClipIndex(std::string_view name) const;
    void BindPose();
    std::vector<std::string> Advance(float seconds);

    std::vector<AnimationClip> _clips;
    std::string _defaultClip;
    bool _playAutomatically = true;
    int _playing = -1;
    float _time = 0.0f;
    bool _fresh = true;
    PoseChannels _pose;
    // Advance's samples per channel, kept between frames so that a frame allocates nothing; a value counts
    // only where its flag is set.
    std::vector<PoseChannels::Value> _values;
    std::vector<char> _has;
};

}  // namespace Engine
