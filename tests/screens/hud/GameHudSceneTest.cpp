// The forest's HUD as shipped: the stat panel and the effect icons follow the
// player's vitals and buffs, the hero speaks up when hunger bites, an
// experience gain floats once, and after the scene loads again only the live
// HUD hears the game's events.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/core/manager/TimedBuff.h"
#include "game/player/PlayerBus.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/effects/BuffEffectIcon.h"
#include "screens/hud/effects/RadiationEffectIcon.h"
#include "screens/hud/press/ItemInfoBox.h"
#include "screens/hud/stats/PlayerStatsHud.h"
#include "screens/hud/toasts/ExperienceToastHud.h"
#include "screens/hud/toasts/InnerMonologueHud.h"
#include "tests/game/locations/doors/DoorScene.h"
#include "tests/screens/hud/PressScript.h"

namespace gamehudscenetest {
namespace {

using doorstest::Shipped;

// Each test starts by asserting that the scene started, so a failed start ends it before any scene
// pointer is used. The tests then change the player's stats or publish on the player's bus, step
// frames so the HUD can react, and read the widgets' public fields. Each closes by checking the
// scene's log for errors.
class GameHudScene : public ::testing::Test {
protected:
    GameHudScene() {
        // The forest member is already built when this body runs, so Started() can be asked here.
        // The guard keeps a failed start from reaching for the player; the test body then reports
        // the failure through its own assertion.
        if (forest.Started()) game::PlayerMainCharacterController::Instance()->AddInvulnerability();
    }
    // Looked up anew on each call, so no reference is held across a scene load.
    game::GameManagerStatsController& Stats() { return game::GameManager::Instance()->Stats(); }
    void Frames(int count) { forest.Engine().StepFrames(count); }

