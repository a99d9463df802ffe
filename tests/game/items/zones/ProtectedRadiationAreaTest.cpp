// The bunker's radiation pit as shipped: walking into it bare-headed gives
// radiation, with the gas mask on it gives none; a head item the pit does
// not list protects nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/equipment/CharacterUI.h"
#include "game/items/equipment/EquipmentSlotKind.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "game/items/zones/ProtectedRadiationArea.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

// Enters the bunker in a freshly booted game, optionally equips a head item, puts the player into
// the pit and compares radiation before and after. The order counts: the item has to be worn
// before the player is moved, because the change on entry comes at once. The helpers report
// failure through their results, which the test asserts.
constexpr std::uint32_t kGasMask = 173;
constexpr std::uint32_t kHelmet = 41;  // a head item the pit does not list

bool EnterBunker(gametest::BootedGame& game) {
    if (!game.StartUp(true)) return false;
    platform::SceneManager::LoadScene("bunker_01");
    // Loading a scene takes a while, so frames run until the bunker is active, its settings and
    // the player exist and the save manager, if there is one, has loaded. The three further steps
    // run even when the wait fails; the result still tells the caller.
    const bool entered = game.Engine().RunUntil(
        [] {
            auto* saves = game::LocationSaveManager::Instance();
            return platform::SceneManager::GetActiveScene().name == "bunker_01" && game::LocationSettings::Instance() &&
                   game::PlayerMainCharacterController::Instance() && (!saves || saves->IsLoaded());
        },
        300);
    game.Engine().StepFrames(3);
    return entered;
}

// Puts the bag's first item of the id on the player.
bool Wear(std::uint32_t id) {
    // Goes the way through the inventory: the item is added, found again in the bag as an
    // equippable, and put on in its best slot of the first equipment collection. A full bag, a
    // missing collection, no fitting slot or a refused equip gives false. A current inventory
    // manager is required, so the bunker must have been entered first.
    game::InventoryManager& manager = *game::InventoryManager::Current();
    if (!manager.AddItem(id, "Test", 1)) return false;
    game::ItemCollectionBase* bag = game::ItemCollectionBase::FindByName("Inventory");
    const auto equipment = manager.GetEquipmentCollections();
    if (!bag || equipment.empty()) return false;
    for (std::uint32_t i = 0; i < bag->CollectionSize(); ++i)
        if (auto* item = dynamic_cast<game::EquippableInventoryItem*>(bag->Item(i).item()); item && item->ID() == id) {
            const game::EquippableSlot* slot = item->GetBestEquipSlot(*equipment.front());
            return slot && equipment.front()->EquipItem(*slot, *item);
        }
    return false;
}

TEST(RadiationPitTest, TheGasMaskKeepsTheBunkersPitOff) {
    struct Case {
        const char* name;
        std::uint32_t worn;  // 0: nothing on the head
        bool irradiated;
    };
    // Each case has its own data folder and game, so neither radiation nor equipment carries over
    // to the next.
    for (const Case& c : {Case{"bare-headed", 0, true}, Case{"helmet", kHelmet, true}, Case{"gas mask", kGasMask, false}}) {
        SCOPED_TRACE(c.name);
        platform::testing::TemporaryFolder data;
        gametest::BootedGame game(data.Path());
        ASSERT_TRUE(EnterBunker(game));
        platform::GameObject* pit = platform::GameObject::Find("RadiationPit");
        ASSERT_TRUE(pit && pit->GetComponent<game::ProtectedRadiationArea>());
        if (c.worn) {
            ASSERT_TRUE(Wear(c.worn));
            // Confirms that the item really sits on the head; otherwise the helmet case would pass
            // merely because nothing was worn.
            ASSERT_TRUE(game::InventoryManager::Current()->GetEquippedItem(game::EquipmentSlotKind::Head));
        }
        auto& stats = game::GameManager::Instance()->Stats();
        const float before = stats.Radiation();
        platform::Transform& player = game::PlayerMainCharacterController::Instance()->GetTransform();
        // The player is set right onto the pit's position instead of walking there, and the frames
        // that follow let the zone notice it.
        player.SetPosition(pit->GetTransform().Position());
        game.Engine().StepFrames(10);
        // The irradiated cases check a lower bound, as further changes may come on top of the
        // first 10. The protected case demands exactly the old value.
        if (c.irradiated)
            EXPECT_GE(stats.Radiation(), before + 10) << "the entry change at least";
        else
            EXPECT_EQ(stats.Radiation(), before);
        gametest::ExpectNoErrors(game.log);
    }
}

}  // namespace
