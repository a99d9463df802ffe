#pragma once
// The all-quest window's views: the window, its tab toggles, the HUD's quest
// button and the quest-complete popup.

#include "platform/runtime/TypeInfo.h"

namespace game::hud {

void RegisterAllQuestScreenTypes(platform::TypeRegistry& registry);
void RegisterAllQuestScreenComponents();

}  // namespace game::hud
