// The radio's dial and what each band of it hears: the stick's angle, the
// drag that turns the dial without a jump, the contact bands and what turning
// into and out of them shows, with and without announced sites.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/manager/GameManagerRadioController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/progression/radio/DialogNoticeMessage.h"
#include "game/progression/radio/RadioDial.h"
#include "game/progression/radio/RadioTuner.h"
#include "tests/game/GameWorld.h"

namespace gametest {
namespace {

using game::RadioDial;
using game::RadioMessageType;
using game::RadioTuner;

TEST(RadioDialTest, StickAngleRunsClockwiseFromUp) {
    struct Case {
        platform::Vector2 stick;
        float angle;
    };
    for (const Case& c : std::vector<Case>{{{0, 1}, 0},
                                           {{1, 1}, 45},
                                           {{1, 0}, 90},
                                           {{0, -1}, 180},
                                           {{-1, 0}, 270},
                                           {{-1, 1}, 315},
                                           {{0, 0}, 0},
                                           {{0.000001f, 0}, 0}})
        EXPECT_NEAR(RadioDial::JoystickAngle(c.stick), c.angle, 0.01f) << c.stick.x << "," << c.stick.y;
}

TEST(RadioDialTest, DragBeginsOutsideTheDeadZoneAndFollowsWithoutAJump) {
    struct Case {
        platform::Vector2 stick;
        bool drags;
    };
    // Both axes must be below 0.1 for the stick to count as at rest.
    for (const Case& c : std::vector<Case>{{{0.09f, 0.09f}, false},
                                           {{-0.099f, 0}, false},
                                           {{0.1f, 0}, true},
                                           {{0, -0.1f}, true},
                                           {{0.05f, 0.5f}, true}}) {
        RadioDial dial;
        EXPECT_FALSE(dial.Step(c.stick, 0).has_value()) << "the first frame only takes hold";
        EXPECT_EQ(dial.Dragging(), c.drags) << c.stick.x << "," << c.stick.y;
    }

    RadioDial dial;
    ASSERT_FALSE(dial.Step({0, 1}, 30).has_value());
    // Held still, the dial stays where it stood.
    EXPECT_NEAR(RadioDial::Normalised(*dial.Step({0, 1}, 30)), 30, 0.01f);
    // Turning the stick 45 degrees counter-clockwise turns the dial 45 degrees on.
    EXPECT_NEAR(RadioDial::Normalised(*dial.Step({-1, 1}, 30)), 75, 0.01f);
    // Letting go ends the drag; the next touch takes hold afresh.
    EXPECT_FALSE(dial.Step({0, 0}, 75).has_value());
    EXPECT_FALSE(dial.Dragging());
    EXPECT_FALSE(dial.Step({1, 0}, 75).has_value());
    EXPECT_NEAR(RadioDial::Normalised(*dial.Step({1, 0}, 75)), 75, 0.01f);
}

TEST(RadioDialTest, BandsHoldFiveDegreesEitherSideOfTheirAngle) {
    struct Case {
        float z;
        RadioMessageType band;
    };
    for (const Case& c : std::vector<Case>{{0, RadioMessageType::None},
                                           {39.9f, RadioMessageType::None},
                                           {40, RadioMessageType::Trader},
                                           {50, RadioMessageType::Trader},
                                           {51, RadioMessageType::None},
                                           {85, RadioMessageType::Adventure},
                                           {125, RadioMessageType::EventLocation},
                                           {145, RadioMessageType::PlotLocation},
                                           {185, RadioMessageType::QuestLocation},
                                           {355, RadioMessageType::None},
                                           {-315, RadioMessageType::Trader},
                                           {405, RadioMessageType::Trader}})
        EXPECT_EQ(RadioTuner::BandAt(c.z), c.band) << c.z;
}

TEST(RadioDialTest, FormatFillsNumberedPlaceholders) {
    struct Case {
        std::string format;
        std::vector<std::string> arguments;
        std::string out;
    };
    for (const Case& c : std::vector<Case>{{"{0}", {"Trader"}, "Trader"},
                                           {"[{0}] {1}", {"a", "b"}, "[a] b"},
                                           {"{1}", {"a"}, "{1}"},
                                           {"{x} {}", {"a"}, "{x} {}"},
                                           {"no braces", {}, "no braces"}})
        EXPECT_EQ(game::DialogNoticeMessage::Format(c.format, c.arguments), c.out) << c.format;
}

// A tuner over the stored radio section.
class RadioTunerTest : public PrefsWorld {
protected:
    // The title shown by tuning to z, "" when nothing is shown, "empty" for the empty message.
    std::string TuneTo(float z) {
        const RadioTuner::Outcome outcome = tuner.Tune(z, &radio);
        if (outcome.shown) return outcome.shown->title;
        return outcome.showEmpty ? "empty" : "";
    }

