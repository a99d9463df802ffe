// The battle pass window of the shipped home HUD over the running season:
// opened by the HUD button, it lists the season's levels with their reward
// cells by track; a reached level's cells and the collect-all button pay what
// is ready, once; the bars, icons and pooled cells follow their levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/RewardEvents.h"
#include "game/progression/battlepass/BattlePassController.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationParamsManager.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/battlepass/BattlePassHudButton.h"
#include "screens/hud/battlepass/BattlePassLevelWidgets.h"
#include "screens/hud/battlepass/BattlePassPopups.h"
#include "screens/hud/battlepass/BattlePassRewardStateCell.h"
#include "screens/hud/battlepass/BattlePassRewardWidgets.h"
#include "screens/hud/battlepass/BattlePassWindowViews.h"
#include "screens/hud/battlepass/RewardResultScreen.h"
#include "screens/hud/meta/CoreControllers.h"
#include "tests/game/ShippedHome.h"

namespace battlepasswindowtest {

// Receiver for the bus that keeps just the grants whose Source is the battle pass controller's.
// Rewards paid by other systems never enter the list, so a test can compare its size directly with
// the number of cells it collected.
class GrantLog : public platform::Object {
    HF_TYPE_BODY(GrantLog)
public:
    std::vector<game::RewardGrantEvent> grants;
    void OnGrant(const game::RewardGrantEvent& e) {
        if (e.Source == game::BattlePassController::kSource) grants.push_back(e);
    }
};
HF_TYPE(GrantLog, "Tests.BattlePass.GrantLog", HF_BASES(platform::Object), .module = "Tests")

namespace {

using game::BattlePassEntity;
using game::BattlePassLevelEntity;
using game::BattlePassRewardEntity;
using game::hud::BattlePassLevelsView;
using game::hud::BattlePassLevelView;

// Calls the click handler directly with a default event, so neither position nor raycast plays a
// part. A button hidden behind something else still receives this tap, which is why the overlap
// test below raycasts instead.
void Tap(platform::Button& button) {
    platform::PointerEventData click;
    button.OnPointerClick(click);
}

// A null row gives null, so a caller that asserts the result covers a missing row and a missing
// component with one check.
template <class T>
T* On(BattlePassLevelView* view) {
    return view ? view->GetGameObject().GetComponentInChildren<T>(true) : nullptr;
}

// Every test starts with a season current, the grant log subscribed and the window already opened
// through its HUD button. Tests then move the season forward with Reach and look at the rows
// through Row and On.
class BattlePassWindowTest : public gametest::ShippedHome {
protected:
    void SetUp() override {
        ShippedHome::SetUp();
        controller = game::hud::CoreController<game::BattlePassController>();
        ASSERT_NE(controller, nullptr);
        // Season1 is only the fallback. When the home has already picked a season, that one is
        // kept and the tests run on it.
        if (!controller->Current()) controller->SetCurrent(controller->TryGetBattlePass("Season1"));
        season = controller->Current();
        ASSERT_NE(season, nullptr) << "the shipped season runs";
        // Subscribed before the window opens, so a grant made while opening would show up in the
        // counts too.
        game::GameCore::Instance()->Bus()->Subscribe<game::RewardGrantEvent>(&log, &GrantLog::OnGrant);
        levels = gametest::Only<BattlePassLevelsView>();
        window = gametest::Only<game::hud::BattlePassWindowView>();
        ASSERT_TRUE(levels && window);
        // The HUD button opens the window.
        auto* hudButton = gametest::Only<game::hud::BattlePassHudButton>();
        ASSERT_NE(hudButton, nullptr);
        ASSERT_NE(hudButton->button.Get(), nullptr);
        Tap(*hudButton->button);
        game_->Engine().StepFrames(2);
        ASSERT_TRUE(window->window->ActiveInHierarchy()) << "the HUD button opens the window";
    }
    void TearDown() override {
        // The log is a member of the fixture, so it has to leave the bus before the fixture is
        // destroyed, and before the base tears the game down. The core is checked because TearDown
        // also runs when SetUp stopped early.
        if (auto* core = game::GameCore::Instance())
            core->Bus()->Unsubscribe<game::RewardGrantEvent>(&log, &GrantLog::OnGrant);
        ShippedHome::TearDown();
    }
    // Held maps level numbers to the row views now bound. A number without a row gives null
    // instead of inserting an entry.
    BattlePassLevelView* Row(std::int32_t level) {
        auto found = levels->Held().find(level);
        return found == levels->Held().end() ? nullptr : found->second;
    }
    // Gives exactly the experience that completes every level from the current one up to and
    // including the given one. From level 1, Reach(2) adds the points of levels 1 and 2 and leaves
    // the season at level 3. The sum takes whole levels, so it expects no partial progress in the
    // current one, and each level on the way must exist. A level already passed adds 0.
    void Reach(std::int32_t level) {
        std::int32_t points = 0;
        for (std::int32_t l = season->Level(); l <= level; ++l) points += season->FindLevel(l)->Config().PtsToLevel;
        controller->AddExperience(points);
        game_->Engine().StepFrames(1);
    }

