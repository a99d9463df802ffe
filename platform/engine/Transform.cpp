#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HierarchyRevision.h"
#include "platform/engine/detail/SceneData.h"
#include "platform/engine/detail/World.h"

namespace platform {

namespace {
float SafeDivide(float a, float b) {
    return b != 0.0f ? a / b : 0.0f;
}
Vector3 DivideScale(const Vector3& v, const Vector3& s) {
    return Vector3(SafeDivide(v.x, s.x), SafeDivide(v.y, s.y), SafeDivide(v.z, s.z));
}

}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    Engine::Current().GetWorld().SetParent(*this, parent, worldPositionStays);
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

void Transform::DetachChildren() {
    auto children = children_;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    if (auto* scene = gameObject_->scene_) {
        auto it = std::find(scene->roots.begin(), scene->roots.end(), gameObject_);
        return static_cast<int>(it - scene->roots.begin());
    }
    return 0;
}

namespace {
template <class T>
void MoveTo(std::vector<T*>& list, T* item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, item);
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
    detail::HierarchyChanged();
    if (parent_) {
        MoveTo(parent_->children_, this, index);
    } else if (auto* scene = gameObject_->scene_) {
        MoveTo(scene->roots, gameObject_, index);
    }
}

void Transform::SetAsLastSibling() {
    // The last index among the parent's children (or the scene's roots).
    SetSiblingIndex(parent_ ? parent_->ChildCount() - 1 : 1 << 30);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        auto slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->gameObject_->Name() == step) {
                next = child;
                break;
            }
        current = next;
    }
    return const_cast<Transform*>(current);
}

Vector3 Transform::LocalEulerAngles() const {
    return localRotation_.EulerAngles();
}
void Transform::SetLocalEulerAngles(const Vector3& euler) {
    localRotation_ = Quaternion::Euler(euler);
}
void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    localPosition_ = p;
    localRotation_ = q;
}

Vector3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}
void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}
Quaternion Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}
void Transform::SetRotation(const Quaternion& q) {
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->Rotation()) * q : q;
}
Vector3 Transform::EulerAngles() const {
    return Rotation().EulerAngles();
}
void Transform::SetEulerAngles(const Vector3& euler) {
    SetRotation(Quaternion::Euler(euler));
}
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}
Vector3 Transform::LossyScale() const {
    return parent_ ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

Vector3 Transform::Right() const {
    return Rotation() * Vector3::Right();
}
Vector3 Transform::Up() const {
    return Rotation() * Vector3::Up();
}
Vector3 Transform::Forward() const {
    return Rotation() * Vector3::Forward();
}
void Transform::SetForward(const Vector3& forward) {
    SetRotation(Quaternion::LookRotation(forward));
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, p);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    return DivideScale(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}
Vector3 Transform::TransformDirection(const Vector3& d) const {
    return Rotation() * d;
}
Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return Quaternion::Inverse(Rotation()) * d;
}
Vector3 Transform::TransformVector(const Vector3& v) const {
    Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, v);
    return parent_ ? parent_->TransformVector(inParent) : inParent;
}
Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
    return DivideScale(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->LocalToWorldMatrix() * local : local;
}
Matrix4x4 Transform::WorldToLocalMatrix() const {
    return LocalToWorldMatrix().Inverse();
}

void Transform::Translate(const Vector3& offset, Space relativeTo) {
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}
void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        localRotation_ = localRotation_ * q;
    } else {
        SetRotation(q * Rotation());
    }
}
void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self) {
        localRotation_ = localRotation_ * q;
    } else {
        SetRotation(q * Rotation());
    }
}
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}
void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 forward = target - Position();
    if (forward == Vector3::Zero()) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}
void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
    LookAt(target.Position(), worldUp);
}

}  // namespace platform
