#pragma once
// The daily quests' Task tab panel and HUD tile.

#include "platform/runtime/TypeInfo.h"

namespace game::hud {

void RegisterDailyTaskTypes(platform::TypeRegistry& registry);
void RegisterDailyTaskComponents();

}  // namespace game::hud
