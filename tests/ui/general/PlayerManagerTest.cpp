/*
 * Exercises the current player and the current trigger, and the parts that follow them: item
 * world, input callbacks, trigger handlers, selectors and position followers. The fixture
 * subscribes a recorder to both managers before a test makes its players, so tests can compare the
 * old and new pointers of each change. Creating a Player makes it current, and destroying it
 * clears it. TriggerManager and InputManager are used through static calls, so their state is
 * reset around each test.
 */
#include <string>
#include <vector>

#include "game/items/InventoryPlayer.h"
#include "game/items/ItemWorld.h"
#include "game/items/stats/StatsCollection.h"
#include "ui/general/BestTriggerSelector.h"
#include "ui/general/InputManager.h"
#include "ui/general/Player.h"
#include "ui/general/PlayerManager.h"
#include "ui/general/PlayerTriggerHandler.h"
#include "ui/general/PositionAtPlayer.h"
#include "platform/physics/Collider2D.h"
#include "ui/general/TriggerBase.h"
#include "ui/general/TriggerManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/physics/SphereCollider.h"
#include "tests/platform/engine/TestWorld.h"

namespace game::general {
namespace {

// Adds nothing to TriggerBase; it gives the tests a registered type that can be added as a
// component.
class SampleTrigger : public TriggerBase {
    HF_TYPE_BODY(SampleTrigger)
};
HF_TYPE(SampleTrigger, "Tests.Game.Ui.SampleTrigger", HF_BASES(TriggerBase))

class Controls : public platform::Behaviour, public IPlayerInputCallbacks {
    HF_TYPE_BODY(Controls)
public:
    // Keeps the flags in call order, so a test can tell off-then-on from a single call.
    void SetInputActive(bool enable) override { calls.push_back(enable); }
    std::vector<bool> calls;
};
HF_TYPE(Controls, "Tests.Game.Ui.Controls", HF_BASES(platform::Behaviour))

class Changes : public platform::Object {
public:
    void OnPlayer(Player* oldPlayer, Player* newPlayer) { players.emplace_back(oldPlayer, newPlayer); }
    void OnTrigger(TriggerBase* oldTrigger, TriggerBase* newTrigger) { triggers.emplace_back(oldTrigger, newTrigger); }
    std::vector<std::pair<Player*, Player*>> players;
    std::vector<std::pair<TriggerBase*, TriggerBase*>> triggers;
};

class PlayerManagerTest : public platform::testing::TestWorld {
protected:
    // The current trigger is cleared before the trigger listener is added, so the reset itself is
    // not recorded. The player listener is in place before a test creates a player, so the first
    // player's arrival is entry 0.
    PlayerManagerTest() {
        manager.AddPlayerChanged({&changes, &Changes::OnPlayer});
        TriggerManager::SetCurrentTrigger(nullptr);
        TriggerManager::AddCurrentTriggerChanged({&changes, &Changes::OnTrigger});
    }
    // The static managers outlive this fixture. The listener goes first because it points into
    // changes, which is about to be destroyed, and because clearing the trigger would otherwise be
    // recorded.
    ~PlayerManagerTest() override {
        TriggerManager::RemoveCurrentTriggerChanged({&changes, &Changes::OnTrigger});
        TriggerManager::SetCurrentTrigger(nullptr);
        InputManager::ClearPlayerInputLimits();
    }

    Player& MakePlayer(const char* name) { return platform::GameObject::Create(name).AddComponent<Player>(); }
    // The position is set before the component is added, so the trigger is already in place when
    // it is created.
    SampleTrigger& MakeTrigger(platform::Vector3 at) {
        platform::GameObject& object = platform::GameObject::Create("Trigger");
        object.GetTransform().SetPosition(at);
        return object.AddComponent<SampleTrigger>();
    }

