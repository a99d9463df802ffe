/*
 * Takes a UI tree from registration through binding to initialisation. Bind runs BindControllers
 * over the whole tree before Attach touches the first panel, so an Inject finds the controllers of
 * the other panels in the tree set too, as far as they exist. Initialisation is a separate walk
 * that the caller starts. All these walks follow the child panels, not the switchable ones.
 */
#include "framework/views/UIManager.h"

#include <exception>
#include <string>

#include "framework/controllers/ControllersManager.h"
#include "framework/core/ArchitectureCore.h"
#include "framework/views/UIContainer.h"
#include "platform/runtime/Log.h"

namespace framework {

UIManager::UIManager(ControllersManager& controllersManager) : controllersManager_(controllersManager) {
    if (ArchitectureCore* core = ArchitectureCore::Instance()) resourcesManager_ = core->GetResourcesManager();
}

std::vector<UIContainer*> UIManager::Roots() const {
    std::vector<UIContainer*> out;
    for (const auto& root : roots_)
        if (UIContainer* live = root.Get()) out.push_back(live);
    return out;
}

bool UIManager::RegisterRoot(UIContainer& root) {
    // Once the main root is destroyed, the next root registered takes its place. Registration
    // comes before binding, so a root whose binding stopped is still the current one and stays in
    // the list.
    if (!mainRoot_) mainRoot_ = &root;
    currentRoot_ = &root;
    roots_.emplace_back(&root);
    return Bind(root, nullptr);
}

void UIManager::InitializeRoot(UIContainer& root) {
    // A container runs before its children. Initialize is called directly, not through
    // InitializeInternal, so this walk itself tells the state listeners nothing. The loop reads
    // the live array: a child's Initialize must not change this container's child panels.
    root.Initialize();
    for (const auto& slot : root.ChildPanels()) {
        UIPanel* child = slot.Get();
        if (!child) continue;
        if (auto* container = dynamic_cast<UIContainer*>(child))
            InitializeRoot(*container);
        else
            child->Initialize();
    }
}

void UIManager::InitializeView(UIPanel& view) {
    if (auto* container = dynamic_cast<UIContainer*>(&view))
        InitializeRoot(*container);
    else
        view.Initialize();
}

bool UIManager::Bind(UIPanel& panel, UIContainer* parent) {
    try {
        // Only this pass is guarded; an exception from Inject or a ViewBound listener leaves Bind.
        // Controllers set before a throw stay set.
        BindControllers(panel);
    } catch (const std::exception& error) {
        // A root binds while its scene wakes: the error must stop this tree,
        // not escape into the scene load and the other roots.
        platform::Log::Error("[UIManager] The binding of " + panel.Name() + " (" +
                                 std::string(panel.GetTypeInfo().fullName) + ") stopped: " + error.what(),
                             &panel);
        return false;
    }
    Attach(panel, parent);
    return true;
}

void UIManager::Attach(UIPanel& panel, UIContainer* parent) {
    // These links come first so that Inject can read them; ViewBound follows, when the panel is
    // injected but its children still wait.
    panel.parent_ = parent;
    panel.uiManager_ = this;
    panel.SetResourcesManager(resourcesManager_);
    panel.Inject();
    ViewBound.Invoke(panel);
    if (auto* container = dynamic_cast<UIContainer*>(&panel)) {
        // A copy: an Inject may not change what is being walked.
        const auto children = container->ChildPanels();
        for (const auto& slot : children)
            if (UIPanel* child = slot.Get()) Attach(*child, container);
    }
}

void UIManager::BindControllers(UIPanel& panel) {
    ControllerHandlerList handlers;
    panel.ListControllerHandlers(handlers);
    for (const auto& entry : handlers.Entries()) {
        IController* controller = controllersManager_.Find(*entry.type);
        if (!controller)
            platform::Log::Error("Controller Missing for " + std::string(panel.GetTypeInfo().shortName) + "_>" +
                                     std::string(entry.type->fullName),
                                 &panel);
        // Runs for a missing controller too, which clears one left by an earlier binding.
        entry.set(controller);
    }
    auto* container = dynamic_cast<UIContainer*>(&panel);
    if (!container) return;
    const auto children = container->ChildPanels();
    for (const auto& slot : children) {
        if (UIPanel* child = slot.Get())
            BindControllers(*child);
        else
            platform::Log::Error("Error: Null uiController in " + container->ToString() + " !", container);
    }
}

} // namespace framework
