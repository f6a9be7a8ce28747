#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    for (const SceneObject* o = Owner(); o != nullptr; o = o->Parent()) {
        if (Canvas* canvas = o->GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled()) {
            return canvas;
        }
    }
    return nullptr;
}

}  // namespace Engine
