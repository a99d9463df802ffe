#pragma once
// Pools of equal scene objects for interface lists. Building a pool clones its
// template startSize times under a root object "<Type>_PoolRoot", a child of
// the general settings manager's object; Get hands out the inactive object
// returned last (making and logging a new one when none is left and the caller
// allows it), activated with scale one and rotation identity; Destroy takes one
// back: under the root, inactive, its own IPoolable components reset. Nothing
// is destroyed, and the pool never shrinks.
//
// The objects belong to their scene, not to the pool: the pool holds them
// weakly and forgets any that were destroyed, so it never hands out or touches
// a dead object. Users return each object once; a second return lists it twice.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/WeakRef.h"
#include "ui/general/TessaryLogger.h"
#include "ui/general/pools/IPoolable.h"

namespace game::general {

namespace detail {
// A new "<typeName>_PoolRoot" under the general settings manager's object
// (at the scene's top level, with an error logged, when there is no manager).
platform::Transform& MakePoolRoot(std::string_view typeName);
inline constexpr std::string_view kPoolGrewMessage =
    "New object created, considering increasing the pool size if this is logged often";
}  // namespace detail

// T is a pointer to the pooled engine object (platform::GameObject* or a component pointer).
template <class T>
class PoolBase {
public:
    using Item = T;
    virtual ~PoolBase() = default;
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;

    // The inactive object returned last, else (when allowed) a new one; null on an
    // empty pool asked with createWhenNoneLeft false.
    virtual T Get(bool createWhenNoneLeft = true) {
        Forget(inactiveObjects_);
        T item = nullptr;
        if (!inactiveObjects_.empty()) {
            item = inactiveObjects_.back().Get();
        } else if (createWhenNoneLeft) {
            TessaryLogger::Log(detail::kPoolGrewMessage);
            item = Instantiate();
        } else {
            return nullptr;
        }
        platform::GameObject& object = ObjectOf(item);
        object.SetActive(true);
        object.GetTransform().SetLocalScale(platform::Vector3::One());
        object.GetTransform().SetLocalRotation(platform::Quaternion::Identity());
        activeObjects_.emplace_back(item);
        inactiveObjects_.pop_back();
        return item;
    }

    // Takes an object handed out by this pool back.
    virtual void Destroy(T item) {
        if (!item) return;
        platform::GameObject& object = ObjectOf(item);
        if (platform::Transform* root = poolRoot_.Get()) object.GetTransform().SetParent(root, false);
        object.SetActive(false);
        for (IPoolable* poolable : object.template GetComponents<IPoolable>()) poolable->ResetStateForPool();
        inactiveObjects_.emplace_back(item);
        auto it = std::find_if(activeObjects_.begin(), activeObjects_.end(),
                               [&](const platform::WeakRef<Pointee>& entry) { return entry.Get() == item; });
        if (it != activeObjects_.end()) activeObjects_.erase(it);
    }

    // Every active object back, from the last handed out to the first.
    void DestroyAll() {
        Forget(activeObjects_);
        while (!activeObjects_.empty()) Destroy(activeObjects_.back().Get());
    }

    // The active objects in the order they were handed out.
    std::vector<T> ActiveObjects() {
        Forget(activeObjects_);
        std::vector<T> out;
        for (const auto& entry : activeObjects_) out.push_back(entry.Get());
        return out;
    }
    std::size_t InactiveCount() {
        Forget(inactiveObjects_);
        return inactiveObjects_.size();
    }

    platform::Transform* PoolRoot() const { return poolRoot_.Get(); }
    T BaseObject() const { return baseObject_.Get(); }
    int StartSize() const { return startSize_; }

protected:
    using Pointee = std::remove_pointer_t<T>;

    PoolBase(T baseObject, int startSize, std::string_view typeName)
        : baseObject_(baseObject), startSize_(startSize), poolRoot_(&detail::MakePoolRoot(typeName)) {
        const auto capacity = static_cast<std::size_t>(std::max(startSize, 0));
        inactiveObjects_.reserve(capacity);
        activeObjects_.reserve(capacity);
    }

    // Builds the start objects; derived constructors call it once their state is ready.
    void Init() {
        for (int i = 0; i < startSize_; ++i) Instantiate();
    }

    // A new clone under the root, inactive, appended to the inactive objects.
    virtual T Instantiate() = 0;
    static platform::GameObject& ObjectOf(T item) {
        if constexpr (std::is_same_v<Pointee, platform::GameObject>) {
            return *item;
        } else {
            return item->GetGameObject();
        }
    }
    void AddInactive(T item) { inactiveObjects_.emplace_back(item); }

private:
    static void Forget(std::vector<platform::WeakRef<Pointee>>& list) {
        std::erase_if(list, [](const platform::WeakRef<Pointee>& entry) { return entry.Expired(); });
    }

    std::vector<platform::WeakRef<Pointee>> inactiveObjects_;
    std::vector<platform::WeakRef<Pointee>> activeObjects_;
    platform::WeakRef<Pointee> baseObject_;
    int startSize_;
    platform::WeakRef<platform::Transform> poolRoot_;
};

}  // namespace game::general
