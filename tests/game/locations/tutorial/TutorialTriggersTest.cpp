// The tutorial bunker's volumes on the shipped bunker, with the player's own
// trigger-use sensor (a 3-unit sphere) as the only body that reaches them. A
// once-only volume counts the player standing over it, not the sensor
// brushing it. A waypoint counts an entry, the sensor's too, made while the
// scenario lets it count: one entered too early counts only when entered again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/locations/tutorial/CutsceneTrigger.h"
#include "game/locations/tutorial/TutorialStepTrigger.h"
#include "game/locations/tutorial/TutorialTextTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"
#include "tests/game/locations/tutorial/TutorialBunker.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace locationstest {

// The scenario as a waypoint reads it, set by each case.
class ScriptedScenario : public platform::Object, public game::ITutorialStepScenario {
    HF_TYPE_BODY(ScriptedScenario)
public:
    bool walk = false;
    bool cupboard = false;
    bool AdditionalTutorialStarted() const override { return walk; }
    bool TutorialStepCupboard() const override { return cupboard; }
};
HF_TYPE(ScriptedScenario, "Tests.Tutorial.ScriptedScenario", HF_BASES(platform::Object))

namespace {

using platform::Vector3;

template <typename T>
T* Volume(const std::string& name) {
    for (T* volume : platform::FindObjectsOfType<T>(true))
        if (volume->GetGameObject().Name() == name) return volume;
    return nullptr;
}

class TutorialTriggers : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = PlayerStart(data_.Path());
        ASSERT_NE(game_, nullptr);
        ASSERT_TRUE(ReachScene(*game_, "bunker_tutorial"));
    }

    platform::testing::TemporaryFolder data_;
    std::unique_ptr<gametest::BootedGame> game_;
};

