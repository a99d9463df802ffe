// The battle pass window's widgets against a season of two levels: the HUD
// button and time label, the reward cell's three looks, the collect result
// popup, and the premium pulse.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/NotificationSetEvent.h"
#include "game/progression/battlepass/BattlePassController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/HudTypes.h"
#include "screens/hud/TimerText.h"
#include "screens/hud/battlepass/BattlePassHudButton.h"
#include "screens/hud/battlepass/BattlePassRewardStateCell.h"
#include "screens/hud/battlepass/BattlePassWidgets.h"
#include "screens/hud/battlepass/RewardResultScreen.h"
#include "tests/game/progression/battlepass/BattlePassWorld.h"

namespace battlepasstest {
namespace {

using game::BattlePassController;
using game::BattlePassEntity;
using game::BattlePassRewardEntity;

// Builds each widget by hand around a small season. A test makes the widget inactive, fills in its
// parts, then activates it; the season pointer stays null until the test assigns the result of
// StartSeason().
class BattlePassWidgetsTest : public BattlePassWorld {
protected:
    void SetUp() override {
        game::hud::RegisterHudComponents();
        BattlePassWorld::SetUp();
        // Spring runs 59 seconds: level 1 holds "wood" (free) and "nails"
        // (premium); level 2 holds "axe".
        Season spring = MakeSeason("Spring", {});
        // Less than a minute, so the time label test can tell the whole minute added by the label
        // from the time really left.
        spring.config.Duration = platform::TimeSpan(0, 0, 59);
        configs.push_back(spring.config);
        levels = {{"Spring", 1, 100}, {"Spring", 2, 100}};
        rewards = {{"Spring", 1, 5, "wood", false, false},
                   {"Spring", 1, 20, "nails", true, false},
                   {"Spring", 2, 1, "axe", false, false}};
        catalogue["axe"] = 2;
        battlePass = &Start();
    }

    // The pass becomes current on entering the location, so widgets activated before this call see
    // the state without a pass.
    BattlePassEntity& StartSeason() {
        EnterLocation();
        return *battlePass->Current();
    }
    void Stop() { battlePass->SetCurrent(nullptr); }
    // Needs the season pointer to be set. The index follows AllRewards(): on level 1, index 0 is
    // the free "wood" and index 1 the premium "nails".
    BattlePassRewardEntity& Reward(int level, int index) { return *season->FindLevel(level)->AllRewards()[index]; }

    // Adds a child object with the wanted component. The RectTransform is put on first, so it is
    // already there when the component is added.
    template <class T>
    static T& On(platform::GameObject& parent, const char* name) {
        platform::GameObject& go = platform::GameObject::Create(name);
        go.GetTransform().SetParent(&parent.GetTransform(), false);
        go.AddComponent<platform::RectTransform>();
        return go.AddComponent<T>();
    }
    // Returns the widget on an inactive object with its controller already set. The caller fills
    // in the remaining fields and then activates the object, so the widget finds them all in
    // place.
    template <class T>
    T& Widget(const char* name) {
        platform::GameObject& go = platform::GameObject::Create(name);
        go.SetActive(false);
        T& widget = go.AddComponent<T>();
        widget.SetController(battlePass);
        return widget;
    }

