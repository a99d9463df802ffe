// The tutorial bunker's volumes on the shipped bunker, with the player's own
// trigger-use sensor (a 3-unit sphere) as the only body that reaches them: a
// volume counts the player standing over it, not the sensor brushing it, and
// a volume first touched while it could not count yet counts once it can.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/locations/tutorial/CutsceneTrigger.h"
#include "game/locations/tutorial/TutorialStepTrigger.h"
#include "game/locations/tutorial/TutorialTextTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/locations/tutorial/TutorialBunker.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace locationstest {
namespace {

using platform::Vector3;

// The guided walk as a waypoint asks about it, set by each case.
struct ScriptedWalk : game::ITutorialWalk {
    bool running = false;
    bool lockerLooted = false;
    bool WalkRunning() const override { return running; }
    bool LockerLooted() const override { return lockerLooted; }
};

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
    ScriptedWalk walk_;  // outlives the game, whose waypoints point at it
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

TEST_F(TutorialTriggers, AWaypointCountsThePlayerStandingOnItOnceTheWalkAndTheLockerAllowIt) {
    auto* first = Volume<game::TutorialStepTrigger>("Waypoint_1");
    auto* last = Volume<game::TutorialStepTrigger>("Waypoint_2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    ASSERT_TRUE(last->needsLocker);
    first->walk = &walk_;
    last->walk = &walk_;

    // In the sensor's reach, outside the volume: not reached, walk or not.
    walk_.running = true;
    Put(*game_, Vector3(4, 0, 3.5f), 3);
    EXPECT_FALSE(first->Reached());

    // Stood on before the walk runs; the walk starting under the player counts it.
    walk_.running = false;
    Put(*game_, Vector3(4, 0, 6), 3);
    EXPECT_FALSE(first->Reached());
    walk_.running = true;
    game_->Engine().StepFrames(3);
    EXPECT_TRUE(first->Reached());

    // The last waypoint waits for the locker, however long the player stands there.
    Put(*game_, Vector3(0, 0, -6), 3);
    EXPECT_FALSE(last->Reached());
    walk_.lockerLooted = true;
    game_->Engine().StepFrames(3);
    EXPECT_TRUE(last->Reached());
    first->walk = nullptr;
    last->walk = nullptr;
    gametest::ExpectNoErrors(game_->log);
}

} // namespace
} // namespace locationstest
