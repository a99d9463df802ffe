// The bunker's laser corridor as shipped: the fixed lasers' 5 s on, 3 s off
// rhythm reported by their clips, one lethal hit per entry, the laser that
// shows only through its open generator doors, and the boss fight's freeze
// and restart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/locations/doors/BunkerDoorObject.h"
#include "game/locations/hazards/LaserTrap.h"
#include "game/locations/hazards/LazerHandler.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "tests/game/locations/hazards/BunkerHazardScene.h"

namespace hazardstest {
namespace {

// Where the shipped lasers stand.
const Vector3 kFirstLaser{-13.5f, 0, 1};
const Vector3 kLinkedLaser{-13.5f, 0, 5.5f};

class LaserCorridor : public BunkerHazardScene {
protected:
    LaserCorridor() { game::PlayerMainCharacterController::HealthEnabled() = false; }
    ~LaserCorridor() override { game::PlayerMainCharacterController::HealthEnabled() = true; }
    int Hits(const std::string& laser) const { return bunker.Lines("[Lasers] " + laser + " hit the player"); }
};

TEST_F(LaserCorridor, AFixedLaserHitsOncePerEntryWhenItsBeamShows) {
    ASSERT_TRUE(bunker.Started());
    auto* laser = doorstest::Shipped<game::LaserTrap>("LaserFixed_1");
    ASSERT_NE(laser, nullptr);
    PlaceAt(kOutside);
    // A cycle from now on: the clip reports the beam a moment after the show.
    laser->RestartCycle();
    Step(0.5f);
    ASSERT_TRUE(laser->BeamShown());
    Step(5.0f);  // 5.5 s: hidden until about 8.15 s
    ASSERT_FALSE(laser->BeamShown());

    struct Move {
        const char* what;
        bool inside;
        float seconds;
        int hits;  // so far
        bool shownAfter;
    };
    const Move moves[] = {
        {"entering while hidden: nothing yet", true, 1.0f, 0, false},
        {"still inside when the beam shows: hit", true, 2.0f, 1, true},
        {"staying through a whole cycle: no second hit", true, 8.0f, 1, true},
        {"leaving", false, 1.0f, 1, true},
        {"re-entering while shown: hit at once", true, 0.2f, 2, true},
        {"leaving before the next beam", false, 0.5f, 2, true},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.what);
        PlaceAt(m.inside ? kFirstLaser : kOutside);
        Step(m.seconds);
        EXPECT_EQ(Hits("LaserFixed_1"), m.hits);
        EXPECT_EQ(laser->BeamShown(), m.shownAfter);
    }
    // Entering in the dark and leaving before the beam comes avoids the hit.
    Step(4.0f);  // hidden again
    ASSERT_FALSE(laser->BeamShown());
    PlaceAt(kFirstLaser);
    Step(0.5f);
    PlaceAt(kOutside);
    Step(4.0f);
    EXPECT_TRUE(laser->BeamShown());
    EXPECT_EQ(Hits("LaserFixed_1"), 2);
    gametest::ExpectNoErrors(bunker.Log());
}

TEST_F(LaserCorridor, TheHitIsALethalLaserHit) {
    ASSERT_TRUE(bunker.Started());
    game::PlayerMainCharacterController::HealthEnabled() = true;
    Step(0.5f);
    ASSERT_GT(Player().Health, 0);
    PlaceAt(kFirstLaser);
    Step(0.2f);
    EXPECT_EQ(Hits("LaserFixed_1"), 1);
    EXPECT_LT(Player().Health, 1);
}

TEST_F(LaserCorridor, TheDoorLinkedLaserShowsOnlyThroughAnOpenDoor) {
    ASSERT_TRUE(bunker.Started());
    auto* laser = doorstest::Shipped<game::LazerHandler>("LaserDoorLinked");
    ASSERT_NE(laser, nullptr);
    auto& first = bunker.Door<game::BunkerDoorObject>("GeneratorDoor_1");
    auto& second = bunker.Door<game::BunkerDoorObject>("GeneratorDoor_2");
    ASSERT_FALSE(first.IsOpen());
    ASSERT_FALSE(second.IsOpen());
    platform::AudioSource* hum = laser->hum.Get();
    ASSERT_NE(hum, nullptr);
    EXPECT_FLOAT_EQ(hum->volume, 1.0f);

    platform::Animator* animator = laser->GetComponent<platform::Animator>();
    ASSERT_NE(animator, nullptr);

    // Both doors closed: a whole cycle in the laser, and no beam, no hum, no hit.
    PlaceAt(kLinkedLaser);
    bool hidden = false;
    for (int frame = 0; frame < 200; ++frame) {
        Frames(1);
        ASSERT_FALSE(laser->BeamShown()) << "frame " << frame;
        ASSERT_FALSE(hum->IsPlaying());
        hidden = hidden || animator->GetCurrentAnimatorStateInfo(0).IsName(game::LaserBeam::kHideState);
    }
    EXPECT_TRUE(hidden) << "the hide phase still plays";
    EXPECT_TRUE(laser->CycleRunning());
    EXPECT_EQ(Hits("LaserDoorLinked"), 0);
    // One door open: the next show phase lights the beam, hums and hits.
    PlaceAt(kOutside);
    Step(0.5f);
    second.Open();
    ASSERT_TRUE(second.IsOpen());
    laser->RestartCycle();
    Step(0.5f);
    EXPECT_TRUE(laser->BeamShown());
    EXPECT_TRUE(hum->IsPlaying());
    PlaceAt(kLinkedLaser);
    Step(0.2f);
    EXPECT_EQ(Hits("LaserDoorLinked"), 1);
    gametest::ExpectNoErrors(bunker.Log());
}

TEST_F(LaserCorridor, RestartLeavesOneCycleAndShowLaserStopsIt) {
    ASSERT_TRUE(bunker.Started());
    auto* laser = doorstest::Shipped<game::LaserTrap>("LaserFixed_2");
    ASSERT_NE(laser, nullptr);
    Step(1.0f);
    laser->RestartCycle();  // a new show at 1 s
    Step(2.0f);
    laser->RestartCycle();  // and again at 3 s: the first one is gone
    // One cycle from 3 s: shown until 8 s, hidden until 11 s. The one from
    // 1 s, were it still running, would hide the beam at 6 s.
    std::vector<bool> shown;
    for (int frame = 0; frame < 200; ++frame) {
        Frames(1);
        shown.push_back(laser->BeamShown());
    }
    const auto at = [&](float seconds) { return shown[static_cast<std::size_t>(seconds / 0.05f) - 1]; };
    EXPECT_TRUE(at(1.0f));   // 4 s
    EXPECT_TRUE(at(4.5f));   // 7.5 s
    EXPECT_FALSE(at(5.5f));  // 8.5 s
    EXPECT_FALSE(at(7.5f));  // 10.5 s
    EXPECT_TRUE(at(8.5f));   // 11.5 s
    EXPECT_TRUE(laser->CycleRunning());

    laser->ShowLaser();
    EXPECT_FALSE(laser->CycleRunning());
    Step(20.0f);
    EXPECT_TRUE(laser->BeamShown()) << "frozen on";
    laser->RestartCycle();
    Step(6.0f);
    EXPECT_FALSE(laser->BeamShown()) << "the rhythm again";
    gametest::ExpectNoErrors(bunker.Log());
}

} // namespace
} // namespace hazardstest
