// The home's raider bot as shipped: its one heal, which only a living raider
// gets, its single death, and its wrecking blows on the walls in its way.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/events/EventManager.h"
#include "game/actors/bots/RaiderBot.h"
#include "game/actors/bots/RaiderBotAI.h"
#include "game/actors/character/CreatureAttackAnimator.h"
#include "platform/animation/Animator.h"
#include "game/building/BuildingItem.h"
#include "game/building/BuildingItemsModel.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/player/PlayerBus.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/Random.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

using game::BuildingCell;
using game::CellEdge;
using game::RaiderBot;

// Boots the whole game into its home location and tries raiders there against the real player,
// walls and event bus. The fixture's constructor waits for the home scene and protects the player;
// Raider then places a bot near the player, with its AI off when a test wants to make the trigger
// and attack calls itself. Kill events are counted by a listener that the bus knows by address, so
// a test must unsubscribe it before it goes out of scope. The last test looks at creature
// templates instead, to see which carry the attack animator.
class Kills final : public platform::Object {
public:
    int count = 0;
    void OnKilled(const game::EnemyKilledEvent&) { ++count; }
};

class RaiderBotTest : public ::testing::Test {
protected:
    RaiderBotTest() : game(data.Path()) {
        // A constructor cannot use ASSERT, which returns from the function, so a failed start is
        // recorded as a failure and the set-up goes on.
        EXPECT_TRUE(game.StartUp(true));
        EXPECT_TRUE(game.Engine().RunUntil(
            [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120));
        game.Engine().StepFrames(2);
        game::PlayerMainCharacterController::Instance()->AddInvulnerability();
    }
    // A raider from the home's template `offset` from the player; a still one
    // (its AI off from the start) waits for the test's calls.
    RaiderBot& Raider(platform::Vector3 offset, bool still = false) {
        const auto* prefab = platform::Resources::Load<platform::Prefab>("Enemy/RaiderBot");
        if (!prefab) throw std::runtime_error("no raider template");
        const platform::Vector3 at = game::PlayerMainCharacterController::Instance()->GetTransform().Position() + offset;
        platform::GameObject& holder = platform::GameObject::Create("Holder");
        // A copy made under an inactive parent does not wake, which leaves time to switch its AI
        // off before its first frame.
        holder.SetActive(false);
        platform::GameObject* made = platform::Instantiate(*prefab, at, platform::Quaternion::Identity(), &holder.GetTransform());
        if (still) made->GetComponent<game::RaiderBotAI>()->SetEnabled(false);
        // Leaving the inactive holder wakes the raider, and the true keeps its world position.
        // This has to come before the holder is destroyed, or the raider would go with it.
        made->GetTransform().SetParent(nullptr, true);
        platform::DestroyImmediate(holder);
        game.Engine().StepFrames(2);
        return *made->GetComponent<RaiderBot>();
    }
    static game::DamageInfo Blow(std::int32_t damage) {
        game::DamageInfo info;
        info.damage = damage;
        info.type = game::DamageType::Hit;
        info.isPlayer = true;
        return info;
    }
    // One place in the grid may hold more than one item, so the blueprint's name must also contain
    // "wall"; an item without a name is passed over. The building model keeps ownership of the
    // pointer returned, which is null when nothing matches.
    static game::BuildingItem* WallAt(const BuildingCell& place) {
        for (const auto& item : game::GameManager::Instance()->BuildingDataModel()->Items())
            if (item->MapI == place.MapI && item->MapJ == place.MapJ && item->Position == place.Position &&
                item->BlueprintName && item->BlueprintName->find("wall") != std::string::npos)
                return item.get();
        return nullptr;
    }

    // Declared before the game because members are built in this order: the game needs the
    // folder's path, and the folder outlives it when the test ends.
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game;
};

TEST_F(RaiderBotTest, ARaiderHealsOnceWhileAliveAndDiesOnce) {
    RaiderBot& raider = Raider(platform::Vector3(2, 0, 2));
    ASSERT_NE(raider.RaiderAI(), nullptr);
    EXPECT_EQ(raider.Health, raider.MaxHealth) << "a raider comes at full health";
    EXPECT_NE(raider.ToolObject(), nullptr);
    EXPECT_FALSE(raider.ToolObject()->ActiveSelf()) << "the tool waits for a wall";
    EXPECT_FLOAT_EQ(raider.attackRange, 12 * RaiderBot::kRaiderRangeFactor) << "a pistol's reach, shortened";
    // Without armour each hit counts in full, so the health figures below can be worked out
    // exactly.
    raider.Armor = 0;

    // Left at 40 with the heal unused: 70 to 109 after the hit; once used, it stays at 40.
    platform::Random::InitState(5);
    std::set<std::int32_t> healed;
    // Each round frees the heal and takes 45 down to 40. The heal then leaves the raider 30 to 69
    // above that, which is 70 to 109. The result of TakeDamage stays 5: it reports the damage, not
    // the change in health.
    for (int i = 0; i < 300; ++i) {
        raider.SetHealUsed(false);
        raider.Health = 45;
        EXPECT_EQ(raider.TakeDamage(Blow(5)), 5);
        healed.insert(raider.Health);
        EXPECT_TRUE(raider.HealUsed());
    }
    EXPECT_EQ(*healed.begin(), 70);
    EXPECT_EQ(*healed.rbegin(), 109);
    // The flag is still set from the last round of the loop, so this hit gets no heal: 45 - 5 =
    // 40.
    raider.Health = 45;
    raider.TakeDamage(Blow(5));
    EXPECT_EQ(raider.Health, 40) << "the heal is spent";

    // The killing blow is not healed away, and a corpse pays nothing again.
    Kills kills;
    game::PlayerBus()->Subscribe<game::EnemyKilledEvent>(&kills, &Kills::OnKilled);
    // The heal is made available again, so only death can hold it back. The hit takes 10 down past
    // zero, and the second one must return 0 and send no further event.
    raider.SetHealUsed(false);
    raider.Health = 10;
    raider.TakeDamage(Blow(30));
    EXPECT_TRUE(raider.HasDied());
    EXPECT_LT(raider.Health, 1);
    EXPECT_FALSE(raider.HealUsed()) << "no heal after death";
    EXPECT_EQ(raider.TakeDamage(Blow(30)), 0);
    EXPECT_EQ(kills.count, 1);
    EXPECT_EQ(raider.RaiderAI()->State(), game::CharacterState::Dead);
    game::PlayerBus()->Unsubscribe<game::EnemyKilledEvent>(&kills, &Kills::OnKilled);
}

TEST_F(RaiderBotTest, ARaiderWrecksTheRuinableWallItTouchesAtFiftyABlow) {
    game::BuildingItem* wall = WallAt(BuildingCell(10, 10, CellEdge::Left));
    ASSERT_NE(wall, nullptr);
    platform::BoxCollider* touch = nullptr;
    // The way from the building's data to its collider leads through the drawn items: the record
    // that points to this wall has the scene object, and the box tagged "Destructible" is the part
    // a raider touches.
    for (const auto& record : game::BuildingAssistant::Instance()->DrawnItems())
        if (record->buildingItem == wall)
            for (auto* box : record->buildingItemGO->GetComponentsInChildren<platform::BoxCollider>(true))
                if (box->GetGameObject().CompareTag("Destructible")) touch = box;
    ASSERT_NE(touch, nullptr);

    RaiderBot& raider = Raider(platform::Vector3(2, 0, 2), true);
    game::RaiderBotAI& ai = *raider.RaiderAI();
    // The same touch is reported twice on purpose, as a building must enter the target list only
    // once.
    ai.OnTriggerEnter(*touch);
    ai.OnTriggerEnter(*touch);
    ASSERT_EQ(ai.Targets().size(), 1u) << "one building, once";
    // This turns the raider to the building it has touched, so the Hit calls that follow land on
    // the wall.
    ai.WreckBuilding();
    EXPECT_TRUE(raider.ToolObject()->ActiveSelf()) << "the tool comes out";
    const float start = wall->Durability;
    raider.Hit();
    EXPECT_FLOAT_EQ(wall->Durability, start - 50);
    while (wall->Durability > 0) raider.Hit();
    EXPECT_TRUE(ai.Targets().empty()) << "a ruined wall is no target";
    // The last blow need not end at exactly zero, so the value is taken as found and must then
    // stay the same.
    const float ruined = wall->Durability;
    raider.Hit();
    EXPECT_FLOAT_EQ(wall->Durability, ruined);

    // A "Destructible" thing that is no building is named in the log and left alone.
    platform::GameObject& holder = platform::GameObject::Create("Crate");
    platform::GameObject& loose = platform::GameObject::Create("CrateSide");
    // The tagged collider sits on a child and the building is looked for on its parent, so the log
    // entry names both objects.
    loose.GetTransform().SetParent(&holder.GetTransform());
    loose.SetTag("Destructible");
    auto& side = loose.AddComponent<platform::BoxCollider>();
    ai.OnTriggerEnter(side);
    EXPECT_TRUE(ai.Targets().empty());
    int named = 0;
    // An error is expected here, so the test counts the matching entries instead of asking for a
    // log without errors.
    for (const auto& entry : game.log.Errors())
        named += entry.message.find("CrateSide parent: Crate buildingController = null") != std::string::npos;
    EXPECT_EQ(named, 1);
}

TEST_F(RaiderBotTest, OnlyTheCreaturesCarryTheAttackAnimatorTheHomeCounts) {
    struct Case {
        const char* templateName;
        bool carries;
    };
    for (const Case c : {Case{"Enemy/WaveWalker", true}, Case{"Enemy/NightGuest", true}, Case{"Walker_T1", true},
                         Case{"Dog_T2", true}, Case{"ArmouredZombie_T3", true}, Case{"Enemy/BunkerMutant", true},
                         Case{"Enemy/RaiderBot", false}, Case{"Enemy/HumanBot", false}}) {
        SCOPED_TRACE(c.templateName);
        const auto* prefab = platform::Resources::Load<platform::Prefab>(c.templateName);
        ASSERT_NE(prefab, nullptr);
        // Under an inactive holder the copies never wake, so the loop can look at their components
        // without eight creatures running in the home. Destroying the holder removes the copy too.
        platform::GameObject& holder = platform::GameObject::Create("Holder");
        holder.SetActive(false);
        platform::GameObject* made = platform::Instantiate(*prefab, &holder.GetTransform());
        ASSERT_NE(made, nullptr);
        auto* animator = made->GetComponent<game::CreatureAttackAnimator>();
        EXPECT_EQ(animator != nullptr, c.carries);
        platform::Destroy(holder);
    }
    // It plays its states by name on the creature's animator.
    const auto* walker = platform::Resources::Load<platform::Prefab>("Walker_T1");
    const platform::Vector3 near =
        game::PlayerMainCharacterController::Instance()->GetTransform().Position() + platform::Vector3(3, 0, 0);
    // This walker is made active, since its animator has to run for the state to change.
    platform::GameObject* made = platform::Instantiate(*walker, near, platform::Quaternion::Identity());
    ASSERT_NE(made, nullptr);
    game.Engine().StepFrames(1);
    ASSERT_FALSE(platform::IsDestroyed(made));
    made->GetComponent<game::CreatureAttackAnimator>()->PlayAttack2();
    // The animator enters the state only as a frame is processed, so one is stepped between the
    // call and the check.
    game.Engine().StepFrames(1);
    EXPECT_TRUE(made->GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Attack2"));
    gametest::ExpectNoErrors(game.log);
}

} // namespace
