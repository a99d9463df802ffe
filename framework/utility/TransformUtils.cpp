/*
 * Implements the scene hierarchy helpers on top of Transform's parent and child links. Searches
 * and layer changes mostly recurse through Children(), handling a node before its descendants,
 * while GetChildren defers its reads until the sequence is walked. The run-time component lookup
 * falls back on the component registry when the sub-tree has no match.
 */
#include "framework/utility/TransformUtils.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/runtime/Errors.h"

namespace framework::TransformUtils {

using platform::GameObject;
using platform::Transform;

void AddChildren(Transform& transform, std::span<GameObject* const> children) {
    for (GameObject* child : children) child->GetTransform().SetParent(&transform, true);
}

void AddChildren(Transform& transform, std::span<platform::Component* const> children) {
    for (platform::Component* child : children) child->GetTransform().SetParent(&transform, true);
}

LazySequence<Transform*> GetChildren(Transform& transform) {
    // The sequence may outlive the node, so it holds a weak reference and checks it at each step
    // instead of keeping a plain pointer.
    platform::WeakRef<Transform> node(transform);
    return LazySequence<Transform*>([node] {
        // The index belongs to the inner lambda, so each walk starts again at the first child. The
        // child count is also read afresh at each step, so changes made during a walk affect what
        // it yields.
        return [node, index = 0]() mutable -> std::optional<Transform*> {
            Transform* parent = node.Get();
            if (!parent || index >= parent->ChildCount()) return std::nullopt;
            return parent->GetChild(index++);
        };
    });
}

namespace {
bool Contains(std::string_view text, std::string_view part, StringComparison comparison) {
    if (comparison == StringComparison::Ordinal) return text.find(part) != std::string_view::npos;
    // Folds just the ASCII letters A to Z, independent of locale; other bytes, including those of
    // UTF-8 letters, must match exactly.
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c); };
    if (part.size() > text.size()) return false;
    for (std::size_t at = 0; at + part.size() <= text.size(); ++at) {
        std::size_t i = 0;
        while (i < part.size() && lower(static_cast<unsigned char>(text[at + i])) == lower(static_cast<unsigned char>(part[i]))) ++i;
        // An empty part matches at the first position, as it does with find above, so searching
        // for an empty name returns the target itself.
        if (i == part.size()) return true;
    }
    return false;
}

template <class F>
void ForSubtree(Transform& node, const F& visit) {
    visit(node.GetGameObject());
    for (Transform* child : node.Children()) ForSubtree(*child, visit);
}
}  // namespace

Transform* FindInChildrenByName(Transform& target, std::string_view name, StringComparison comparison) {
    // A partial match is enough: looking for "Arm" returns a node named "Armour" if the walk meets
    // it first.
    if (Contains(target.GetGameObject().Name(), name, comparison)) return &target;
    for (Transform* child : target.Children())
        if (Transform* found = FindInChildrenByName(*child, name, comparison)) return found;
    return nullptr;
}

void SetLayerRecursively(GameObject& go, int layerNumber) {
    // Gather first, then assign: the same set as the recursive form, in one pass.
    std::vector<GameObject*> nodes;
    ForSubtree(go.GetTransform(), [&](GameObject& object) { nodes.push_back(&object); });
    for (GameObject* object : nodes) object->SetLayer(layerNumber);
}

void SetLayerDeep(GameObject& go, int layer) {
    go.SetLayer(layer);
    for (Transform* child : go.GetTransform().Children()) SetLayerDeep(child->GetGameObject(), layer);
}

void SetLayerShallow(GameObject& go, int layer) {
    go.SetLayer(layer);
    for (Transform* child : go.GetTransform().Children()) child->GetGameObject().SetLayer(layer);
}

void SetChildrenLayer(Transform& transform, int layer, bool recursive) {
    for (Transform* child : transform.Children()) {
        if (recursive)
            SetLayerDeep(child->GetGameObject(), layer);
        else
            child->GetGameObject().SetLayer(layer);
    }
}

platform::Component* FindChildOrCreateComponent(GameObject* root, const platform::TypeInfo& type) {
    if (!root) {
        platform::Log::Exception(platform::NullReferenceError(kNullRootMessage));
        return nullptr;
    }
    // Comes before the activity test below, so a component on root itself counts even when root is
    // inactive.
    if (platform::Component* own = root->GetComponentOfType(type)) return own;
    // The active sub-tree in pre-order, as the typed form searches; else add on root itself.
    platform::Component* found = nullptr;
    ForSubtree(root->GetTransform(), [&](GameObject& object) {
        // The walk cannot stop early, so the check on found keeps the first match and skips
        // further lookups.
        if (!found && object.ActiveInHierarchy()) found = object.GetComponentOfType(type);
    });
    if (found) return found;
    // Reached only when nothing was found, so an unregistered type throws here but causes no error
    // while a matching component exists.
    const auto* binding = platform::ComponentRegistry::Find(type);
    if (!binding || !binding->create)
        throw platform::ArgumentError("FindChildOrCreateComponent: " + std::string(type.fullName) +
                                      " is not a registered component type");
    return &root->AddComponent(binding->create(), binding->type, binding->callbacks);
}

void SetGlobalScale(Transform& transform, platform::Vector3 globalScale) {
    // With the local scale at one, the world scale read next is the parents' share alone;
    // otherwise the old local scale would distort the division. Under parents scaled (2, 2, 4), a
    // target of (1, 1, 1) gives a local scale of (0.5, 0.5, 0.25).
    transform.SetLocalScale(platform::Vector3::One());
    const platform::Vector3 world = transform.LossyScale();
    transform.SetLocalScale({globalScale.x / world.x, globalScale.y / world.y, globalScale.z / world.z});
}

}  // namespace framework::TransformUtils
