// The home's day-night cycle as shipped: the stage follows the game's time of
// day, the class-wide event is raised only on a change (and skips listeners
// that are gone), the sun gives way to the night light, and the player's
// flashlight follows the stage; while the bag window is open at night, the
// character's second light is on.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/items/equipment/CharacterUI.h"
#include "game/items/equipment/CharacterWindow.h"
#include "game/locations/daynight/DayNightController.h"
#include "game/locations/scripts/MerchantLight.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/ShippedHome.h"
#include "ui/windows/UIWindow.h"

namespace {

using game::DayNightController;
using game::DayStage;

// Setting the clock does nothing by itself to the lights or the stage. The tests here read results
// a frame later, so SetTime pairs the two steps. Cycle looks the controller up again on each call
// instead of keeping a pointer.
class HomeDayNight : public gametest::ShippedHome {
protected:
    void SetTime(float t) {
        game::GameManager::Instance()->TimeController()->SetCurrentTimeOfDay(t);
        // Without this frame the checks after SetTime would still see the stage of the old time.
        // The frame also moves the clock on slightly, so the time read afterwards is close to t
        // but not equal to it.
        game_->Engine().Step();
    }
    DayNightController& Cycle() {
        DayNightController* cycle = DayNightController::Instance();
        EXPECT_NE(cycle, nullptr);
        return *cycle;
    }
};

TEST_F(HomeDayNight, TheCycleStandsOnItsNamedObjectAndFollowsTheTimeOfDay) {
    platform::GameObject* object = platform::GameObject::Find(DayNightController::kObjectName);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetComponent<DayNightController>(), DayNightController::Instance());
    struct Case {
        float t;
        DayStage stage;
    };
    // The order of the cases matters because 0.18 has no stage of its own and keeps the one before
    // it. After 0.8 it stays Night, and after 0.5 it stays Day. The cases share one running game,
    // so sorting them by time would lose this check.
    for (const Case& c : {Case{0.21f, DayStage::Dawn}, Case{0.5f, DayStage::Day}, Case{0.72f, DayStage::Dusk},
                          Case{0.8f, DayStage::Night}, Case{0.18f, DayStage::Night}, Case{0.1f, DayStage::Night},
                          Case{0.5f, DayStage::Day}, Case{0.18f, DayStage::Day}}) {
        SetTime(c.t);
        EXPECT_EQ(Cycle().Stage(), c.stage) << "t = " << c.t;
    }
}

TEST_F(HomeDayNight, TheEventComesOncePerChangeBackwardsTooAndSkipsListenersThatAreGone) {
    SetTime(0.5f);
    std::vector<DayStage> heard;
    platform::GameObject& listener = platform::GameObject::Create("StageListener");
    platform::GameObject& gone = platform::GameObject::Create("GoneListener");
    int goneHeard = 0;
    // A listener is registered under a game object. That object is the handle for removal, and the
    // event skips the callback once the object is destroyed. The lambda writes to a local of this
    // test, so it must be removed or its object destroyed before the test ends.
    DayNightController::AddStageChanged(listener, [&heard](DayStage stage) { heard.push_back(stage); });
    DayNightController::AddStageChanged(gone, [&goneHeard](DayStage) { ++goneHeard; });
    platform::Destroy(gone);
    game_->Engine().StepFrames(20);  // the same stage, frame after frame
    EXPECT_TRUE(heard.empty());
    // The jump from 0.5 to 0.8 passes over dusk, yet a single Night is heard. The event reports
    // the stage arrived at, not the ones skipped. Likewise 0.72 to 0.21 gives just Dawn, which
    // makes three entries in all.
    SetTime(0.8f);
    SetTime(0.72f);  // backwards across the start of the night
    SetTime(0.21f);
    game_->Engine().StepFrames(5);
    EXPECT_EQ(heard, (std::vector<DayStage>{DayStage::Night, DayStage::Dusk, DayStage::Dawn}));
    EXPECT_EQ(goneHeard, 0);
    DayNightController::RemoveStageChanged(listener);
    // Dawn to Day is a real change, so a count still at 3 shows that the removal worked and not
    // that nothing was raised. The listener object is still alive here, which rules out the
    // skipping of destroyed ones.
    SetTime(0.5f);
    EXPECT_EQ(heard.size(), 3u);
    platform::Destroy(listener);
}

TEST_F(HomeDayNight, AtNightTheNightLightReplacesTheSunAndTheFlashlightComesOn) {
    DayNightController& cycle = Cycle();
    platform::Light* sun = cycle.sunLight.Get();
    platform::Light* night = cycle.nightLight.Get();
    ASSERT_NE(sun, nullptr);
    ASSERT_NE(night, nullptr);
    game::PlayerMainCharacterController* player = game::PlayerMainCharacterController::Instance();
    ASSERT_NE(player, nullptr);
    platform::Light* flashlight = player->flashlight.Get();
    ASSERT_NE(flashlight, nullptr);

    // Day comes first so that the night checks below start from a known opposite state: sun on at
    // full intensity, night light and flashlight off.
    SetTime(0.5f);
    EXPECT_TRUE(sun->Enabled());
    EXPECT_FALSE(night->Enabled());
    EXPECT_FALSE(flashlight->Enabled());
    EXPECT_FLOAT_EQ(sun->intensity, cycle.sunIntensity);

    SetTime(0.99f);  // the middle of the night
    EXPECT_FALSE(sun->Enabled());
    EXPECT_TRUE(night->Enabled());
    EXPECT_GT(night->intensity, 0.0f);
    EXPECT_TRUE(flashlight->Enabled());
    EXPECT_FLOAT_EQ(flashlight->intensity, player->flashlightIntensity);
    EXPECT_TRUE(player->flashlightObject.Get()->ActiveSelf());

    // At 0.725 the flashlight is on but scaled: its intensity is the player's full value times
    // NightLightLevel. At 0.99 it had the full value, so this is the case that tells a fade from a
    // plain switch.
    SetTime(0.725f);  // half way through dusk: the flashlight at the night light's level
    EXPECT_TRUE(flashlight->Enabled());
    EXPECT_NEAR(flashlight->intensity, player->flashlightIntensity * cycle.NightLightLevel(), 1e-4f);
    // The expected angle is 0.725 * 180 = 130.5 degrees. The tolerance of 0.05 degrees allows the
    // clock a drift of about 0.0003 of a day during the frame.
    EXPECT_NEAR(cycle.SunAngle(), 0.725f * 180, 0.05f);  // the frame moved the clock on a little
}

