/*
 * Finds the rectangle and canvas an element belongs to and keeps both, checking change counters
 * before trusting a kept pointer. It also supplies the default way to build quads, afresh through
 * Populate.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"

namespace Engine {

RectTransform* Graphic::GetRectTransform() const {
    const SceneObject* owner = Owner();
    if (owner == nullptr) {
        return nullptr;
    }
    // The generation is compared before _rect is touched, because an unchanged generation is what
    // proves the pointer still alive. A null result is kept as well.
    if (_rectOwner != owner || _rectGeneration != RectTransform::Generation() ||
        (_rect != nullptr && _rect->IsDestroyed())) {
        _rect = UiComponents::First<RectTransform>(*owner);
        _rectOwner = owner;
        _rectGeneration = RectTransform::Generation();
    }
    return _rect;
}

uint64_t Graphic::NewQuadsVersion() {
    static uint64_t version = 0;
    // Counts from 1, leaving 0 free to mean no version.
    return ++version;
}

std::span<const UiQuad> Graphic::Quads(std::vector<UiQuad>& scratch) const {
    scratch.clear();
    Populate(scratch);
    return scratch;
}

Canvas* Graphic::GetCanvas() const {
    if (Canvas* kept = _canvas.Get(); kept != nullptr && kept->IsActiveAndEnabled() &&
                                      _canvasRegistryStamp == Canvas::RegistryStamp() &&
                                      _canvasHierarchyStamp == Transform::HierarchyStamp()) {
        return kept;
    }
    // A failed search is not kept, so an element without a canvas walks its parents on each call.
    _canvas = nullptr;
    for (const SceneObject* o = Owner(); o != nullptr; o = o->Parent()) {
        if (Canvas* canvas = UiComponents::First<Canvas>(*o); canvas && canvas->IsActiveAndEnabled()) {
            _canvas = canvas;
            _canvasRegistryStamp = Canvas::RegistryStamp();
            _canvasHierarchyStamp = Transform::HierarchyStamp();
            return canvas;
        }
    }
    return nullptr;
}

}  // namespace Engine
