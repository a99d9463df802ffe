/*
 * Answers what the canvas groups over an object allow by climbing from it to the top. The three
 * queries share one walk and differ only in what they gather and when they stop it.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/detail/Lookup.h"

namespace platform {

namespace {
// Calls visit for each enabled group from the object upwards, stopping after one
// that ignores its parents' groups or when visit returns false.
template <class F>
void ForEachGroup(const GameObject& object, F&& visit) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        if (!detail::ComponentOf<CanvasGroup>(t->GetGameObject())) continue;
        bool stop = false;
        for (const CanvasGroup* group : t->GetGameObject().GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            if (!visit(*group)) return;
            // Takes effect after the loop, so the other groups on this object still count; only
            // those on its parents are cut off.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    // The assignment's value is also the return value, so the first group that forbids ends the
    // walk. With no enabled group, the answer is true.
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
    return allowed;
}

float CanvasGroup::CombinedAlpha(const GameObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

}  // namespace platform
