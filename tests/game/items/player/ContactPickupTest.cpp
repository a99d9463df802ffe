// The player takes up the items it touches as the inventory settings say:
// never from the equipment layer, money only with the currency switch, every
// item with the take-everything switch.
#include <gtest/gtest.h>

#include "game/items/InventoryPlayer.h"
#include "game/items/ItemTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/WeakRef.h"
#include "tests/game/items/PlayerItemsFixture.h"
#include "ui/general/Player.h"

namespace playertest {
namespace {

class ContactPickupTest : public PlayerItemsFixture {
public:
    ContactPickupTest() { platform::RegisterPhysicsComponents(); }

    // The player with its trigger volume and a kinematic body, at the origin.
    game::InventoryPlayer& MakePlayer() {
        platform::GameObject& go = platform::GameObject::Create("Player");
        go.SetActive(false);
        go.AddComponent<game::general::Player>();
        auto& player = go.AddComponent<game::InventoryPlayer>();
        player.keepAcrossScenes = false;
        auto& volume = go.AddComponent<platform::BoxCollider>();
        volume.size = {2, 2, 2};
        volume.isTrigger = true;
        auto& body = go.AddComponent<platform::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        go.SetActive(true);
        return player;
    }
    // An item lying in the world, touching the player.
    game::ItemTrigger& Drop(std::uint32_t id, std::uint32_t stack, int layer = 0) {
        platform::GameObject& go = platform::GameObject::Create("Lying");
        go.SetLayer(layer);
        go.GetTransform().SetPosition({0.5f, 0, 0});
        go.AddComponent<platform::BoxCollider>();
        auto& trigger = go.AddComponent<game::ItemTrigger>();
        trigger.item = &Make(id, stack);
        return trigger;
    }
};

TEST_F(ContactPickupTest, TouchingTakesWhatTheSettingsAllow) {
    struct Case {
        const char* name;
        bool currencySwitch;
        bool everythingSwitch;
        std::uint32_t id;
        int layer;
        bool taken;
    };
    const Case cases[] = {
        {"money without either switch stays", false, false, kGoldCoins, 0, false},
        {"money with the currency switch is booked", true, false, kGoldCoins, 0, true},
        {"an apple with only the currency switch stays", true, false, kApple, 0, false},
        {"an apple with the take-everything switch is taken", false, true, kApple, 0, true},
        {"money with the take-everything switch is taken", false, true, kGoldCoins, 0, true},
        {"the equipment layer is never taken", true, true, kApple, 25, false},
        {"nor money on it", true, true, kGoldCoins, 25, false},
    };
    game::InventoryPlayer& player = MakePlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.settings.pickupCurrencyOnCollision = c.currencySwitch;
        world.settings.pickupAllOnCollision = c.everythingSwitch;
        const float goldBefore = manager.GetCurrencyCount(1, false);
        const std::uint32_t applesBefore = inventory.GetItemCount(kApple);
        game::ItemTrigger& trigger = Drop(c.id, 3, c.layer);
        platform::WeakRef<platform::GameObject> lying(&trigger.GetGameObject());
        Step();
        Step();
        EXPECT_EQ(!lying, c.taken) << "the lying object goes with its item";
        const float gold = c.id == kGoldCoins && c.taken ? 3.0f : 0.0f;
        EXPECT_FLOAT_EQ(manager.GetCurrencyCount(1, false) - goldBefore, gold);
        EXPECT_EQ(inventory.GetItemCount(kApple) - applesBefore, c.id == kApple && c.taken ? 3u : 0u);
        if (lying) platform::DestroyImmediate(*lying);
    }
    EXPECT_EQ(player.GeneralPlayer(), player.GetGameObject().GetComponent<game::general::Player>());
}

TEST_F(ContactPickupTest, AFullInventoryLeavesTheItemLying) {
    world.settings.pickupAllOnCollision = true;
    MakePlayer();
    FillInventory(0);
    game::ItemTrigger& trigger = Drop(kApple, 1);
    platform::WeakRef<platform::GameObject> lying(&trigger.GetGameObject());
    Step();
    Step();
    ASSERT_TRUE(lying);
    EXPECT_TRUE(trigger.item) << "the item stays with its trigger";
    EXPECT_EQ(inventory.GetItemCount(kApple), 0u);
}

TEST_F(ContactPickupTest, ATwoDimensionalTouchTakesMoneyToo) {
    world.settings.pickupCurrencyOnCollision = true;
    platform::GameObject& go = platform::GameObject::Create("Player2D");
    go.SetActive(false);
    go.AddComponent<game::general::Player>();
    go.AddComponent<game::InventoryPlayer>().keepAcrossScenes = false;
    auto& volume = go.AddComponent<platform::BoxCollider2D>();
    volume.size = {2, 2};
    volume.isTrigger = true;
    go.SetActive(true);
    platform::GameObject& coins = platform::GameObject::Create("Coins");
    coins.GetTransform().SetPosition({-3, 0, 0});
    coins.AddComponent<platform::CircleCollider2D>();
    auto& body = coins.AddComponent<platform::Rigidbody2D>();
    body.gravityScale = 0;
    body.velocity = {30, 0};
    coins.AddComponent<game::ItemTrigger>().item = &Make(kGoldCoins, 7);
    platform::WeakRef<platform::GameObject> lying(&coins);
    Step(6);
    EXPECT_FALSE(lying);
    EXPECT_FLOAT_EQ(manager.GetCurrencyCount(1, false), 7.0f);
}

}  // namespace
}  // namespace playertest
