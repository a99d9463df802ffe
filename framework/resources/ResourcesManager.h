#pragma once
// The framework's registry of asset collections. The core creates it empty, first
// of its managers; models and the UI manager receive it from the core. The asset
// collections and their look-ups join it with the resources layer.

#include "platform/runtime/TypeInfo.h"

namespace framework {

class ResourcesManager {
public:
    ResourcesManager() = default;
    virtual ~ResourcesManager() = default;
    ResourcesManager(const ResourcesManager&) = delete;
    ResourcesManager& operator=(const ResourcesManager&) = delete;
};

HF_TYPE(ResourcesManager, "Architecture.Core.Resources.ResourcesManager", HF_NO_BASES, .module = "Framework")

} // namespace framework
