/*
 * Implements the parts of an object that need the world, the engine or the component registry.
 * Creation, activation and attaching are passed to the current engine's world, while searches by
 * name or tag visit its objects until a callback returns false. Type look-ups go through a small
 * per-object cache, and messages go to handlers found in the registry.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/detail/SceneData.h"
#include "platform/engine/detail/World.h"
#include "platform/runtime/Log.h"

namespace platform {

// The Transform is wired by hand instead of through Attach, and going in first gives it index 0,
// ahead of every later component.
GameObject::GameObject(std::string name, detail::SceneData* scene) : name_(std::move(name)), scene_(scene) {
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    transform->type_ = &TypeOf<Transform>();
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) {
    auto& world = Engine::Current().GetWorld();
    return world.CreateObject(std::move(name), world.CreationScene());
}

Scene GameObject::GetScene() const {
    return scene_ ? scene_->Handle() : Scene{};
}

void GameObject::SetActive(bool active) {
    Engine::Current().GetWorld().SetActive(*this, active);
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component, const TypeInfo* type,
                                    std::uint8_t callbackMask) {
    // Taken before the move empties the pointer; the component itself stays at the same address.
    Component& ref = *component;
    Attach(std::move(component), type, callbackMask);
    return ref;
}

void GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo* type, std::uint8_t callbackMask) {
    // A null type means the class was not declared itself, so the component reports its nearest
    // declared base.
    if (!type) type = &component->GetTypeInfo();
    Engine::Current().GetWorld().Attach(*this, std::move(component), type, callbackMask);
}

const GameObject* GameObject::ParentObject() const {
    Transform* parent = transform_->Parent();
    return parent ? &parent->GetGameObject() : nullptr;
}

Component* GameObject::GetComponentOfType(const TypeInfo& type) const {
    // Unused entries hold a null type and so never match a real one.
    for (const TypeLookup& lookup : lookups_)
        if (lookup.type == &type) return lookup.found;
    Component* found = nullptr;
    for (const auto& c : components_)
        if (c->Type() && c->Type()->IsAssignableTo(type)) {
            found = c.get();
            break;
        }
    // Slots are overwritten in turn: four different types fill slots 0 to 3, and a fifth replaces
    // the one in slot 0.
    lookups_[nextLookup_] = {&type, found};
    nextLookup_ = static_cast<std::uint8_t>((nextLookup_ + 1) % lookups_.size());
    return found;
}

std::vector<Component*> GameObject::Components() const {
    std::vector<Component*> out;
    out.reserve(components_.size());
    for (const auto& c : components_) out.push_back(c.get());
    return out;
}

GameObject* GameObject::Find(std::string_view name) {
    // "A/B/C" finds an object named A with the child path B/C; a leading "/"
    // asks for A to be a root.
    bool rootOnly = name.starts_with('/');
    if (rootOnly) name.remove_prefix(1);
    // "/Body/Arm/Hand" gives rootOnly, first "Body" and rest "Arm/Hand". Without a slash, first is
    // the whole name and rest is empty.
    auto slash = name.find('/');
    std::string_view first = name.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : name.substr(slash + 1);
    GameObject* found = nullptr;
    Engine::Current().GetWorld().ForEachObject(false, [&](GameObject& go) {
        // Returning true moves on to the next object. If one object called "Body" lacks the child
        // path, a later one with the same name is still tried.
        if (go.name_ != first || (rootOnly && go.transform_->Parent())) return true;
        if (rest.empty()) {
            found = &go;
        } else if (Transform* t = go.transform_->Find(rest); t && t->GetGameObject().activeInHierarchy_) {
            found = &t->GetGameObject();
        }
        return found == nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    Engine::Current().GetWorld().ForEachObject(false, [&](GameObject& go) {
        if (go.tag_ == tag) found = &go;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Engine::Current().GetWorld().ForEachObject(false, [&](GameObject& go) {
        if (go.tag_ == tag) out.push_back(&go);
        return true;
    });
    return out;
}

}  // namespace platform

namespace platform {

void GameObject::SendMessage(std::string_view method, const MessageArg& arg) const {
    // A handler may add or destroy components, so the targets are fixed up front as weak
    // references: components added meanwhile are not called, and destroyed ones come back null and
    // are skipped.
    std::vector<WeakRef<Component>> targets(components_.size());
    for (std::size_t i = 0; i < components_.size(); ++i) targets[i] = WeakRef<Component>(components_[i].get());
    for (auto& ref : targets) {
        Component* c = ref.Get();
        if (!c || !c->Type()) continue;
        for (const auto* handler : ComponentRegistry::Receivers(*c->Type(), method)) {
            // A handler that throws a std::exception is logged against its component, and the
            // remaining components still get the message.
            try {
                (*handler)(*c, arg);
            } catch (const std::exception& e) {
                Log::Exception(e, c);
            }
        }
    }
}

}  // namespace platform
