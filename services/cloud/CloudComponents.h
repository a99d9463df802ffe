#pragma once
// Registration of the cloud saves' scene components and bus events.

#include "platform/runtime/TypeInfo.h"

namespace services {

void RegisterCloudTypes(platform::TypeRegistry& registry);
// CloudModel, CloudController and CloudSaveController, by their full names.
void RegisterCloudComponents();

} // namespace services
