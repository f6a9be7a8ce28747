/*
 * Places a group's children along a main axis, x for a row and y for a column, with the same code
 * for both. Arrange gathers the children that have a rectangle, settles their sizes, shares out or
 * aligns the leftover space, then writes anchors, size and position to each child. Sizes come
 * first because the leftover depends on their total.
 */
#include "engine/ui/LayoutGroup.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"

namespace Engine {
namespace {

// A label's height is measured for the width it has now, while its width is the text's own
// preferred width.
glm::vec2 PreferredSize(const RectTransform& child) {
    const glm::vec2 current = child.Size();
    if (const RichText* text = UiComponents::First<RichText>(*child.Owner());
        text && text->IsActiveAndEnabled()) {
        return {text->PreferredWidth(), text->GetPreferredValues(text->Text(), current.x).y};
    }
    return current;
}

}  // namespace

void LayoutGroup::Arrange() {
    RectTransform* self = UiComponents::First<RectTransform>(*Owner());
    if (self == nullptr) {
        return;
    }
    std::vector<RectTransform*> children;
    for (const auto& child : Owner()->Children()) {
        if (child->ActiveSelf() && !child->IsDestroyed()) {
            if (RectTransform* rect = UiComponents::First<RectTransform>(*child)) {
                children.push_back(rect);
            }
        }
    }
    if (children.empty()) {
        return;
    }
    const auto rect = self->GetRect();
    const float left = _padding.x;
    const float right = _padding.y;
    const float top = _padding.z;
    const float bottom = _padding.w;
    const glm::vec2 inner(rect.width - left - right, rect.height - top - bottom);
    // Indexes into glm vectors: 0 is x and 1 is y, so the cross axis is whichever one is left.
    const int main = _vertical ? 1 : 0;
    const int cross = 1 - main;
    const bool controlMain = _vertical ? _childControlHeight : _childControlWidth;
    const bool controlCross = _vertical ? _childControlWidth : _childControlHeight;
    const bool expandMain = _vertical ? _childForceExpandHeight : _childForceExpandWidth;
    const bool expandCross = _vertical ? _childForceExpandWidth : _childForceExpandHeight;

    std::vector<glm::vec2> sizes;
    float total = _spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* child : children) {
        glm::vec2 size = controlMain || controlCross ? PreferredSize(*child) : child->Size();
        if (!controlMain) {
            size[main] = child->Size()[main];
        }
        if (!controlCross) {
            // Filling the cross axis takes effect just when the group also controls that size;
            // otherwise the child keeps its own.
            size[cross] = child->Size()[cross];
        } else if (expandCross) {
            size[cross] = inner[cross];
        }
        sizes.push_back(size);
        total += size[main];
    }
    // With 300 inside, children of 50 and 70 and spacing 10, the total is 130 and 170 is free;
    // forced expansion adds 85 to each, giving 135 and 155.
    float free = inner[main] - total;
    if (controlMain && expandMain && free > 0.0f) {
        const float share = free / static_cast<float>(children.size());
        for (glm::vec2& size : sizes) {
            size[main] += share;
        }
        free = 0.0f;
    }
    // Alignment: column 0/1/2 = left/centre/right, row 0/1/2 = top/middle/bottom.
    const int column = static_cast<int>(_childAlignment) % 3;
    // Value 5, for example, is column 2 and row 1: right and middle, or factors 1.0 and 0.5.
    const int row = static_cast<int>(_childAlignment) / 3;
    const float alignMain = (_vertical ? row : column) * 0.5f;
    const float alignCross = (_vertical ? column : row) * 0.5f;
    // Children that overflow start at the padded edge instead of before it.
    float pen = std::max(free, 0.0f) * alignMain;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        const glm::vec2 size = sizes[i];
        const float crossOffset = (inner[cross] - size[cross]) * alignCross;
        // Distance of the child's top-left corner from the padded top-left corner, x right and y down.
        glm::vec2 offset;
        offset[main] = pen;
        offset[cross] = crossOffset;
        // With both anchors on the parent's top-left corner, the size delta is the child's size
        // and positions count from that corner.
        child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        child->SetSizeDelta(size);
        const glm::vec2 pivot = child->Pivot();
        // The position is that of the pivot, with y pointing up, hence the negation. With left 10,
        // top 5, no offset, size 100 by 20 and a centred pivot, it is (60, -15).
        child->SetAnchoredPosition(
            {left + offset.x + pivot.x * size.x, -(top + offset.y) - (1.0f - pivot.y) * size.y});
        pen += size[main] + _spacing;
    }
}

}  // namespace Engine

FRONTIER_REGISTER_COMPONENT(Engine::HorizontalLayoutGroup)
FRONTIER_REGISTER_COMPONENT(Engine::VerticalLayoutGroup)
