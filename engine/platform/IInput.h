#pragma once

#include <glm/glm.hpp>

#include "engine/platform/KeyCode.h"

namespace Engine {

// What the game reads of the player's input in the current frame. The primary pointer is the left mouse
// button or the first touch; positions are screen pixels with the origin at the bottom left. "Down" and
// "Up" are true only in the frame in which the change happened; both are true when a press began and ended
// within one frame.
class IInput {
public:
    virtual ~IInput() = default;

    virtual glm::vec2 PointerPosition() const = 0;
    // Movement of the pointer since the previous frame, in pixels.
    virtual glm::vec2 PointerDelta() const = 0;
    virtual bool PointerDown() const = 0;
    virtual bool PointerHeld() const = 0;
    virtual bool PointerUp() const = 0;
    // Whether the pointer moved while held in this frame.
    virtual bool PointerDragged() const = 0;

    virtual bool KeyDown(KeyCode key) const = 0;
    virtual bool KeyHeld(KeyCode key) const = 0;
    virtual bool KeyUp(KeyCode key) const = 0;

    // The window was asked to close.
    virtual bool QuitRequested() const = 0;
};

}  // namespace Engine
