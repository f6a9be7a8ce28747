#include "engine/platform/Input.h"

#include "engine/core/EngineLoop.h"

namespace Engine {

Input& Input::Current() {
    static Input input;
    return input;
}

Input::Input() {
    // Installed once: the hook lives as long as the program.
    EngineLoop::AddHook(EngineLoop::Phase::PreUpdate, [] { Current().BeginFrame(); });
}

void Input::PressPointer(glm::vec2 position) {
    _queue.push_back({EventKind::PointerPress, position});
}
void Input::MovePointer(glm::vec2 position) {
    _queue.push_back({EventKind::PointerMove, position});
}
void Input::ReleasePointer(glm::vec2 position) {
    _queue.push_back({EventKind::PointerRelease, position});
}
void Input::PressKey(KeyCode key) {
    _queue.push_back({EventKind::KeyPress, {}, key});
}
void Input::ReleaseKey(KeyCode key) {
    _queue.push_back({EventKind::KeyRelease, {}, key});
}
void Input::RequestQuit() {
    _queue.push_back({EventKind::Quit});
}

void Input::BeginFrame() {
    _down = false;
    _up = false;
    _keysDown.clear();
    _keysUp.clear();
    _previousPosition = _position;
    // Apply may queue nothing new, but copy first so the queue can be reused safely.
    std::vector<Event> events;
    events.swap(_queue);
    for (const Event& event : events) {
        Apply(event);
    }
    _delta = _position - _previousPosition;
}

void Input::Apply(const Event& event) {
    switch (event.Kind) {
        case EventKind::PointerPress:
            _position = event.Position;
            if (!_held) {
                // A press at a new place is not a movement of the pointer.
                _previousPosition = event.Position;
            }
            _down = true;
            _held = true;
            break;
        case EventKind::PointerMove:
            _position = event.Position;
            break;
        case EventKind::PointerRelease:
            _position = event.Position;
            if (_held) {
                _up = true;
            }
            _held = false;
            break;
        case EventKind::KeyPress:
            if (!_keysHeld.contains(event.Key)) {
                _keysDown.insert(event.Key);
            }
            _keysHeld.insert(event.Key);
            break;
        case EventKind::KeyRelease:
            if (_keysHeld.erase(event.Key) > 0) {
                _keysUp.insert(event.Key);
            }
            break;
        case EventKind::Quit:
            _quit = true;
            break;
    }
}

void Input::Reset() {
    _queue.clear();
    _position = _previousPosition = _delta = glm::vec2(0.0f);
    _down = _held = _up = _quit = false;
    _keysDown.clear();
    _keysHeld.clear();
    _keysUp.clear();
}

namespace {
// Queued events and held pointers of one run do not reach the next.
[[maybe_unused]] const int RESET_HOOK = EngineLoop::AddHook(
    EngineLoop::Phase::Reset, [] { Input::Current().Reset(); }, EngineLoop::ResetOrder::SYSTEMS);
}  // namespace

}  // namespace Engine