TEST_F(HomeDayNight, TheOpenBagWindowLightsTheCharacterAtNightAndFollowsTheStage) {
    auto* marker = gametest::Only<game::CharacterWindow>();
    ASSERT_NE(marker, nullptr);
    auto* bag = marker->GetComponent<game::windows::UIWindow>();
    ASSERT_NE(bag, nullptr);
    // The marker holds just the name of its item collection. The collection found under that name
    // must point back at the window on the marker's own object, otherwise opening the bag could
    // not reach the character's light.
    auto* equipment = game::ItemCollectionBase::FindByNameAs<game::CharacterUI>(marker->collectionName);
    ASSERT_NE(equipment, nullptr);
    EXPECT_EQ(equipment->window(), bag);
    game::PlayerMainCharacterController* player = game::PlayerMainCharacterController::Instance();
    ASSERT_NE(player, nullptr);
    platform::Light* glow = player->secondLight.Get();
    ASSERT_NE(glow, nullptr);
    EXPECT_FALSE(glow->Enabled());

    SetTime(0.5f);
    bag->Show(0);
    EXPECT_FALSE(glow->Enabled()) << "opened by day";
    // Nothing touches the window here, so the light can come on through the stage change alone.
    // The Show calls test the other way in, and both have to agree on the rule: night and window
    // open.
    SetTime(0.9f);
    EXPECT_TRUE(glow->Enabled()) << "night fell with the window open";
    SetTime(0.5f);
    EXPECT_FALSE(glow->Enabled()) << "day came with the window open";
    SetTime(0.9f);
    bag->Hide(0);
    EXPECT_FALSE(glow->Enabled()) << "closed at night";
    // Going through day makes the next SetTime a real change to Night. Staying at 0.9 would raise
    // no event, and the check for a closed window would prove nothing.
    SetTime(0.5f);
    SetTime(0.9f);
    EXPECT_FALSE(glow->Enabled()) << "night falls with the window closed";
    bag->Show(0);
    EXPECT_TRUE(glow->Enabled()) << "opened at night";
    bag->HideInstantly();
    platform::Destroy(*marker);
    // The collection is asked for its window a frame after the marker is destroyed. It must answer
    // null and not keep a pointer to something that is gone.
    game_->Engine().Step();
    EXPECT_EQ(equipment->window(), nullptr);
    EXPECT_FALSE(glow->Enabled()) << "the window went while open";
}

TEST_F(HomeDayNight, TheMerchantsLampIsLitFromDuskToDawn) {
    auto* merchant = gametest::Only<game::MerchantLight>();
    ASSERT_NE(merchant, nullptr);
    platform::GameObject* lamp = merchant->lightObject.Get();
    ASSERT_NE(lamp, nullptr);
    struct Case {
        float t;
        bool lit;
    };
    // Lit at 0.72 and 0.9 but dark at 0.21: the lamp burns through dusk and night and is already
    // out when dawn begins.
    for (const Case& c : {Case{0.5f, false}, Case{0.72f, true}, Case{0.9f, true}, Case{0.21f, false}}) {
        SetTime(c.t);
        EXPECT_EQ(lamp->ActiveSelf(), c.lit) << "t = " << c.t;
    }
}

TEST_F(HomeDayNight, StartsOutOfOrderDisableASecondCycleWhichLeavesTheFirstInCharge) {
    DayNightController* first = DayNightController::Instance();
    platform::GameObject& object = platform::GameObject::Create("SecondCycle");
    // The object is inactive while the component is added and its dayTime changed, so the
    // controller first wakes with the bad order in place. On an active object it could wake with
    // its default times and find nothing wrong.
    object.SetActive(false);
    auto& second = object.AddComponent<DayNightController>();
    second.dayTime = {3, 0};  // before dawn
    object.SetActive(true);
    // The controller is already disabled when SetActive returns, before a frame has run. Its
    // object goes too, but that is checked after the next Step.
    EXPECT_FALSE(second.Enabled());
    EXPECT_TRUE(game_->log.Contains(DayNightController::kBadStagesError));
    game_->Engine().Step();
    EXPECT_EQ(DayNightController::Instance(), first);
    EXPECT_EQ(platform::GameObject::Find("SecondCycle"), nullptr);
    // The error about the stages was provoked on purpose, so it is taken out of the log once the
    // checks are done.
    game_->log.Clear();
}

}  // namespace