    GrantLog log;
    game::BattlePassController* controller = nullptr;
    BattlePassEntity* season = nullptr;
    BattlePassLevelsView* levels = nullptr;
    game::hud::BattlePassWindowView* window = nullptr;
};

// The equal sizes together with a lookup for each number prove one row per level, with none
// missing and none extra.
TEST_F(BattlePassWindowTest, ListsEveryLevelWithItsCellsAndRebindingTheSameSeasonRedrawsNothing) {
    ASSERT_EQ(levels->Held().size(), season->Levels().size());
    for (const auto& [number, level] : season->Levels()) {
        BattlePassLevelView* row = Row(number);
        ASSERT_NE(row, nullptr) << number;
        EXPECT_TRUE(row->GetGameObject().ActiveSelf()) << number;
        EXPECT_EQ(row->Level(), level.get()) << number;
        auto* cells = On<game::hud::BattlePassLevelRewardsView>(row);
        ASSERT_NE(cells, nullptr);
        // Position decides the expected track. With one premium and two common rewards, index 0
        // must be premium and indexes 1 and 2 common.
        ASSERT_EQ(cells->Shown().size(), level->AllRewards().size()) << number;
        // Premium cells first, each on its own track.
        for (std::size_t i = 0; i < cells->Shown().size(); ++i)
            EXPECT_EQ(cells->Shown()[i]->Reward()->Config().IsPremiumItem, i < level->PremiumRewards().size())
                << number << "/" << i;
    }
    auto* number = On<game::hud::BattlePassLevelNumberView>(Row(1));
    EXPECT_EQ(number->text->text, "1");
    // Taken before the list is emptied and filled again. If this total of views made has not grown
    // by then, the rows came from the pool.
    const std::size_t made = levels->Made();

    // A marker that any redraw would overwrite with the level number. Its survival shows that
    // initializing with the same season returns without touching the rows.
    number->text->text = "drawn before";
    levels->Initialize(season);
    EXPECT_EQ(number->text->text, "drawn before") << "the same season again redraws nothing";

    // Null is a valid season here: it releases all rows. It also makes the next call a real
    // change, so the rows are bound afresh and not skipped as the same season.
    levels->Initialize(nullptr);
    EXPECT_TRUE(levels->Held().empty());
    levels->Initialize(season);
    EXPECT_EQ(levels->Made(), made) << "the level views are reused";
    // A reused label may still carry the marker text, so reading the number again proves that a
    // pooled row is redrawn when it is bound.
    EXPECT_EQ(On<game::hud::BattlePassLevelNumberView>(Row(1))->text->text, "1");
}

TEST_F(BattlePassWindowTest, CollectAllPaysEveryReadyRewardOnceAndShowsTheResult) {
    auto* collect = gametest::Only<game::hud::BattlePassCollectButtonView>();
    ASSERT_NE(collect, nullptr);
    platform::Button& button = *collect->button;
    EXPECT_FALSE(button.IsInteractable()) << "nothing reached yet";
    Reach(2);
    // Read before the tap, because collecting brings it to 0. The same number is then expected in
    // the label and in the count of grants, one event for each ready reward.
    const std::int32_t ready = controller->CountCollectable(season);
    ASSERT_GT(ready, 0);
    EXPECT_TRUE(button.IsInteractable());
    EXPECT_EQ(collect->label->GetParameterValue("Count"), std::to_string(ready));

    Tap(button);
    game_->Engine().StepFrames(2);
    EXPECT_EQ(static_cast<std::int32_t>(log.grants.size()), ready);
    EXPECT_EQ(controller->CountCollectable(season), 0);
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(collect->label->GetParameterValue("Count"), "0");
    auto* result = gametest::Only<game::hud::RewardResultScreen>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->root->ActiveSelf()) << "the result reaches the window's popup";

