#pragma once
// A workbench's paid upgrade, as the upgrade panel publishes it: the station
// upgrade record the quests and the workbench statistics already hear.

#include "game/core/events/CraftEvents.h"

namespace game {

using WorkbenchUpgradedEvent = UpgradeCraftEvent;

} // namespace game
