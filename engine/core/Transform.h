#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

#include "engine/core/Component.h"

namespace Engine {

// Position, rotation and scale of a scene object relative to its parent. World space is Y-up and
// left-handed with +Z forward; Euler angles are degrees applied Z, then X, then Y.
class Transform : public Component {
public:
    // Local placement.
    const glm::vec3& LocalPosition() const { return _localPosition; }
    const glm::quat& LocalRotation() const { return _localRotation; }
    const glm::vec3& LocalScale() const { return _localScale; }
    glm::vec3 LocalEulerAngles() const;
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalRotation(const glm::quat& rotation);
    void SetLocalScale(const glm::vec3& scale);
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World placement.
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 EulerAngles() const;
    glm::vec3 LossyScale() const;
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    void SetEulerAngles(const glm::vec3& degrees);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    const glm::mat4& LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return Rotation() * local; }
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const {
        return glm::inverse(Rotation()) * world;
    }

    // Hierarchy.
    Transform* Parent() const;
    // Moves the object under parent (null: the top level of the scene). With worldPositionStays the world
    // placement is kept, else the local one. The object goes last among its new siblings.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // A direct or deeper child by a path of names "a/b/c", or null.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

    // Increases whenever the world placement of this transform changes (through it or a parent): between
    // two reads it has increased if the placement changed, by one or more.
    uint64_t WorldVersion() const;
    // A stamp from one counter shared by every transform, raised whenever this transform's placement on its
    // parent or its parent changes (not when only a parent moves): the largest stamp along a chain of
    // transforms tells whether anything on that chain changed.
    uint64_t LocalStamp() const { return _localStamp; }
    // Raised whenever any object is moved under another parent, so that a cache of which objects are
    // below which others can tell that it still holds.
    static uint64_t HierarchyStamp();

private:
    friend class SceneObject;
    void LocalChanged();
    void MarkWorldDirty();
    // Clears the unread mark of this transform and its parents: their versions have been seen.
    void MarkRead() const;

    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    mutable glm::mat4 _world{1.0f};
    mutable bool _worldDirty = true;
    // Dirty, and the version raised by the last change not read yet (nor the matrix worked out). A further
    // change needs no new mark then, and neither do the children: an unread transform's children are all
    // unread too, so marking a hierarchy stops where the last mark has not been looked at.
    mutable bool _unread = true;
    uint64_t _version = 0;
    uint64_t _localStamp = 0;
};

// Rotation from Euler angles in degrees, applied Z, then X, then Y.
glm::quat QuaternionFromEuler(const glm::vec3& degrees);
// Euler angles in degrees (each in [0, 360)) of a rotation, in the Z-X-Y convention.
glm::vec3 EulerFromQuaternion(const glm::quat& rotation);

}  // namespace Engine
