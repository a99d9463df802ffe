// Auto collect's choice and its run records, and the enemy tracking tables, on
// small worlds: a baked floor with the player and, for tracking, creatures of
// the location and a closed room.

#include <gtest/gtest.h>

#include "game/core/events/GameEvents.h"
#include "game/player/auto/AutoCollectRules.h"
#include "game/player/tracking/EnemyTrackingController.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/actors/ActorWorld.h"

namespace playertest {
namespace {

using game::AutoAction;
using platform::Vector3;

// With an object at hand, an enemy is fought if something hunts the player and it is close. At
// distance 7, one hunter means Attack and none means Interact. A longer reach widens "close" up to
// a limit: with reach 14 an enemy at 11 is attacked, but at 12 the object wins. An enemy alone is
// attacked even at 300. With neither enemy nor object the answer is Finish, whatever the hunting
// count.
TEST(AutoCollectRules, AnEnemyBesideAnObjectIsFoughtOnlyWhenItHuntsAndIsClose) {
    struct Case {
        const char* name;
        bool enemy, object;
        std::int32_t hunting;
        float distance, range;
        bool aiming;
        AutoAction action;
    };
    const Case cases[] = {
        {"hunter at 10 beside an object", true, true, 1, 10, 1.5f, false, AutoAction::Interact},
        {"hunter at 7 beside an object", true, true, 1, 7, 1.5f, false, AutoAction::Attack},
        {"unaware at 7 beside an object", true, true, 0, 7, 1.5f, false, AutoAction::Interact},
        {"hunter in a long reach", true, true, 2, 11, 14, false, AutoAction::Attack},
        {"hunter at 12 in a longer reach", true, true, 2, 12, 14, false, AutoAction::Interact},
        {"an object while aiming", true, true, 0, 20, 1.5f, true, AutoAction::Wait},
        {"an enemy alone, however far", true, false, 0, 300, 1.5f, false, AutoAction::Attack},
        {"an object alone", false, true, 0, 0, 1.5f, false, AutoAction::Interact},
        {"nothing", false, false, 3, 0, 1.5f, false, AutoAction::Finish},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh situation for each row, so no field is left over from the row before.
        game::AutoSituation s;
        s.hasEnemy = c.enemy;
        s.hasObject = c.object;
        s.huntingCount = c.hunting;
        s.enemyDistance = c.distance;
        s.attackRange = c.range;
        s.aiming = c.aiming;
        EXPECT_EQ(game::ChooseAutoAction(s), c.action);
    }
}

// What a run published.
class AutoTrail final : public platform::Object {
public:
    // Listens on the same bus the player publishes to. Records keep their order, so a test can
    // read a run as its start followed by its finish.
    explicit AutoTrail(framework::EventManager& bus) {
        bus.Subscribe<game::PlayerAutoPlayEvent>(this, &AutoTrail::OnAuto);
        bus.Subscribe<game::ItemNoticeEvent>(this, &AutoTrail::OnNotice);
    }
    std::vector<game::PlayerAutoPlayEvent> records;
    int notices = 0;

private:
    void OnAuto(const game::PlayerAutoPlayEvent& e) { records.push_back(e); }
    void OnNotice(const game::ItemNoticeEvent&) { ++notices; }
};

class AutoRun : public PlayerWorld {
protected:
    // Built from the inherited bus, which exists by then because base classes are constructed
    // before members.
    AutoTrail trail{bus};
    // Milliseconds. The starting value does not matter, since a run reports the difference between
    // its end and its start.
    std::int64_t clock = 1'700'000'000'000;
};

TEST_F(AutoRun, ARunWithNothingLeftReportsItsLength) {
    struct Case {
        std::int64_t milliseconds;
        const char* duration;
    };
    // 90'500 ms is 1 min 30.5 s and gives "0:01:30.5"; 3'723'250 ms is 1 h 2 min 3.25 s. Minutes
    // and seconds are padded to two digits, hours are not, and a whole number of seconds has no
    // fraction.
    const Case cases[] = {{90'500, "0:01:30.5"}, {3'723'250, "1:02:03.25"}, {0, "0:00:00"}};
    game::PlayerMainCharacterController& player = MakePlayer();
    // The player reads the time through this hook, so the length of a run is exactly what the test
    // adds to clock, however many frames are stepped.
    player.AutoClock = [this] { return clock; };
    std::vector<bool> changes;
    auto changed = player.OnAutoCollectChanged.Connect([&](bool on) { changes.push_back(on); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        // Cleared for each run so that the count of two below covers this run alone. The notices
        // are not cleared and add up over the three runs.
        trail.records.clear();
        player.StartAuto();
        ASSERT_TRUE(player.IsAutoCollectEnabled());
        // A run widens both search radii to 500 and has to put the former values back when it
        // ends: 7.5 for enemies and 10 for objects. Otherwise normal play would go on with the
        // wide search.
        EXPECT_EQ(player.enemySearchRadius, 500.0f);
        EXPECT_EQ(player.interactableSearchRadius, 500.0f);
        clock += c.milliseconds;
        // The floor holds no enemy and no object, so the run finds nothing to do within these
        // frames and ends itself.
        Step(3);
        EXPECT_FALSE(player.IsAutoCollectEnabled());
        ASSERT_EQ(trail.records.size(), 2u);
        EXPECT_EQ(trail.records[0].State, "Start");
        EXPECT_EQ(trail.records[1].State, "FINISH");
        EXPECT_EQ(trail.records[1].Reason, "NothingToCollect");
        EXPECT_EQ(trail.records[1].Duration, c.duration);
        EXPECT_EQ(player.enemySearchRadius, 7.5f);
        EXPECT_EQ(player.interactableSearchRadius, 10.0f);
    }
    EXPECT_EQ(trail.notices, 3) << "each end says there is nothing left";
    // One true and one false per run: listeners hear a change once, not on every frame.
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false, true, false}));
}

TEST_F(AutoRun, TheButtonIsRefusedWhileMovingAndStopsARunningOne) {
    game::PlayerMainCharacterController& player = MakePlayer();
    Hold(1, 0);
    Step(3);
    // Makes sure the stick has really left Idle, so the refusal below is due to moving.
    ASSERT_NE(MovementOf(player).State(), game::CharacterState::Idle);
    player.StartAuto();
    EXPECT_FALSE(player.IsAutoCollectEnabled());
    // A refused start leaves no record either, so the trail contains real runs only.
    EXPECT_TRUE(trail.records.empty());
    Hold(0, 0);
    // Releasing the stick does not bring Idle at once; the start below needs that state.
    Step(10);
    ASSERT_EQ(MovementOf(player).State(), game::CharacterState::Idle);
    player.StartAuto();
    ASSERT_TRUE(player.IsAutoCollectEnabled());
    // StartAuto works as a toggle: called during a run it ends the run with the reason "Player"
    // instead of starting another.
    player.StartAuto();
    EXPECT_FALSE(player.IsAutoCollectEnabled());
    ASSERT_EQ(trail.records.size(), 2u);
    EXPECT_EQ(trail.records[1].Reason, "Player");
    // More frames after the stop, to show that the ended run does not report a second finish by
    // finding nothing to collect.
    Step(3);
    EXPECT_EQ(trail.records.size(), 2u) << "one FINISH per run";
}

// A floor with a closed room at (10, 0, 10); the controller's rows name two kinds.
class Tracking : public actortest::ActorWorld {
protected:
    // Order matters here. The room is built before Bake so that its walls are part of the nav
    // mesh. The model, the distance and both handlers are set before Subscribe and Initialize, so
    // the controller starts fully configured and no start goes unrecorded.
    Tracking() {
        // The model stands alone here, without the framework's core.
        ExpectError("No framework core");
        Room(Vector3(10, 0, 10), 3);
        Bake();
        platform::GameObject& go = platform::GameObject::Create("Tracking");
        model = &go.AddComponent<game::EnemyTrackingModel>();
        model->InjectBalance({{1, "Zombie"}, {2, "Dog"}});
        controller = &go.AddComponent<game::EnemyTrackingController>();
        controller->SetModel(model);
        controller->TrackingDistance = 10;
        // Starts and stops go into one list as "+id" and "-id", which keeps their order relative
        // to each other.
        started = controller->TrackingStarted.Connect([this](game::TransformPositionData& e) { moves.push_back("+" + std::to_string(e.InstanceId)); });
        stopped = controller->TrackingStopped.Connect([this](game::TransformPositionData& e) { moves.push_back("-" + std::to_string(e.InstanceId)); });
        controller->Subscribe();
        controller->Initialize();
    }
    // Runs before the members and the base world are destroyed, so the controller lets go while
    // what it subscribed to is still there.
    ~Tracking() override { controller->Unsubscribe(); }

