#include "framework/views/UIManager.h"

#include "framework/core/ArchitectureCore.h"

namespace framework {

UIManager::UIManager(ControllersManager& controllersManager) : controllersManager_(controllersManager) {
    if (ArchitectureCore* core = ArchitectureCore::Instance()) resourcesManager_ = core->GetResourcesManager();
}

} // namespace framework