    // The button is no longer interactable at this point, yet the handler is called all the same.
    // The grant count must stay at the value of the first press.
    Tap(button);
    EXPECT_EQ(static_cast<std::int32_t>(log.grants.size()), ready) << "a second press pays nothing";
}

// What the player reads: the labels show their numbers, not the placeholders
// of their terms, and follow a collect; the result popup lies over the level
// list, so that its buttons take the taps where they are drawn.
TEST_F(BattlePassWindowTest, TheLabelsShowTheirNumbersAndTheResultLiesOverTheList) {
    // Reads the Text component on the label's own object, not the stored parameter, so it checks
    // what is drawn after the parameters were put into the term. The fallback string makes a
    // missing label readable in the failure output.
    const auto shown = [](platform::LocalizationParamsManager* label) {
        const platform::Text* text = label ? label->GetGameObject().GetComponent<platform::Text>() : nullptr;
        return text ? text->text : std::string("(no text)");
    };
    Reach(1);
    BattlePassLevelView* row = Row(1);
    auto* bar = On<game::hud::BattlePassLevelProgressView>(row);
    ASSERT_TRUE(bar && bar->label.Get());
    const std::int32_t points = season->FindLevel(1)->Config().PtsToLevel;
    // A level just completed shows its whole cost on both sides, so a level of 100 points must
    // contain 100/100. The checks search for the text and do not compare the whole label, since
    // the term may hold other words.
    const std::string full = std::to_string(points) + "/" + std::to_string(points);
    EXPECT_NE(shown(bar->label.Get()).find(full), std::string::npos) << shown(bar->label.Get());
    std::size_t counts = 0;
    // Count views without a bound reward or a label are skipped. The counter makes sure that the
    // loop did not skip them all and pass without checking anything.
    for (auto* count : row->GetGameObject().GetComponentsInChildren<game::hud::BattlePassRewardCountView>(true)) {
        if (!count->Reward() || !count->label.Get()) continue;
        ++counts;
        const std::string text = shown(count->label.Get());
        EXPECT_NE(text.find(std::to_string(count->Reward()->Config().Count)), std::string::npos) << text;
        // An opening brace and bracket left in the drawn text means that a placeholder was not
        // replaced.
        EXPECT_EQ(text.find("{["), std::string::npos) << text;
    }
    EXPECT_GT(counts, 0u);

    auto* collect = gametest::Only<game::hud::BattlePassCollectButtonView>();
    ASSERT_TRUE(collect && collect->label.Get());
    const std::int32_t ready = controller->CountCollectable(season);
    // The parentheses are part of the search, so an expected 2 is not found inside a label that
    // says (12).
    EXPECT_NE(shown(collect->label.Get()).find("(" + std::to_string(ready) + ")"), std::string::npos)
        << shown(collect->label.Get());
    Tap(*collect->button);
    game_->Engine().StepFrames(2);
    EXPECT_NE(shown(collect->label.Get()).find("(0)"), std::string::npos) << shown(collect->label.Get());

    auto* result = gametest::Only<game::hud::RewardResultScreen>();
    ASSERT_TRUE(result && result->root.Get());
    const platform::Transform& popup = result->root->GetTransform();
    const platform::Transform& list = levels->GetGameObject().GetTransform();
    // Sibling indexes can only be compared under one parent, so this must hold before the order of
    // drawing below means anything.
    ASSERT_EQ(popup.Parent(), list.Parent()) << "both in the window";
    EXPECT_GT(popup.GetSiblingIndex(), list.GetSiblingIndex()) << "drawn after the list, so over it";
}

// The views' parents named in the prefab hold what they make: the levels lie
// side by side in the scrolled content, each level's cells in its own column,
// the leftover popup's cells in its row.
TEST_F(BattlePassWindowTest, TheLevelsLieSideBySideInTheListsContent) {
    game_->Engine().StepFrames(2);
    ASSERT_NE(levels->parent.Get(), nullptr) << "the list's content";
    EXPECT_EQ(levels->parent->GetGameObject().Name(), "Content");
    // Starts far to the left, so the first level passes the same comparison as the others.
    float left = -1e9f;
    for (std::int32_t number : {1, 2, 3}) {
        BattlePassLevelView* row = Row(number);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetTransform().Parent(), levels->parent.Get()) << number;
        auto* rect = row->GetGameObject().GetComponent<platform::RectTransform>();
        ASSERT_NE(rect, nullptr);
        const float x = rect->GetTransform().LocalPosition().x;
        // Rows stacked on the same spot would fail here. With the previous level at x 0, the next
        // one must lie beyond 100, so a mere rounding difference is not enough.
        EXPECT_GT(x, left + 100.0f) << "level " << number << " lies right of the one before";
        left = x;
        auto* cells = On<game::hud::BattlePassLevelRewardsView>(row);
        ASSERT_TRUE(cells && cells->parent.Get());
        EXPECT_TRUE(cells->parent->IsChildOf(row->GetTransform())) << "level " << number << "'s own column";
    }
    auto* leftover = gametest::Only<game::hud::BattlePassLeftoverRewardsView>();
    ASSERT_TRUE(leftover && leftover->parent.Get());
    // A parent equal to the view's own transform would put the cells straight into the popup and
    // not into its row.
    EXPECT_NE(leftover->parent.Get(), &leftover->GetTransform()) << "the popup's row of cells";
}

