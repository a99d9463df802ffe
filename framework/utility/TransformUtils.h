#pragma once
// Operations on the scene hierarchy: re-parenting, walking children, finding a
// descendant by name, finding or adding components on an object and its
// relatives, setting layers over sub-trees, filtering by distance and giving a
// node a world scale. Stateless; main thread.
//
// The four layer setters differ in what they reach: SetLayerRecursively and
// SetLayerDeep the object and its whole sub-tree (inactive objects included),
// SetLayerShallow the object and its direct children, SetChildrenLayer the
// children (and with recursive their sub-trees) but not the node itself.

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/utility/LazySequence.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace framework::TransformUtils {

enum class StringComparison { Ordinal, OrdinalIgnoreCase };

inline constexpr const char* kNullRootMessage = "FindChildOrCreateComponent root == null";

// Each object, in order, becomes a child of transform keeping its world pose.
void AddChildren(platform::Transform& transform, std::span<platform::GameObject* const> children);
void AddChildren(platform::Transform& transform, std::span<platform::Component* const> children);

// The node's direct children in child order, read when walked: every walk sees
// the children as they are then; a destroyed node has none.
LazySequence<platform::Transform*> GetChildren(platform::Transform& transform);

// Depth first, parent before children: the first node, target itself first,
// whose name contains name under comparison; null when none.
platform::Transform* FindInChildrenByName(platform::Transform& target, std::string_view name,
                                          StringComparison comparison = StringComparison::Ordinal);

void SetLayerRecursively(platform::GameObject& go, int layerNumber);
void SetLayerDeep(platform::GameObject& go, int layer);
void SetLayerShallow(platform::GameObject& go, int layer);
void SetChildrenLayer(platform::Transform& transform, int layer, bool recursive);

// Own component of T, else the first in the children (active ones only unless inactive).
template <class T>
T* GetComponentInSelfOrChildren(const platform::GameObject* root, bool inactive = false) {
    if (!root) return nullptr;
    if (T* own = root->GetComponent<T>()) return own;
    return root->GetComponentInChildren<T>(inactive);
}
template <class T>
T* GetComponentInSelfOrChildren(const platform::Component* root) {
    return root ? GetComponentInSelfOrChildren<T>(&root->GetGameObject()) : nullptr;
}

// Own component of T, else the nearest one up the parents.
template <class T>
T* GetComponentInSelfOrParents(const platform::GameObject* root) {
    if (!root) return nullptr;
    if (T* own = root->GetComponent<T>()) return own;
    return root->GetComponentInParent<T>();
}
template <class T>
T* GetComponentInSelfOrParents(const platform::Component* root) {
    return root ? GetComponentInSelfOrParents<T>(&root->GetGameObject()) : nullptr;
}

// The object's own components of T, then its sub-tree's, each once, in
// first-seen order; empty for a null root.
template <class T>
std::vector<T*> GetComponentsInSelfAndChildren(const platform::GameObject* root, bool inactive) {
    std::vector<T*> found;
    if (!root) return found;
    found = root->GetComponents<T>();
    for (T* c : root->GetComponentsInChildren<T>(inactive))
        if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return found;
}

// The object's own T, else a newly added one; null for a null root.
template <class T>
T* GetOrAddComponent(platform::GameObject* root) {
    if (!root) return nullptr;
    if (T* own = root->GetComponent<T>()) return own;
    return &root->AddComponent<T>();
}

// Own T, else the first in the children, else a new one on root itself. A null
// root logs the exception "FindChildOrCreateComponent root == null" and gives null.
template <class T>
T* FindChildOrCreateComponent(platform::GameObject* root) {
    if (!root) {
        platform::Log::Exception(platform::NullReferenceError(kNullRootMessage));
        return nullptr;
    }
    if (T* found = GetComponentInSelfOrChildren<T>(root)) return found;
    return &root->AddComponent<T>();
}

// The run-time form: the type must be a component the component registry can make.
platform::Component* FindChildOrCreateComponent(platform::GameObject* root, const platform::TypeInfo& type);

// The components whose node lies strictly within radius of root, in order.
template <class T, std::ranges::input_range R>
std::vector<T*> FilterWithinRadius(const platform::Transform& root, const R& array, float radius) {
    std::vector<T*> within;
    const platform::Vector3 centre = root.Position();
    for (T* component : array)
        if ((component->GetTransform().Position() - centre).SqrMagnitude() < radius * radius)
            within.push_back(component);
    return within;
}

// Gives the node the world scale globalScale: local (1, 1, 1), read the world
// scale, then local = globalScale / world scale per component. The parent chain
// must have no zero scale component.
void SetGlobalScale(platform::Transform& transform, platform::Vector3 globalScale);

}  // namespace framework::TransformUtils
