#pragma once
// A placed item as the home waves see it: the item (whose Durability they
// lower) and what its blueprint says of it, read once per wave.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/crafting/CraftingRows.h"
#include "platform/codec/EnumNames.h"
#include "platform/runtime/Random.h"

namespace game {

class BuildingItem;
class BuildingItemsModel;

struct WaveTarget {
    BuildingItem* item = nullptr;
    ConstructionType kind = ConstructionType::Floor;
    std::int32_t level = 0;
    bool canBeRuined = false;
    bool defence = false;
};

// Every item of the model whose blueprint resolves, in the model's order.
std::vector<WaveTarget> WaveTargetsOf(BuildingItemsModel& model);

// A value of E, each equally likely, drawn from source.
template <class E>
E PickRandomEnumValue(platform::RandomSource& source) {
    const auto& entries = platform::EnumNames<E>::entries;
    return entries[static_cast<std::size_t>(source.Range(0, static_cast<int>(entries.size())))].value;
}

} // namespace game
