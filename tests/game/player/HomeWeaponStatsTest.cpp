// Weapons in the shipped home: equipping one from the bag brings in its reach
// and damage at once, and taking it off gives the bare hands back. The player's
// stats are made a few frames after the character wakes, so this is heard only
// when the character listens to stats made after it.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/equipment/EquipmentSlotKind.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "game/player/CombatRules.h"
#include "game/player/PlayerMainCharacterController.h"
#include "tests/game/ShippedHome.h"

namespace playertest {
namespace {

constexpr std::uint32_t kMachete = 68;  // reach 1.4, damage 24

class HomeWeaponStats : public gametest::ShippedHome {
protected:
    static game::InventoryItemBase* Held() {
        return game::InventoryManager::Current()->GetEquippedItem(game::EquipmentSlotKind::Weapon);
    }
};

TEST_F(HomeWeaponStats, EquippingFromTheBagBringsTheWeaponsReachAndTakingItOffTheBareHands) {
    game::PlayerMainCharacterController* player = game::PlayerMainCharacterController::Instance();
    game::InventoryManager* manager = game::InventoryManager::Current();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(Held(), nullptr) << "a fresh game starts bare-handed";
    EXPECT_FLOAT_EQ(player->AttackRange(), game::combat::kFistRange);

    ASSERT_TRUE(manager->AddItem(kMachete, "Test", 1));
    game::InventoryItemBase* machete = manager->Find(kMachete, false);
    ASSERT_NE(machete, nullptr);
    ASSERT_GE(machete->Use(), 0) << "using it from the bag equips it";
    ASSERT_EQ(Held(), machete);
    EXPECT_FLOAT_EQ(player->AttackRange(), 1.4f);
    EXPECT_EQ(player->Damage(), 24);

    ASSERT_GE(machete->Use(), 0) << "using it again takes it off into the bag";
    EXPECT_EQ(Held(), nullptr);
    EXPECT_FLOAT_EQ(player->AttackRange(), game::combat::kFistRange);
    EXPECT_EQ(player->Damage(), game::combat::kFistDamage);
}

}  // namespace
}  // namespace playertest
