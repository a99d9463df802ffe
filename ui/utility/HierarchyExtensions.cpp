/*
 * Gathers the active descendants into a list first and destroys them afterwards, so that no child
 * list changes while it is being walked. Under a parent that is itself inactive nothing counts as
 * active, so nothing is destroyed.
 */
#include "ui/utility/HierarchyExtensions.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/WeakRef.h"

namespace game::utility {

namespace {
void CollectActive(const platform::Transform& parent, std::vector<platform::WeakRef<platform::GameObject>>& out) {
    for (const platform::Transform* child : parent.Children()) {
        platform::GameObject& go = child->GetGameObject();
        // Skips the whole subtree, as nothing below an inactive object is active in the hierarchy.
        if (!go.ActiveInHierarchy()) continue;
        out.emplace_back(&go);
        CollectActive(*child, out);
    }
}
}  // namespace

platform::GameObject& HierarchyExtensions::Clear(platform::GameObject& parent) {
    if (parent.GetTransform().ChildCount() == 0) return parent;
    // Held weakly: destroying an ancestor takes its descendants with it, and those are skipped.
    std::vector<platform::WeakRef<platform::GameObject>> doomed;
    CollectActive(parent.GetTransform(), doomed);
    for (const auto& entry : doomed)
        if (platform::GameObject* go = entry.Get()) platform::DestroyImmediate(*go);
    return parent;
}

}  // namespace game::utility
