// The forest's small location components as shipped: the enemy bar that
// follows the player's target, the one-time mutant trigger, the bar's
// zero-position pass and the terrain detail tool.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/prefs/PrefsX.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/spawn/SpawnController.h"
#include "game/locations/spawn/ZombieSpawnPortal.h"
#include "game/locations/utilities/SetZeroPosition.h"
#include "game/locations/utilities/TerrainDetailsReset.h"
#include "game/player/BaseCharacterController.h"
#include "game/player/CombatEvents.h"
#include "game/player/PlayerBus.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/RectTransform.h"
#include "screens/hud/enemy/EnemyHealthBar.h"
#include "screens/hud/enemy/EnemyHealthBarView.h"
#include "screens/hud/enemy/EnemyTargetUIController.h"
#include "tests/game/locations/doors/DoorScene.h"

namespace smallcomponentstest {
namespace {

using platform::Vector3;

using doorstest::Shipped;

game::PlayerMainCharacterController& Player() { return *game::PlayerMainCharacterController::Instance(); }

void WalkTo(const Vector3& at) {
    if (auto* agent = Player().GetComponent<platform::NavMeshAgent>()) agent->Warp(at);
    Player().GetTransform().SetPosition(at);
}

// The location's live enemy creatures of one kind (the object's name starts with it).
std::vector<game::BaseCharacterController*> Enemies(const std::string& kind) {
    std::vector<game::BaseCharacterController*> found;
    for (const auto& each : game::LocationSettings::Instance()->Enemies())
        if (each && each->GetGameObject().Name().rfind(kind, 0) == 0 && !each->IsDead()) found.push_back(each.Get());
    return found;
}

class SmallComponents : public ::testing::Test {
protected:
    SmallComponents() {
        if (forest.Started()) Player().AddInvulnerability();
    }
    doorstest::DoorScene forest{"Level02"};
};

TEST_F(SmallComponents, TheEnemyBarShowsThePlayersTargetAndADeadTargetHidesTheBarOfItsType) {
    ASSERT_TRUE(forest.Started());
    auto* controller = Shipped<game::hud::EnemyTargetUIController>("EnemyTargetHud");
    ASSERT_NE(controller, nullptr);
    game::hud::EnemyHealthBarView* view = controller->healthBar.Get();
    ASSERT_NE(view, nullptr);
    auto barOf = [&](const std::string& viewId) -> game::hud::EnemyHealthBar* {
        for (const auto& each : view->bars)
            if (each && each->viewId == viewId) return each.Get();
        return nullptr;
    };
    game::hud::EnemyHealthBar* walkerBar = barOf("ZombieIndicator");
    game::hud::EnemyHealthBar* dogBar = barOf("DogIndicator");
    ASSERT_NE(walkerBar, nullptr);
    ASSERT_NE(dogBar, nullptr);
    platform::GameObject& shown = walkerBar->GetGameObject();
    framework::EventManager& bus = *game::PlayerBus();
    bus.Publish(game::TargetEnemyEvent(nullptr));
    EXPECT_FALSE(shown.ActiveSelf()) << "hidden while the player targets no enemy";

    // A walker shows its name and its health over its maximum. The bus delivers
    // at once; the bar is read before the player's own targeting publishes again.
    const std::vector<game::BaseCharacterController*> walkers = Enemies("Walker");
    ASSERT_GE(walkers.size(), 2u);
    game::BaseCharacterController& walker = *walkers[0];
    auto target = [&](game::BaseCharacterController* enemy) { bus.Publish(game::TargetEnemyEvent(enemy)); };
    target(&walker);
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_FALSE(dogBar->Shown()) << "a walker's bar hides the other views' bars";
    EXPECT_EQ(walkerBar->nameLabel->text, "Walker") << "the object's name without (Clone): " << walker.GetGameObject().Name();
    EXPECT_EQ(walkerBar->bar->valueLabel->text, std::to_string(walker.Health) + "/" + std::to_string(walker.MaxHealth));

    // A survivor shows its display name.
    game::BaseCharacterController& survivor = *walkers[1];
    survivor.GetGameObject().SetName("Survivor(Clone)");
    survivor.DisplayName = "Old Tom";
    survivor.MaxHealth = 60;
    survivor.TypeId = walker.TypeId + 1;
    target(&survivor);
    EXPECT_EQ(walkerBar->nameLabel->text, "Old Tom");

    // A dead enemy of another view leaves the bar; one of the shown view hides it.
    for (game::BaseCharacterController* each : {&survivor, &walker})
        each->TakeDamage(game::DamageInfo{10000, game::DamageType::Hit, "Player", false, true});
    forest.Engine().StepFrames(2);
    ASSERT_TRUE(survivor.IsDead());
    ASSERT_TRUE(walker.IsDead());
    view->Show("Walker", 30, walker.TypeId, 30);
    target(&survivor);
    EXPECT_TRUE(shown.ActiveSelf()) << "the dead survivor's type is served by another bar";
    target(&walker);
    EXPECT_FALSE(shown.ActiveSelf());

    // A type whose view no bar serves leaves every bar as it is, without an error.
    view->Show("Walker", 30, walker.TypeId, 30);
    view->Hide(3);
    EXPECT_TRUE(shown.ActiveSelf()) << "the armoured view has no bar of its own";

    // No target hides the bar; a controller gone hears nothing more.
    target(nullptr);
    EXPECT_FALSE(shown.ActiveSelf());
    platform::DestroyImmediate(controller->GetGameObject());
    target(nullptr);
    forest.Engine().StepFrames(2);
    gametest::ExpectNoErrors(forest.Log());
}

TEST_F(SmallComponents, TheMutantTriggerFiresItsSpawnerOnceForGoodButADirectSpawnAlwaysFires) {
    ASSERT_TRUE(forest.Started());
    auto spawned = [] {
        auto* spawner = Shipped<game::SpawnController>("MutantSpawner");
        return spawner ? static_cast<int>(spawner->GetTransform().ChildCount()) : -1;
    };
    auto* trigger = Shipped<game::ZombieSpawnPortal>("MutantTrigger");
    ASSERT_NE(trigger, nullptr);
    EXPECT_FALSE(trigger->spawned);
    EXPECT_EQ(spawned(), 0) << "nothing before the player comes";
    const Vector3 away = Player().GetTransform().Position();

    WalkTo(trigger->GetTransform().Position());
    forest.StepSeconds(0.5f);
    EXPECT_EQ(spawned(), 1);
    EXPECT_TRUE(trigger->spawned);
    EXPECT_TRUE(forest.Log().Contains("[ZombieSpawnPortal] MutantTrigger fires MutantSpawner"));
    WalkTo(away);
    forest.StepSeconds(0.5f);
    WalkTo(trigger->GetTransform().Position());
    forest.StepSeconds(0.5f);
    EXPECT_EQ(spawned(), 1) << "once";

    // The flag outlives the visit: on the next one the trigger stays quiet.
    WalkTo(away);
    ASSERT_TRUE(forest.Enter());
    EXPECT_TRUE(game::PrefsX::GetBool(game::ZombieSpawnPortal::kSpawnedKey, false));
    trigger = Shipped<game::ZombieSpawnPortal>("MutantTrigger");
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->spawned);
    WalkTo(trigger->GetTransform().Position());
    forest.StepSeconds(0.5f);
    EXPECT_EQ(spawned(), 0);
    // The terminal's call fires all the same.
    trigger->Spawn();
    EXPECT_EQ(spawned(), 1);

