#pragma once
// Position, rotation and scale of a GameObject, and its place in the hierarchy.
//
// Every GameObject has exactly one Transform, its first component. Children are
// kept in sibling order; a root's sibling index is its place among its scene's
// roots. World values are computed from the parent chain on demand (no caching,
// so a change anywhere up the chain is seen at once).

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {

enum class Space { World, Self };

class Transform final : public Component {
    HF_TYPE_BODY(Transform)
public:
    Transform* Parent() const { return parent_; }
    // Moves this object under parent (or to the root of its scene when null).
    // worldPositionStays keeps the world pose; otherwise the local pose is kept.
    // A parent that is this object or one of its descendants logs an error and
    // changes nothing. Sends OnBeforeTransformParentChanged and
    // OnTransformParentChanged to the subtree and OnTransformChildrenChanged to
    // both parents; the subtree follows the new parent's scene and activation.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    bool IsChildOf(const Transform& other) const;  // true for itself too

    const std::vector<Transform*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;  // null when out of range
    void DetachChildren();

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Finds a descendant by a "/"-separated path of child names, inactive ones
    // included; null when any step is missing.
    Transform* Find(std::string_view path) const;

    // Local pose, relative to the parent.
    const Vector3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) { localPosition_ = p; }
    const Quaternion& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) { localRotation_ = q; }
    const Vector3& LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) { localScale_ = s; }
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& euler);
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

    // World pose.
    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& euler);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    // Product of the scales up the chain (exact without rotated non-uniform scale).
    Vector3 LossyScale() const;

    Vector3 Right() const;
    Vector3 Up() const;
    Vector3 Forward() const;
    void SetForward(const Vector3& forward);

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;  // rotation only
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;  // rotation and scale
    Vector3 InverseTransformVector(const Vector3& v) const;
    // The parent chain's TRS matrices multiplied together, and its inverse.
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;

    void Translate(const Vector3& offset, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3(0, 1, 0));
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3(0, 1, 0));

private:
    friend class GameObject;
    friend class detail::World;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_{1, 1, 1};
};

HF_TYPE(Transform, "Platform.Engine.Transform", HF_BASES(Component), .module = "Platform", .creatable = false)

}  // namespace platform