    BattlePassController* battlePass = nullptr;
    BattlePassEntity* season = nullptr;
};

TEST_F(BattlePassWidgetsTest, TheHudButtonIsLiveOnlyWhileAPassRuns) {
    platform::GameObject& go = platform::GameObject::Create("Button");
    go.SetActive(false);
    go.AddComponent<platform::Button>();
    auto& hud = go.AddComponent<game::hud::BattlePassHudButton>();
    platform::GameObject& running = platform::GameObject::Create("Running");
    hud.runningPass = &running;
    hud.icon = &On<platform::Image>(go, "Icon");
    platform::Sprite normal("normal", {8, 8}), premium("premium", {8, 8});
    hud.normalSprite = &normal;
    hud.premiumSprite = &premium;
    auto& badge = go.AddComponent<game::hud::NotificationView>();
    badge.badge = &platform::GameObject::Create("Badge");
    hud.badge = &badge;
    hud.SetController(battlePass);
    go.SetActive(true);
    EXPECT_FALSE(hud.button->Interactable()) << "no active pass";
    EXPECT_FALSE(running.ActiveSelf());
    season = &StartSeason();
    EXPECT_TRUE(hud.button->Interactable());
    EXPECT_TRUE(running.ActiveSelf());
    EXPECT_EQ(hud.icon->sprite, &normal);
    // The button is not told to refresh: the sprite has to change because the button listens to
    // the season's premium flag.
    season->SetIsPremium(true);
    EXPECT_EQ(hud.icon->sprite, &premium);
    Bus().Publish(game::NotificationSetEvent(game::NotificationType::BattlePass, 1));
    EXPECT_TRUE(badge.badge->ActiveSelf());
    // A value of 0 would hide the badge if the view did not look at the notification's type, so
    // this proves the type is checked and not just the number.
    Bus().Publish(game::NotificationSetEvent(game::NotificationType::Mail, 0));
    EXPECT_TRUE(badge.badge->ActiveSelf()) << "another kind's badge";
    Bus().Publish(game::NotificationSetEvent(game::NotificationType::BattlePass, 0));
    EXPECT_FALSE(badge.badge->ActiveSelf());
    Stop();
    EXPECT_FALSE(hud.button->Interactable());
    EXPECT_FALSE(running.ActiveSelf());
}

TEST_F(BattlePassWidgetsTest, TheTimeLabelCountsTheRunningMinuteAsAWholeOne) {
    season = &StartSeason();
    // The label counts down at once, so its time may be up to a second less.
    auto& label = Widget<game::hud::BattlePassTimeLeftLabel>("TimeLeft");
    auto& timer = On<game::hud::TimerText>(label.GetGameObject(), "Timer");
    timer.Label = &timer.GetGameObject().AddComponent<platform::Text>();
    label.timer = &timer;
    label.GetGameObject().SetActive(true);
    // 59 seconds left plus the whole minute the label adds gives 1:59.
    EXPECT_NEAR(timer.Remaining().TotalSeconds(), platform::TimeSpan(0, 1, 59).TotalSeconds(), 1.0);
    // Ending the pass has to reset the running timer by itself: the time left becomes 0, and the
    // added minute alone remains, 1:00.
    Stop();
    EXPECT_NEAR(timer.Remaining().TotalSeconds(), platform::TimeSpan(0, 1, 0).TotalSeconds(), 1.0)
        << "no pass: nothing left but the running minute";
}

TEST_F(BattlePassWidgetsTest, ARewardCellShowsAvailableCollectedOrLockedWithTheLockOnlyWithoutPremium) {
    season = &StartSeason();
    auto& cell = Widget<game::hud::BattlePassRewardStateCell>("Cell");
    platform::GameObject& root = cell.GetGameObject();
    cell.background = &On<platform::Image>(root, "Background");
    cell.lockIcon = &On<platform::Image>(root, "Lock");
    cell.dimOverlay = &On<platform::Image>(root, "Dim");
    cell.checkMark = &On<platform::Image>(root, "Check");
    cell.collectButton = &On<platform::Button>(root, "Collect");
    root.SetActive(true);
    // Turns the cell's visible parts into one string in a fixed order. Each word but the last
    // carries its own trailing space, which is why the expected texts read "dim " and "take " with
    // a space at the end.
    const auto look = [&] {
        return std::string(cell.collectButton->Interactable() ? "take " : "") +
               (cell.checkMark->GetGameObject().ActiveSelf() ? "check " : "") +
               (cell.dimOverlay->GetGameObject().ActiveSelf() ? "dim " : "") +
               (cell.lockIcon->GetGameObject().ActiveSelf() ? "lock" : "");
    };
    // The lock says that premium is missing, the dimming that the reward can't be taken: an
    // unreached level stays dim with premium but loses its lock. The free reward of a reached
    // level can be taken without premium.
    const struct {
        int level, index;
        bool reached, premium, collected;
        const char* look;
        float alpha;
    } cases[] = {
        {2, 0, false, false, false, "dim lock", 0.5f},  // not reached, no premium
        {2, 0, false, true, false, "dim ", 0.5f},       // not reached, premium
        {1, 1, true, false, false, "dim lock", 0.5f},   // a premium reward without premium
        {1, 1, true, true, false, "take ", 1.0f},
        {1, 0, true, false, false, "take ", 1.0f},
        {1, 0, true, false, true, "check ", 1.0f},
    };
    // The rows share one season, so each sets its level, the premium flag and the reward's
    // collected flag anew and does not depend on the row before.
    for (const auto& c : cases) {
        season->FindLevel(c.level)->SetIsReached(c.reached);
        season->SetIsPremium(c.premium);
        Reward(c.level, c.index).SetIsRewarded(c.collected);
        cell.Initialize(&Reward(c.level, c.index));
        cell.UpdateHandler();
        EXPECT_EQ(look(), c.look) << c.level << "/" << c.index;
        EXPECT_FLOAT_EQ(cell.background->GetAlpha(), c.alpha) << c.level << "/" << c.index;
    }
}

TEST_F(BattlePassWidgetsTest, TheResultTitleNamesTheOneRewardAndHidesForTwo) {
    season = &StartSeason();
    auto& screen = Widget<game::hud::RewardResultScreen>("Result");
    platform::GameObject& root = screen.GetGameObject();
    screen.root = &root;
    screen.title = &On<platform::Text>(root, "Title");
    screen.collectedPanel = &On<game::RewardsUIElement>(root, "Collected");
    screen.openPanel = &On<game::RewardsUIElement>(root, "Open");
    screen.premiumUpsell = &platform::GameObject::Create("Upsell");
    root.SetActive(true);

    battlePass->AddLevels(1);
    // With premium active, collecting level 1 gives both "wood" and "nails". That makes two
    // rewards, so there is no single name for the title to show.
    battlePass->SetActivePremium();
    std::vector<BattlePassRewardEntity*> first;
    screen.CollectResult(battlePass->CollectLevel(*season->FindLevel(1), first));
    EXPECT_FALSE(screen.title->GetGameObject().ActiveSelf()) << "two rewards";
    EXPECT_EQ(screen.collectedPanel->Items().size(), 2u);
    EXPECT_EQ(screen.collectedPanel->maxItemsCount, 4);
    // The open panel previews what comes next: level 2 is not reached yet, so its "axe" is listed
    // there.
    ASSERT_EQ(screen.openPanel->Items().size(), 1u);
    EXPECT_EQ(screen.openPanel->Items()[0].ItemName, "axe");
    EXPECT_FALSE(screen.premiumUpsell->ActiveSelf());

    // Only the season's flag is cleared. The second result is then shown as for a player without
    // premium: the upsell appears and the collected panel's limit is 3 instead of 4.
    season->SetIsPremium(false);  // as the screen sees it
    battlePass->AddLevels(1);
    std::vector<BattlePassRewardEntity*> second;
    // Level 2 holds one free reward, so it can be collected without premium and the title can name
    // it.
    screen.CollectResult(battlePass->CollectLevel(*season->FindLevel(2), second));
    EXPECT_TRUE(screen.title->GetGameObject().ActiveSelf());
    EXPECT_EQ(screen.title->GetText(), "YOU GOT AXE");
    EXPECT_EQ(screen.collectedPanel->maxItemsCount, 3);
    EXPECT_TRUE(screen.premiumUpsell->ActiveSelf());
    EXPECT_TRUE(root.ActiveSelf());
}

TEST_F(BattlePassWidgetsTest, APremiumPulsePlaysOnlyForARewardOfALevelNotReached) {
    season = &StartSeason();
    auto& pulse = Widget<game::hud::PremiumPulseWidget>("Pulse");
    auto& rect = On<platform::RectTransform>(pulse.GetGameObject(), "Button");
    pulse.rects = {platform::WeakRef<platform::RectTransform>(&rect)};
    pulse.GetGameObject().SetActive(true);
    // Reads the scale a few steps after the trigger, while a pulse would be under way, then steps
    // on long enough for it to end. Each call therefore leaves the button at rest for the next
    // one.
    const auto pulsing = [&] {
        Step(5);
        const bool moved = rect.GetGameObject().GetTransform().LocalScale() != platform::Vector3(1, 1, 1);
        Step(120);
        return moved;
    };
    season->FindLevel(1)->SetIsReached(true);
    pulse.CollectResult({&Reward(1, 0)});
    EXPECT_FALSE(pulsing()) << "level 1 is reached";
    // One reward of an unreached level is enough: level 1's "wood" alone did not start the pulse,
    // but adding level 2's "axe" does.
    pulse.CollectResult({&Reward(1, 0), &Reward(2, 0)});
    EXPECT_TRUE(pulsing());
    EXPECT_EQ(rect.GetGameObject().GetTransform().LocalScale(), platform::Vector3(1, 1, 1)) << "back at rest";
}

}  // namespace
}  // namespace battlepasstest
