#pragma once
// A craft was refused for missing ingredients while its result would have
// fitted: the bus record the missing-resources offer follows.

#include "game/crafting/CraftEventRecords.h"

namespace game {

using CraftResourcesMissingEvent = NotEnoughResourcesForCraft;

} // namespace game
