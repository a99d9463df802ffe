#pragma once
// The tabbed developer panel, its save indicator and its tools.

#include "platform/runtime/TypeInfo.h"

namespace game::developer {

void RegisterDeveloperScreenTypes(platform::TypeRegistry& registry);
void RegisterDeveloperScreenComponents();

}  // namespace game::developer
