#pragma once
// The records of the companion's quest chain as the scene designer fills
// them: what a quest counts, its targets, where it counts and what its key
// action turns on. Every enum is stored and compared as its integer.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/manager/GameManagerMapController.h"
#include "platform/codec/EnumNames.h"
#include "platform/codec/Record.h"

namespace game {

enum class MiaQuestType : std::int32_t {
    None = 0, Pickup = 1, Craft = 2, CheckMail = 3, CutDownTrees = 4, HarvestStoneNodes = 5, FindPlace = 6,
    Building = 7, VisitArea = 8, Kill_Bloodless = 9, Kill_Zikhtel = 10, Kill_All = 11, LootContainers = 12,
    ItemsInInventory = 13, CompleteQuestAdventurer = 14, ExchangeWithTrader = 15, BuildingRadio = 16,
    CraftInPlant = 17, RepairOilPump = 18, RepairGenerator = 19, FindPasswordBunker = 20,
    CompleteQuestsRaiders = 21, Raid = 22, RaidersShare = 23, UpdateRadio = 24, Kill_All_floor1 = 25,
    Kill_All_floor2 = 26, Kill_All_floor3 = 27, Kill_turrel = 28,
};
HF_ENUM(MiaQuestType, None, Pickup, Craft, CheckMail, CutDownTrees, HarvestStoneNodes, FindPlace, Building,
        VisitArea, Kill_Bloodless, Kill_Zikhtel, Kill_All, LootContainers, ItemsInInventory,
        CompleteQuestAdventurer, ExchangeWithTrader, BuildingRadio, CraftInPlant, RepairOilPump, RepairGenerator,
        FindPasswordBunker, CompleteQuestsRaiders, Raid, RaidersShare, UpdateRadio, Kill_All_floor1,
        Kill_All_floor2, Kill_All_floor3, Kill_turrel)

// Statuses only move forward: the dialogue agrees a quest, the chain sets it done.
enum class MiaQuestStatus : std::int32_t {
    None = 0, AnimationPickupRadio = 1, Briefing = 2, Agree = 3, Success = 4, NextQuest = 5, CompletedBefore = 6,
    Completed = 7,
};
HF_ENUM(MiaQuestStatus, None, AnimationPickupRadio, Briefing, Agree, Success, NextQuest, CompletedBefore, Completed)

enum class MiaQuestKeyAction : std::int32_t {
    None = 0, Radio = 1, CarSearch = 2, SpawnWalker = 3, HintWoodStone = 4, LookMail = 5, HintYucca = 6,
    CraftAxe = 7, PickupBerries = 8, CraftBag = 9, CraftPickAxe = 10, HarvestStoneNodes = 11, HintBuilding = 12,
    SpawnHumanitarianAid = 13, SpawnPlaneCrash = 14, SpawnVendor = 15, SpawnCarAccident = 16, CutTree = 17,
};
HF_ENUM(MiaQuestKeyAction, None, Radio, CarSearch, SpawnWalker, HintWoodStone, LookMail, HintYucca, CraftAxe,
        PickupBerries, CraftBag, CraftPickAxe, HarvestStoneNodes, HintBuilding, SpawnHumanitarianAid,
        SpawnPlaneCrash, SpawnVendor, SpawnCarAccident, CutTree)

enum class MiaQuestCheckItems : std::int32_t {
    None = 0, Axe = 1, Berries = 2, Bag = 3, Pickaxe = 4, Radio = 5, AngleGrinder = 6, GasCutting = 7,
    Bonfire = 8, Box = 9, MeltingPlant = 10, CarpentryTable = 11,
};
HF_ENUM(MiaQuestCheckItems, None, Axe, Berries, Bag, Pickaxe, Radio, AngleGrinder, GasCutting, Bonfire, Box,
        MeltingPlant, CarpentryTable)

struct ItemMiaQuest {
    std::int32_t itemId = -1;
    std::int32_t count = 0;
    std::int32_t countFact = 0;
    std::int32_t blueprintId = -1;

    // A target below one unit is always reached.
    bool Reached() const { return count < 1 || countFact >= count; }
    bool operator==(const ItemMiaQuest&) const = default;
};
HF_RECORD(ItemMiaQuest, itemId, count, countFact, blueprintId)

// Where a quest counts: the scene, a second text and the difficulty.
struct QuestLocation {
    std::string scene;
    std::string text;
    Difficulty difficulty = Difficulty::Easy;
    bool operator==(const QuestLocation&) const = default;
};
HF_RECORD(QuestLocation, scene, text, difficulty)

// A plain record: copying it copies every field to its own field, the
// texts of the list and of the finish each to their own.
struct MiaQuest {
    std::int32_t index = 0;
    std::vector<std::string> messageInList;
    std::vector<std::string> messageFinishList;
    std::string goal;
    std::string description;
    std::string shortMessage;
    MiaQuestType type = MiaQuestType::None;
    // Absent: the quest has no item targets and the item rules skip it.
    std::optional<std::vector<ItemMiaQuest>> items;
    std::int32_t count = 0;
    std::int32_t countFact = 0;
    MiaQuestStatus status = MiaQuestStatus::None;
    std::int32_t reward = 0;
    QuestLocation location;
    std::string addParam;
    MiaQuestKeyAction keyAction = MiaQuestKeyAction::None;
    MiaQuestCheckItems checkItems = MiaQuestCheckItems::None;

    bool HasItems() const { return items.has_value(); }
    // Every item target reached (none present: false).
    bool ItemsReached() const;
    // One more event; at the count the quest is done.
    void CountOne();
    bool operator==(const MiaQuest&) const = default;
};
HF_RECORD(MiaQuest, index, messageInList, messageFinishList, goal, description, shortMessage, type, items, count,
          countFact, status, reward, location, addParam, keyAction, checkItems)

} // namespace game
