// The night guest at the doors of the shipped home's base: the doors the
// player built are the guest's targets, a door it cannot walk to sends it to
// the next one, and once a complete path to the player exists it gives up the
// doors and chases the player.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/actors/ai/AdditionalControllerNightGuests.h"
#include "game/building/BuildingItem.h"
#include "game/building/BuildingItemsModel.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/locations/daynight/NightGuestsControl.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "tests/game/ShippedHome.h"

namespace {

using game::AdditionalControllerNightGuests;
using game::BuildingCell;
using game::CellEdge;

constexpr std::int32_t kDoor = 520;  // the wooden door

class HomeNightGuestDoors : public gametest::ShippedHome {
protected:
    void SetUp() override {
        ShippedHome::SetUp();
        control_ = gametest::Only<game::NightGuestsControl>();
        ASSERT_NE(control_, nullptr);
    }
    // Two wooden doors built into the base, drawn as the base draws its items.
    void BuildDoors() {
        const game::BlueprintEntity* door = game::BlueprintCatalog::Instance()->GetBlueprint(kDoor);
        ASSERT_NE(door, nullptr);
        game::BuildingItemsModel& model = *game::GameManager::Instance()->BuildingDataModel();
        for (const BuildingCell& place : {BuildingCell(3, 3, CellEdge::Bottom), BuildingCell(14, 3, CellEdge::Bottom)})
            model.AddItem(std::make_unique<game::BuildingItem>("Built door", *door, place, 0.0f));
        game::BuildingAssistant* assistant = game::BuildingAssistant::Instance();
        ASSERT_NE(assistant, nullptr);
        assistant->ClearBuildingObjects();
        assistant->DrawBuildingItems();
        game_->Engine().Step();
    }
    // A guest at nightfall, taking the base's doors as it comes.
    AdditionalControllerNightGuests* NightGuest() {
        game::GameManager::Instance()->TimeController()->SetCurrentTimeOfDay(0.9f);
        game_->Engine().Step();
        control_->forceSpawn = true;
        game_->Engine().Step();
        platform::GameObject* guest = control_->Guest();
        return guest ? guest->GetComponent<AdditionalControllerNightGuests>() : nullptr;
    }

    game::NightGuestsControl* control_ = nullptr;
};

TEST_F(HomeNightGuestDoors, TheBuiltDoorsAreTheGuestsTargetsAndARefusedMoveAimsAtTheNext) {
    BuildDoors();
    const auto& doors = control_->CollectDoors();
    ASSERT_EQ(doors.size(), 2u) << "the wooden doors of the base";
    AdditionalControllerNightGuests* guest = NightGuest();
    ASSERT_NE(guest, nullptr);
    game_->Engine().Step();
    EXPECT_EQ(guest->DoorIndex(), 0u);
    const platform::Vector3 first = doors[0].Get()->GetTransform().Position();
    const platform::Vector3 second = doors[1].Get()->GetTransform().Position();
    EXPECT_FLOAT_EQ(guest->DoorTarget().x, first.x);
    EXPECT_FLOAT_EQ(guest->DoorTarget().z, first.z);

    // Off the walkable ground, far from the doors: no path to the player, and
    // the walk to the first door is refused.
    platform::NavMeshAgent* agent = guest->Agent();
    ASSERT_NE(agent, nullptr);
    agent->Warp({200, 0, 200});
    guest->GetTransform().SetPosition({200, 0, 200});
    ASSERT_TRUE(game_->Engine().RunUntil([guest] { return guest->DoorIndex() >= 1; }, 200));
    EXPECT_NE(guest->Character()->PathToPlayer().status, platform::NavMeshPathStatus::PathComplete);
    EXPECT_FALSE(guest->Leaving());
    EXPECT_FLOAT_EQ(guest->DoorTarget().x, second.x);
    EXPECT_FLOAT_EQ(guest->DoorTarget().z, second.z);
}

TEST_F(HomeNightGuestDoors, ACompletePathToThePlayerStartsTheChase) {
    BuildDoors();
    AdditionalControllerNightGuests* guest = NightGuest();
    ASSERT_NE(guest, nullptr);
    game::PlayerMainCharacterController* player = game::PlayerMainCharacterController::Instance();
    ASSERT_NE(player, nullptr);
    const platform::Vector3 near = player->GetTransform().Position() + platform::Vector3(6, 0, 0);
    guest->Agent()->Warp(near);
    const platform::Vector3 at = player->GetTransform().Position();
    const bool chased = game_->Engine().RunUntil(
        [&] {
            const game::BaseCharacterController* character = guest->Character();
            const platform::NavMeshAgent* agent = guest->Agent();
            return character && character->PathToPlayer().status == platform::NavMeshPathStatus::PathComplete &&
                   agent->hasPath() && platform::Vector3::Distance(agent->destination(), at) < 1.5f;
        },
        200);
    ASSERT_TRUE(chased) << "a complete path to the player, and the guest on it";
    EXPECT_FALSE(guest->Wandering());
    EXPECT_FALSE(guest->Leaving());
    EXPECT_TRUE(game_->log.Contains("chases the player"));
}

}  // namespace
