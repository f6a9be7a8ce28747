#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"

namespace Engine {

RectTransform* Graphic::GetRectTransform() const {
    return Owner() != nullptr ? UiComponents::First<RectTransform>(*Owner()) : nullptr;
}

Canvas* Graphic::GetCanvas() const {
    for (const SceneObject* o = Owner(); o != nullptr; o = o->Parent()) {
        if (Canvas* canvas = UiComponents::First<Canvas>(*o); canvas && canvas->IsActiveAndEnabled()) {
            return canvas;
        }
    }
    return nullptr;
}

}  // namespace Engine
