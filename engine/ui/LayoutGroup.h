#pragma once

#include <glm/glm.hpp>
#include <tuple>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/MathJson.h"
#include "engine/ui/RichText.h"

namespace Engine {

class RectTransform;

// Lays out the active children of its rectangle in a row (horizontal) or a column (vertical), in sibling
// order: padding (left, right, top, bottom) inside the edges, spacing between children, the block aligned
// in the free space by the child alignment. With "control child size" it sets the children's sizes on that
// axis (their preferred size: a label's text size, else their current size); with "force expand" children
// share the free space along the axis (or fill the cross axis). The layout pass arranges it every frame
// before drawing and before the pointer is tested.
class LayoutGroup : public Behaviour {
public:
    void Arrange();

    glm::vec4 Padding() const { return _padding; }
    void SetPadding(glm::vec4 leftRightTopBottom) { _padding = leftRightTopBottom; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    TextAlignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAlignment alignment) { _childAlignment = alignment; }
    void SetChildControlSize(bool width, bool height) {
        _childControlWidth = width;
        _childControlHeight = height;
    }
    void SetChildForceExpand(bool width, bool height) {
        _childForceExpandWidth = width;
        _childForceExpandHeight = height;
    }

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(LayoutGroup, _padding),
                          FRONTIER_FIELD(LayoutGroup, _spacing),
                          FRONTIER_FIELD(LayoutGroup, _childAlignment),
                          FRONTIER_FIELD(LayoutGroup, _childControlWidth),
                          FRONTIER_FIELD(LayoutGroup, _childControlHeight),
                          FRONTIER_FIELD(LayoutGroup, _childForceExpandWidth),
                          FRONTIER_FIELD(LayoutGroup, _childForceExpandHeight)};
    }

protected:
    explicit LayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    bool _vertical;
    glm::vec4 _padding{0.0f};
    float _spacing = 0.0f;
    TextAlignment _childAlignment = TextAlignment::TopLeft;
    bool _childControlWidth = false;
    bool _childControlHeight = false;
    bool _childForceExpandWidth = false;
    bool _childForceExpandHeight = false;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

}  // namespace Engine
