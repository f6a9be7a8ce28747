#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/EngineLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiWalk.h"

namespace Engine {
namespace {

// Handlers of type H on enabled components of the object (a component that is not a behaviour counts as
// enabled).
template <class H>
std::vector<H*> HandlersOn(SceneObject& object) {
    std::vector<H*> result;
    if (!object.ActiveInHierarchy()) {
        return result;
    }
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed()) {
            continue;
        }
        if (const auto* behaviour = UiComponents::As<Behaviour>(component.get());
            behaviour && !behaviour->Enabled()) {
            continue;
        }
        if (auto* handler = UiComponents::As<H>(component.get())) {
            result.push_back(handler);
        }
    }
    return result;
}

// The first object from `start` up its parents that handles H.
template <class H>
SceneObject* FindHandler(SceneObject* start) {
    for (SceneObject* object = start; object != nullptr; object = object->Parent()) {
        if (!HandlersOn<H>(*object).empty()) {
            return object;
        }
    }
    return nullptr;
}

template <class H, class F>
void Execute(SceneObject* object, F&& call) {
    if (!Exists(object)) {
        return;
    }
    const Ref<SceneObject> handle(object);
    for (H* handler : HandlersOn<H>(*object)) {
        if (!handle) {
            return;
        }
        call(*handler);
    }
}

void CollectHits(SceneObject& object, const Canvas& canvas, Camera* camera, glm::vec2 point,
                 std::vector<UiRaycastResult>& hits) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    // A nested enabled canvas on the way is part of this one; a group that does not block ends the branch.
    bool blocks = true;
    const bool reached = VisitGroupsThenGraphics(
        object, [&](const CanvasGroup& group) { blocks = blocks && group.BlocksRaycasts(); },
        [&] { return blocks; },
        [&](Graphic& graphic) {
            if (!graphic.Enabled() || !graphic.RaycastTarget()) {
                return;
            }
            const RectTransform* rect = graphic.GetRectTransform();
            glm::vec2 local;
            if (rect && RectTransform::ScreenPointToLocalPointInRectangle(*rect, point, camera, local) &&
                rect->GetRect().Contains(local) && graphic.IsRaycastLocationValid(local)) {
                hits.push_back({&graphic, &object, camera});
            }
        });
    if (!reached) {
        return;
    }
    for (size_t i = 0; i < object.Children().size(); ++i) {
        // No reference is taken: an object destroyed during the walk is kept alive by the scene until the
        // frame ends, and the walks run within a frame.
        SceneObject* child = object.Children()[i].get();
        if (!child->IsDestroyed()) {
            CollectHits(*child, canvas, camera, point, hits);
        }
    }
}

}  // namespace

EventSystem& EventSystem::Current() {
    static EventSystem system;
    return system;
}

EventSystem::EventSystem() {
    // The input's hook is installed first, so the events of a frame are applied before they are processed.
    Input::Current();
    EngineLoop::AddHook(EngineLoop::Phase::PreUpdate, [] { Current().Process(Input::Current()); });
}

void EventSystem::Reset() {
    _data = PointerEventData{};
    _hovered.clear();
    _dragThreshold = 10.0f;
    _enabled = true;
    _pressing = false;
}

std::vector<UiRaycastResult> EventSystem::RaycastAll(glm::vec2 screenPoint) const {
    std::vector<UiRaycastResult> hits;
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        std::vector<UiRaycastResult> canvasHits;
        CollectHits(*canvas->Owner(), *canvas, canvas->EventCamera(), screenPoint, canvasHits);
        // Draw order within the canvas is the walk order; what is drawn last is on top.
        std::reverse(canvasHits.begin(), canvasHits.end());
        hits.insert(hits.begin(), canvasHits.begin(), canvasHits.end());
    }
    return hits;
}

