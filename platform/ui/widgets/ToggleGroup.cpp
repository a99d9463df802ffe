/*
 * Holds weak references to the enabled toggles and enforces the group's rule by calling back into
 * Toggle::Set. Every query goes through Toggles, which builds a fresh list sorted by place in the
 * hierarchy, so "first" means first in the scene and not first registered.
 */
#include "platform/ui/widgets/ToggleGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Toggle.h"

namespace platform {

namespace {
// Sibling indexes from the root down.
std::vector<int> Path(const Transform& t) {
    // Collected from the object up to the root, then reversed: index 2 under a root at index 1
    // gives {1, 2}.
    std::vector<int> path;
    for (const Transform* at = &t; at; at = at->Parent()) path.push_back(at->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}
}  // namespace

bool HierarchyOrderLess(const Component& a, const Component& b) {
    const auto pa = Path(a.GetTransform());
    const auto pb = Path(b.GetTransform());
    // A parent's path is a prefix of its child's, so the parent comes first: {1}, then {1, 0},
    // then {2}.
    if (pa != pb) return std::lexicographical_compare(pa.begin(), pa.end(), pb.begin(), pb.end());
    // The same object: component order.
    const auto components = a.GetGameObject().Components();
    return std::find(components.begin(), components.end(), &a) < std::find(components.begin(), components.end(), &b);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (const auto& ref : toggles_)
        if (Toggle* t = ref.Get(); t && !t->IsDestroyFlagged()) out.push_back(t);
    std::stable_sort(out.begin(), out.end(), [](const Toggle* a, const Toggle* b) { return HierarchyOrderLess(*a, *b); });
    return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles())
        if (t->IsOn()) out.push_back(t);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff;
    // Lifted during the loop, because Toggle::Set would otherwise refuse to turn off the last
    // toggle that is on.
    allowSwitchOff = true;
    for (Toggle* t : Toggles()) t->Set(false, sendCallback);
    allowSwitchOff = allowed;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    const bool allowed = allowSwitchOff;
    // Lifted so that the keep-one-on rule cannot stop the loop, even if the given toggle is not in
    // the list. Set(false) does not call back here, so the loop does not recurse by itself.
    allowSwitchOff = true;
    for (Toggle* t : Toggles())
        if (t != &toggle) t->Set(false, sendCallback);
    allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    // With A, B and C in scene order and B and C on, B stays on and C is turned off. With none on
    // and switching off not allowed, A is turned on and its listeners are told.
    const auto on = ActiveToggles();
    if (on.size() > 1) {
        NotifyToggleOn(*on.front());
    } else if (on.empty() && !allowSwitchOff) {
        const auto all = Toggles();
        if (!all.empty()) all.front()->SetIsOn(true);
    }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    for (const auto& ref : toggles_)
        if (ref.Get() == &toggle) return;
    std::erase_if(toggles_, [](const WeakRef<Toggle>& ref) { return !ref; });
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [&](const WeakRef<Toggle>& ref) { return !ref || ref.Get() == &toggle; });
}

void ToggleGroup::Start() {
    EnsureValidState();
}

}  // namespace platform
