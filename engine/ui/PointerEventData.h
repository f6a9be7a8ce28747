#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Engine {

class Camera;

// What the event system knows about the pointer when it sends an event. Positions are screen pixels with
// the origin at the bottom left.
struct PointerEventData {
    glm::vec2 Position{0.0f};
    glm::vec2 Delta{0.0f};
    glm::vec2 PressPosition{0.0f};
    // The object the pointer is over (the top UI element hit), the one that received the press, and the
    // one being dragged.
    Ref<SceneObject> PointerEnter;
    Ref<SceneObject> PointerPress;
    Ref<SceneObject> PointerDrag;
    // The object directly under the pointer when it was pressed.
    Ref<SceneObject> RawPointerPress;
    bool Dragging = false;
    bool EligibleForClick = false;
    int ClickCount = 0;
    double ClickTime = 0.0;
    // The camera of the canvas that was hit (null for screen overlay canvases).
    Camera* PressEventCamera = nullptr;
    Camera* EnterEventCamera = nullptr;
    // Set by a handler to stop the event from climbing further (not used by the toolkit itself).
    bool Used = false;
};

}  // namespace Engine