    // GoogleTest builds a new fixture for every test, so each test gets a DoorScene of its own.
    doorstest::DoorScene forest{"Level02"};
};

TEST_F(GameHudScene, ThePanelFollowsHealthHungerWaterAndRadiation) {
    ASSERT_TRUE(forest.Started());
    auto* panel = Shipped<game::hud::PlayerStatsHud>("StatsPanel");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->healthBar && panel->radiationBar && panel->hungerLabel && panel->waterLabel);
    // Zero comes first because the hidden bar is checked before the shown one; setting 12 further
    // down has to bring the same bar back.
    Stats().SetRadiation(0, true);
    Frames(1);
    EXPECT_FALSE(panel->radiationBar->GetGameObject().ActiveSelf()) << "no radiation, no bar";
    Stats().SetHp(60, true);
    Stats().SetFood(45.5f, true);
    Stats().SetWater(30, true);
    // The trailing fill must have caught up with the main one by the end of these frames: both are
    // expected at 60 / 100 = 0.6.
    Frames(20);
    EXPECT_EQ(panel->healthBar->valueLabel->text, "60/100");
    EXPECT_FLOAT_EQ(panel->healthBar->fill->FillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(panel->healthBar->trailing->FillAmount(), 0.6f);
    // The labels show a fraction only where there is one: 45.5 reads "45.5", while 30 reads "30"
    // without a decimal part.
    EXPECT_EQ(panel->hungerLabel->text, "45.5");
    EXPECT_EQ(panel->waterLabel->text, "30");
    Stats().SetRadiation(12, true);
    Frames(20);
    EXPECT_TRUE(panel->radiationBar->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->radiationBar->valueLabel->text, "12/100");
    gametest::ExpectNoErrors(forest.Log());
}

TEST_F(GameHudScene, HungerBelowTwentySpeaksOnceThenAgainOnlyAtZeroWithinTheRepeatDelay) {
    ASSERT_TRUE(forest.Started());
    auto* voice = Shipped<game::hud::InnerMonologueHud>("InnerMonologue");
    ASSERT_NE(voice, nullptr);
    platform::Text& label = *voice->monologueLabel;
    const std::string hungry = platform::LocalizationManager::GetTranslation(game::hud::InnerMonologueHud::kHungryTerm);
    ASSERT_FALSE(hungry.empty());
    // Starting at 50 makes the later step to 19 a real crossing of the threshold of twenty.
    Stats().SetFood(50, true);
    label.SetText("");
    const struct {
        float food;
        // These pointers lead into the buffer of the string above, which must stay alive and
        // unchanged while the steps run.
        const char* expected;
    } steps[] = {{19, hungry.c_str()}, {18, ""}, {0, hungry.c_str()}};
    for (const auto& step : steps) {
        // Without this wipe the text spoken at 19 would still stand at 18, and silence could not
        // be told from a repeat. The steps run 19 (speaks), 18 (silent), 0 (speaks again).
        label.SetText("");
        Stats().SetFood(step.food, true);
        Frames(1);
        EXPECT_EQ(label.text, step.expected) << "hunger " << step.food;
    }
    // A quest hint drops the queued hunger and thirst notices and goes first.
    framework::EventManager& bus = *game::PlayerBus();
    // No frame is stepped between the three publishes, so the notices are still waiting when the
    // quest hint arrives. A single remaining entry with the Quest state shows that both were
    // dropped, not merely overtaken.
    bus.Publish(game::StatusMessageEvent(game::InnerVoiceState::Hungry, "hungry"));
    bus.Publish(game::StatusMessageEvent(game::InnerVoiceState::Thirsty, "thirsty"));
    bus.Publish(game::MessageEvent("Tutorial/OpenBag"));
    ASSERT_EQ(voice->Queue().size(), 1u);
    EXPECT_EQ(voice->Queue().front().State, game::InnerVoiceState::Quest);
    Frames(2);
    // A quest hint is written to its own label, not to the monologue label used for hunger.
    EXPECT_EQ(voice->questLabel->label->text, platform::LocalizationManager::GetTranslation("Tutorial/OpenBag"));
    EXPECT_TRUE(voice->Queue().empty());
    gametest::ExpectNoErrors(forest.Log());
}

TEST_F(GameHudScene, ABuffAndRadiationShowTheirIconsAndAnEndedBuffHidesIt) {
    ASSERT_TRUE(forest.Started());
    auto* resistance = Shipped<game::hud::BuffEffectIcon>("ResistanceIcon");
    auto* radiation = Shipped<game::hud::RadiationEffectIcon>("RadiationIcon");
    ASSERT_NE(resistance, nullptr);
    ASSERT_NE(radiation, nullptr);
    // Read once, so that both ends of the buff are measured from the same moment.
    const std::int32_t now = game::GameManagerTimeController::CurrentDateSeconds();
    game::TimedBuff& buff = Stats().ResistanceDamage();
    buff.SetStartDate(now - 10);
    // The buff spans 10 + 5400 = 5410 seconds with 5400 left, a share of about 0.998, which is why
    // the fill must exceed 0.99.
    buff.SetEndDate(now + 90 * 60);
    Stats().SetRadiation(5, true);
    Frames(1);
    EXPECT_TRUE(resistance->Shown());
    EXPECT_GT(resistance->fill->FillAmount(), 0.99f);
    // Only the hour is matched, at the start of a line: the minutes after it could change if a
    // second passes between setting the dates and building the text.
    EXPECT_NE(resistance->GenerateDescription().find("\n1h "), std::string::npos) << resistance->GenerateDescription();
    EXPECT_TRUE(radiation->Shown());
    // Moving the end into the past ends the buff without waiting. It stays after the start date,
    // so the span is still in order.
    buff.SetEndDate(now - 1);
    Stats().SetRadiation(0, true);
    Frames(1);
    EXPECT_FALSE(resistance->Shown());
    EXPECT_FALSE(radiation->Shown());
    gametest::ExpectNoErrors(forest.Log());
}

TEST_F(GameHudScene, AfterTheSceneLoadsAgainAGainReachesOnlyTheLiveHud) {
    ASSERT_TRUE(forest.Started());
    framework::EventManager& bus = *game::PlayerBus();
    auto* first = Shipped<game::hud::ExperienceToastHud>("ExperienceToasts");
    ASSERT_NE(first, nullptr);
    bus.Publish(game::ExperienceGainedEvent(25));
    // One frame turns the published gain into an active toast from the pool.
    Frames(1);
    EXPECT_EQ(first->Pool().ActiveCount(), 1u);
    // The toast HUD found before this call belongs to the old scene and is not used again; the
    // live one is looked up afresh below.
    ASSERT_TRUE(forest.Enter());
    Frames(2);
    auto* live = Shipped<game::hud::ExperienceToastHud>("ExperienceToasts");
    ASSERT_NE(live, nullptr);
    // Exactly one subscriber is wanted: two would mean the old HUD still listens, none that the
    // new one never subscribed.
    EXPECT_EQ(bus.SubscriberCount<game::ExperienceGainedEvent>(), 1) << "the unloaded HUD left the bus";
    bus.Publish(game::ExperienceGainedEvent(7));
    // Read before any frame runs: publishing only queues the gain, and the next frame shows it.
    EXPECT_EQ(live->Queued(), 1u);
    Frames(1);
    EXPECT_EQ(live->Pool().ActiveCount(), 1u);
    gametest::ExpectNoErrors(forest.Log());
}

TEST_F(GameHudScene, TheItemInfoBoxWritesNameDescriptionAndStatLinesAndIgnoresAnUnknownItem) {
    ASSERT_TRUE(forest.Started());
    platform::GameObject& holder = platform::GameObject::Create("InfoBox");
    holder.AddComponent<platform::RectTransform>();
    auto& box = holder.AddComponent<game::hud::ItemInfoBox>();
    platform::GameObject& titleObject = platform::GameObject::Create("Title");
    platform::GameObject& bodyObject = platform::GameObject::Create("Body");
    // This box is put together by hand, not taken from the scene, so its two labels must be wired
    // before Show is called.
    box.title = &titleObject.AddComponent<platform::Text>();
    box.body = &bodyObject.AddComponent<platform::Text>();
    const platform::Vector3 point(300, 200, 0);
    ASSERT_TRUE(box.Show(372, point, nullptr));
    EXPECT_EQ(box.title->text, platform::LocalizationManager::GetTranslation("Items_Name/Item_372"));
    EXPECT_EQ(box.body->text, platform::LocalizationManager::GetTranslation("Items_Desc/Item_372"))
        << "an item without info rows shows its description alone";
    EXPECT_EQ(holder.GetTransform().Position(), point);
    // The unknown id comes with a different position and must yield false, leaving the title of
    // item 372 in place.
    EXPECT_FALSE(box.Show(999999, platform::Vector3(0, 0, 0), nullptr));
    EXPECT_EQ(box.title->text, platform::LocalizationManager::GetTranslation("Items_Name/Item_372")) << "nothing changes";
    bool logged = false;
    // The |= keeps a match from an earlier entry; plain assignment would leave only the last
    // entry's result. The error check below must pass with this message in the log, so it is not
    // logged as an error.
    for (const auto& entry : forest.Log().Entries()) logged |= entry.message.find("[ItemInfoBox] No item 999999") != std::string::npos;
    EXPECT_TRUE(logged);
    gametest::ExpectNoErrors(forest.Log());
}

// The reanimator counter: held for half a second it opens a box on the
// reanimator item; a tap on the box closes it; a short press opens nothing.
TEST_F(GameHudScene, HoldingTheReanimatorCounterOpensItsInfoBoxAndATapClosesIt) {
    ASSERT_TRUE(forest.Started());
    Frames(40);  // the arrival fade takes input for its first frames
    platform::GameObject* counterObject = platform::GameObject::Find("Reanimators");
    ASSERT_NE(counterObject, nullptr);
    // The size is asserted before the first child is read, which also shows that the box is the
    // counter's only child.
    ASSERT_EQ(counterObject->GetTransform().Children().size(), 1u);
    platform::GameObject* box = &counterObject->GetTransform().Children()[0]->GetGameObject();
    ASSERT_EQ(box->Name(), "ReanimatorInfoBox");
    EXPECT_FALSE(box->ActiveSelf()) << "closed at start";
    const auto counter = platform::LocateOnScreen("Reanimators");
    ASSERT_TRUE(counter.has_value());

    // Frames last a thirtieth of a second, so half a second is 15 frames: 5 fall short of it,
    // while the 25 used below go past it.
    hudtest::PressScript(*counter, *counter, -1, 5).Play();  // a sixth of a second
    Frames(10);
    EXPECT_FALSE(box->ActiveSelf()) << "a short press is no long press";

    hudtest::PressScript(*counter, *counter, -1, 25).Play();
    Frames(30);
    ASSERT_TRUE(box->ActiveSelf());
    auto* info = box->GetComponent<game::hud::ItemInfoBox>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->title->text, platform::LocalizationManager::GetTranslation("Items_Name/Item_279"));
    // rfind with position 0 can match only at the very start, so this is a prefix check; further
    // text may follow the description.
    EXPECT_EQ(info->body->text.rfind(platform::LocalizationManager::GetTranslation("Items_Desc/Item_279"), 0), 0u);

    // The box is located only now that it is open, and the tap is aimed at the point found.
    const auto boxAt = platform::LocateOnScreen("ReanimatorInfoBox");
    ASSERT_TRUE(boxAt.has_value());
    platform::InputScript().TouchBegin(0, *boxAt).Wait(1).TouchEnd(0, *boxAt).Play();
    Frames(4);
    EXPECT_FALSE(box->ActiveSelf()) << "a tap on the box closes it";
    gametest::ExpectNoErrors(forest.Log());
}

} // namespace
} // namespace gamehudscenetest