TEST_F(BattlePassWindowTest, AReachedCellCollectsOnceAndARewardedOneDoesNothing) {
    Reach(1);
    auto* cells = On<game::hud::BattlePassLevelRewardsView>(Row(1));
    ASSERT_NE(cells, nullptr);
    // The loop keeps the last common cell of level 1. A common cell is needed because the pass is
    // not bought here and a premium one could not be taken.
    game::hud::BattlePassRewardView* common = nullptr;
    for (auto* cell : cells->Shown())
        if (!cell->Reward()->Config().IsPremiumItem) common = cell;
    ASSERT_NE(common, nullptr);
    auto* collect = common->GetGameObject().GetComponent<game::hud::BattlePassRewardCollectView>();
    ASSERT_NE(collect, nullptr);
    // The cell and its collect view are separate components on one object. If they held different
    // rewards, the tap would pay something other than what the cell shows.
    ASSERT_EQ(collect->Reward(), common->Reward()) << "the cell binds its collect button's view";
    ASSERT_TRUE(collect->button->IsInteractable());
    Tap(*collect->button);
    EXPECT_EQ(log.grants.size(), 1u);
    EXPECT_TRUE(collect->Reward()->IsRewarded());
    EXPECT_FALSE(collect->button->IsInteractable());
    // Goes past the button, which is already disabled, to show that the collect itself refuses a
    // reward that was taken.
    collect->Collect();
    EXPECT_EQ(log.grants.size(), 1u) << "a rewarded reward pays nothing";
}

// A collect with no receiver above still pays; the miss is logged, nothing throws.
TEST_F(BattlePassWindowTest, ACollectWithNoReceiverAbovePaysAndIsLogged) {
    Reach(1);
    // Created on its own, outside the window, so that the search upwards finds no receiver for the
    // result.
    platform::GameObject& loose = platform::GameObject::Create("LooseCell");
    auto& view = loose.AddComponent<game::hud::BattlePassRewardCollectView>();
    BattlePassRewardEntity* reward = season->FindLevel(1)->CommonRewards().front();
    view.Initialize(reward);
    EXPECT_NO_THROW(view.Collect());
    EXPECT_TRUE(reward->IsRewarded());
    EXPECT_EQ(log.grants.size(), 1u);
    const auto entries = game_->log.Entries();
    // The object's name and the count are part of the searched text, so a message from some other
    // collect does not satisfy the check.
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const platform::LogEntry& e) {
        return e.message.find("LooseCell collected 1 rewards with no result receiver") != std::string::npos;
    }));
}

