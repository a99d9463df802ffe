#pragma once
// The snapshot a station hands its crafting effect: when the running crafting
// started (whole seconds on the game's trusted clock), how long one unit takes
// (0: nothing is produced by time), the inputs in the station and the outputs
// (the first output is the main product). Kept in the preferences store as
// XML so an effect shows the right picture after a restart.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/Record.h"

namespace game {

// One input or output of a station. Counts are what is there now; countForOne
// is what one crafted unit takes or makes (at least 1); maxStackSize is the
// most the output slot holds.
struct CraftingEffectItem {
    std::uint32_t id = 0;
    std::uint32_t count = 0;
    std::uint32_t countForOne = 1;
    std::uint32_t maxStackSize = 0;

    CraftingEffectItem() = default;
    CraftingEffectItem(std::uint32_t itemId, std::uint32_t units, std::uint32_t maxStack, std::uint32_t unitsForOne)
        : id(itemId), count(units), countForOne(unitsForOne), maxStackSize(maxStack) {}
    friend bool operator==(const CraftingEffectItem&, const CraftingEffectItem&) = default;
};
HF_RECORD(CraftingEffectItem, id, count, countForOne, maxStackSize)

struct CraftingEffectState {
    using Item = CraftingEffectItem;

    std::int32_t timeStart = 0;
    float timePerUnit = 0;
    std::vector<Item> itemsForCraft;
    std::vector<Item> rewardsForCraft;

    friend bool operator==(const CraftingEffectState&, const CraftingEffectState&) = default;

    std::string ToXml() const;
    // Throws FormatError (or the XML reader's error) for text that is no snapshot.
    static CraftingEffectState FromXml(std::string_view text);
};
HF_RECORD(CraftingEffectState, timeStart, timePerUnit, itemsForCraft, rewardsForCraft)

} // namespace game