    // Both members are initialised before the constructor body runs, which uses them to subscribe.
    Changes changes;
    PlayerManager& manager = platform::GameObject::Create("_Managers").AddComponent<PlayerManager>();
};

TEST_F(PlayerManagerTest, APlayerBecomesCurrentAndEverySetIsTold) {
    Player& player = MakePlayer("Hero");
    EXPECT_EQ(manager.CurrentPlayer(), &player);
    // Creation raised the first change and this call raises a second, whose old and new player are
    // the same. Listeners must therefore cope with a pair that changes nothing.
    manager.SetCurrentPlayer(&player);
    ASSERT_EQ(changes.players.size(), 2u) << "setting the same player raises again";
    EXPECT_EQ(changes.players[1], std::make_pair(&player, &player));

    // Creating the player also builds a child object that carries the detection sphere, so it is
    // looked up by its path under the player.
    platform::GameObject* handler = platform::GameObject::Find("Hero/_TriggerHandler");
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->Layer(), 2);
    ASSERT_NE(handler->GetComponent<platform::SphereCollider>(), nullptr);
    EXPECT_EQ(handler->GetComponent<platform::SphereCollider>()->radius, 10.0f);
    EXPECT_EQ(player.TriggerHandler()->player.Get(), &player);
}

TEST_F(PlayerManagerTest, DestroyingAnotherPlayerLeavesTheCurrentOne) {
    Player& other = MakePlayer("Other");
    // The later player takes over as current. Destroying the earlier one must leave that alone,
    // while destroying the current one raises a change whose new player is null.
    Player& hero = MakePlayer("Hero");
    ASSERT_EQ(manager.CurrentPlayer(), &hero);
    platform::DestroyImmediate(other.GetGameObject());
    EXPECT_EQ(manager.CurrentPlayer(), &hero);

    platform::DestroyImmediate(hero.GetGameObject());
    EXPECT_EQ(manager.CurrentPlayer(), nullptr);
    EXPECT_EQ(changes.players.back().second, nullptr);
}

// The smallest ICharacterStats: it owns one collection, and the tests compare its address with the
// item world's currentPlayer.
class HeroStats : public ICharacterStats {
public:
    StatsCollection& Stats() override { return stats; }
    const StatsCollection& Stats() const override { return stats; }
    StatsCollection stats;
};

TEST_F(PlayerManagerTest, TheInventorySideIsFoundOnThePlayersObjectAndIsTheItemWorldsPlayer) {
    ItemWorld world;
    world.Bind();
    // This player becomes current without an InventoryPlayer beside it, so the bound world has no
    // stats to take and stays at null.
    Player& bare = MakePlayer("Bare");
    EXPECT_EQ(InventoryPlayer::Of(&bare), nullptr);
    EXPECT_EQ(world.currentPlayer, nullptr);

    platform::GameObject& object = platform::GameObject::Create("Hero");
    // The object is put together while inactive, so characterStats is set before anything that
    // runs on activation can read it.
    object.SetActive(false);
    HeroStats stats;
    object.AddComponent<InventoryPlayer>().characterStats = &stats;
    Player& hero = object.AddComponent<Player>();
    object.SetActive(true);
    EXPECT_EQ(InventoryPlayer::Of(&hero), object.GetComponent<InventoryPlayer>());
    EXPECT_EQ(world.currentPlayer, &stats);
    platform::DestroyImmediate(object);
    EXPECT_EQ(world.currentPlayer, nullptr);
}

// The bound item world follows the current player; once unbound or gone it is never told again.
TEST_F(PlayerManagerTest, OnlyTheBoundItemWorldFollowsTheCurrentPlayer) {
    platform::GameObject& object = platform::GameObject::Create("Hero");
    object.SetActive(false);
    HeroStats stats;
    object.AddComponent<InventoryPlayer>().characterStats = &stats;
    Player& hero = object.AddComponent<Player>();
    object.SetActive(true);
    {
        // The inner scope destroys a world that is still bound. Its end must clear the follower,
        // or the next SetCurrentPlayer would call into a dead object.
        ItemWorld gone;
        gone.Bind();
        EXPECT_EQ(PlayerManager::Follower(), &gone);
    }
    EXPECT_EQ(PlayerManager::Follower(), nullptr);
    manager.SetCurrentPlayer(&hero);  // reaches no destroyed world

    ItemWorld world;
    world.Bind();
    manager.SetCurrentPlayer(&hero);
    EXPECT_EQ(world.currentPlayer, &stats);
    world.Unbind();
    // The world no longer follows, so clearing the player does not reach it and the stats pointer
    // stays as it was.
    manager.SetCurrentPlayer(nullptr);
    EXPECT_EQ(world.currentPlayer, &stats) << "an unbound world keeps what it last heard";
}

TEST_F(PlayerManagerTest, TheControlsFollowThePlayerInputStackInactiveOnesIncluded) {
    Player& hero = MakePlayer("Hero");
    platform::GameObject& child = platform::GameObject::Create("Legs");
    // The callbacks sit on a child of the player, so they are reached only if the player's
    // children are searched as well.
    child.GetTransform().SetParent(&hero.GetGameObject().GetTransform());
    Controls& controls = child.AddComponent<Controls>();
    child.SetActive(false);
    Step();
    platform::GameObject& window = platform::GameObject::Create("Window");
    // The first limit turns the controls off and removing the last one turns them on again, which
    // gives the sequence false, true even though the child is inactive.
    InputManager::LimitPlayerInputTo(&window);
    InputManager::RemovePlayerInputLimit(&window);
    EXPECT_EQ(controls.calls, (std::vector<bool>{false, true}));

    platform::DestroyImmediate(hero.GetGameObject());
    // The limit stays on the stack when the test ends; the fixture's destructor clears it.
    InputManager::LimitPlayerInputTo(&window) ;  // a destroyed player is no longer called
}

TEST_F(PlayerManagerTest, TheCurrentTriggerIsToldOnlyOfChangesAndNeverOutlivesItsTrigger) {
    SampleTrigger& trigger = MakeTrigger({});
    TriggerManager::SetCurrentTrigger(&trigger);
    // The repeated set adds no entry, so the count stays at 1. Destroying the trigger then clears
    // the current one and raises the second change.
    TriggerManager::SetCurrentTrigger(&trigger);
    EXPECT_EQ(changes.triggers.size(), 1u);
    EXPECT_TRUE(trigger.IsActive());
    platform::DestroyImmediate(trigger.GetGameObject());
    EXPECT_EQ(TriggerManager::CurrentTrigger(), nullptr);
    EXPECT_EQ(changes.triggers.size(), 2u);
}

TEST_F(PlayerManagerTest, TheRangeSelectorScoresFacingAndDistance) {
    Player& hero = MakePlayer("Hero");
    SampleTrigger& near = MakeTrigger({0, 0, 3});
    SampleTrigger& far = MakeTrigger({0, 0, 6});
    SampleTrigger& behind = MakeTrigger({0, 0, -3});
    RangeBestTriggerSelector selector;
    // The expected scores fit (1 + facing) * (1 - distance / range), where facing is 1 straight
    // ahead and -1 straight behind. At distance 3 of 10 that is 2 * 0.7 = 1.4, at 6 it is 2 * 0.4
    // = 0.8, and behind it is 0 * 0.7 = 0.
    EXPECT_FLOAT_EQ(selector.Score(hero, near, 10), 1.4f);
    EXPECT_FLOAT_EQ(selector.Score(hero, far, 10), 0.8f);
    EXPECT_FLOAT_EQ(selector.Score(hero, behind, 10), 0.0f);

    const std::vector<TriggerBase*> both = {&far, &near};
    EXPECT_EQ(selector.SelectBest(hero, both), &near);
    // The list may hold null entries, which are passed over.
    const std::vector<TriggerBase*> onlyBehind = {nullptr, &behind};
    EXPECT_EQ(selector.SelectBest(hero, onlyBehind), &behind) << "a score of 0 still beats none";
    // A disabled trigger is not a candidate, so the one scoring 0.8 wins over the one that would
    // score 1.4.
    near.SetEnabled(false);
    EXPECT_EQ(selector.SelectBest(hero, both), &far);

    EXPECT_EQ(RaycastBestTriggerSelector{}.SelectBest(hero, both), nullptr) << "no main camera";
}

TEST_F(PlayerManagerTest, APlayerOnAPlaneDetectsWithACircleOnTheIgnoredLayer) {
    platform::GameObject& object = platform::GameObject::Create("Hero2D");
    object.AddComponent<Player2D>();
    platform::GameObject* handler = platform::GameObject::Find("Hero2D/_TriggerHandler2D");
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->Layer(), 2);
    ASSERT_NE(handler->GetComponent<platform::CircleCollider2D>(), nullptr);
    EXPECT_EQ(handler->GetComponent<platform::CircleCollider2D>()->radius, 10.0f);
    // The circle must detect overlaps without pushing bodies around, hence a trigger collider.
    EXPECT_TRUE(handler->GetComponent<platform::CircleCollider2D>()->IsTrigger());
}

