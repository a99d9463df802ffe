#pragma once
// Binds UI trees to controllers and initialises them. The core creates it
// last of its managers, over the controllers manager, and hands it the core's
// resources manager.
//
// Binding a panel sets, for the panel and its whole subtree first, every
// controller it declares; then, walking the authored child panels in pre-order
// (hidden ones too), each panel gets its parent, this manager and the resources
// manager, runs Inject and is announced through ViewBound. Roots stay
// registered for the manager's lifetime and are held weakly.

#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace framework {

class ControllersManager;
class ResourcesManager;
class UIContainer;
class UIPanel;

class UIManager {
public:
    explicit UIManager(ControllersManager& controllersManager);
    virtual ~UIManager() = default;
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    ControllersManager& GetControllersManager() const { return controllersManager_; }
    // The current core's resources manager when this was made; null without a core.
    ResourcesManager* GetResourcesManager() const { return resourcesManager_; }

    // The first root registered, until it no longer exists.
    UIContainer* MainRoot() const { return mainRoot_.Get(); }
    UIContainer* CurrentRoot() const { return currentRoot_.Get(); }
    std::vector<UIContainer*> Roots() const;

    // Registers the root and binds its tree; false when the binding stopped.
    bool RegisterRoot(UIContainer& root);
    void InitializeRoot(UIContainer& root);
    // A container is initialised as a root; any other panel runs its Initialize.
    void InitializeView(UIPanel& view);
    // Binds the panel and everything below it; parent may be null. True when
    // the whole tree was bound. When a controller look-up fails (two
    // controllers match one handler) the error is logged with the panel and
    // this tree's binding stops there: nothing of it is injected, and other
    // trees are not affected.
    bool Bind(UIPanel& panel, UIContainer* parent);
    // Sets the controllers of the panel and of everything below it. A missing
    // controller is logged and left empty; two matching one type throw.
    void BindControllers(UIPanel& panel);

    // Raised with each panel just bound.
    platform::Event<UIPanel&> ViewBound;

private:
    void Attach(UIPanel& panel, UIContainer* parent);

    platform::WeakRef<UIContainer> mainRoot_;
    platform::WeakRef<UIContainer> currentRoot_;
    std::vector<platform::WeakRef<UIContainer>> roots_;
    ControllersManager& controllersManager_;
    ResourcesManager* resourcesManager_ = nullptr;
};

HF_TYPE(UIManager, "Architecture.Core.View.UIManager", HF_NO_BASES, .module = "Framework")

} // namespace framework