    framework::EventManager bus;
    game::GameManagerRadioController radio{nullptr, &bus};
    RadioTuner tuner;
};

TEST_F(RadioTunerTest, TraderBandShowsOnceAndMarksItsFlag) {
    radio.SetRadioMessageFlag(1, 1);
    EXPECT_EQ(TuneTo(40), "Radio_Popup/Trader_Title");
    EXPECT_EQ(tuner.CurrentContact(), RadioMessageType::Trader);
    EXPECT_EQ(radio.GetRadioMessageFlags()[0], '0');
    // Still in the band: nothing more.
    EXPECT_EQ(TuneTo(45), "");
    EXPECT_FALSE(tuner.Tune(50, &radio).changed);
    // Out (51 is between bands: the static and the empty message) and back in.
    const RadioTuner::Outcome out = tuner.Tune(51, &radio);
    EXPECT_TRUE(out.noiseOn);
    EXPECT_TRUE(out.showEmpty);
    EXPECT_EQ(tuner.CurrentContact(), RadioMessageType::None);
    EXPECT_EQ(TuneTo(44), "Radio_Popup/Trader_Title");
    // 355 is in no band, as the None band covers 0 to 5 only.
    EXPECT_EQ(TuneTo(355), "empty");
}

TEST_F(RadioTunerTest, AdventurerBandShowsTheAdventurer) {
    EXPECT_EQ(TuneTo(85), "Radio_Popup/Adventure_Title");
    EXPECT_EQ(tuner.CurrentContact(), RadioMessageType::Adventure);
}

TEST_F(RadioTunerTest, EventBandAnswersOnlyAnAnnouncedSite) {
    // Nothing announced: the noise is silenced and the contact stays as it was.
    ASSERT_EQ(TuneTo(85), "Radio_Popup/Adventure_Title");
    const RadioTuner::Outcome silent = tuner.Tune(125, &radio);
    EXPECT_TRUE(silent.changed);
    EXPECT_EQ(silent.shown, nullptr);
    EXPECT_FALSE(silent.noiseOn);
    EXPECT_FALSE(silent.hideContactButton);
    EXPECT_EQ(tuner.CurrentContact(), RadioMessageType::Adventure);

    struct Case {
        std::string site;
        std::string title;
    };
    for (const Case& c : std::vector<Case>{{"AbandonedCamp", "Radio_Popup/CarAccident_Title"},
                                           {"HumanitarianAssistance", "Radio_Popup/Humanitarian_Title"},
                                           {"MedicalEvent", "Radio_Popup/PlaneCrash_Title"}}) {
        radio.SetEventLocationRadio(c.site);
        tuner.Reset();
        EXPECT_EQ(TuneTo(125), c.title) << c.site;
        EXPECT_EQ(tuner.CurrentContact(), RadioMessageType::EventLocation);
    }
    // A site the list has no message for: nothing shows, the button hides.
    radio.SetEventLocationRadio("Elsewhere");
    tuner.Reset();
    const RadioTuner::Outcome unknown = tuner.Tune(125, &radio);
    EXPECT_EQ(unknown.shown, nullptr);
    EXPECT_TRUE(unknown.hideContactButton);
}

TEST_F(RadioTunerTest, PlotAndQuestBandsFindNoMessageAndStaySilent) {
    radio.SetPlotLocationRadio("Bunker");
    radio.SetQuestLocationRadio("GasStation");
    struct Case {
        float z;
    };
    for (const Case& c : std::vector<Case>{{145}, {185}}) {
        tuner.Reset();
        const RadioTuner::Outcome outcome = tuner.Tune(c.z, &radio);
        EXPECT_TRUE(outcome.changed) << c.z;
        EXPECT_EQ(outcome.shown, nullptr) << c.z;
        EXPECT_TRUE(outcome.hideContactButton) << c.z;
        EXPECT_FALSE(outcome.noiseOn) << c.z;
        EXPECT_EQ(tuner.CurrentContact(), RadioMessageType::None) << c.z;
    }
}

TEST_F(RadioTunerTest, ShortFlagTextDoesNotStopTheTrader) {
    // A stored flag text with no first position: the fault is logged and the trader still answers.
    ExpectError("Radio message 1 is outside");
    radio.SetRadioMessageFlag(1, 1);
    game::PrefsStore::SetString(game::GameManagerRadioController::kMessagesKey, "");
    EXPECT_EQ(TuneTo(45), "Radio_Popup/Trader_Title");
}

}  // namespace
}  // namespace gametest
