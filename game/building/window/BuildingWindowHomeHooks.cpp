/*
 * Connects the building window to the player character, the quest tips and the companion's quest
 * chain by filling the hooks that are still empty. The lambdas store no pointer to those
 * neighbours: the pose hooks and the quest check look up the current instance on every call and do
 * nothing when it is null. The quest check gathers floor and construction counts and a search over
 * the built items, hands them to the quest chain, then compares quest statuses from before and
 * after to log what was completed.
 */
#include "game/building/window/BuildingWindowHomeHooks.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/building/BuildingItem.h"
#include "game/building/BuildingItemsModel.h"
#include "game/building/window/BuildingWindowHooks.h"
#include "game/building/window/QuestPlayerTip.h"
#include "game/core/manager/GameManager.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftingRows.h"
#include "game/locations/quests/MiaQuests.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

// The companion's quest chain judges its build quests on what the home base
// holds; each quest this completes is logged.
void CheckCompanionBuildQuests() {
    MiaQuests* quests = MiaQuests::Instance();
    GameManager* manager = GameManager::Instance();
    const BuildingItemsModel* model = manager ? manager->BuildingDataModel() : nullptr;
    if (!quests || !model) return;
    BuiltFacts built;
    built.floors = model->CountFloors();
    built.constructions = model->CountConstructions();
    // Walks the model's items anew on each call and answers true as soon as one blueprint yields a
    // listed item; an empty id list gives false. The model is captured as a raw pointer, so the
    // predicate is good only while the model lives.
    built.hasBuiltAny = [model](const std::vector<std::uint32_t>& ids) {
        for (const auto& item : model->Items()) {
            const BlueprintEntity* blueprint = item ? item->BuildingInventoryItem() : nullptr;
            if (!blueprint) continue;
            for (const ItemAmount& result : blueprint->ResultItems.Items)
                if (std::find(ids.begin(), ids.end(), result.ItemId()) != ids.end()) return true;
        }
        return false;
    };
    // The check changes the statuses in place, so they are copied first; without the copy a quest
    // finished earlier could not be told from one finished now.
    std::vector<MiaQuestStatus> before;
    for (const MiaQuest& quest : quests->quests) before.push_back(quest.status);
    quests->CheckBuildQuests(built);
    // Old and new statuses are matched by position, and the double bound keeps the index inside
    // both lists should their lengths differ.
    for (std::size_t i = 0; i < quests->quests.size() && i < before.size(); ++i)
        if (before[i] != MiaQuestStatus::Success && quests->quests[i].status == MiaQuestStatus::Success)
            platform::Log::Info("[BuildingWindow] Build quest " + std::to_string(quests->quests[i].index) +
                                " is done: " + std::to_string(built.floors) + " floors, " +
                                std::to_string(built.constructions) + " constructions");
}

} // namespace

// Tests for emptiness before each assignment, so hooks set earlier stay and a second call changes
// nothing.
void UseHomeBuildingWindowHooks(BuildingWindowHooks& hooks) {
    // The pose goes with the window: both or neither come from the scene.
    if (!hooks.startPlayerBuilding && !hooks.stopPlayerBuilding) {
        hooks.startPlayerBuilding = [] {
            if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance()) player->StartBuilding();
        };
        hooks.stopPlayerBuilding = [] {
            if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance()) player->StopBuilding();
        };
    }
    if (!hooks.showQuestTip)
        hooks.showQuestTip = [](platform::GameObject& entry, std::int32_t questId, float angle) {
            QuestPlayerTip* tip = entry.GetComponent<QuestPlayerTip>();
            // An entry that already carries the component gets it updated, so repeated calls for
            // one entry do not pile up tips.
            if (!tip) tip = &entry.AddComponent<QuestPlayerTip>();
            tip->questId = questId;
            tip->angle = angle;
            // Comes after the quest id is set, because the attempt compares that id with the first
            // visible quest; a newly added component still holds 0.
            tip->TryShowTip();
        };
    if (!hooks.checkBuildQuests) hooks.checkBuildQuests = &CheckCompanionBuildQuests;
}

} // namespace game
