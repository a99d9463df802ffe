// The player spawner in a headless scene: it reuses the player already there,
// makes one from its template when there is none, and makes nothing (with a
// warning naming it) without a template; the player's UI bindings find
// their elements by path.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/items/InventoryPlayer.h"
#include "game/items/InventoryPlayerSpawner.h"
#include "game/items/catalogue/ItemTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "tests/platform/engine/TestWorld.h"

namespace spawnertest {
namespace {

using game::InventoryPlayer;
using game::InventoryPlayerSpawner;
using platform::GameObject;

// The constructor registers the item components before each test body runs, since googletest
// builds a new fixture per test. The template test below depends on it, because its node names the
// player component only as text.
class InventoryPlayerSpawnerTest : public platform::testing::TestWorld {
protected:
    InventoryPlayerSpawnerTest() { game::RegisterItemComponents(); }

    // Builds a spawner at (4, 0, 2) with three bindings that cover the cases: enabled with a path
    // that can exist, disabled, and enabled with a path that no test creates. The fields are
    // filled in after AddComponent, so a test must call this before it steps the world.
    InventoryPlayerSpawner& Spawner(platform::Prefab* prefab) {
        GameObject& go = GameObject::Create("HomeSpawner");
        go.GetTransform().SetPosition({4, 0, 2});
        auto& spawner = go.AddComponent<InventoryPlayerSpawner>();
        spawner.playerPrefab = prefab;
        spawner.uiElementBindings = {{true, "Hud/Bag", {}}, {false, "Hud", {}}, {true, "Hud/Missing", {}}};
        return spawner;
    }

};

TEST_F(InventoryPlayerSpawnerTest, AnExistingPlayerIsReusedAndBoundAndNothingIsMade) {
    GameObject& hero = GameObject::Create("Hero");
    InventoryPlayer& player = hero.AddComponent<InventoryPlayer>();
    GameObject& hud = GameObject::Create("Hud");
    // Hud hangs under Hero and Bag under Hud, so the binding path Hud/Bag starts at a child of the
    // player and leaves out the player's own name.
    hud.GetTransform().SetParent(&hero.GetTransform(), false);
    GameObject& bag = GameObject::Create("Bag");
    bag.GetTransform().SetParent(&hud.GetTransform(), false);
    InventoryPlayerSpawner& spawner = Spawner(nullptr);
    Step();

    EXPECT_EQ(platform::FindObjectsOfType<InventoryPlayer>().size(), 1u);
    EXPECT_TRUE(player.isInitialized());
    EXPECT_EQ(hero.GetTransform().Position(), (platform::Vector3{4, 0, 2})) << "moved to the spawner";
    EXPECT_EQ(spawner.uiElementBindings[0].transform.Get(), &bag.GetTransform());
    // The object Hud does exist here, so a null result shows that the flag stopped the lookup and
    // not that the search failed.
    EXPECT_EQ(spawner.uiElementBindings[1].transform.Get(), nullptr) << "a disabled binding is not looked up";
    EXPECT_EQ(spawner.uiElementBindings[2].transform.Get(), nullptr);
    EXPECT_TRUE(log.Contains("Hud/Missing", platform::LogLevel::Warning)) << "a path finding nothing is named";
    // The spawner was given a null template, yet the missing template is not reported while a
    // player is already in the scene.
    EXPECT_FALSE(log.Contains("no player template"));
}

TEST_F(InventoryPlayerSpawnerTest, WithoutAPlayerTheTemplateIsCopiedAndTheSpawnerGoes) {
    // The node and the prefab carry different names on purpose: the copy is expected to be called
    // Player, after the prefab, and not HeroTemplate.
    nlohmann::ordered_json node = {{"name", "HeroTemplate"},
                                   {"components", {{{"type", "Tessary.Inventory.InventoryPlayer"}}}},
                                   {"children", nlohmann::ordered_json::array()}};
    platform::Prefab prefab("Player", "Player.prefab.json", node);
    InventoryPlayerSpawner& spawner = Spawner(&prefab);
    // The spawner removes itself during the steps, so its end is watched through a weak reference.
    // The plain reference above must not be used after Step.
    platform::WeakRef<InventoryPlayerSpawner> live(&spawner);
    Step(2);

    const auto players = platform::FindObjectsOfType<InventoryPlayer>();
    // A fatal check, because the lines below index players[0] and would read past the end of an
    // empty list.
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]->GetGameObject().Name(), "Player");
    EXPECT_EQ(players[0]->GetTransform().Position(), (platform::Vector3{4, 0, 2}));
    EXPECT_TRUE(players[0]->isInitialized());
    EXPECT_EQ(players[0]->uiElementBindings.size(), 3u) << "the bindings are copied";
    EXPECT_FALSE(live) << "the spawner leaves";
}

TEST_F(InventoryPlayerSpawnerTest, WithoutATemplateNothingIsMadeAndTheSpawnerIsNamed) {
    Spawner(nullptr);
    Step();
    EXPECT_TRUE(platform::FindObjectsOfType<InventoryPlayer>().empty());
    EXPECT_TRUE(log.Contains("The player spawner HomeSpawner has no player template", platform::LogLevel::Warning));
}

TEST_F(InventoryPlayerSpawnerTest, CollectionNamesFindNothingForAnEmptyOrUnknownName) {
    InventoryPlayerSpawner& spawner = Spawner(nullptr);
    // With spawning switched off and no Step, the lookup by collection name runs alone, through
    // the direct call to FindUIElements.
    spawner.spawnWhenCreated = false;
    spawner.characterCollectionName = "";
    spawner.inventoryCollectionNames = {"Satchel"};
    spawner.FindUIElements(true);
    EXPECT_EQ(spawner.characterCollection(), nullptr);
    // An unknown name is left out of the list and does not leave a null entry in it.
    EXPECT_TRUE(spawner.inventoryCollections().empty());
    EXPECT_TRUE(log.Contains("Player instantiation :: Collection with name (Satchel) not found!",
                             platform::LogLevel::Warning));
    // The empty character name is skipped in silence, while the unknown name Satchel earns a
    // warning.
    EXPECT_FALSE(log.Contains("Collection with name ()"));
}

}  // namespace
}  // namespace spawnertest