void EventSystem::Process(const IInput& input) {
    if (!_enabled) {
        return;
    }
    UiSystem::UpdateLayout();
    _data.Delta = input.PointerPosition() - _data.Position;
    _data.Position = input.PointerPosition();
    const auto hits = RaycastAll(_data.Position);
    SceneObject* hit = hits.empty() ? nullptr : hits.front().Object;
    Camera* camera = hits.empty() ? nullptr : hits.front().EventCamera;
    _data.EnterEventCamera = camera;

    if (input.PointerDown()) {
        UpdateHover(hit);
        Press(hit, camera);
    }
    if (_pressing) {
        Drag();
    }
    if (input.PointerUp()) {
        Release(hit);
    }
    UpdateHover(hit);
}

void EventSystem::UpdateHover(SceneObject* hit) {
    // The chain from the element under the pointer up to its root.
    std::vector<SceneObject*> chain;
    for (SceneObject* object = hit; object != nullptr; object = object->Parent()) {
        chain.push_back(object);
    }
    auto inChain = [&](SceneObject* object) {
        return std::find(chain.begin(), chain.end(), object) != chain.end();
    };
    const auto previous = _hovered;
    for (const auto& handle : previous) {
        SceneObject* object = handle.Get();
        if (object != nullptr && !inChain(object)) {
            Execute<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(_data); });
        }
    }
    _data.PointerEnter = hit;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        SceneObject* object = *it;
        const bool wasHovered =
            std::any_of(previous.begin(), previous.end(),
                        [object](const Ref<SceneObject>& h) { return h.Get() == object; });
        if (!wasHovered) {
            Execute<IPointerEnterHandler>(object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(_data); });
        }
    }
    _hovered.assign(chain.begin(), chain.end());
}

void EventSystem::Press(SceneObject* hit, Camera* camera) {
    _pressing = true;
    _data.PressPosition = _data.Position;
    _data.PressEventCamera = camera;
    _data.RawPointerPress = hit;
    _data.Dragging = false;
    _data.EligibleForClick = true;
    _data.Used = false;
    SceneObject* press = FindHandler<IPointerDownHandler>(hit);
    if (press == nullptr) {
        press = FindHandler<IPointerClickHandler>(hit);
    }
    _data.PointerPress = press;
    _data.PointerDrag = FindHandler<IDragHandler>(hit);
    if (press != nullptr) {
        Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(_data); });
    }
}

void EventSystem::Drag() {
    SceneObject* drag = _data.PointerDrag.Get();
    if (drag == nullptr) {
        return;
    }
    if (!_data.Dragging && glm::distance(_data.Position, _data.PressPosition) >= _dragThreshold) {
        _data.Dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(_data); });
    }
    if (!_data.Dragging || _data.Delta == glm::vec2(0.0f)) {
        return;
    }
    // Dragging something other than the pressed object cancels the press (a list being scrolled does not
    // click the button the finger started on).
    if (SceneObject* press = _data.PointerPress.Get(); press != nullptr && press != drag) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
        _data.EligibleForClick = false;
        _data.PointerPress = nullptr;
    }
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(_data); });
}

void EventSystem::Release(SceneObject* hit) {
    _pressing = false;
    SceneObject* press = _data.PointerPress.Get();
    if (press != nullptr) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
        SceneObject* clickTarget = FindHandler<IPointerClickHandler>(hit);
        if (_data.EligibleForClick && clickTarget == press) {
            _data.ClickCount =
                Time::UnscaledTimeSinceStart() - _data.ClickTime < 0.3 ? _data.ClickCount + 1 : 1;
            _data.ClickTime = Time::UnscaledTimeSinceStart();
            Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(_data); });
        }
    }
    if (SceneObject* drag = _data.PointerDrag.Get(); drag != nullptr && _data.Dragging) {
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(_data); });
    }
    _data.EligibleForClick = false;
    _data.PointerPress = nullptr;
    _data.PointerDrag = nullptr;
    _data.RawPointerPress = nullptr;
    _data.Dragging = false;
}

namespace {
// A press or hover of one run does not reach the next.
[[maybe_unused]] const int RESET_HOOK = EngineLoop::AddHook(
    EngineLoop::Phase::Reset, [] { EventSystem::Current().Reset(); }, EngineLoop::ResetOrder::SYSTEMS);
}  // namespace

}  // namespace Engine
