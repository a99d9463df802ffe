// The small helpers beside the game manager: marker objects found by name, an
// array as JSON text and back, and the enemy templates cached by name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/EnemyTemplateRegistry.h"
#include "game/core/manager/GameManagerSceneController.h"
#include "game/core/JsonArrayUtility.h"
#include "platform/codec/JsonRecord.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/platform/engine/TestWorld.h"

namespace gametest {

// One text, one number and one flag, so the round trip below covers three kinds of JSON value.
struct SavedObjectRow {
    std::string Name;
    int Health = 0;
    bool Open = false;
};
HF_RECORD(SavedObjectRow, Name, Health, Open)

} // namespace gametest

// Stands at global scope, so the row type needs its full name. It names the vector because the
// rows travel as one array.
HF_JSON_INSTANTIATE(std::vector<gametest::SavedObjectRow>);

namespace gametest {
namespace {

using SceneHelpersTest = platform::testing::TestWorld;
using game::GameManagerSceneController;

TEST_F(SceneHelpersTest, MarkersAreFoundOnceAndMadeWhenMissing) {
    // An empty name gives null, and no nameless marker is made for it.
    EXPECT_EQ(GameManagerSceneController::FindTaggedTransform(""), nullptr);

    // Nothing in the world has this name yet, so the lookup creates the object. The second lookup
    // must return that same one, not another.
    platform::Transform* spawn = GameManagerSceneController::FindTaggedTransform("SpawnPoint_New");
    ASSERT_NE(spawn, nullptr);
    EXPECT_EQ(spawn->GetGameObject().Name(), "SpawnPoint_New");
    EXPECT_EQ(GameManagerSceneController::FindTaggedTransform("SpawnPoint_New"), spawn);

    auto& placed = platform::GameObject::Create("Exit_Door");
    // An object already placed in the scene is used as it is, so its position counts.
    EXPECT_EQ(GameManagerSceneController::FindTaggedTransform("Exit_Door"), &placed.GetTransform());

    // A marker that died is replaced on the next lookup.
    platform::DestroyImmediate(spawn->GetGameObject());
    // The old pointer is dead from here on. The new marker is checked by name, because its address
    // could happen to equal the old one and comparing them would prove nothing.
    platform::Transform* again = GameManagerSceneController::FindTaggedTransform("SpawnPoint_New");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetGameObject().Name(), "SpawnPoint_New");
    EXPECT_EQ(GameManagerSceneController::FindTaggedTransform("SpawnPoint_New"), again);
}

TEST(JsonArrayUtility, ArraysRoundTripInsideTheirWrapper) {
    const std::vector<SavedObjectRow> none;
    const std::string empty = game::JsonArrayUtility::ToJson(none);
    // An empty array still writes its key, so the reader finds the same wrapper whatever the
    // number of rows.
    EXPECT_EQ(empty, R"({"Records":[]})");
    EXPECT_TRUE(game::JsonArrayUtility::FromJson<SavedObjectRow>(empty).empty());

    const std::vector<SavedObjectRow> rows = {{"Crate_1", 40, false}, {"Door", 100, true}};
    for (bool pretty : {false, true}) {
        SCOPED_TRACE(pretty);
        const auto back = game::JsonArrayUtility::FromJson<SavedObjectRow>(game::JsonArrayUtility::ToJson(rows, pretty));
        // Stops the test here on a wrong size, since the lines below index into the result.
        ASSERT_EQ(back.size(), 2u);
        EXPECT_EQ(back[1].Name, "Door");
        EXPECT_EQ(back[0].Health, 40);
        EXPECT_TRUE(back[1].Open);
    }
    // Text that is cut off throws. It does not come back as an empty array, which a caller would
    // take for no saved rows.
    EXPECT_THROW(game::JsonArrayUtility::FromJson<SavedObjectRow>("[1,"), platform::FormatError);
}

TEST_F(SceneHelpersTest, EnemyTemplatesAreCachedByNameMissesToo) {
    auto& registry = platform::GameObject::Create("Templates").AddComponent<game::EnemyTemplateRegistry>();
    auto& zombie = platform::GameObject::Create("Zombie");
    auto& runner = platform::GameObject::Create("Runner");
    // The registry holds weak references only, so the templates live as long as their objects do
    // and not because they are listed here.
    registry.assets = {platform::WeakRef<platform::GameObject>(zombie), platform::WeakRef<platform::GameObject>(runner)};
    registry.paths = {{"Boss", "Enemies/NoSuchBoss"}};
    EXPECT_EQ(game::EnemyTemplateRegistry::Instance(), &registry);

    EXPECT_EQ(registry.FindTemplate("Runner"), &runner);
    EXPECT_EQ(registry.FindTemplate("Ghost"), nullptr);
    EXPECT_EQ(registry.FindTemplate("Boss"), nullptr);  // its path holds nothing
    // The three entries are Runner, Ghost and Boss: a miss takes a place like a hit. Zombie is
    // listed but has not been asked for, so it does not count yet.
    EXPECT_EQ(registry.CacheSize(), 3u);
    bool sizeLogged = false;
    for (const auto& entry : log.Entries()) sizeLogged |= entry.message == "Loaded enemies 3";
    EXPECT_TRUE(sizeLogged);

    auto& ghost = platform::GameObject::Create("Ghost");
    // Adding the asset after a failed lookup changes nothing for that name. Templates have to be
    // listed before anyone first asks for them.
    registry.assets.push_back(platform::WeakRef<platform::GameObject>(ghost));
    EXPECT_EQ(registry.FindTemplate("Ghost"), nullptr);  // the miss stays cached

    // The name looked up is the part after the last separator, and both slash styles work: either
    // path ends in Zombie.
    EXPECT_EQ(registry.Load("Enemy/Zombie"), &zombie);
    EXPECT_EQ(registry.Load("Enemy\\Zombie"), &zombie);
    ExpectError("No enemy template for \"Enemy/Wraith\"");
    // Counted just before the call, so the check below shows that one failed load logs exactly one
    // error.
    const std::size_t errors = log.Errors().size();
    EXPECT_EQ(registry.Load("Enemy/Wraith"), nullptr);
    EXPECT_EQ(log.Errors().size(), errors + 1);
}

} // namespace
} // namespace gametest
