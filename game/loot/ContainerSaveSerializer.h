#pragma once
// Works on the saved texts of the home's boxes and stations without drawing
// them: reads their records, takes a stack or part of one out of a text, and
// picks what raiders steal. A box is kept under "Container_" + its unique name,
// a station under its name + "_ItemsCollection" and "_RewardItemsCollection"
// (spaces as "_").
//
// Nothing in the game starts a raid yet: the raiders' controller keeps what a
// pick returns (GameManagerRaiderController::StoreStolenItems).

#include <cstdint>
#include <string>
#include <vector>

#include "game/loot/SavedItemRecord.h"

namespace platform {
class RandomSource;
}

namespace game {

struct ContainerSaveSerializer {
    // One placed box or station of the home, as the building layout knows it.
    struct PlacedContainer {
        std::string uniqueName;
        std::int32_t blueprintId = 0;
        bool isBox = false;
    };

    // Below this many saved records the raiders take nothing.
    static constexpr std::size_t kLeastRecords = 20;
    static constexpr int kMostPicks = 5;
    static constexpr int kMostPerCategory = 2;

    static std::vector<std::string> KeysOf(const std::string& uniqueName, bool isBox);
    // The saved items of a box or station, in key and record order.
    static std::vector<SavedItemRecord> ReadRecords(const std::string& uniqueName, bool isBox);
    // Takes `take` out of the first record of the id holding exactly `amount`
    // (the whole record when take is 0 or not below amount). The rewritten
    // text drops empty records. False when no record matched.
    static bool TakeFromSaved(const std::string& uniqueName, std::int32_t itemId, std::uint32_t amount,
                              std::uint32_t take, bool isBox);
    // Up to five stacks, at most two weapons and two clothes, each losing 20 to
    // 51 per cent (rounded up) out of the saved texts. Nothing from fewer than
    // 20 records.
    static std::vector<SavedItemRecord> PickRaiderLoot(const std::vector<PlacedContainer>& placed,
                                                       platform::RandomSource& random);
    // Empties the first cell holding the id in a box kept by the package saver
    // and writes the whole text again. False without a text, a readable text
    // or such a cell.
    static bool ClearPackageContainerItem(const std::string& uniqueName, std::int32_t itemId);
};

} // namespace game