    // A trigger without a spawner says so.
    trigger->spawnerObject.Reset();
    trigger->Spawn();
    EXPECT_EQ(forest.Errors("[ZombieSpawnPortal] MutantTrigger has no spawner to fire"), 1);
}

TEST_F(SmallComponents, TheSpawnerScattersEachEntryAtFreeSpotsOrMakesNothingWhereNoneIsFree) {
    ASSERT_TRUE(forest.Started());
    auto* spawner = Shipped<game::SpawnController>("MutantSpawner");
    ASSERT_NE(spawner, nullptr);
    const Vector3 origin = spawner->GetTransform().Position();
    struct Case {
        const char* name;
        std::int32_t minCount, maxCount;
        float radius;
        bool blocked;
        int made;
    };
    for (const Case c : {Case{"two and two", 2, 2, 0, false, 2}, Case{"none", 0, 0, 2, false, 0},
                         Case{"radius 0 stands on the spawner", 1, 1, 0, false, 1},
                         Case{"no free spot in 100 draws", 3, 3, 1.5f, true, 0}}) {
        SCOPED_TRACE(c.name);
        for (platform::Transform* child : std::vector(spawner->GetTransform().Children()))
            platform::DestroyImmediate(child->GetGameObject());
        platform::GameObject* block = nullptr;
        if (c.blocked) {
            // A no-spawn zone over the whole scatter area.
            block = &platform::GameObject::Create("NoSpawn");
            block->SetTag("NotForSpawn");
            block->GetTransform().SetPosition(origin);
            block->AddComponent<platform::BoxCollider>().size = Vector3(8, 4, 8);
            forest.Engine().StepFrames(1);
        }
        game::SpawnSettings& entry = spawner->spawnGroups.at(0).entries.at(0);
        entry.minCount = c.minCount;
        entry.maxCount = c.maxCount;
        entry.radius = c.radius;
        EXPECT_EQ(spawner->Spawn(), c.made);
        EXPECT_EQ(static_cast<int>(spawner->GetTransform().ChildCount()), c.made);
        if (c.radius == 0) {
            for (platform::Transform* child : spawner->GetTransform().Children()) {
                // The creature's agent may stand it on the mesh's height.
                const Vector3 offset = child->Position() - origin;
                EXPECT_LT(Vector3(offset.x, 0, offset.z).Magnitude(), 1e-3f);
            }
        }
        if (block) platform::DestroyImmediate(*block);
    }
    // One from the lists of no difficulty.
    spawner->spawnGroups.at(0).entries.at(0).radius = 0;
    EXPECT_NE(spawner->SpawnOne(), nullptr);
}

TEST_F(SmallComponents, TheEnemyBarSitsAtItsAnchorForItsFirstThreeFramesThenStaysWhereItIsPut) {
    ASSERT_TRUE(forest.Started());
    auto* shipped = Shipped<game::SetZeroPosition>("EnemyBar");
    ASSERT_NE(shipped, nullptr);
    // The player's targeting shows and hides the bar each frame.
    platform::DestroyImmediate(*Shipped<game::hud::EnemyTargetUIController>("EnemyTargetHud"));
    // The shipped bar has had its first frames once a walker stood near at the start: a copy of it starts afresh.
    shipped->GetGameObject().SetActive(false);
    auto* zero = &platform::Instantiate(*shipped, shipped->GetTransform().Parent());
    auto* rect = zero->GetComponent<platform::RectTransform>();
    ASSERT_NE(rect, nullptr);
    rect->SetAnchoredPosition({40, -25});
    // A bar hides itself when it wakes unless it is being shown.
    auto* bar = zero->GetComponent<game::hud::EnemyHealthBar>();
    ASSERT_NE(bar, nullptr);
    bar->Show("Walker", 30, 30);
    forest.Engine().StepFrames(1);
    EXPECT_LT(zero->GetTransform().LocalPosition().Magnitude(), 1e-3f);
    forest.Engine().StepFrames(3);
    EXPECT_EQ(zero->FramesDone(), game::SetZeroPosition::kFrames);
    rect->SetAnchoredPosition({40, -25});
    rect->Sync();
    forest.Engine().StepFrames(2);
    EXPECT_GT(zero->GetTransform().LocalPosition().Magnitude(), 1) << "left alone after three frames";
}

TEST_F(SmallComponents, TheTerrainToolTurnsEveryDenseDetailCellIntoACopyOfItsLayersTemplate) {
    ASSERT_TRUE(forest.Started());
    auto* tool = Shipped<game::TerrainDetailsReset>("TerrainDetails");
    ASSERT_NE(tool, nullptr);
    const platform::TerrainData& data = tool->terrain->terrainData;
    ASSERT_EQ(data.detailLayerCount(), 1);
    const int resolution = data.detailResolution;
    int dense = 0;
    for (int density : data.GetDetailLayer(0, 0, resolution, resolution, 0)) dense += density > 0;
    ASSERT_GT(dense, 0);

    EXPECT_EQ(tool->Convert(), dense);
    platform::Transform* layer = nullptr;
    for (platform::Transform* child : tool->root->GetTransform().Children())
        if (child->GetGameObject().Name() == "GrassTuft details") layer = child;
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(static_cast<int>(layer->ChildCount()), dense);
    // The first dense cell in row order: (x, z) = (0, 0) on the shipped grass.
    ASSERT_GT(data.GetDetailLayer(0, 0, 1, 1, 0).at(0), 0);
    EXPECT_LT(layer->GetChild(0)->LocalPosition().Magnitude(), 1e-4f);
    const Vector3 second = layer->GetChild(1)->LocalPosition();
    EXPECT_NEAR(second.x, data.size.x / resolution, 1e-4f);
    EXPECT_NEAR(second.z, 0, 1e-4f);
    EXPECT_TRUE(layer->GetChild(0)->GetGameObject().ActiveSelf());

    // A layer without a template is named and skipped.
    tool->detailTemplates.clear();
    EXPECT_EQ(tool->Convert(), 0);
    EXPECT_EQ(forest.Errors("[TerrainDetailsReset] TerrainDetails has no template for detail layer 0"), 1);
}

} // namespace
} // namespace smallcomponentstest
