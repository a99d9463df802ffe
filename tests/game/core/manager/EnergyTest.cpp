// Energy: the offline catch-up for several absences, the online check with the
// stat modifier, the unfloored and uncapped stored value, and the infinite
// window that holds energy at its maximum.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/manager/GameManagerEnergyController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/events/ProgressEvents.h"
#include "tests/game/GameWorld.h"

namespace gametest {

// Checks how the energy controller regains, spends and holds energy, using a clock that the tests
// move by hand. The fixture subscribes the recorder to three event types, which become short texts
// in one list, so a test can compare content and order together. Stored energy and its time stamp
// go into PrefsStore before Init, where the offline catch-up starts. The online check runs from
// the engine's scheduler instead, so a test has to advance both the clock and the frames.
class EnergyRecorder : public platform::Object {
    HF_TYPE_BODY(EnergyRecorder)
public:
    std::vector<std::string> heard;
    void OnChanged(const game::EnergyChangedCondition& e) {
        // std::to_string writes six decimals, so 151.5 is expected as "151.500000".
        heard.push_back(e.Source() + "=" + std::to_string(e.Value()) + (e.Ignore() ? " ignored" : ""));
    }
    void OnState(const game::EnergyStateChangedEvent&) { heard.push_back("state"); }
    void OnBoost(const game::IsEnergyBoostActiveCondition&) { heard.push_back("boost"); }
};
HF_TYPE(EnergyRecorder, "Tests.Game.EnergyRecorder", HF_BASES(platform::Object))

namespace {

using game::GameManagerEnergyController;

// Raising the event does not change the state field; a test sets each one as it needs.
struct FakeTimeService : game::ITimeServiceState {
    game::TimeServiceState state = game::TimeServiceState::Success;
    platform::Event<game::TimeServiceState> changed;
    game::TimeServiceState State() const override { return state; }
    platform::Event<game::TimeServiceState>& OnStateChanged() override { return changed; }
};

// The clock counts whole seconds in 32 bits. This start leaves about 347 million seconds before
// the maximum, far more than the tests add.
constexpr std::int32_t kNow = 1'800'000'000;

class EnergyTest : public PrefsWorld {
protected:
    EnergyTest() {
        bus.Subscribe<game::EnergyChangedCondition>(&recorder, &EnergyRecorder::OnChanged);
        bus.Subscribe<game::EnergyStateChangedEvent>(&recorder, &EnergyRecorder::OnState);
        bus.Subscribe<game::IsEnergyBoostActiveCondition>(&recorder, &EnergyRecorder::OnBoost);
        Step();
    }
    // Writes the energy and the moment it last changed; zero seconds ago leaves nothing to catch
    // up.
    void Stored(float energy, std::int32_t secondsAgo) {
        game::PrefsStore::SetFloat("CurrentEnergy", energy);
        game::PrefsStore::SetInt("TimeChangedEnergy", now - secondsAgo);
    }
    std::unique_ptr<GameManagerEnergyController> Make(game::ITimeServiceState* timeService) {
        // The clock function reads the fixture's field on every call, so changing `now` takes
        // effect at once. The controller must not outlive the fixture.
        return std::make_unique<GameManagerEnergyController>(nullptr, &bus, &engine.Scheduler(), timeService,
                                                             [this] { return now; });
    }
    // Empties the list as it returns it, so each check sees only what was published since the last
    // one.
    std::vector<std::string> Take() { return std::exchange(recorder.heard, {}); }