// The shipped level's bar and icon over levels the test makes.
TEST_F(BattlePassWindowTest, TheBarAndIconFollowPointsReachAndTrack) {
    auto* bar = On<game::hud::BattlePassLevelProgressView>(Row(1));
    ASSERT_TRUE(bar && bar->fill.Get() && bar->icon.Get());
    const auto reward = [](bool premium) {
        return std::make_unique<BattlePassRewardEntity>(
            game::BattlepassReward{"Season1", 9, 1, "wood", premium, false}, std::optional<std::uint32_t>(1));
    };
    // The fill is experience divided by points, so 50 of 100 gives 0.5, while a level of 0 points
    // is drawn full instead of dividing by zero. The icon is expected on a level not yet reached,
    // and on a reached one whose only rewards are premium while the pass is not bought.
    const struct {
        const char* name;
        std::int32_t points, experience;
        bool common, premium, premiumSeason;
        float fill;
        bool icon;
    } cases[] = {
        {"no points: a full bar", 0, 0, true, false, false, 1.0f, false},
        {"half way", 100, 50, true, true, false, 0.5f, true},
        {"reached, premium only, no premium", 100, 100, false, true, false, 1.0f, true},
        {"reached, premium only, premium", 100, 100, false, true, true, 1.0f, false},
        {"reached, common only", 100, 100, true, false, false, 1.0f, false},
    };
    // Owns the made levels until the end of the test, because the bar stays bound to the last one
    // after each pass of the loop.
    std::vector<std::unique_ptr<BattlePassLevelEntity>> made;
    for (const auto& c : cases) {
        BattlePassLevelEntity::Rewards common, premium;
        if (c.common) common.push_back(reward(false));
        if (c.premium) premium.push_back(reward(true));
        made.push_back(std::make_unique<BattlePassLevelEntity>(game::BattlepassLevel{"Season1", 9, c.points},
                                                               std::move(common), std::move(premium)));
        // Experience and the season's premium state are set before the bar is initialized, so the
        // first draw already sees the final values of the case.
        made.back()->SetExperience(c.experience);
        season->SetIsPremium(c.premiumSeason);
        bar->Initialize(made.back().get());
        EXPECT_FLOAT_EQ(bar->fill->FillAmount(), c.fill) << c.name;
        EXPECT_EQ(bar->icon->GetGameObject().ActiveSelf(), c.icon) << c.name;
        // Reaching includes equality: 100 of 100 is reached, 50 of 100 is not, and 0 of 0 counts
        // as reached.
        EXPECT_EQ(made.back()->IsReached(), c.experience >= c.points) << c.name;
    }
    // Binds the bar back to a level of the season before the made ones are destroyed with this
    // scope. Otherwise the view would be left pointing at a dead level.
    bar->Initialize(season->FindLevel(1));
}

// Cells are pooled, and premium and common ones are styled differently. Three of each are bound in
// turn to the same column, so a pool that mixed the tracks would hand a premium cell straight to a
// common reward.
TEST_F(BattlePassWindowTest, ACommonLevelAfterAPremiumOneTakesNoPremiumCell) {
    auto* cells = On<game::hud::BattlePassLevelRewardsView>(Row(1));
    ASSERT_NE(cells, nullptr);
    const auto level = [](bool premium) {
        BattlePassLevelEntity::Rewards list;
        for (int i = 0; i < 3; ++i)
            list.push_back(std::make_unique<BattlePassRewardEntity>(
                game::BattlepassReward{"Season1", 9, i + 1, "wood", premium, false}, std::optional<std::uint32_t>(1)));
        // The common list comes first and the premium list second. The two conditions are
        // opposite, so just one of them moves the list and the order in which the arguments are
        // evaluated does not matter.
        return std::make_unique<BattlePassLevelEntity>(game::BattlepassLevel{"Season1", 9, 100},
                                                       premium ? BattlePassLevelEntity::Rewards{} : std::move(list),
                                                       premium ? std::move(list) : BattlePassLevelEntity::Rewards{});
    };
    auto premiumLevel = level(true);
    auto commonLevel = level(false);
    cells->Initialize(premiumLevel.get());
    // Copied into a set because the next Initialize replaces the shown cells. The size check after
    // it also proves that the three are distinct views.
    const std::set<game::hud::BattlePassRewardView*> premiumCells(cells->Shown().begin(), cells->Shown().end());
    ASSERT_EQ(premiumCells.size(), 3u);
    cells->Initialize(commonLevel.get());
    ASSERT_EQ(cells->Shown().size(), 3u);
    for (auto* cell : cells->Shown()) {
        EXPECT_EQ(premiumCells.count(cell), 0u) << "a premium-styled cell shows a common reward";
        EXPECT_FALSE(cell->Reward()->Config().IsPremiumItem);
    }
    // Cells that are no longer shown must be switched off, or the old premium ones would stay
    // visible beside the common ones.
    for (auto* cell : premiumCells) EXPECT_FALSE(cell->GetGameObject().ActiveSelf());
    // The column lets go of the local levels before they are destroyed at the end of the test.
    cells->Initialize(season->FindLevel(1));
}

