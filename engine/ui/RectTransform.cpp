#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiComponents.h"

namespace Engine {

namespace {

// Changes whenever a rectangle component is made or destroyed: a parent may have gained or lost its
// rectangle, and a kept pointer to a parent's component may no longer hold.
uint64_t& Generations() {
    static uint64_t generation = 1;
    return generation;
}

// Raised whenever the anchors, pivot or size of any rectangle change, or a rectangle is made or freed.
uint64_t& InputChanges() {
    static uint64_t changes = 1;
    return changes;
}

uint64_t NextStamp() {
    static uint64_t stamp = 0;
    return ++stamp;
}

}  // namespace

RectTransform::RectTransform() {
    ++Generations();
    ++InputChanges();
}

RectTransform::~RectTransform() {
    ++Generations();
    ++InputChanges();
}

void RectTransform::FieldsRead() {
    ++InputChanges();
}

void RectTransform::SetInput(glm::vec2& input, glm::vec2 value) {
    if (input != value) {
        input = value;
        ++InputChanges();
    }
}

RectTransform::World RectTransform::CurrentWorld() {
    return {InputChanges(), Transform::HierarchyStamp(), Object::DestroyStamp()};
}

bool RectTransform::NothingChangedSinceSeen() const {
    return _cache.Valid && _cache.Seen == CurrentWorld();
}

uint64_t RectTransform::Generation() {
    return Generations();
}

bool RectTransform::OwnInputsHold() const {
    const RectCache& cache = _cache;
    return cache.Valid && cache.Generation == Generation() && !IsDestroyed() && Owner() != nullptr &&
           Owner()->Parent() == cache.ParentObject && cache.AnchorMin == _anchorMin &&
           cache.AnchorMax == _anchorMax && cache.Pivot == _pivot && cache.SizeDelta == _sizeDelta;
}

bool RectTransform::CacheHolds() const {
    // The UI walks ask for the same rectangles many times a frame, and most frames change none of them.
    if (NothingChangedSinceSeen()) {
        return true;
    }
    // While the generation holds, no rectangle was destroyed, so the kept parent pointers are alive.
    for (const RectTransform* rect = this; rect != nullptr; rect = rect->_cache.Parent) {
        if (!rect->OwnInputsHold()) {
            return false;
        }
        if (rect->_cache.Parent != nullptr && rect->_cache.ParentStamp != rect->_cache.Parent->_cache.Stamp) {
            return false;
        }
    }
    // The whole chain up to the top holds as things stand, for each rectangle on it.
    const World now = CurrentWorld();
    for (const RectTransform* rect = this; rect != nullptr; rect = rect->_cache.Parent) {
        rect->_cache.Seen = now;
    }
    return true;
}

const RectTransform::RectCache& RectTransform::Cached() const {
    if (CacheHolds()) {
        return _cache;
    }
    const RectTransform* parent = ParentRectTransform();
    RectCache cache;
    cache.ParentValue = parent ? parent->GetRect() : Rect{};
    const glm::vec2 size = cache.ParentValue.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    cache.Value = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    cache.Valid = Owner() != nullptr;
    cache.Seen = CurrentWorld();
    cache.Generation = Generation();
    cache.Stamp = NextStamp();
    cache.ParentStamp = parent ? parent->_cache.Stamp : 0;
    cache.ParentObject = Owner() ? Owner()->Parent() : nullptr;
    cache.Parent = parent;
    cache.AnchorMin = _anchorMin;
    cache.AnchorMax = _anchorMax;
    cache.Pivot = _pivot;
    cache.SizeDelta = _sizeDelta;
    _cache = cache;
    return _cache;
}

const RectTransform::RectCache& RectTransform::CachedBelow(const RectTransform* appliedParent) const {
    if (NothingChangedSinceSeen()) {
        return _cache;
    }
    // Own inputs unchanged means the same parent object and no rectangle made or destroyed since, so the
    // kept parent is that object's first rectangle: the one the pass applied, whose chain holds.
    if (appliedParent != nullptr && _cache.Parent == appliedParent && OwnInputsHold() &&
        _cache.ParentStamp == appliedParent->_cache.Stamp) {
        _cache.Seen = CurrentWorld();
        return _cache;
    }
    return Cached();
}

RectTransform* RectTransform::ParentRectTransform() const {
    const SceneObject* parent = Owner() ? Owner()->Parent() : nullptr;
    return parent ? UiComponents::First<RectTransform>(*parent) : nullptr;
}

RectTransform::Rect RectTransform::ParentRect() const {
    return Cached().ParentValue;
}

RectTransform::Rect RectTransform::GetRect() const {
    return Cached().Value;
}

glm::vec2 RectTransform::AnchorReferenceIn(const Rect& parent) const {
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::PullFromTransform() const {
    // The parent's rectangle is read only when there is a position to take over.
    if (_applied && GetTransform() != nullptr &&
        glm::vec2(GetTransform()->LocalPosition()) != _appliedLocal) {
        PullFromTransformIn(ParentRect());
    }
}

void RectTransform::PullFromTransformIn(const Rect& parent) const {
    if (!_applied || GetTransform() == nullptr) {
        return;
    }
    const glm::vec2 local(GetTransform()->LocalPosition());
    if (local != _appliedLocal) {
        _anchoredPosition = local - AnchorReferenceIn(parent);
        _appliedLocal = local;
        _laidOut = false;
    }
}

void RectTransform::Apply() {
    if (GetTransform() == nullptr) {
        return;
    }
    // Taking the transform's position over changes none of the rectangle's inputs, so the parent's
    // rectangle read once serves both steps.
    ApplyIn(ParentRect());
}

void RectTransform::ApplyBelow(const RectTransform* appliedParent) {
    const Transform* transform = GetTransform();
    if (transform == nullptr) {
        return;
    }
    // Applied last from the rectangle kept now, with the anchored position it has now, and not moved
    // since: applying it again would write what is there. Most of the UI stands still.
    if (_laidOut && _laidStamp == _cache.Stamp && NothingChangedSinceSeen() &&
        glm::vec2(transform->LocalPosition()) == _appliedLocal) {
        return;
    }
    ApplyIn(CachedBelow(appliedParent).ParentValue);
}

void RectTransform::ApplyIn(const Rect& parent) {
    Transform* transform = GetTransform();
    PullFromTransformIn(parent);
    const glm::vec2 local = AnchorReferenceIn(parent) + _anchoredPosition;
    const glm::vec3 current = transform->LocalPosition();
    if (glm::vec2(current) != local) {
        transform->SetLocalPosition({local, current.z});
    }
    _appliedLocal = local;
    _applied = true;
    // Every caller passes the parent's rectangle of the cache as it stands.
    _laidOut = true;
    _laidStamp = _cache.Stamp;
}

glm::vec2 RectTransform::AnchoredPosition() const {
    PullFromTransform();
    return _anchoredPosition;
}

void RectTransform::SetAnchorMin(glm::vec2 value) {
    PullFromTransform();
    SetInput(_anchorMin, value);
    Apply();
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
    PullFromTransform();
    SetInput(_anchorMax, value);
    Apply();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    PullFromTransform();
    SetInput(_anchorMin, min);
    SetInput(_anchorMax, max);
    Apply();
}

void RectTransform::SetPivot(glm::vec2 value) {
    PullFromTransform();
    SetInput(_pivot, value);
    Apply();
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    PullFromTransform();
    _anchoredPosition = value;
    Apply();
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    PullFromTransform();
    SetInput(_sizeDelta, value);
    Apply();
}

glm::vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - _sizeDelta * _pivot;
}
glm::vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + _sizeDelta * (glm::vec2(1.0f) - _pivot);
}

