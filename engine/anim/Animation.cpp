/*
 * Plays one clip at a time on the transforms below the object. Play picks an index into _clips,
 * and Advance moves the time on, collects the events passed, samples the curves and writes the
 * pose. An index of -1 means that nothing plays. _fresh marks a start that has not been advanced
 * yet, so that an event at time 0 is not missed.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

int Animation::ClipIndex(std::string_view name) const {
    for (size_t i = 0; i < _clips.size(); ++i) {
        if (_clips[i].Name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The pointer leads into _clips, so a later AddClip can leave it dangling.
const AnimationClip* Animation::GetClip(std::string_view name) const {
    const int index = ClipIndex(name);
    return index < 0 ? nullptr : &_clips[static_cast<size_t>(index)];
}

void Animation::AddClip(AnimationClip clip) {
    const int index = ClipIndex(clip.Name);
    if (index >= 0) {
        // Replaced in place so that the indices, _playing among them, still fit their clips.
        _clips[static_cast<size_t>(index)] = std::move(clip);
    } else {
        _clips.push_back(std::move(clip));
    }
    // The binding was made from the old list; an empty one makes the next Advance bind again.
    _pose = PoseChannels();
}

bool Animation::Play() {
    if (_clips.empty()) {
        return false;
    }
    return Play(_defaultClip.empty() ? std::string_view(_clips.front().Name)
                                     : std::string_view(_defaultClip));
}

bool Animation::Play(std::string_view clip) {
    const int index = ClipIndex(clip);
    if (index < 0) {
        Log::Warning("The animation of {0} has no clip {1}", Name(), clip);
        return false;
    }
    if (index != _playing) {
        _playing = index;
        _time = 0.0f;
        _fresh = true;
    }
    return true;
}

bool Animation::IsPlaying(std::string_view clip) const {
    return _playing >= 0 && _clips[static_cast<size_t>(_playing)].Name == clip;
}

void Animation::Stop() {
    _playing = -1;
    _time = 0.0f;
    _fresh = true;
}

void Animation::Rewind() {
    _time = 0.0f;
    _fresh = true;
}

void Animation::BindPose() {
    std::vector<const AnimationClip*> clips;
    for (const AnimationClip& clip : _clips) {
        clips.push_back(&clip);
    }
    // Bound in the order of _clips, because Advance passes _playing to SampleClip as the clip's
    // index.
    _pose.Bind(*GetTransform(), clips);
}

std::vector<std::string> Animation::Advance(float seconds) {
    std::vector<std::string> events;
    if (_playing < 0) {
        return events;
    }
    if (!_pose.Bound()) {
        BindPose();
    }
    const AnimationClip& clip = _clips[static_cast<size_t>(_playing)];
    const float from = _time;
    _time += seconds;
    // Names are only collected here; the caller delivers them once the pose is written.
    clip.EventsBetween(from, _time, _fresh, [&](const std::string& function) { events.push_back(function); });
    _fresh = false;

    _values.resize(_pose.Count());
    _has.assign(_pose.Count(), 0);
    _pose.SampleClip(_playing, clip.LocalTime(_time), _values, _has);
    for (size_t i = 0; i < _values.size(); ++i) {
        if (_has[i]) {
            _pose.Set(i, _values[i]);
        }
    }
    _pose.Write(&_has);
    // Checked after writing, so a clip of 1 s that reaches 1.02 s still shows its pose at 1 s.
    if (!clip.Loop && _time >= clip.Length) {
        _playing = -1;
    }
    return events;
}

void Animation::OnEnable() {
    AnimationSystem::Instance().Add(*this);
    if (_playAutomatically && _playing < 0) {
        Play();
    }
}

void Animation::OnDisable() {
    AnimationSystem::Instance().Remove(*this);
}

}  // namespace Engine

FRONTIER_REGISTER_COMPONENT(Engine::Animation)
