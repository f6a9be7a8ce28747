/*
 * Stores position, rotation and scale relative to the parent and derives world values through the
 * parent chain. The world matrix is cached: a change marks the transform and everything below it
 * dirty, and the next read rebuilds it from the parent's matrix. Reading clears the unread mark on
 * the transform and its parents, so an unread transform has only unread ones below it. That rule
 * lets MarkWorldDirty stop early, and it must hold after any edit to the tree or the local values.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace Engine {
namespace {

uint64_t& HierarchyChanges() {
    static uint64_t changes = 0;
    return changes;
}

// Brings an angle into 0 up to but not including 360: -90 gives 270 and 725 gives 5.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // fmod of a value just below 0 can give 360 after the addition.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

// The order matches the matrix that EulerFromQuaternion takes apart, so the two must change
// together.
glm::quat QuaternionFromEuler(const glm::vec3& degrees) {
    const glm::vec3 radians = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(radians.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(radians.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
    // Z is applied first, then X, then Y.
    return qy * qx * qz;
}

// x comes from asin and so lies within 90 degrees of zero before wrapping. Other inputs return as
// an equal rotation with different numbers: (100, 0, 0) comes back as (80, 180, 180), and x = -30
// as 330.
glm::vec3 EulerFromQuaternion(const glm::quat& rotation) {
    // For R = Ry * Rx * Rz: R[1][2] = -sin(x), R[0][2] = sin(y)cos(x), R[2][2] = cos(y)cos(x),
    // R[1][0] = cos(x)sin(z), R[1][1] = cos(x)cos(z) (row, column). glm matrices index [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the value just past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // The limit is reached at about 89.2 degrees. Beyond it z stays 0, so (90, 30, 10) comes back
    // as about (90, 20, 0).
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: only y + z (or y - z) is defined; put it all in y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

glm::vec3 Transform::LocalEulerAngles() const {
    return EulerFromQuaternion(_localRotation);
}

// Setting an equal value leaves the cache, the version and the children alone.
void Transform::SetLocalPosition(const glm::vec3& position) {
    if (position == _localPosition) {
        return;
    }
    _localPosition = position;
    LocalChanged();
}

// Normalized before the comparison, so a scaled copy of the current rotation normally counts as no
// change. The negated quaternion does count as one, though it turns the same way.
void Transform::SetLocalRotation(const glm::quat& rotation) {
    const glm::quat normalized = glm::normalize(rotation);
    if (normalized == _localRotation) {
        return;
    }
    _localRotation = normalized;
    LocalChanged();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    if (scale == _localScale) {
        return;
    }
    _localScale = scale;
    LocalChanged();
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(QuaternionFromEuler(degrees));
}

glm::vec3 Transform::Position() const {
    return glm::vec3(LocalToWorldMatrix()[3]);
}

// Multiplies rotations up the chain without using the cached matrix, where scale is mixed in.
glm::quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

glm::vec3 Transform::EulerAngles() const {
    return EulerFromQuaternion(Rotation());
}

// Multiplies scales per axis and ignores rotation, so it is approximate under a rotated, unevenly
// scaled chain. With a parent scaled (2, 1, 1) and a child turned 90 degrees about Z it gives (2,
// 1, 1), though the child's Y axis is the one stretched.
glm::vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * _localScale : _localScale;
}

void Transform::SetPosition(const glm::vec3& position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

// World rotation is parent times local, so the parent's inverse goes on the left: under a parent
// turned 90 degrees about Y, a world turn of 120 about Y is stored as 30.
void Transform::SetRotation(const glm::quat& rotation) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(QuaternionFromEuler(degrees));
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 direction = worldTarget - Position();
    // A target closer than a millionth of a unit gives no usable direction, and normalizing zero
    // would yield NaN. The rotation is then left as it is.
    if (glm::dot(direction, direction) < 1e-12f) {
        return;
    }
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}

// Scale applies first, then rotation, then translation: with scale 2 and position 3, a local 1
// lands at 5. The recursion rebuilds only the parents that are dirty. The reference is to the
// cached matrix, so a later rebuild changes what it shows.
const glm::mat4& Transform::LocalToWorldMatrix() const {
    if (_worldDirty) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation);
        local = glm::scale(local, _localScale);
        const Transform* parent = Parent();
        _world = parent ? parent->LocalToWorldMatrix() * local : local;
        _worldDirty = false;
        // The parents' matrices were worked out just now, so they are read as well.
        _unread = false;
    }
    return _world;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(LocalToWorldMatrix()) * glm::vec4(world, 1.0f));
}

// Derived from the owner's place in the tree, so there is no second parent link to keep in step.
Transform* Transform::Parent() const {
    SceneObject* owner = Owner();
    return owner && owner->Parent() ? owner->Parent()->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    SceneObject* self = Owner();
    if (self == nullptr || self->IsDestroyed()) {
        return;
    }
    // A loop in the tree would make every walk up the parents endless.
    if (parent != nullptr && (parent == this || parent->IsChildOf(this))) {
        Log::Error("Cannot put {0} under its own child {1}", self->Name(), parent->Name());
        return;
    }
    // World values have to be read while the old parent is still in place.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();

    // Take the object out of its sibling list and append it to the new one.
    auto& oldSiblings = self->SiblingList();
    auto it = std::find_if(oldSiblings.begin(), oldSiblings.end(),
                           [self](const std::shared_ptr<SceneObject>& o) { return o.get() == self; });
    // Holds the object while it is in neither list; erase could otherwise free it.
    std::shared_ptr<SceneObject> keep = *it;
    oldSiblings.erase(it);
    // An asset moved anywhere becomes part of the scene.
    self->_asset = false;
    self->_parent = parent ? parent->Owner() : nullptr;
    // SiblingList picks the new list only now that _parent and _asset have been updated.
    self->SiblingList().push_back(std::move(keep));
    ++HierarchyChanges();

    // Otherwise the local values stay and the object moves with its new parent. The fields are
    // written directly, so LocalChanged runs once, after all three.
    if (worldPositionStays) {
        const Transform* newParent = Parent();
        if (newParent) {
            const glm::vec3 parentScale = newParent->LossyScale();
            _localPosition = newParent->InverseTransformPoint(worldPosition);
            _localRotation = glm::normalize(glm::inverse(newParent->Rotation()) * worldRotation);
            // World scale 3 under a parent scale of 2 gives 1.5. A parent axis of 0 gives 0
            // instead of a division by zero.
            _localScale = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                                    parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                                    parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f);
        } else {
            _localPosition = worldPosition;
            _localRotation = worldRotation;
            _localScale = worldScale;
        }
    }
    // Needed even when the local values are unchanged, because the new parent alters the world
    // matrix.
    LocalChanged();
    // Comes last, so callbacks see the finished tree and position.
    self->RefreshActiveInHierarchy();
}

int Transform::ChildCount() const {
    return Owner() ? static_cast<int>(Owner()->Children().size()) : 0;
}

Transform* Transform::GetChild(int index) const {
    const auto& children = Owner()->Children();
    if (index < 0 || index >= static_cast<int>(children.size())) {
        Log::Error("Child index {0} out of range on {1}", index, Name());
        return nullptr;
    }
    return children[static_cast<size_t>(index)]->GetTransform();
}

int Transform::GetSiblingIndex() const {
    SceneObject* self = Owner();
    const auto& siblings = self->SiblingList();
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == self) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// The index is clamped after removal, so it means the final place. In A, B, C, moving A to 1 gives
// B, A, C, and moving it to 9 gives B, C, A.
void Transform::SetSiblingIndex(int index) {
    SceneObject* self = Owner();
    auto& siblings = self->SiblingList();
    const int current = GetSiblingIndex();
    std::shared_ptr<SceneObject> keep = siblings[static_cast<size_t>(current)];
    siblings.erase(siblings.begin() + current);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(keep));
}

// The full size is one past the last place, and the clamp brings it back: with three siblings, 3
// becomes 2.
void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Owner()->SiblingList().size()));
}

// Follows one child name per step, inactive children included. The first match is taken without
// going back, so of two children named Body only the first is searched for Head. An empty path
// returns this transform, and a trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        Transform* next = nullptr;
        for (const auto& child : current->Owner()->Children()) {
            if (!child->IsDestroyed() && child->Name() == name) {
                next = child->GetTransform();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// A transform counts as a child of itself; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->Parent()) {
        if (t == ancestor) {
            return true;
        }
    }
    return false;
}

// Goes up with each completed SetParent, even one that names the same parent, so two equal
// readings mean no reparenting in between.
uint64_t Transform::HierarchyStamp() {
    return HierarchyChanges();
}

// Marking as read comes first: while a transform stays unread, later changes do not raise its
// version, and the caller would miss them. The matrix itself is not computed here.
uint64_t Transform::WorldVersion() const {
    MarkRead();
    return _version;
}

void Transform::MarkRead() const {
    // The parents of a read transform are read: the walk ends at the first one already read.
    for (const Transform* t = this; t != nullptr && t->_unread; t = t->Parent()) {
        t->_unread = false;
    }
}

// The counter is shared by all transforms, so no two changes get the same stamp.
void Transform::LocalChanged() {
    static uint64_t stamps = 0;
    _localStamp = ++stamps;
    MarkWorldDirty();
}

// The version counts changes between reads, not single edits: three moves with no read between
// them raise it by one. Stopping at an unread transform also spares its whole branch.
void Transform::MarkWorldDirty() {
    if (_unread) {
        // Already dirty with a version no one has seen, and so are the children.
        return;
    }
    _worldDirty = true;
    _unread = true;
    ++_version;
    if (SceneObject* owner = Owner()) {
        for (const auto& child : owner->Children()) {
            child->GetTransform()->MarkWorldDirty();
        }
    }
}

}  // namespace Engine
