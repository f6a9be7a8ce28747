#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace UiTestSupport {

inline Engine::RectTransform::Rect RectFromScratch(const Engine::RectTransform& rect);

// The parent's rectangle worked out from scratch; empty when the parent has none.
inline Engine::RectTransform::Rect ParentFromScratch(const Engine::RectTransform& rect) {
    const Engine::SceneObject* parent = rect.Owner()->Parent();
    const auto* parentRect = parent ? parent->GetComponent<Engine::RectTransform>() : nullptr;
    return parentRect ? RectFromScratch(*parentRect) : Engine::RectTransform::Rect{};
}

// The rectangle worked out from scratch, up the parents: what a kept rectangle must always equal.
inline Engine::RectTransform::Rect RectFromScratch(const Engine::RectTransform& rect) {
    const glm::vec2 size =
        ParentFromScratch(rect).Size() * (rect.AnchorMax() - rect.AnchorMin()) + rect.SizeDelta();
    return {-rect.Pivot().x * size.x, -rect.Pivot().y * size.y, size.x, size.y};
}

}  // namespace UiTestSupport
