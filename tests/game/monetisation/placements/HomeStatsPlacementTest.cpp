// The shipped home's placement buttons other than the free coins. The
// hunger-and-water placement: its HUD button shows only while food or water
// is at 50 or below, a tap opens the stats window, and the window's ad button
// pays 30 food and water once, closes the window and hides the HUD button for
// the cooldown. The free coins' stand-in fills the button's place until the
// button first shows and steps aside while it shows or counts down. The
// experience boost button, made from the HUD button template, waits out its
// minute and a tap starts the boost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/monetisation/placements/PlacementAdsController.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/placements/DummyPlaceUIController.h"
#include "platform/ui/widgets/Image.h"
#include "screens/hud/placements/PlacementButtonView.h"
#include "screens/hud/placements/PlacementProviderController.h"
#include "screens/hud/placements/PlacementUIController.h"
#include "tests/game/ShippedHome.h"
#include "ui/windows/UIWindow.h"

namespace homestatsplacementtest {
namespace {

constexpr std::int32_t kFreeCoinsButton = 1;
constexpr std::int32_t kHudStatsButton = 2;
constexpr std::int32_t kWindowStatsButton = 3;
constexpr std::int32_t kExpBoostButton = 4;

game::hud::PlacementButtonView* View(std::int32_t id) {
    for (auto* view : platform::FindObjectsOfType<game::hud::PlacementButtonView>(true))
        if (view->idPlacementButton == id) return view;
    return nullptr;
}

bool Shown(std::int32_t id) {
    const auto* view = View(id);
    return view && view->GetGameObject().ActiveInHierarchy();
}

bool Tappable(std::int32_t id) {
    const auto* view = View(id);
    if (!view || !view->GetGameObject().ActiveInHierarchy()) return false;
    const auto* button = view->GetGameObject().GetComponent<platform::Button>();
    return button && button->IsInteractable();
}

void Tap(std::int32_t id) {
    platform::BaseEventData submit;
    View(id)->GetGameObject().GetComponent<platform::Button>()->OnSubmit(submit);
}

game::GameManagerStatsController& Stats() { return game::GameManager::Instance()->Stats(); }

class HomeStatsPlacementTest : public gametest::ShippedHome {
protected:
    game::windows::UIWindow* StatsWindow() {
        auto* provider = platform::FindObjectOfType<game::hud::PlacementProviderController>(true);
        return provider ? provider->statsWindow.Get() : nullptr;
    }
};

TEST_F(HomeStatsPlacementTest, LowFoodShowsTheButtonWhoseWindowPaysOnceAndCloses) {
    ASSERT_NE(View(kHudStatsButton), nullptr);
    ASSERT_NE(View(kWindowStatsButton), nullptr);
    ASSERT_NE(StatsWindow(), nullptr);
    Stats().SetFood(100.0f, true);
    Stats().SetWater(100.0f, true);
    game_->Engine().Step();
    EXPECT_FALSE(Shown(kHudStatsButton)) << "fed and watered";
    EXPECT_FALSE(StatsWindow()->IsVisible());

    Stats().SetFood(40.0f, true);
    game_->Engine().Step();
    ASSERT_TRUE(Shown(kHudStatsButton)) << "food at 40 is at or below 50";
    Tap(kHudStatsButton);
    game_->Engine().Step();
    ASSERT_TRUE(StatsWindow()->IsVisible());
    ASSERT_TRUE(Tappable(kWindowStatsButton));

    Tap(kWindowStatsButton);
    ASSERT_TRUE(game_->Engine().RunUntil([] { return Stats().Food() >= 70.0f; }, 300));
    game_->Engine().StepFrames(30);
    EXPECT_FLOAT_EQ(Stats().Food(), 70.0f) << "one ad, one payment";
    EXPECT_FALSE(StatsWindow()->IsVisible()) << "a paid reward closes its window";
    EXPECT_FALSE(Shown(kHudStatsButton));

    Stats().SetFood(20.0f, true);
    game_->Engine().Step();
    EXPECT_FALSE(Shown(kHudStatsButton)) << "cooling down";
    EXPECT_FALSE(Tappable(kWindowStatsButton));
}

TEST_F(HomeStatsPlacementTest, TheFreeCoinsStandInStepsAsideOnceTheButtonShows) {
    auto* dummies = platform::FindObjectOfType<game::hud::DummyPlaceUIController>(true);
    ASSERT_NE(dummies, nullptr);
    ASSERT_EQ(dummies->places.size(), 1u);
    platform::GameObject* standIn = dummies->places.front().target.Get();
    ASSERT_NE(standIn, nullptr);
    EXPECT_FALSE(Shown(kFreeCoinsButton));
    EXPECT_TRUE(standIn->ActiveInHierarchy()) << "in place of the hidden button";
    ASSERT_TRUE(game_->Engine().RunUntil([] { return Shown(kFreeCoinsButton); }, 300));
    EXPECT_FALSE(standIn->ActiveInHierarchy());

    // The countdown after a reward takes the button's place, not the stand-in.
    const std::int32_t before = game::GameManager::Instance()->Currency().Gold();
    Tap(kFreeCoinsButton);
    ASSERT_TRUE(game_->Engine().RunUntil(
        [before] { return game::GameManager::Instance()->Currency().Gold() == before + 50; }, 30, 0.5f));
    game_->Engine().StepFrames(3, 1.0f);
    ASSERT_TRUE(View(kFreeCoinsButton)->IsTimerMode());
    EXPECT_FALSE(standIn->ActiveInHierarchy());
}

TEST_F(HomeStatsPlacementTest, TheExperienceBoostButtonShowsAfterItsMinuteAndATapStartsTheBoost) {
    // Made from the HUD button template under its slot, with the boost's icon.
    game::hud::PlacementButtonView* boost = View(kExpBoostButton);
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->GetGameObject().Name(), "PlacementExpBoost id: 4");
    ASSERT_NE(boost->GetGameObject().GetTransform().Parent(), nullptr);
    EXPECT_EQ(boost->GetGameObject().GetTransform().Parent()->GetGameObject().Name(), "ExpBoostSlot");
    ASSERT_NE(boost->icon.Get(), nullptr);
    ASSERT_NE(boost->icon.Get()->sprite, nullptr);
    EXPECT_EQ(boost->icon.Get()->sprite->Name(), "experience");
    EXPECT_EQ(platform::FindObjectsOfType<game::hud::PlacementButtonView>(true).size(), 5u)
        << "one view per button, and the daily reward preview's doubling button";
    game::GameManagerExperienceController& experience = game::GameManager::Instance()->Experience();
    ASSERT_FALSE(experience.IsXpBoosterActive());
    // Whole seconds per frame: the minute passes in few frames.
    game_->Engine().StepFrames(50, 1.0f);
    EXPECT_FALSE(Shown(kExpBoostButton)) << "still within its first minute";
    ASSERT_TRUE(game_->Engine().RunUntil([] { return Shown(kExpBoostButton); }, 20, 1.0f));
    // Every shown button's icon has a picture or is hidden: a sprite-less or
    // picture-less icon paints a plain white square over the button.
    for (auto* view : platform::FindObjectsOfType<game::hud::PlacementButtonView>()) {
        platform::Image* image = view->icon.Get();
        if (!image || !image->IsActiveAndEnabled() || !view->GetGameObject().ActiveInHierarchy()) continue;
        ASSERT_NE(image->sprite, nullptr) << view->GetGameObject().Name();
        EXPECT_FALSE(image->sprite->TextureFile().empty()) << view->GetGameObject().Name() << ": " << image->sprite->Name();
    }
    Tap(kExpBoostButton);
    ASSERT_TRUE(game_->Engine().RunUntil([&] { return experience.IsXpBoosterActive(); }, 30, 0.5f));
    game_->Engine().StepFrames(3, 1.0f);
    EXPECT_TRUE(View(kExpBoostButton)->IsTimerMode()) << "the countdown of its cooldown";
    EXPECT_EQ(platform::FindObjectsOfType<game::hud::PlacementButtonView>(true).size(), 5u) << "made once";
}

// A button listed in a second panel gets a view there too, made from its
// kind's template; in the window panel's Interactable mode the view stays
// visible while the button cools down, not tappable and counting down.
TEST_F(HomeStatsPlacementTest, AButtonInTwoPanelsHasAViewInEachAndInteractableKeepsItVisible) {
    game::hud::PlacementUIController* windows = nullptr;
    for (auto* panel : platform::FindObjectsOfType<game::hud::PlacementUIController>(true))
        if (panel->displayMode == game::hud::PlacementButtonDisplayMode::Interactable) windows = panel;
    ASSERT_NE(windows, nullptr);
    game::hud::PlacementButtonView* hud = View(kFreeCoinsButton);
    ASSERT_NE(hud, nullptr);
    windows->buttonIds.push_back(kFreeCoinsButton);
    const auto views = [] {
        std::vector<game::hud::PlacementButtonView*> found;
        for (auto* view : platform::FindObjectsOfType<game::hud::PlacementButtonView>(true))
            if (view->idPlacementButton == kFreeCoinsButton) found.push_back(view);
        return found;
    };
    ASSERT_TRUE(game_->Engine().RunUntil([&] { return views().size() == 2 && Tappable(kFreeCoinsButton); }, 300));
    game::hud::PlacementButtonView* made = nullptr;
    for (auto* view : views())
        if (view != hud) made = view;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject().Name(), "PlacementFreeCoins id: 1");
    const auto* madeButton = made->GetGameObject().GetComponent<platform::Button>();
    ASSERT_NE(madeButton, nullptr);
    EXPECT_TRUE(madeButton->IsInteractable());

