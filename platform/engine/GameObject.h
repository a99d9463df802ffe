#pragma once
// An object in a scene: name, tag, layer, active flag, a Transform and components.
//
// Ownership: the engine owns every GameObject and frees it when its destruction
// takes effect; a GameObject owns its components. Hold WeakRef<GameObject> where
// the object may be destroyed before the holder.
//
// Activation: ActiveInHierarchy is ActiveSelf of the object and all its parents.
// Becoming active in the hierarchy wakes components and enables them (one batch);
// becoming inactive sends OnDisable and stops the object's routines.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/MessageArg.h"
#include "platform/engine/Scene.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {

class Transform;

namespace detail {
class World;
struct SceneData;

// Which of Update, LateUpdate and FixedUpdate T overrides. A member T hides from
// view (declared private) counts as overridden: only T or a base could declare it.
template <class T>
constexpr std::uint8_t CallbackMaskOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        std::uint8_t mask = 0;
        if constexpr (requires { &T::Update; }) {
            if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) mask |= 1;
        } else {
            mask |= 1;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) mask |= 2;
        } else {
            mask |= 2;
        }
        if constexpr (requires { &T::FixedUpdate; }) {
            if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) mask |= 4;
        } else {
            mask |= 4;
        }
        return mask;
    }
}
}  // namespace detail

class GameObject : public Object {
    HF_TYPE_BODY(GameObject)
public:
    ~GameObject() override;

    // Creates an active object at the root of the active scene (or of the scene
    // being built, inside a scene builder). Needs a running Engine.
    static GameObject& Create(std::string name = "New Game Object");

    Transform& GetTransform() const { return *transform_; }
    Scene GetScene() const;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Activation propagates in pre-order and skips subtrees inactive themselves.
    void SetActive(bool active);

    // True once Destroy has been called on this object or a parent.
    bool IsDestroyFlagged() const { return destroyFlagged_; }

    // Adds a component; on an active object it wakes (and enables) at once.
    template <class T>
    T& AddComponent() {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        static_assert(!std::is_same_v<T, Transform>, "every GameObject already has its one Transform");
        auto component = std::make_unique<T>();
        T& ref = *component;
        const TypeInfo* type = nullptr;  // undeclared types use their nearest declared base's
        if constexpr (requires { HfTypeInfoOf(detail::TypeTag<T>{}); }) type = &TypeOf<T>();
        Attach(std::move(component), type, detail::CallbackMaskOf<T>());
        return ref;
    }
    // Adds a component made elsewhere (the component registry, Instantiate).
    Component& AddComponent(std::unique_ptr<Component> component, const TypeInfo* type, std::uint8_t callbackMask);

    // T may be an interface: components are matched with dynamic_cast.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* match = dynamic_cast<T*>(c.get())) return match;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* match = dynamic_cast<T*>(c.get())) out.push_back(match);
        return out;
    }
    // Self first, then descendants in pre-order; inactive objects skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitChildren(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitChildren(includeInactive, [&](const GameObject& go) {
            for (const auto& c : go.components_)
                if (auto* match = dynamic_cast<T*>(c.get())) out.push_back(match);
            return true;
        });
        return out;
    }
    // Self first, then the parents upwards.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* go = this; go; go = go->ParentObject())
            if (includeInactive || go->activeInHierarchy_)
                if (auto* match = go->GetComponent<T>()) return match;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const GameObject* go = this; go; go = go->ParentObject())
            if (includeInactive || go->activeInHierarchy_)
                for (auto* match : go->GetComponents<T>()) out.push_back(match);
        return out;
    }
    // Every component in order, the Transform first.
    std::vector<Component*> Components() const;
    // The same without a copy, for the per-frame walks: index below the count,
    // read again after anything that may add or remove components.
    std::size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(std::size_t index) const { return *components_[index]; }
    // The first component whose registered type is type or derives from it. It
    // compares type records instead of casting, for lookups that run for every
    // object every frame; a type that is not declared matches as its nearest
    // declared base.
    Component* GetComponentOfType(const TypeInfo& type) const;
    // Changes whenever a component is added to or removed from this object, so
    // a caller may keep what it found here until the number moves.
    std::uint32_t ComponentsRevision() const { return componentsRevision_; }

    // Calls every component whose type's message table has the name, disabled
    // ones included; no receiver means nothing happens.
    void SendMessage(std::string_view method, const MessageArg& arg = {}) const;

    // Active objects only, in the finding order: loaded scenes in load order, then
    // the DontDestroyOnLoad scene, roots in order and then pre-order. A name
    // with "/" is a path: "Arm/Hand" is a Hand under an Arm, "/Body/Arm" starts
    // at a root.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Transform;
    friend class detail::World;
    friend class Component;

    GameObject(std::string name, detail::SceneData* scene);
    void Kill() { MarkDestroyed(); }
    void Attach(std::unique_ptr<Component> component, const TypeInfo* type, std::uint8_t callbackMask);
    const GameObject* ParentObject() const;
    // Pre-order over this object and its descendants; visit returns false to stop.
    template <class F>
    bool VisitChildren(bool includeInactive, F&& visit) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyFlagged_ = false;
    bool dying_ = false;
    detail::SceneData* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::size_t poolIndex_ = 0;  // slot in the world's object pool
    // The last few GetComponentOfType answers (a null answer too): the layout
    // and raycast walks ask every object for the same two or three types each
    // frame. Emptied with every change of the component list.
    struct TypeLookup {
        const TypeInfo* type = nullptr;
        Component* found = nullptr;
    };
    mutable std::array<TypeLookup, 4> lookups_{};
    mutable std::uint8_t nextLookup_ = 0;
    std::uint32_t componentsRevision_ = 0;
    void ComponentsChanged() {
        ++componentsRevision_;
        lookups_ = {};
    }
};

HF_TYPE(GameObject, "Platform.Engine.GameObject", HF_BASES(Object), .module = "Platform", .creatable = false)

}  // namespace platform

#include "platform/engine/Transform.h"

namespace platform {

template <class F>
bool GameObject::VisitChildren(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(*this)) return false;
    for (Transform* child : transform_->Children())
        if (!child->GetGameObject().VisitChildren(includeInactive, visit)) return false;
    return true;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return gameObject_->GetComponentsInParent<T>(includeInactive);
}

}  // namespace platform
