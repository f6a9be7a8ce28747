#pragma once

#include <set>
#include <vector>

#include "engine/platform/IInput.h"

namespace Engine {

// The engine's input state. The window feeds it the player's events; tests and automation feed it the same
// events by code (PressPointer, MovePointer, ReleasePointer, PressKey, ReleaseKey), so both take one path.
// Events are queued and take effect at the start of the next frame (before Update), where the per-frame
// flags of the previous frame are cleared.
class Input final : public IInput {
public:
    // The one input of the running game.
    static Input& Current();

    glm::vec2 PointerPosition() const override { return _position; }
    glm::vec2 PointerDelta() const override { return _delta; }
    bool PointerDown() const override { return _down; }
    bool PointerHeld() const override { return _held; }
    bool PointerUp() const override { return _up; }
    bool PointerDragged() const override { return _held && _delta != glm::vec2(0.0f); }
    bool KeyDown(KeyCode key) const override { return _keysDown.contains(key); }
    bool KeyHeld(KeyCode key) const override { return _keysHeld.contains(key); }
    bool KeyUp(KeyCode key) const override { return _keysUp.contains(key); }
    bool QuitRequested() const override { return _quit; }

    // Event entry points, shared by the window and by code.
    void PressPointer(glm::vec2 position);
    void MovePointer(glm::vec2 position);
    void ReleasePointer(glm::vec2 position);
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void RequestQuit();

    // Applies the queued events as the new frame's state. Run by the engine loop before Update.
    void BeginFrame();

    // Forgets all state and queued events; for tests.
    void Reset();

private:
    enum class EventKind { PointerPress, PointerMove, PointerRelease, KeyPress, KeyRelease, Quit };
    struct Event {
        EventKind Kind;
        glm::vec2 Position{0.0f};
        KeyCode Key = KeyCode::None;
    };

    Input();
    void Apply(const Event& event);

    std::vector<Event> _queue;
    glm::vec2 _position{0.0f};
    glm::vec2 _previousPosition{0.0f};
    glm::vec2 _delta{0.0f};
    bool _down = false;
    bool _held = false;
    bool _up = false;
    bool _quit = false;
    std::set<KeyCode> _keysDown;
    std::set<KeyCode> _keysHeld;
    std::set<KeyCode> _keysUp;
};

}  // namespace Engine
