#pragma once
// A panel that holds panels and switches among them, one page at a time.
//
// Both arrays are authored with the scene and may hold empty slots: the child
// panels are every panel directly below the container in the UI tree (binding
// and initialisation walk them); the switchable panels are the ones the
// SetActive* operations switch among.

#include <cstddef>
#include <string>
#include <vector>

#include "framework/views/UIPanel.h"

namespace framework {

class UIContainer : public UIPanel {
    HF_TYPE_BODY(UIContainer)
public:
    // Shows the given panel among the switchable panels and hides the others;
    // the result is the one that matched (the last, when it stands twice).
    // None hides every switchable panel.
    virtual UIPanel* SetActiveController(UIPanel* panel);
    // Matches each switchable panel's own object (not its target object).
    virtual UIPanel* SetActiveController(const platform::GameObject* object);
    // Shows every switchable panel that is a T and hides the rest.
    template <class T>
    T* SetActiveController() {
        T* last = nullptr;
        for (const auto& slot : switchablePanels) {
            UIPanel* panel = slot.Get();
            if (!panel) continue;
            T* match = dynamic_cast<T*>(panel);
            panel->SetActive(match != nullptr);
            if (match) last = match;
        }
        return last;
    }
    virtual void SetActivePanel(const platform::GameObject* object) { SetActiveController(object); }
    // A false state hides every switchable panel; a true one shows the object's page.
    virtual void SetActivePanel(bool state, const platform::GameObject* object);
    // Throws ArgumentOutOfRangeError outside the switchable panels.
    virtual void SetActivePanel(std::size_t index);

    // The first child panel of exactly this type.
    UIPanel* FindPanel(const platform::TypeInfo& type) const;
    // The first child panel that is a T.
    template <class T>
    T* FindPanel() const {
        for (const auto& slot : childPanels)
            if (T* match = dynamic_cast<T*>(slot.Get())) return match;
        return nullptr;
    }
    // FindPanel here, then depth-first through the containers among the switchable panels.
    UIPanel* FindPanelRecursive(const platform::TypeInfo& type) const;
    // FindPanel here, then depth-first through the containers among the child panels.
    template <class T>
    T* FindPanelRecursive() const {
        if (T* found = FindPanel<T>()) return found;
        for (const auto& slot : childPanels)
            if (auto* container = dynamic_cast<UIContainer*>(slot.Get()))
                if (T* found = container->FindPanelRecursive<T>()) return found;
        return nullptr;
    }
    // The container whose switchable panels hold the panel, searched from here.
    UIContainer* FindContainerOf(const UIPanel* panel) const;
    // Every container from the top down to the panel of that type switches to
    // the right page.
    void ShowPanel(const platform::TypeInfo& type);
    // Shows each ancestor of the first T found, from its parent up; the panel
    // and the siblings on the way are left as they are.
    template <class T>
    T* ShowPanel() {
        T* found = FindPanelRecursive<T>();
        if (found) ShowAncestors(*found);
        return found;
    }

    const std::vector<platform::WeakRef<UIPanel>>& ChildPanels() const { return childPanels; }

    // Authoring steps. Reset also fills the child panels.
    void Reset() override;
    // Walks the child objects in order: one carrying a panel contributes it and
    // is not walked further; one without is walked through. Then again for each
    // collected container.
    void CollectChildPanels();
    // Copies the child panels into the switchable panels, nested containers too.
    void CopyChildPanelsToSwitchable();
    // Drops empty slots from both arrays.
    void RemoveEmptySlots();

    // "<object name> (<type>)", the container's text in logs.
    std::string ToString() const;

    std::vector<platform::WeakRef<UIPanel>> switchablePanels;
    std::vector<platform::WeakRef<UIPanel>> childPanels;

private:
    static void ShowAncestors(UIPanel& panel);
    void CollectBelow(const platform::GameObject& object);
};
HF_TYPE(UIContainer, "Architecture.Core.View.UIContainer", HF_BASES(UIPanel), .module = "Framework")
HF_RECORD_DERIVED(UIContainer, UIPanel, switchablePanels, childPanels)

} // namespace framework
