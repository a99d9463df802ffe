#pragma once
// Delivery of one event to the components of one object, or to the nearest
// object up the hierarchy that handles it. A component takes events while it
// is enabled on an active object and not flagged for destruction; a handler's
// exception is logged and delivery goes on.

#include <exception>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/WeakRef.h"

namespace platform::ExecuteEvents {

inline bool Accepts(const Component& component) {
    if (component.IsDestroyFlagged() || !component.GetGameObject().ActiveInHierarchy()) return false;
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return !behaviour || behaviour->Enabled();
}

template <class H>
bool CanHandle(const GameObject& object) {
    for (Component* c : object.Components())
        if (dynamic_cast<H*>(c) && Accepts(*c)) return true;
    return false;
}

// The object itself or the nearest parent with a handler; null when none.
template <class H>
GameObject* GetEventHandler(GameObject* object) {
    for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent())
        if (CanHandle<H>(t->GetGameObject())) return &t->GetGameObject();
    return nullptr;
}

// Calls call(handler) on each handler component of object; true when any took it.
template <class H, class F>
bool Execute(GameObject* object, F&& call) {
    if (!object) return false;
    std::vector<WeakRef<Component>> targets;
    for (Component* c : object->Components())
        if (dynamic_cast<H*>(c)) targets.emplace_back(c);
    bool handled = false;
    for (const auto& ref : targets) {
        Component* c = ref.Get();
        if (!c || !Accepts(*c)) continue;
        handled = true;
        try {
            call(*dynamic_cast<H*>(c));
        } catch (const std::exception& e) {
            Log::Exception(e, c);
        }
    }
    return handled;
}

// Execute on the nearest handler up from object; returns that handler's object.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* object, F&& call) {
    GameObject* handler = GetEventHandler<H>(object);
    if (handler) Execute<H>(handler, call);
    return handler;
}

}  // namespace platform::ExecuteEvents
