#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class Camera;
class Graphic;
class IInput;
class SceneObject;

struct UiRaycastResult {
    Engine::Graphic* Graphic = nullptr;
    SceneObject* Object = nullptr;
    Engine::Camera* EventCamera = nullptr;
};

// Turns the primary pointer into UI events. Every frame, after the input is read and before Update, it
// finds the UI elements under the pointer (raycast targets in draw order, topmost first: later canvases
// over earlier ones, later siblings and children over earlier ones; branches whose canvas group does not
// block raycasts are skipped) and sends, to the first object up the hierarchy that handles each:
// pointer exit / enter as the pointer moves between elements, pointer down on press, pointer up on release
// (to the pressed object), click when released over the pressed object, and begin drag / drag / end drag
// once the pointer has moved more than the drag threshold while pressed.
class EventSystem {
public:
    static EventSystem& Current();

    // Runs one frame of pointer processing against the input (done by the engine loop).
    void Process(const IInput& input);

    // Elements under a screen point, topmost first.
    std::vector<UiRaycastResult> RaycastAll(glm::vec2 screenPoint) const;
    // Whether the pointer is over any UI element that catches it.
    bool IsPointerOverUi() const { return Exists(_data.PointerEnter.Get()); }
    const PointerEventData& PointerData() const { return _data; }
    // Where the pointer is, in screen pixels.
    glm::vec2 PointerPosition() const { return _data.Position; }

    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    // Forgets the pointer state; for tests.
    void Reset();

private:
    EventSystem();
    void UpdateHover(SceneObject* hit);
    void Press(SceneObject* hit, Camera* camera);
    void Release(SceneObject* hit);
    void Drag();

    PointerEventData _data;
    std::vector<Ref<SceneObject>> _hovered;
    float _dragThreshold = 10.0f;
    bool _enabled = true;
    bool _pressing = false;
};

}  // namespace Engine
