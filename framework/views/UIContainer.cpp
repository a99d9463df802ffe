/*
 * Switches pages, searches the tree below a container and fills the two panel arrays. Switching
 * calls SetActive on every live switchable panel, whatever its state was, and leaves a panel that
 * is only a child alone. Searches by type look in the child panels of each container they reach.
 * Climbing from a panel goes through Parent, which is null until binding has set it.
 */
#include "framework/views/UIContainer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Errors.h"

namespace framework {

UIPanel* UIContainer::SetActiveController(UIPanel* panel) {
    UIPanel* matched = nullptr;
    for (const auto& slot : switchablePanels) {
        UIPanel* candidate = slot.Get();
        if (!candidate) continue;
        const bool match = panel && candidate == panel;
        candidate->SetActive(match);
        if (match) matched = candidate;
    }
    return matched;
}

UIPanel* UIContainer::SetActiveController(const platform::GameObject* object) {
    UIPanel* matched = nullptr;
    for (const auto& slot : switchablePanels) {
        UIPanel* candidate = slot.Get();
        if (!candidate) continue;
        const bool match = object && &candidate->GetGameObject() == object;
        candidate->SetActive(match);
        if (match) matched = candidate;
    }
    return matched;
}

void UIContainer::SetActivePanel(bool state, const platform::GameObject* object) {
    // The conditional has the pointer type of object, so a false state reaches the object
    // overload; a bare nullptr would fit both overloads and not compile.
    SetActiveController(state ? object : nullptr);
}

void UIContainer::SetActivePanel(std::size_t index) {
    if (index >= switchablePanels.size())
        throw platform::ArgumentError("Index was out of range. Must be non-negative and less than the size of the collection.");
    // An empty slot gives null here and hides every page; with three slots, index 3 has already
    // thrown with nothing changed.
    SetActiveController(switchablePanels[index].Get());
}

UIPanel* UIContainer::FindPanel(const platform::TypeInfo& type) const {
    for (const auto& slot : childPanels)
        if (UIPanel* panel = slot.Get(); panel && &panel->GetTypeInfo() == &type) return panel;
    return nullptr;
}

UIPanel* UIContainer::FindPanelRecursive(const platform::TypeInfo& type) const {
    if (UIPanel* found = FindPanel(type)) return found;
    // Descends through the switchable containers only, so a panel below a container that is just a
    // child panel is not found, unlike in the template form.
    for (const auto& slot : switchablePanels)
        if (auto* container = dynamic_cast<UIContainer*>(slot.Get()))
            if (UIPanel* found = container->FindPanelRecursive(type)) return found;
    return nullptr;
}

UIContainer* UIContainer::FindContainerOf(const UIPanel* panel) const {
    for (const auto& slot : switchablePanels)
        if (panel && slot.Get() == panel) return const_cast<UIContainer*>(this);
    for (const auto& slot : switchablePanels)
        if (auto* container = dynamic_cast<UIContainer*>(slot.Get()))
            if (UIContainer* found = container->FindContainerOf(panel)) return found;
    return nullptr;
}

void UIContainer::ShowPanel(const platform::TypeInfo& type) {
    const platform::TypeInfo* current = &type;
    // Each round climbs one level, so the depth of the tree bounds the walk.
    while (current) {
        UIPanel* panel = FindPanelRecursive(*current);
        UIContainer* parent = panel ? panel->Parent() : nullptr;
        if (!parent) return;
        UIPanel* page = parent->FindPanel(*current);
        parent->SetActiveController(page);
        if (!parent->Parent()) return;
        // The next round looks the parent up by its type, from this container again. For panel P
        // in container A under root R, called on R, round one switches A to P, round two switches
        // R to A, and R, having no parent, ends the walk.
        current = &parent->GetTypeInfo();
    }
}

void UIContainer::ShowAncestors(UIPanel& panel) {
    for (UIContainer* parent = panel.Parent(); parent; parent = parent->Parent()) parent->SetActive(true);
}

void UIContainer::Reset() {
    UIPanel::Reset();
    CollectChildPanels();
}

void UIContainer::CollectChildPanels() {
    childPanels.clear();
    CollectBelow(GetGameObject());
    for (const auto& slot : childPanels)
        if (auto* container = dynamic_cast<UIContainer*>(slot.Get())) container->CollectChildPanels();
}

void UIContainer::CollectBelow(const platform::GameObject& object) {
    for (platform::Transform* child : object.GetTransform().Children()) {
        platform::GameObject& childObject = child->GetGameObject();
        // A panel ends the descent, which keeps childPanels to one level: panels beneath it go
        // into its own array if it is a container.
        if (auto* panel = childObject.GetComponent<UIPanel>())
            childPanels.emplace_back(panel);
        else
            CollectBelow(childObject);
    }
}

void UIContainer::CopyChildPanelsToSwitchable() {
    switchablePanels = childPanels;
    for (const auto& slot : childPanels)
        if (auto* container = dynamic_cast<UIContainer*>(slot.Get())) container->CopyChildPanelsToSwitchable();
}

void UIContainer::RemoveEmptySlots() {
    // Later pages move down: in [A, empty, B] the index of B for SetActivePanel goes from 2 to 1.
    // Nested containers keep their slots.
    std::erase_if(switchablePanels, [](const platform::WeakRef<UIPanel>& slot) { return !slot; });
    std::erase_if(childPanels, [](const platform::WeakRef<UIPanel>& slot) { return !slot; });
}

std::string UIContainer::ToString() const {
    return GetGameObject().Name() + " (" + std::string(GetTypeInfo().fullName) + ")";
}

} // namespace framework