TEST_F(TutorialTriggers, AOnceOnlyVolumeFiresWhenThePlayerStandsOverItNotWhenTheSensorBrushesIt) {
    // Each volume's centre, and a spot 1.5 from its edge: in the sensor's
    // reach, outside the volume.
    struct Case {
        const char* name;
        Vector3 near;
        Vector3 inside;
    };
    const Case cases[] = {
        {"CutsceneTrigger_Fight", Vector3(10, 0, 1.5f), Vector3(10, 0, 4)},
        {"TextTrigger_Fight", Vector3(12.5f, 0, 8), Vector3(10, 0, 8)},
        {"TextTrigger_Boss", Vector3(2, 0, -9.5f), Vector3(2, 0, -12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (auto* cutscene = Volume<game::CutsceneTrigger>(c.name)) {
            Put(*game_, c.near, 3);
            EXPECT_TRUE(cutscene->callback) << "the sensor alone does not fire it";
            Put(*game_, c.inside, 3);
            EXPECT_FALSE(cutscene->callback) << "standing over it fires it";
        } else if (auto* text = Volume<game::TutorialTextTrigger>(c.name)) {
            Put(*game_, c.near, 3);
            EXPECT_TRUE(text->callback) << "the sensor alone does not fire it";
            Put(*game_, c.inside, 3);
            EXPECT_FALSE(text->callback) << "standing over it fires it";
        } else {
            ADD_FAILURE() << "the bunker has no such volume";
        }
    }
}

// The shipped waypoints, handed the scripted scenario, and a spot of each
// zone: its centre, and one 1.5 past its edge that the player's sensor still
// reaches. The middle of the bunker is out of reach of both.
class TutorialWaypoints : public TutorialTriggers {
protected:
    void SetUp() override {
        TutorialTriggers::SetUp();
        first_ = Volume<game::TutorialStepTrigger>("Waypoint_1");
        last_ = Volume<game::TutorialStepTrigger>("Waypoint_2");
        ASSERT_NE(first_, nullptr);
        ASSERT_NE(last_, nullptr);
        ASSERT_FALSE(first_->RequiresCupboardStep);
        ASSERT_TRUE(last_->RequiresCupboardStep) << "the last waypoint is past the locker";
        for (game::TutorialStepTrigger* zone : {first_, last_}) zone->SetScenario(&scenario_);
    }

    // Walks in from the middle of the bunker.
    void Enter(Vector3 at) {
        Put(*game_, kBunkerMiddle, 3);
        Put(*game_, at, 3);
    }

    ScriptedScenario scenario_;
    game::TutorialStepTrigger* first_ = nullptr;
    game::TutorialStepTrigger* last_ = nullptr;
};

TEST_F(TutorialWaypoints, AnEntryCountsOnlyWhileTheWalkRunsAndPastTheLockerOnlyAfterIt) {
    struct Case {
        const char* name;
        bool last;
        bool walk;
        bool cupboard;
        Vector3 at;
        bool interacted;
    };
    const Case cases[] = {
        {"before the walk", false, false, false, Vector3(4, 0, 6), false},
        {"before the walk, the locker done", false, false, true, Vector3(4, 0, 6), false},
        {"in the walk", false, true, false, Vector3(4, 0, 6), true},
        {"in the walk, brushed by the sensor", false, true, false, Vector3(4, 0, 3.5f), true},
        {"past the locker, before the locker step", true, true, false, Vector3(0, 0, -6), false},
        {"past the locker, the step done but no walk", true, false, true, Vector3(0, 0, -6), false},
        {"past the locker, after the locker step", true, true, true, Vector3(0, 0, -6), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::TutorialStepTrigger* zone = c.last ? last_ : first_;
        zone->SetIsInteracted(false);
        scenario_.walk = c.walk;
        scenario_.cupboard = c.cupboard;
        Enter(c.at);
        EXPECT_EQ(zone->IsInteracted(), c.interacted);
    }
    gametest::ExpectNoErrors(game_->log);
}

TEST_F(TutorialWaypoints, AZoneEnteredTooEarlyCountsWhenLeftAndEnteredAgainAndStaysCounted) {
    // Stood in while it cannot count: the walk and the locker step coming
    // while the player stays make no entry.
    Enter(Vector3(0, 0, -6));
    scenario_.walk = true;
    scenario_.cupboard = true;
    game_->Engine().StepFrames(5);
    EXPECT_FALSE(last_->IsInteracted()) << "only an entry counts";

    Enter(Vector3(0, 0, -6));
    EXPECT_TRUE(last_->IsInteracted());
    Put(*game_, kBunkerMiddle, 3);
    scenario_.walk = false;
    game_->Engine().StepFrames(2);
    EXPECT_TRUE(last_->IsInteracted()) << "left, and the walk over: it stays interacted";
    EXPECT_FALSE(first_->IsInteracted()) << "the other zone was never entered";
    gametest::ExpectNoErrors(game_->log);
}

TEST_F(TutorialWaypoints, EachZoneLiesOutOfReachOfTheBoxWhoseLootingLetsItCount) {
    // The gland starts the walk, the locker's looting is the locker step; the
    // player loots a box from up to 3 units away. Stood there, on the box's
    // side toward the zone, the player must not touch the zone yet, or the
    // way to it would make no entry and the walk would stall.
    struct Case {
        const char* zone;
        const char* box;
        bool cupboard;
    };
    const Case cases[] = {
        {"Waypoint_1", "MonsterLoot", false},
        {"Waypoint_2", "Locker", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        game::TutorialStepTrigger* zone = Volume<game::TutorialStepTrigger>(c.zone);
        platform::GameObject* box = nullptr;
        for (platform::Transform* at : platform::FindObjectsOfType<platform::Transform>(true))
            if (at->GetGameObject().Name() == c.box) box = &at->GetGameObject();
        ASSERT_NE(zone, nullptr);
        ASSERT_NE(box, nullptr);
        const Vector3 from = box->GetTransform().Position();
        const Vector3 to = zone->GetTransform().Position();
        Vector3 toward(to.x - from.x, 0, to.z - from.z);
        toward = toward.Normalized();
        scenario_.walk = false;
        scenario_.cupboard = false;
        Put(*game_, kBunkerMiddle, 3);
        Put(*game_, Vector3(from.x + 3 * toward.x, 0, from.z + 3 * toward.z), 3);
        scenario_.walk = true;
        scenario_.cupboard = c.cupboard;
        Put(*game_, Vector3(to.x, 0, to.z), 3);
        EXPECT_TRUE(zone->IsInteracted()) << "walked into from the box";
    }
    gametest::ExpectNoErrors(game_->log);
}

TEST_F(TutorialWaypoints, AZoneWhoseScenarioIsGoneCountsNothing) {
    {
        ScriptedScenario gone;
        gone.walk = true;
        first_->SetScenario(&gone);
    }
    Enter(Vector3(4, 0, 6));
    EXPECT_FALSE(first_->IsInteracted());
    first_->SetScenario(nullptr);
    Enter(Vector3(4, 0, 6));
    EXPECT_FALSE(first_->IsInteracted());
    gametest::ExpectNoErrors(game_->log);
}

} // namespace
} // namespace locationstest