TEST_F(BattlePassWindowTest, TheCurrentLevelFollowsThePlayerAndTheMarkShowsLevelsStillOpen) {
    auto* current = gametest::Only<game::hud::BattlePassCurrentLevelView>();
    ASSERT_NE(current, nullptr);
    BattlePassLevelView* row = current->levelView.Get();
    ASSERT_NE(row, nullptr);
    // The current level's row is itself the number view, so a cast is enough, while the completion
    // mark is looked up among its children.
    auto* number = dynamic_cast<game::hud::BattlePassLevelNumberView*>(row);
    auto* marks = row->GetGameObject().GetComponentInChildren<game::hud::BattlePassCompletionMarkView>(true);
    ASSERT_TRUE(number && marks);
    EXPECT_EQ(row->Level(), season->FindLevel(season->Level()));
    EXPECT_EQ(number->text->text, std::to_string(season->Level()));
    Reach(2);
    EXPECT_EQ(season->Level(), 3);
    EXPECT_EQ(number->text->text, "3") << "the player's level after two reached";
    EXPECT_TRUE(marks->open->ActiveSelf());
    EXPECT_FALSE(marks->completed->ActiveSelf());
    // Every level reached, the shown one last (the mark redraws with its own level).
    for (const auto& [n, level] : season->Levels())
        if (level.get() != row->Level()) level->SetIsReached(true);
    // Only the shown level is still unreached, and one is enough to keep the mark open.
    EXPECT_TRUE(marks->open->ActiveSelf());
    row->Level()->SetIsReached(true);
    EXPECT_FALSE(marks->open->ActiveSelf());
    EXPECT_TRUE(marks->completed->ActiveSelf());
}

