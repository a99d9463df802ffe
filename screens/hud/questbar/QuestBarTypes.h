#pragma once
// The HUD quest bar and its panel helpers.

#include "platform/runtime/TypeInfo.h"

namespace game::hud {

void RegisterQuestBarTypes(platform::TypeRegistry& registry);
void RegisterQuestBarComponents();

}  // namespace game::hud
