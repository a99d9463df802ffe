#pragma once
// Binds UI roots and their views to controllers. The core creates it last of its
// managers, over the controllers manager; it takes the resources manager from the
// current core at construction. The binding itself joins with the UI layer.

#include "platform/runtime/TypeInfo.h"

namespace framework {

class ControllersManager;
class ResourcesManager;

class UIManager {
public:
    explicit UIManager(ControllersManager& controllersManager);
    virtual ~UIManager() = default;
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    ControllersManager& GetControllersManager() const { return controllersManager_; }
    // The current core's resources manager when this was made; null without a core.
    ResourcesManager* GetResourcesManager() const { return resourcesManager_; }

private:
    ControllersManager& controllersManager_;
    ResourcesManager* resourcesManager_ = nullptr;
};

HF_TYPE(UIManager, "Architecture.Core.View.UIManager", HF_NO_BASES, .module = "Framework")

} // namespace framework