TEST_F(PlayerManagerTest, TheSelectedTriggerIsRefreshedAndChangesAreTold) {
    Player& hero = MakePlayer("Hero");
    auto selector = std::make_shared<RangeBestTriggerSelector>();
    PlayerTriggerHandlerBase& handler = *hero.TriggerHandler();
    handler.selector = selector;
    std::vector<std::pair<TriggerBase*, TriggerBase*>> selected;
    // Holds a reference to the vector, so the vector is declared first and outlives it.
    class Recorder : public platform::Object {
    public:
        explicit Recorder(std::vector<std::pair<TriggerBase*, TriggerBase*>>& out) : out_(out) {}
        void On(TriggerBase* a, TriggerBase* b) { out_.emplace_back(a, b); }

    private:
        std::vector<std::pair<TriggerBase*, TriggerBase*>>& out_;
    } recorder(selected);
    handler.AddSelectedTriggerChanged({&recorder, &Recorder::On});
    SampleTrigger& ahead = MakeTrigger({0, 0, 3});
    // Selected by hand: the trigger never entered the handler's area, so the handler does not list
    // it as a candidate for the selector.
    handler.SetSelectedTrigger(&ahead);
    handler.SetSelectedTrigger(&ahead);
    EXPECT_EQ(selected.size(), 1u) << "told only of changes";
    // At 30 frames a second 8 frames last about 0.27 s, enough for one refresh to fall due.
    Step(8);  // more than 0.2 s: the refresh asks the selector, which finds nothing in range
    EXPECT_EQ(handler.SelectedTrigger(), nullptr);
    EXPECT_EQ(selected.back(), std::make_pair(static_cast<TriggerBase*>(&ahead), static_cast<TriggerBase*>(nullptr)));
    // The recorder is local and dies at the end of the test while the player's handler still
    // exists, so it must be unsubscribed here.
    handler.RemoveSelectedTriggerChanged({&recorder, &Recorder::On});
}