    static std::int32_t Id(game::EnemyCharacter& enemy) { return enemy.GetGameObject().GetInstanceID(); }
    static std::string Plus(game::EnemyCharacter& enemy) { return "+" + std::to_string(Id(enemy)); }
    static std::string Minus(game::EnemyCharacter& enemy) { return "-" + std::to_string(Id(enemy)); }
    game::EnemyCharacter& Standing(const std::string& name, Vector3 at) {
        // With its AI off the creature does not walk by itself, so its distance to the player
        // changes when the test moves it.
        return Creature(name, at, [](game::EnemyCharacter&, game::MeleeEnemyAI& ai) { ai.SetEnabled(false); });
    }

    game::EnemyTrackingModel* model = nullptr;
    game::EnemyTrackingController* controller = nullptr;
    std::vector<std::string> moves;
    platform::Connection started, stopped;
};

TEST_F(Tracking, ReachableEnemiesWithinTheDistanceAreTracked) {
    struct Case {
        const char* name;
        Vector3 enemy;
        bool tracked;
    };
    // From here the first row's enemy stands at (5, 0, -5), exactly 10 away, and is tracked: the
    // limit is inclusive. At 10.001 it is not.
    const Vector3 player(-5, 0, -5);
    const Case cases[] = {
        {"at the distance in the open", player + Vector3(10, 0, 0), true},
        {"a hair further", player + Vector3(10.001f, 0, 0), false},
        {"near", player + Vector3(0, 0, 3), true},
        {"within the distance, shut in a room", Vector3(10, 0, 10), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(controller->IsTrackable(c.enemy, player), c.tracked);
    }
    // The straight distance of 3 is well within the 10 allowed, so the refusal comes from the
    // path, which cannot reach the enemy in the closed room.
    EXPECT_FALSE(controller->IsTrackable(Vector3(10, 0, 10), Vector3(7, 0, 10))) << "a partial path, 3 away";
}

TEST_F(Tracking, EnemiesMoveBetweenTheTablesAndLeaveThemOnce) {
    MakePlayer(Vector3(-5, 0, -5));
    game::EnemyCharacter& near = Standing("Near", Vector3(-5, 0, 0));
    // 17 along x and 7 along z from the player, about 18.4 away: beyond the distance of 10, so it
    // is known but not tracked.
    game::EnemyCharacter& far = Standing("Far", Vector3(12, 0, -12));
    Step(2);
    EXPECT_EQ(moves, std::vector<std::string>{Plus(near)});
    EXPECT_TRUE(controller->IsTracked(Id(near)));
    EXPECT_TRUE(controller->IsKnown(Id(far)));
    EXPECT_FALSE(controller->IsTracked(Id(far)));

    // Announced again: still one entry.
    location.RegisterEnemy(near);
    Step();
    // A second entry for the same enemy would later give two stops for one removal.
    EXPECT_EQ(controller->Tracked().size(), 1u);

    // Walks out of reach and back.
    near.GetTransform().SetPosition(Vector3(10, 0, 10));
    Step();
    EXPECT_EQ(moves.back(), Minus(near));
    near.GetTransform().SetPosition(Vector3(-5, 0, 0));
    Step();
    EXPECT_EQ(moves.back(), Plus(near));

    // Removed while tracked: one stop, and gone from both tables.
    moves.clear();
    location.UnregisterEnemy(near);
    Step(2);
    // Two frames have passed since the removal, so this also shows that the stop is not repeated
    // on the second.
    EXPECT_EQ(moves, std::vector<std::string>{Minus(near)});
    EXPECT_FALSE(controller->IsKnown(Id(near)));

    // Destroyed without a word: dropped, with its stop when tracked.
    far.GetTransform().SetPosition(Vector3(-5, 0, -2));
    Step();
    ASSERT_TRUE(controller->IsTracked(Id(far)));
    // The text is made while the enemy still exists, because its id cannot be read from it after
    // the destruction.
    const std::string farStop = Minus(far);
    moves.clear();
    // No UnregisterEnemy comes first, so the controller has to notice on its own next step that
    // the object is gone, and still announce the stop.
    platform::DestroyImmediate(far.GetGameObject());
    Step();
    EXPECT_EQ(moves, std::vector<std::string>{farStop});
    EXPECT_TRUE(controller->Tracked().empty());
}

TEST_F(Tracking, ViewIdsByKindAndAnEmptyTableLoggedOnce) {
    EXPECT_EQ(controller->GetViewId(2), "Dog");
    EXPECT_EQ(controller->GetViewId(7), "Zombie") << "an unknown kind takes the first row";
    // Replaces the rows with none, which leaves no first row to fall back on. The lookup then
    // answers with an empty string.
    model->InjectBalance({});
    EXPECT_EQ(controller->GetViewId(1), "");
    EXPECT_EQ(controller->GetViewId(2), "");
    int warnings = 0;
    for (const auto& entry : log.Entries())
        warnings += entry.message.find("No EnemyTrackingConfig rows") != std::string::npos;
    // Two lookups failed above but one warning is expected, so a lookup repeated on every frame
    // would not flood the log.
    EXPECT_EQ(warnings, 1);
}

} // namespace
} // namespace playertest
