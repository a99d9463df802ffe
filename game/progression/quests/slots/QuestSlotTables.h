#pragma once
// The fixed tables of the NPC quest slots: the places a slot can name, the
// item and blueprint pairs it can ask for, the adventurer's twenty slots of a
// new game and the raiders' rows that follow them.

#include <array>
#include <vector>

#include "game/progression/quests/slots/QuestTask.h"
#include "platform/runtime/Random.h"

namespace game {

struct QuestSlotTables {
    static constexpr int kAdventurerSlots = 20;
    // Item rows the adventurer's dynamic slots draw from (0 to 6 inclusive).
    static constexpr int kDynamicItemRows = 7;

    static const std::vector<QuestLocation>& Locations();
    static const std::vector<QuestThing>& Items();
    // The adventurer's slots of a new game, before the dynamic rule.
    static std::vector<QuestTask> AdventurerSlots();
    // The raider rows; each row's description variant r (1 or 2) is drawn as it is built.
    static std::vector<QuestTask> RaiderSlots(platform::RandomSource& draws);
    // The seed of the draws of building the slots (the raiders' text variants,
    // the dynamic items). They run at every scene start, so each slot manager
    // keeps a generator of its own from this seed: the game's shared draws (the
    // creatures, the loot) stay as seeded, and every start draws alike.
    static constexpr std::uint32_t kDrawSeed = 0x51075107u;
};

} // namespace game
