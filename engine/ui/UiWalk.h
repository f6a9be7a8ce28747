#pragma once

#include <array>
#include <cstddef>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiComponents.h"

namespace Engine {

// The per-object step of the drawing and pointer walks, which look at every active UI object each frame:
// group(const CanvasGroup&) for every live canvas group of the object in list order, then, if proceed()
// says the branch goes on, graphic(Graphic&) for every live graphic in list order. Each component is
// looked up once for both types, and the object's transform (never a UI part) is passed over. Returns what
// proceed() said.
template <class OnGroup, class Proceed, class OnGraphic>
bool VisitGroupsThenGraphics(const SceneObject& object, OnGroup&& group, Proceed&& proceed,
                             OnGraphic&& graphic) {
    using Parts = UiComponents::Parts<CanvasGroup, Graphic>;
    const auto& components = object.Components();
    const Component* transform = object.GetTransform();
    // Most objects have one graphic: the first few are kept from the look at the groups, any further ones
    // are found by a second look from where the kept ones end.
    constexpr size_t KEPT = 4;
    std::array<Graphic*, KEPT> graphics{};
    size_t kept = 0;
    size_t rest = components.size();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (component == transform || component->IsDestroyed()) {
            continue;
        }
        const Parts parts(component);
        if (const CanvasGroup* canvasGroup = parts.As<CanvasGroup>()) {
            group(*canvasGroup);
        }
        if (Graphic* found = parts.As<Graphic>(); found != nullptr && rest == components.size()) {
            if (kept < KEPT) {
                graphics[kept++] = found;
            } else {
                rest = i;
            }
        }
    }
    if (!proceed()) {
        return false;
    }
    for (size_t i = 0; i < kept; ++i) {
        graphic(*graphics[i]);
    }
    // Index loop, as the list is read again here.
    for (size_t i = rest; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (component->IsDestroyed()) {
            continue;
        }
        if (Graphic* found = Parts(component).As<Graphic>()) {
            graphic(*found);
        }
    }
    return true;
}

}  // namespace Engine
