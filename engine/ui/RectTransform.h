#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/MathJson.h"

namespace Engine {

class Camera;

// A rectangle in its parent's rectangle, in canvas units (pixels divided by the canvas scale):
// - anchors (min, max, 0 to 1 of the parent's rectangle): where the corners are tied to the parent;
// - pivot (0 to 1 of the own rectangle): the point that the anchored position places and that rotation
//   and scale turn around;
// - anchored position: the pivot's offset from the anchors' reference point;
// - size delta: the size minus the anchors' span of the parent's size.
// The object's Transform keeps the resulting local position, so moving the transform directly also moves
// the rectangle (the anchored position follows).
class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    struct Rect {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        glm::vec2 Min() const { return {x, y}; }
        glm::vec2 Max() const { return {x + width, y + height}; }
        glm::vec2 Size() const { return {width, height}; }
        glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
        bool Contains(const glm::vec2& p) const {
            return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
        }
    };

    RectTransform();
    ~RectTransform() override;
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    glm::vec2 AnchorMin() const { return _anchorMin; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    glm::vec2 Pivot() const { return _pivot; }
    glm::vec2 AnchoredPosition() const;
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(glm::vec2 value);
    void SetAnchorMax(glm::vec2 value);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 value);
    void SetAnchoredPosition(glm::vec2 value);
    void SetSizeDelta(glm::vec2 value);

    // Edges relative to the anchors: bottom-left corner minus the min anchor point, top-right corner minus
    // the max anchor point.
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);

    // The rectangle in local space (relative to the pivot).
    Rect GetRect() const;
    glm::vec2 Size() const { return GetRect().Size(); }
    // Sets the width or height keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // The parent's rectangle in the parent's local space; empty when the parent has no rectangle.
    Rect ParentRect() const;
    RectTransform* ParentRectTransform() const;

    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> WorldCorners() const;

    // The point of the rectangle's plane under a screen point, in local space. The camera is the one the
    // canvas is seen through (null for screen overlay canvases, whose world space is screen pixels).
    // False when the plane is edge-on to the view.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                   const Camera* camera, glm::vec2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                             const Camera* camera);
    // A local point's screen position.
    static glm::vec2 WorldToScreenPoint(const Camera* camera, const glm::vec3& world);

    // Writes the local position that the anchored position gives under the current parent rectangle (the
    // layout pass does this every frame, so rectangles follow their parents' size).
    void Apply();
    // The same in the layout pass, for a rectangle whose parent's rectangle (appliedParent, that object's
    // first rectangle) was applied just before in the same pass: nothing above changes while a branch is
    // laid out, so only this rectangle's own inputs need checking, not every rectangle up to the root.
    void ApplyBelow(const RectTransform* appliedParent);

    // Changes whenever a rectangle component is made or destroyed (freed), so that a kept pointer to one
    // can tell whether it may still hold.
    static uint64_t Generation();
    // Called after a template or a copy wrote the fields straight, past the setters.
    void FieldsRead();

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(RectTransform, _anchorMin),
                          FRONTIER_FIELD(RectTransform, _anchorMax), FRONTIER_FIELD(RectTransform, _pivot),
                          FRONTIER_FIELD(RectTransform, _anchoredPosition),
                          FRONTIER_FIELD(RectTransform, _sizeDelta)};
    }

private:
    // What every rectangle's kept value depends on, summed up in three counters: while none of them moved
    // since a kept rectangle was last found to hold, it still holds, and its parents' checks are skipped.
    struct World {
        uint64_t Inputs = 0;
        uint64_t Hierarchy = 0;
        uint64_t Destroys = 0;
        bool operator==(const World&) const = default;
    };
    static World CurrentWorld();

    // The rectangle and the parent's rectangle worked out last, with what they came from. They stand while
    // the own anchors, pivot and size, the parent object and every rectangle above are as they were: the
    // UI walks ask for rectangles many times a frame, and most never change.
    struct RectCache {
        bool Valid = false;
        World Seen;
        uint64_t Generation = 0;
        uint64_t Stamp = 0;
        uint64_t ParentStamp = 0;
        const SceneObject* ParentObject = nullptr;
        const RectTransform* Parent = nullptr;
        glm::vec2 AnchorMin{0.0f};
        glm::vec2 AnchorMax{0.0f};
        glm::vec2 Pivot{0.0f};
        glm::vec2 SizeDelta{0.0f};
        Rect Value;
        Rect ParentValue;
    };
    const RectCache& Cached() const;
    // Cached, trusting that appliedParent's kept rectangle holds (see ApplyBelow).
    const RectCache& CachedBelow(const RectTransform* appliedParent) const;
    bool CacheHolds() const;
    bool NothingChangedSinceSeen() const;
    bool OwnInputsHold() const;
    // Writes one of the own inputs, noting a change.
    static void SetInput(glm::vec2& input, glm::vec2 value);

    glm::vec2 AnchorReferenceIn(const Rect& parent) const;
    // Takes over a local position that was set on the transform directly.
    void PullFromTransform() const;
    void PullFromTransformIn(const Rect& parent) const;
    // Apply, with the parent's rectangle already known.
    void ApplyIn(const Rect& parent);

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    mutable glm::vec2 _anchoredPosition{0.0f};
    glm::vec2 _sizeDelta{100.0f};
    mutable glm::vec2 _appliedLocal{0.0f};
    mutable bool _applied = false;
    // Whether the last application still stands as far as this rectangle goes: set by each application,
    // with the kept rectangle's stamp it used; cleared when a position set on the transform is taken
    // over.
    mutable bool _laidOut = false;
    mutable uint64_t _laidStamp = 0;
    mutable RectCache _cache;
};

}  // namespace Engine