    std::int32_t now = kNow;
    framework::EventManager bus;
    EnergyRecorder recorder;
    FakeTimeService service;
};

TEST_F(EnergyTest, OfflineCatchUpAddsFractionalPeriodsAndCarriesTheRest) {
    struct Case {
        const char* what;
        float stored;
        std::int32_t away;
        bool infinite;
        float expectedEnergy;
        std::int32_t expectedAgo;
    };
    // A period is 120 seconds and gives 1 energy. 600 seconds give 5; 300 give 2.5 and move the
    // stamp to 60 seconds ago. The gain needs more than one period, so at exactly 120 the energy
    // and the stamp stay as they were. 6000 seconds would give 50, but 199 stops at 200.
    const std::vector<Case> cases{
        {"5 periods", 150.0f, 600, false, 155.0f, 0},
        {"2.5 periods", 150.0f, 300, false, 152.5f, 60},
        {"exactly one period gains nothing", 150.0f, 120, false, 150.0f, 120},
        {"a negative store reads as 0 first", -10.0f, 600, false, 5.0f, 0},
        {"capped at the maximum", 199.0f, 6000, false, 200.0f, 0},
        {"infinite window writes the maximum", 150.0f, 600, true, 200.0f, 0},
    };
    for (const Case& c : cases) {
        // Keeps one case's keys from reaching the next, above all the end of the infinite window.
        game::PrefsStore::Clear();
        Stored(c.stored, c.away);
        if (c.infinite) game::PrefsStore::SetInt("InfiniteEnergyEndTime", now + 100);
        auto energy = Make(&service);
        energy->SetEnergyModifier(50.0f);  // the offline gain ignores it
        energy->Init();
        EXPECT_FLOAT_EQ(energy->CurrentEnergy(), c.expectedEnergy) << c.what;
        EXPECT_EQ(game::PrefsStore::GetInt("TimeChangedEnergy"), now - c.expectedAgo) << c.what;
        auto heard = Take();
        if (c.infinite || c.away == 120) {  // nothing to announce
            EXPECT_TRUE(heard.empty()) << c.what;
        } else {
            ASSERT_EQ(heard.size(), 2u) << c.what;
            EXPECT_EQ(heard[0], "state");
            // Only the source at the start of the text is compared, because the value differs from
            // case to case.
            EXPECT_EQ(heard[1].rfind("OfflineRegeneration=", 0), 0u) << heard[1];
        }
    }
}

TEST_F(EnergyTest, CatchUpWaitsForASuccessfulTimeReading) {
    Stored(150.0f, 600);
    // Must be set before Init, which would otherwise catch up at once.
    service.state = game::TimeServiceState::Pending;
    auto energy = Make(&service);
    energy->Init();
    EXPECT_FLOAT_EQ(energy->CurrentEnergy(), 150.0f);
    service.changed(game::TimeServiceState::Failed);
    EXPECT_FLOAT_EQ(energy->CurrentEnergy(), 150.0f);
    // The state field still says Pending here, so the catch-up follows the value carried by the
    // event.
    service.changed(game::TimeServiceState::Success);
    EXPECT_FLOAT_EQ(energy->CurrentEnergy(), 155.0f);
    EXPECT_TRUE(energy->IsRegenerating());
    energy->Unsubscribe();
    now += 600;
    service.changed(game::TimeServiceState::Success);
    EXPECT_FLOAT_EQ(energy->CurrentEnergy(), 155.0f) << "no longer following";
}

TEST_F(EnergyTest, OnlineCheckAddsModifiedWholePeriodsAndRestartsTheCount) {
    Stored(150.0f, 0);
    auto energy = Make(&service);
    energy->SetEnergyModifier(50.0f);
    energy->Init();
    ASSERT_TRUE(energy->IsRegenerating());
    Take();
    // 100 seconds is short of a period, so the check adds nothing. The 21 more below make 121,
    // just past it.
    now += 100;
    // 40 frames of 0.05 s give the scheduler two seconds in which to run the check; they do not
    // move the fake clock.
    engine.StepFrames(40, 0.05f);
    EXPECT_FLOAT_EQ(energy->CurrentEnergy(), 150.0f);
    now += 21;
    engine.StepFrames(40, 0.05f);
    // One period with the +50 % modifier gives 1.5.
    EXPECT_FLOAT_EQ(energy->CurrentEnergy(), 151.5f);
    // The stamp becomes the present moment, so the one second beyond the period is dropped here.
    EXPECT_EQ(energy->TimeLastChangedEnergy(), now);
    EXPECT_EQ(energy->CurrentTimeEnergy(), now);
    EXPECT_EQ(Take(), (std::vector<std::string>{"state", "Regeneration=151.500000 ignored"}));
}

TEST_F(EnergyTest, StoredValueIsNotFlooredOrCappedButReadsClamped) {
    Stored(20.0f, 0);
    auto energy = Make(nullptr);
    energy->Init();
    energy->SpendEnergy(30.0f, true, "Travel");
    // The raw value may fall below zero: 20 - 30 = -10. Only Energy() limits it to the range from
    // 0 to 200.
    EXPECT_FLOAT_EQ(energy->CurrentEnergy(), -10.0f);
    EXPECT_FLOAT_EQ(energy->Energy(), 0.0f);
    EXPECT_TRUE(energy->IsRegenerating());

    energy->Add(500.0f, false, "Gift");
    // The negative store counts as 0 before the gain, so the result is 500 and not 490.
    EXPECT_FLOAT_EQ(energy->CurrentEnergy(), 500.0f);
    EXPECT_FLOAT_EQ(game::PrefsStore::GetFloat("CurrentEnergy"), 500.0f);
    EXPECT_FLOAT_EQ(energy->Energy(), 200.0f);
    EXPECT_FALSE(energy->IsRegenerating()) << "reaching the maximum stops the routine";

    energy->Add(500.0f, false, "Gift");
    EXPECT_FLOAT_EQ(energy->CurrentEnergy(), 700.0f);
    // The flag decides about the cap: with false the sum went up to 700, with true it is brought
    // down to 200.
    energy->Add(10.0f, true, "Gift");
    EXPECT_FLOAT_EQ(energy->CurrentEnergy(), 200.0f);
}

TEST_F(EnergyTest, InfiniteEnergyHoldsTheMaximumAndExtendsFromItsEnd) {
    Stored(50.0f, 0);
    auto energy = Make(nullptr);
    energy->Init();
    energy->ExtendInfiniteEnergy(3600);
    EXPECT_EQ(Take(), (std::vector<std::string>{"state", "boost"}));
    EXPECT_TRUE(energy->IsInfiniteEnergyActive());
    EXPECT_FLOAT_EQ(energy->Energy(), 200.0f);

    energy->SpendEnergy(40.0f, true, "Travel");
    EXPECT_FLOAT_EQ(energy->CurrentEnergy(), 200.0f);
    EXPECT_TRUE(Take().empty()) << "changes during the window publish nothing";

    now += 100;
    energy->ExtendInfiniteEnergy(3600);
    energy->ExtendInfiniteEnergy(3600);
    EXPECT_EQ(energy->InfiniteEnergyStartTime(), kNow);
    // Each purchase adds to the end of the open window, not to the present time, so the 100
    // seconds that passed are not lost and three hours run from the first start.
    EXPECT_EQ(energy->InfiniteEnergyEndTime(), kNow + 3 * 3600);

    now = energy->InfiniteEnergyEndTime();
    // The end itself is outside the window, yet the energy stays at the maximum it was raised to.
    EXPECT_FALSE(energy->IsInfiniteEnergyActive());
    EXPECT_FLOAT_EQ(energy->Energy(), 200.0f);
}

TEST_F(EnergyTest, AWindowNeverBoughtIsNotOpenWithoutATimeReading) {
    game::PrefsStore::SetFloat("CurrentEnergy", 50.0f);
    GameManagerEnergyController energy{nullptr, &bus};  // the real clock
    energy.Init();
    EXPECT_FALSE(energy.IsInfiniteEnergyActive());
    EXPECT_FLOAT_EQ(energy.Energy(), 50.0f);
}

TEST_F(EnergyTest, NearlyEqualEnergyIsNotStoredAgain) {
    auto energy = Make(nullptr);
    energy->Init();
    EXPECT_FALSE(game::PrefsStore::HasKey("CurrentEnergy"));
    // Floats near 200 lie about 0.000015 apart, so the sum becomes the next float above 200: a
    // different value, but too close to be written.
    energy->SetCurrentEnergy(200.0f + 1e-5f);
    EXPECT_FALSE(game::PrefsStore::HasKey("CurrentEnergy"));
    energy->SetCurrentEnergy(199.0f);
    EXPECT_FLOAT_EQ(game::PrefsStore::GetFloat("CurrentEnergy"), 199.0f);
}

} // namespace
} // namespace gametest