void RectTransform::SetOffsetMin(glm::vec2 value) {
    const glm::vec2 offset = value - OffsetMin();
    SetInput(_sizeDelta, _sizeDelta - offset);
    SetAnchoredPosition(AnchoredPosition() + offset * (glm::vec2(1.0f) - _pivot));
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    const glm::vec2 offset = value - OffsetMax();
    SetInput(_sizeDelta, _sizeDelta + offset);
    SetAnchoredPosition(AnchoredPosition() + offset * _pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    glm::vec2 delta = _sizeDelta;
    delta[i] = size - ParentRect().Size()[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    const Rect r = GetRect();
    const glm::mat4& world = GetTransform()->LocalToWorldMatrix();
    auto at = [&](float x, float y) { return glm::vec3(world * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                       const Camera* camera, glm::vec2& localPoint) {
    const Transform* transform = rect.GetTransform();
    Ray ray;
    if (camera != nullptr) {
        ray = camera->ScreenPointToRay(screenPoint);
    } else {
        // Screen overlay canvases live in screen pixels: look straight along +Z at the point.
        ray = {{screenPoint.x, screenPoint.y, -10000.0f}, {0.0f, 0.0f, 1.0f}};
    }
    const glm::vec3 normal = transform->Forward();
    const float facing = glm::dot(normal, ray.Direction);
    if (std::abs(facing) < 1e-6f) {
        return false;
    }
    const float distance = glm::dot(transform->Position() - ray.Origin, normal) / facing;
    localPoint = glm::vec2(transform->InverseTransformPoint(ray.GetPoint(distance)));
    return true;
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                                 const Camera* camera) {
    glm::vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect.GetRect().Contains(local);
}

glm::vec2 RectTransform::WorldToScreenPoint(const Camera* camera, const glm::vec3& world) {
    return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(world);
}

}  // namespace Engine

FRONTIER_REGISTER_COMPONENT(Engine::RectTransform)
