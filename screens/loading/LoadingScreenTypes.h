#pragma once
// The small components of the loading screens.

#include "platform/runtime/TypeInfo.h"

namespace game::loading {

void RegisterLoadingScreenTypes(platform::TypeRegistry& registry);
void RegisterLoadingScreenComponents();

}  // namespace game::loading