// What each reward cell of the list shows, followed through reach, collects
// and the pass: only a cell that can be taken now offers its button; a taken
// one shows its check; the lock stays while the pass is not bought.
TEST_F(BattlePassWindowTest, EachCellOffersItsButtonOnlyWhenItCanBeTaken) {
    // Finds the first cell of the wanted track in a level's row. A missing row, a track without
    // cells and a cell of another type all come back as null, which look turns into a readable
    // mismatch.
    const auto cell = [&](std::int32_t level, bool premium) -> game::hud::BattlePassRewardStateCell* {
        auto* cells = On<game::hud::BattlePassLevelRewardsView>(Row(level));
        if (!cells) return nullptr;
        for (auto* shown : cells->Shown())
            if (shown->Reward()->Config().IsPremiumItem == premium)
                return dynamic_cast<game::hud::BattlePassRewardStateCell*>(shown);
        return nullptr;
    };
    // Turns the visible parts of a cell into one word, so a case can be compared as text. An empty
    // string means that no button, check or lock is shown, and two parts at once would read like
    // checklock and match no case.
    const auto look = [](game::hud::BattlePassRewardStateCell* c) {
        if (!c || !c->collectButton.Get() || !c->checkMark.Get() || !c->lockIcon.Get()) return std::string("(no cell)");
        const bool button = c->collectButton->GetGameObject().ActiveSelf();
        std::string out = button ? "take" : "";
        // Visible and interactable must agree. A button shown but dead, or live but hidden, adds
        // this note and fails the comparison.
        if (button != c->collectButton->Interactable()) out += "(shown but not live)";
        if (c->checkMark->GetGameObject().ActiveSelf()) out += "check";
        if (c->lockIcon->GetGameObject().ActiveSelf()) out += "lock";
        return out;
    };
    // The assertion inside ends only this lambda and not the test, so the steps after a failed tap
    // still run.
    const auto tap = [&](std::int32_t level, bool premium) {
        auto* view = cell(level, premium)->GetGameObject().GetComponent<game::hud::BattlePassRewardCollectView>();
        ASSERT_TRUE(view && view->button.Get());
        Tap(*view->button);
        game_->Engine().StepFrames(1);
    };
    // The steps build on each other: each case starts from the state left by the one before.
    // Reordering the table or running one row alone changes what the cells show.
    enum Step { Opened, ReachedOne, TookCommon, BoughtPass, TookPremium };
    // Reaching level 1 frees its common cell and leaves its premium one locked. Buying the pass
    // then makes that premium cell takeable and clears the locks of level 2, whose cells show
    // nothing because the level is not reached.
    const struct {
        Step step;
        const char* level1Common;
        const char* level1Premium;
        const char* level2Common;
        const char* level2Premium;
    } cases[] = {
        {Opened, "lock", "lock", "lock", "lock"},
        {ReachedOne, "take", "lock", "lock", "lock"},
        {TookCommon, "check", "lock", "lock", "lock"},
        {BoughtPass, "check", "take", "", ""},
        {TookPremium, "check", "check", "", ""},
    };
    for (const auto& c : cases) {
        switch (c.step) {
            case Opened: break;
            case ReachedOne: Reach(1); break;
            case TookCommon: tap(1, false); break;
            case BoughtPass:
                controller->SetActivePremium();
                game_->Engine().StepFrames(1);
                break;
            case TookPremium: tap(1, true); break;
        }
        EXPECT_EQ(look(cell(1, false)), c.level1Common) << "step " << c.step;
        EXPECT_EQ(look(cell(1, true)), c.level1Premium) << "step " << c.step;
        EXPECT_EQ(look(cell(2, false)), c.level2Common) << "step " << c.step;
        EXPECT_EQ(look(cell(2, true)), c.level2Premium) << "step " << c.step;
    }
    // One common and one premium tap were made, so two grants in total. Buying the pass must not
    // pay anything by itself.
    EXPECT_EQ(log.grants.size(), 2u) << "the two taps paid once each";
}

