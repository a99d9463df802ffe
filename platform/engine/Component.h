#pragma once
// Behaviour or data attached to a GameObject. The GameObject owns its
// components; a component lives until its destruction takes effect (the end of the
// frame for Destroy, at once for DestroyImmediate) and every WeakRef to it reads as
// none from then on.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {

class GameObject;
class Transform;

namespace detail {
class World;
class ComponentAccess;
class OrderedList;
}  // namespace detail

class Component : public Object {
    HF_TYPE_BODY(Component)
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;

    // The owning object's name and tag.
    const std::string& Name() const;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    // The registered type of this component; null only for a component built
    // outside AddComponent (never the case for engine-built ones).
    const TypeInfo* Type() const { return type_; }
    // Lower runs first inside a batch, in Start and in the updates.
    int ExecutionOrder() const { return executionOrder_; }

    // True once Destroy has been called on this component or its object.
    bool IsDestroyFlagged() const { return destroyFlagged_; }

    // Look-ups on the owning object; see GameObject.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;
    friend class detail::World;
    friend class detail::ComponentAccess;
    friend class detail::OrderedList;

    // Which per-frame callbacks a type overrides, so the engine only calls those.
    void Kill() { MarkDestroyed(); }

    enum CallbackBits : std::uint8_t { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };

    GameObject* gameObject_ = nullptr;
    const TypeInfo* type_ = nullptr;
    int executionOrder_ = 0;
    std::uint64_t firstEnableSeq_ = 0;  // order of the first OnEnable, ties the update order
    std::uint8_t callbacks_ = 0;
    bool isBehaviour_ = false;
    bool enabled_ = true;      // Behaviour's flag; always true for plain components
    bool woken_ = false;       // Awake has been sent
    bool enableSent_ = false;  // between OnEnable and OnDisable
    bool started_ = false;
    bool pendingStart_ = false;
    bool destroyFlagged_ = false;  // Destroy called; no more callbacks except the flush's
    bool dying_ = false;           // the flush has begun; lists drop it
    bool hasRoutines_ = false;     // a routine was ever started on it
    // Its place in each per-frame list (update, late update, fixed update).
    static constexpr std::uint32_t kNotListed = 0xffffffffu;
    std::uint32_t listSlots_[3] = {kNotListed, kNotListed, kNotListed};
};

HF_TYPE(Component, "Platform.Engine.Component", HF_BASES(Object), .module = "Platform")

}  // namespace platform
