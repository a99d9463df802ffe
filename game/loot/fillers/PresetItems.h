#pragma once
// Filling a loot container's cells with a fixed list of items, for the scene
// content fillers. An entry is an item id, a count (0 and 1 both make one)
// and a durability; it is the box's own preset record.
//
// The cells the box held before are emptied and their item objects
// destroyed, so a refill leaves nothing behind. A list longer than the cells
// is logged naming the filler and the box; only the cells that exist are
// filled and no item is made for the rest.

#include <cstddef>
#include <string>
#include <vector>

#include "game/loot/BoxTrigger.h"

namespace platform {
class Object;
}

namespace game {

using PresetItemEntry = BoxPresetItem;

// Gives the box `cells` empty cells (destroying what it held).
void ResetPresetCells(BoxTrigger& box, std::size_t cells);
// Puts entry i into cell i of the box, for the cells the box has.
void FillPresetCells(BoxTrigger& box, const std::vector<PresetItemEntry>& entries, const std::string& fillerName,
                     const platform::Object* context);

} // namespace game