// The open window lies over the home HUD: the shortcut row and the sign-in
// prompt under it take no taps there, and its own popups lie over it.
TEST_F(BattlePassWindowTest, TheOpenWindowLiesOverTheHomeHud) {
    game_->Engine().StepFrames(2);
    using Corners = std::array<platform::Vector3, 4>;
    const auto corners = [](const platform::GameObject& o) {
        return o.GetComponent<platform::RectTransform>()->GetWorldCorners();
    };
    const Corners frame = corners(*window->window);
    // The middle of the part of target that the window covers, if any.
    const auto covered = [&](const platform::GameObject& target) -> std::optional<platform::Vector2> {
        // Corner 0 is used as the lower left and corner 2 as the upper right. The overlap runs
        // from the larger start to the smaller end: a target from 0 to 100 and a window from 60 to
        // 500 share 60 to 100, so the tap goes to 80. Edges that merely touch give nothing.
        const Corners c = corners(target);
        const float x0 = std::max(c[0].x, frame[0].x), x1 = std::min(c[2].x, frame[2].x);
        const float y0 = std::max(c[0].y, frame[0].y), y1 = std::min(c[2].y, frame[2].y);
        if (x0 >= x1 || y0 >= y1) return std::nullopt;
        return platform::Vector2((x0 + x1) / 2, (y0 + y1) / 2);
    };
    // Asks the event system what lies under a point and takes the first hit as the topmost. Null
    // means that nothing there takes a tap.
    const auto topAt = [](platform::Vector2 at) -> const platform::GameObject* {
        platform::PointerEventData pointer;
        pointer.position = at;
        std::vector<platform::RaycastResult> hits;
        platform::EventSystem::current()->RaycastAll(pointer, hits);
        return hits.empty() ? nullptr : hits.front().gameObject.Get();
    };
    std::vector<platform::GameObject*> hud;
    for (const char* name : {"CoinsButton", "CraftShortcut", "BagShortcut", "DailyRewardButton", "SignInButton"})
        if (platform::GameObject* o = platform::GameObject::Find(name)) hud.push_back(o);
    // Five names are looked up and four are enough, so one of them may be absent from the home.
    ASSERT_GE(hud.size(), 4u) << "the shortcut row";
    // Targets outside the window are skipped, so this count guards against a layout where none is
    // covered and the loop checks nothing.
    std::size_t under = 0;
    for (platform::GameObject* target : hud) {
        const auto at = covered(*target);
        if (!at) continue;
        ++under;
        const platform::GameObject* hit = topAt(*at);
        ASSERT_NE(hit, nullptr) << target->Name();
        EXPECT_TRUE(hit->GetTransform().IsChildOf(window->window->GetTransform()))
            << target->Name() << " takes the tap over the window (" << hit->Name() << ")";
    }
    EXPECT_GT(under, 0u) << "the window covers part of the row";
    // The window's two popups, shown while it is open, lie over it.
    auto* presenter = gametest::Only<game::hud::BattlePassPopupPresenter>();
    ASSERT_TRUE(presenter && presenter->startWindow.Get() && presenter->leftoverPopup.Get());
    // Each popup is shown alone and hidden again before the next, so one cannot cover the other
    // and take its hit.
    for (platform::GameObject* popup : {presenter->startWindow.Get(), presenter->leftoverPopup.Get()}) {
        popup->SetActive(true);
        const auto at = covered(*popup);
        ASSERT_TRUE(at.has_value()) << popup->Name();
        const platform::GameObject* hit = topAt(*at);
        ASSERT_NE(hit, nullptr) << popup->Name();
        EXPECT_TRUE(hit->GetTransform().IsChildOf(popup->GetTransform())) << popup->Name() << " lies under the window";
        popup->SetActive(false);
    }
    // Closed, the row takes its taps again.
    window->Hide();
    game_->Engine().StepFrames(1);
    for (platform::GameObject* target : hud) {
        // A target that is switched off can take no tap, so it is left out here.
        if (!target->ActiveInHierarchy()) continue;
        const Corners c = corners(*target);
        // With the window gone, the middle of the whole target is probed and not just the part
        // that was covered.
        const platform::GameObject* hit = topAt(platform::Vector2((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2));
        ASSERT_NE(hit, nullptr) << target->Name();
        EXPECT_TRUE(hit->GetTransform().IsChildOf(target->GetTransform())) << target->Name() << ": " << hit->Name();
    }
}

// Every level's cells, three at most, lie inside its column and the column
// inside the level.
TEST_F(BattlePassWindowTest, EachLevelsCellsFitItsColumn) {
    game_->Engine().StepFrames(2);
    const auto inside = [](const platform::GameObject& inner, const platform::GameObject& outer) {
        const auto a = inner.GetComponent<platform::RectTransform>()->GetWorldCorners();
        const auto b = outer.GetComponent<platform::RectTransform>()->GetWorldCorners();
        // Tolerates rounding in the layout: an inner edge at 100.4 against an outer one at 100
        // passes, 100.6 does not.
        constexpr float slack = 0.5f;
        return a[0].x >= b[0].x - slack && a[0].y >= b[0].y - slack && a[2].x <= b[2].x + slack &&
               a[2].y <= b[2].y + slack;
    };
    // Tracks the fullest level seen. The fit is only proven for three cells if some level really
    // has three, which the last check confirms.
    std::size_t most = 0;
    for (const auto& [number, level] : season->Levels()) {
        BattlePassLevelView* row = Row(number);
        ASSERT_NE(row, nullptr);
        auto* cells = On<game::hud::BattlePassLevelRewardsView>(row);
        ASSERT_TRUE(cells && cells->parent.Get());
        const platform::GameObject& column = cells->parent->GetGameObject();
        EXPECT_TRUE(inside(column, row->GetGameObject())) << "level " << number << "'s column";
        most = std::max(most, cells->Shown().size());
        for (std::size_t i = 0; i < cells->Shown().size(); ++i)
            EXPECT_TRUE(inside(cells->Shown()[i]->GetGameObject(), column)) << "level " << number << " cell " << i;
    }
    EXPECT_EQ(most, 3u) << "the shipped season has levels of three rewards";
}

}  // namespace
}  // namespace battlepasswindowtest