TEST_F(PlayerManagerTest, PositionAtPlayerFollowsTheCurrentPlayerOnlyWhenAsked) {
    platform::GameObject& marker = platform::GameObject::Create("Marker");
    marker.SetActive(false);
    auto& follower = marker.AddComponent<PositionAtPlayer>();
    marker.SetActive(true);
    EXPECT_EQ(marker.GetTransform().Position().x, 0.0f) << "no player: it stays";

    Player& hero = MakePlayer("Hero");
    hero.GetGameObject().GetTransform().SetPosition({5, 0, 0});
    // The position is taken on activation, so switching the marker off and on moves it to the
    // player's x of 5.
    marker.SetActive(false);
    marker.SetActive(true);
    EXPECT_EQ(marker.GetTransform().Position().x, 5.0f);
    hero.GetGameObject().GetTransform().SetPosition({7, 0, 0});
    // With followEveryFrame off, a frame leaves the marker at 5 although the player is at 7. Once
    // the flag is set, the next frame brings it to 7.
    Step();
    EXPECT_EQ(marker.GetTransform().Position().x, 5.0f);
    follower.followEveryFrame = true;
    Step();
    EXPECT_EQ(marker.GetTransform().Position().x, 7.0f);
}

}  // namespace
}  // namespace game::general
