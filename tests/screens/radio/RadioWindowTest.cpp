// The radio at home as shipped: using the set opens its window on the static,
// the window's stick turns the dial, each band shows its contact once, the
// trader's line lists the goods of today's offer, and closing gives the UI
// back its drag threshold.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerNpcController.h"
#include "game/core/manager/GameManagerRadioController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/locations/objects/CraftObject.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputScript.h"
#include "platform/runtime/Log.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/radio/RadioTrigger.h"
#include "screens/radio/RadioUI.h"
#include "screens/radio/TraderItemUI.h"
#include "tests/game/ShippedHome.h"
#include "ui/general/Trigger.h"
#include "ui/inventory/components/RaycastOnlyGraphic.h"
#include "ui/windows/UIWindow.h"
#include "ui/windows/WindowEvents.h"

namespace gametest {

// Writes what the bus delivers into one list shared by both handlers, so a test can check the
// order across two event types as well as their number.
class RadioWindowEvents : public platform::Object {
    HF_TYPE_BODY(RadioWindowEvents)
public:
    std::vector<std::string> heard;
    void OnOpened(const game::WindowOpenedEvent& e) { heard.push_back("opened " + e.WindowId); }
    // Keeps the trigger name too, so the list tells how a window was closed, as in "closed radio
    // screen_closed".
    void OnClosed(const game::WindowEvent& e) { heard.push_back("closed " + e.WindowId + " " + e.TriggerName()); }
};
HF_TYPE(RadioWindowEvents, "Tests.Screens.RadioWindowEvents", HF_BASES(platform::Object))

namespace {

using game::RadioMessageType;
using game::radio::RadioTrigger;
using game::radio::RadioUI;
using game::radio::TraderItemUI;

// The helpers look up the window, the set and the radio section on every call instead of keeping
// pointers. This lets a test enter the home again and go on with the objects of the new scene.
class ShippedRadio : public ShippedHome {
protected:
    void Step(int frames = 1) { game_->Engine().StepFrames(frames); }
    static RadioUI& Radio() { return *RadioUI::Current(); }
    static platform::GameObject& Set() { return *platform::GameObject::Find("Radio"); }
    static game::GameManagerRadioController& Section() { return game::GameManager::Instance()->Radio(); }
    // Goes through the set's own interaction, as a player would, and not through the window's
    // Show, so the trigger takes part and can be released later.
    void Open() {
        Set().GetComponent<game::CraftObject>()->Interact();
        Step(3);
    }
    // Needs at least one line in the list. With more than one the check fails, but the last line
    // is still returned.
    static TraderItemUI& Line() {
        std::vector<TraderItemUI*> lines = Radio().Lines();
        EXPECT_EQ(lines.size(), 1u) << "the list shows one message at a time";
        return *lines.back();
    }
    static std::string Title() { return Line().titleText.Get()->GetText(); }
    static std::string Message() { return Line().messageText.Get()->GetText(); }
    // Without a noise source it gives -1, which matches neither the 0 nor the 1 the tests expect,
    // so a missing source cannot pass for silence.
    static float Noise() { return Radio().Noise() ? Radio().Noise()->volume : -1; }
    static bool ContactShown() { return Radio().contactButton.Get()->ActiveSelf(); }
    // Sets the angle directly and then reports it through OnTuned, the call that picks the band.
    // It bypasses the stick, which has its own test.
    void TuneTo(float z) {
        Radio().SetDialAngle(z);
        Radio().OnTuned();
        Step();
    }
    // Counts only entries that have both the warning level and the exact text, each comparison
    // adding 0 or 1.
    std::size_t Warnings() const {
        std::size_t count = 0;
        for (const auto& entry : game_->log.Entries())
            count += entry.level == platform::LogLevel::Warning && entry.message == RadioTrigger::kNoWindowWarning;
        return count;
    }
    // A touch on the window's stick: out from the centre by the offset, then
    // circled round it by the degrees (clockwise on screen).
    void TurnStick(platform::Vector2 by, float degrees) {
        platform::InputScript::Step drag;
        drag.kind = platform::InputScript::Step::Kind::Drag;
        // The drag finds its target by object name, so the stick must be called "RadioStick" in
        // the scene.
        drag.from.name = "RadioStick";
        drag.by = by;
        drag.turn = degrees;
        drag.frames = 10;
        platform::InputScript().Add(drag).Play();
        // More frames than the drag's 10, so that the touch has ended before a test reads the
        // dial.
        Step(26);
    }
};

TEST_F(ShippedRadio, UsingTheSetOpensTheStaticAndClosingRestoresTheDragThreshold) {
    EXPECT_EQ(Warnings(), 0u) << "the shipped radio has its window";
    RadioTrigger& trigger = *Set().GetComponent<RadioTrigger>();
    ASSERT_NE(RadioUI::Current(), nullptr);
    // The trigger must hold the very UIWindow that sits beside RadioUI, otherwise using the set
    // would open something other than the radio.
    ASSERT_EQ(trigger.window(), Radio().GetComponent<game::windows::UIWindow>());
    EXPECT_TRUE(trigger.indicator.Get()->ActiveSelf()) << "the default flags \"0100011\" light the set";
    EXPECT_FALSE(Radio().IsShown());

    RadioWindowEvents events;
    framework::EventManager& bus = *game::GameManager::Instance()->Bus();
    // Subscribed before the set is used, so that the opening is heard as well.
    bus.Subscribe<game::WindowOpenedEvent>(&events, &RadioWindowEvents::OnOpened);
    bus.Subscribe<game::WindowEvent>(&events, &RadioWindowEvents::OnClosed);

    // Read before the window opens, as the value that closing must bring back.
    const int threshold = platform::EventSystem::current()->pixelDragThreshold;
    // Turns the dial away from 0 first. Without this the check for 0 after opening would also hold
    // if opening never reset the dial.
    Radio().SetDialAngle(100);
    Open();
    ASSERT_TRUE(Radio().IsShown());
    EXPECT_EQ(platform::EventSystem::current()->pixelDragThreshold, RadioUI::kOpenDragThreshold);
    EXPECT_FLOAT_EQ(Radio().DialAngle(), 0) << "the dial starts at 0";
    EXPECT_EQ(Title(), "Static");
    EXPECT_EQ(Message(), "Only noise. Turn the dial to find a voice.");
    EXPECT_FLOAT_EQ(Noise(), 1);
    EXPECT_FALSE(ContactShown());
    EXPECT_EQ(Radio().CurrentContact(), RadioMessageType::None);

    Radio().closeButton.Get()->onClick.Invoke();
    Step(2);
    EXPECT_FALSE(Radio().IsShown());
    // The set was put in use by Open, and the trigger has to let go of it when the window closes.
    EXPECT_FALSE(trigger.trigger()->IsActive()) << "closing the window releases the set";
    EXPECT_EQ(platform::EventSystem::current()->pixelDragThreshold, threshold) << "the UI's own threshold is back";
    EXPECT_EQ(events.heard, (std::vector<std::string>{"opened radio", "closed radio screen_closed"}));
    // The listener is a local and the bus outlives it, so both subscriptions must be removed
    // before the test returns.
    bus.Unsubscribe<game::WindowOpenedEvent>(&events, &RadioWindowEvents::OnOpened);
    bus.Unsubscribe<game::WindowEvent>(&events, &RadioWindowEvents::OnClosed);
}

TEST_F(ShippedRadio, EachBandShowsItsContactOnceAndBetweenBandsTheStaticReturns) {
    Open();
    struct Case {
        float z;
        std::string title;  // the line shown after tuning
        float noise;
        RadioMessageType contact;
    };
    // The cases build on each other and their order matters. The row at 125 expects the
    // adventurer's line only because the row at 85 put it there, and 45 shows the trader again
    // after the static at 355 has cleared him.
    const std::vector<Case> cases{
        {40, "The trader", 0, RadioMessageType::Trader},
        {51, "Static", 1, RadioMessageType::None},
        {85, "The adventurer", 0, RadioMessageType::Adventure},
        // Nothing announced: only the static goes, the adventurer's line stays.
        {125, "The adventurer", 0, RadioMessageType::Adventure},
        {355, "Static", 1, RadioMessageType::None},
        {45, "The trader", 0, RadioMessageType::Trader},
    };
    for (const Case& c : cases) {
        TuneTo(c.z);
        EXPECT_EQ(Title(), c.title) << c.z;
        EXPECT_FLOAT_EQ(Noise(), c.noise) << c.z;
        EXPECT_EQ(Radio().CurrentContact(), c.contact) << c.z;
    }
    EXPECT_EQ(Section().GetRadioMessageFlags()[0], '0') << "the trader's message is heard";

    // The same band twice: one message; a new line would have been made again.
    TraderItemUI* before = &Line();
    before->titleText.Get()->SetText("kept");
    TuneTo(48);
    EXPECT_EQ(Title(), "kept");

    // Now an event location is announced, so the same angle of 125 that kept the old line before
    // brings a message and a contact of its own.
    Section().SetEventLocationRadio("AbandonedCamp");
    TuneTo(125);
    EXPECT_EQ(Title(), "Car accident");
    EXPECT_EQ(Radio().CurrentContact(), RadioMessageType::EventLocation);

    // Both locations are set before tuning, so the bands at 145 and 185 have something to find:
    // the static goes, but neither writes a line or offers a contact.
    Section().SetPlotLocationRadio("Bunker");
    Section().SetQuestLocationRadio("GasStation");
    for (float z : {145.0f, 185.0f}) {
        // Switched on by hand before tuning, so that finding it hidden shows that the tuning hid
        // it and not that it was off all along.
        Radio().contactButton.Get()->SetActive(true);
        TuneTo(z);
        EXPECT_FALSE(ContactShown()) << z;
        EXPECT_FLOAT_EQ(Noise(), 0) << z;
        EXPECT_EQ(Title(), "Car accident") << z << ": no message of its own";
        EXPECT_EQ(Radio().CurrentContact(), RadioMessageType::None) << z;
    }
}

TEST_F(ShippedRadio, CirclingTheStickTurnsTheDialWithTheFingerAndEachTouchTakesHoldAfresh) {
    Open();
    // The stick's touch area is invisible: it draws nothing, yet takes the finger below.
    platform::GameObject* stick = platform::GameObject::Find("RadioStick");
    ASSERT_NE(stick, nullptr);
    auto* area = stick->GetComponent<game::inventory::RaycastOnlyGraphic>();
    ASSERT_NE(area, nullptr);
    // No mesh means nothing is drawn, while being a raycast candidate lets the touch land on it.
    // Both must hold, or the stick would be either visible or dead.
    EXPECT_FALSE(area->BuildsMesh());
    EXPECT_TRUE(area->IsRaycastCandidate());
    // A straight touch takes hold and turns nothing.
    TurnStick({0, 100}, 0);
    // The angle is worked out from pointer positions here, not set as in TuneTo, so half a degree
    // of tolerance is allowed.
    EXPECT_NEAR(Radio().DialAngle(), 0, 0.5f);
    EXPECT_EQ(Title(), "Static");
    // Circling 45 degrees counter-clockwise turns the dial to 45: the trader.
    TurnStick({0, 100}, -45);
    // Turns add up over the touches: 0 + 45 = 45, then + 40 = 85, then - 85 = 0. The script counts
    // clockwise as positive and the dial rises counter-clockwise, hence the negative degrees for
    // turning up.
    EXPECT_NEAR(Radio().DialAngle(), 45, 0.5f);
    EXPECT_EQ(Title(), "The trader");
    // A new touch pointing elsewhere does not move the dial; its own turn of 40 does.
    TurnStick({100, 0}, -40);
    EXPECT_NEAR(Radio().DialAngle(), 85, 0.5f);
    EXPECT_EQ(Title(), "The adventurer");
    // Clockwise turns the dial back down.
    TurnStick({0, -100}, 85);
    EXPECT_NEAR(Radio().DialAngle(), 0, 0.5f);
    EXPECT_EQ(Title(), "Static");
}

TEST_F(ShippedRadio, TheTraderLineListsTodaysGoodsWithCountsFromTwoUp) {
    struct Case {
        std::int32_t offer;
        std::vector<std::string> counts;  // of the shown slots, in order
    };
    Open();
    for (const Case& c : std::vector<Case>{{1706, {"10", "5"}}, {1712, {"6", ""}}}) {
        // Stored before tuning, because the goods are taken from the offer when the trader's line
        // is made.
        game::PrefsStore::SetInt(game::GameManagerNpcController::kTraderBlueprintKey, c.offer);
        // Leaves the trader's band first. Tuning within the same band keeps the existing line, so
        // the second offer would otherwise never be listed.
        TuneTo(0);
        // Switched off so that slots still showing from an earlier line cannot be counted as goods
        // of this offer.
        for (auto& slot : Line().iconSlots) slot.Get()->GetGameObject().SetActive(false);
        TuneTo(45);
        std::vector<std::string> counts;
        for (auto& slot : Line().iconSlots)
            if (slot.Get()->GetGameObject().ActiveSelf()) {
                // Shown slots are collected even when their count is blank. For 1712 the second
                // slot has its icon on but no number, which is what CountText gives below 2.
                counts.push_back(slot.Get()->amountText.Get()->GetText());
                EXPECT_TRUE(slot.Get()->icon.Get()->GetGameObject().ActiveSelf()) << c.offer;
            }
        EXPECT_EQ(counts, c.counts) << c.offer;
    }
}

TEST_F(ShippedRadio, TheSetsLightFollowsTheStoredFlagsWhenTheHomeStarts) {
    struct Case {
        std::string flags;
        bool lit;
    };
    // The unlit case comes first because the shipped flags light the set, so the dark light must
    // come from the stored text.
    for (const Case& c : std::vector<Case>{{"0000000", false}, {"0100011", true}}) {
        // The flags must be stored before the home is entered, since the light is set as the home
        // starts. The set is then looked up afresh in the new scene.
        game::PrefsStore::SetString(game::GameManagerRadioController::kMessagesKey, c.flags);
        ASSERT_TRUE(EnterHome(*game_)) << c.flags;
        EXPECT_EQ(Set().GetComponent<RadioTrigger>()->indicator.Get()->ActiveSelf(), c.lit) << c.flags;
    }
}

TEST(TraderItemCounts, CountShowsFromTwoUnitsUp) {
    struct Case {
        std::uint32_t amount;
        std::string text;
    };
    // The edge lies between 1 and 2: a single unit needs no number beside its icon, and 0 shows
    // none either.
    for (const Case& c : std::vector<Case>{{1, ""}, {2, "2"}, {10, "10"}, {0, ""}})
        EXPECT_EQ(TraderItemUI::CountText(c.amount), c.text) << c.amount;
}

TEST(RadioIndicator, ShowsWhileAnyMessageFlagIsSet) {
    struct Case {
        std::string flags;
        bool shown;
    };
    // One '1' at any place is enough, even the last, and the text may be longer than the seven
    // flags of the shipped default.
    for (const Case& c : std::vector<Case>{{"0100011", true},
                                           {"0000000", false},
                                           {"", false},
                                           {"0000001", true},
                                           {"00000000000000000000000000001", true}})
        EXPECT_EQ(RadioTrigger::IndicatorShown(c.flags), c.shown) << c.flags;
}

}  // namespace
}  // namespace gametest