    const std::int32_t before = game::GameManager::Instance()->Currency().Gold();
    Tap(kFreeCoinsButton);
    ASSERT_TRUE(game_->Engine().RunUntil(
        [before] { return game::GameManager::Instance()->Currency().Gold() == before + 50; }, 300));
    game_->Engine().StepFrames(45);
    EXPECT_EQ(game::GameManager::Instance()->Currency().Gold(), before + 50) << "two views, one payment";
    EXPECT_TRUE(made->GetGameObject().ActiveSelf()) << "Interactable keeps the view";
    EXPECT_FALSE(madeButton->IsInteractable());
    EXPECT_TRUE(made->IsTimerMode()) << "showing the cooldown";
}

// A panel listing a button whose kind has no template (the collection lost
// it) logs it once and makes nothing; a stats window the scene lost is logged when a tap asks for it.
TEST_F(HomeStatsPlacementTest, AMissingTemplateOrWindowIsLoggedOnceAndShowsNothing) {
    game::hud::PlacementUIController* hud = nullptr;
    for (auto* panel : platform::FindObjectsOfType<game::hud::PlacementUIController>(true))
        if (panel->GetGameObject().Name() == "PlacementButtons") hud = panel;
    ASSERT_NE(hud, nullptr);
    // A collection that lost the window button's template, and a HUD panel listing that button.
    game::PlacementAdsController* ads = game::PlacementAdsController::Current();
    ASSERT_TRUE(ads && ads->GetModel() && ads->GetModel()->assetCollection.Get());
    ads->GetModel()->assetCollection.Get()->SetTemplate(game::PlacementButtonKind::ButtonWindow, nullptr);
    hud->buttonIds.push_back(kWindowStatsButton);
    auto* provider = platform::FindObjectOfType<game::hud::PlacementProviderController>(true);
    ASSERT_NE(provider, nullptr);
    provider->statsWindow = nullptr;

    Stats().SetFood(100.0f, true);
    Stats().SetWater(100.0f, true);
    Stats().SetFood(40.0f, true);
    Stats().SetFood(35.0f, true);
    game_->Engine().StepFrames(3, 1.0f);
    ASSERT_TRUE(Shown(kHudStatsButton));
    Tap(kHudStatsButton);
    game_->Engine().Step();

    std::vector<std::string> errors;
    for (const auto& entry : game_->log.Errors()) errors.push_back(entry.message);
    EXPECT_EQ(errors, (std::vector<std::string>{"[PlacementUIController] no button template of kind 4 for button 3",
                                                "PlacementProviderController window not found"}));
    EXPECT_EQ(platform::FindObjectsOfType<game::hud::PlacementButtonView>(true).size(), 5u) << "nothing was made";
    game_->log.Clear();
}

}  // namespace
}  // namespace homestatsplacementtest
