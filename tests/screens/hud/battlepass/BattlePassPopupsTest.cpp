// The battle pass's start window and left-over popup as the shipped home HUD
// shows them: the start window once per season and device, after the
// left-over popup is dealt with; the popup's cells by tier with "+n" for the
// rest; the start window's best rewards per track; and, whatever the order of
// presses, every reward paid once and the stash emptied once.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/RewardEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/monetisation/rewards/views/RewardActionButton.h"
#include "game/progression/battlepass/BattlePassController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/battlepass/BattlePassLevelWidgets.h"
#include "screens/hud/battlepass/BattlePassPopups.h"
#include "screens/hud/battlepass/BattlePassRewardWidgets.h"
#include "screens/hud/battlepass/BattlePassWindowViews.h"
#include "screens/hud/meta/CoreControllers.h"
#include "tests/game/ShippedHome.h"

namespace battlepasspopupstest {

// Counts grant events whose source is the battle pass. It adds one for each event whatever the
// reward's size, so the count can be compared with a number of rewards, and grants from other
// parts of the booted game leave it alone.
class PaidLog : public platform::Object {
    HF_TYPE_BODY(PaidLog)
public:
    int paid = 0;
    void OnGrant(const game::RewardGrantEvent& e) {
        if (e.Source == game::BattlePassController::kSource) ++paid;
    }
};
HF_TYPE(PaidLog, "Tests.BattlePass.PaidLog", HF_BASES(platform::Object), .module = "Tests")

namespace {

using game::BattlePassEntity;
using game::BattlePassLevelEntity;
using game::BattlePassRewardEntity;
using game::hud::BattlePassLeftoverRewardsView;
using game::hud::BattlePassPopupPresenter;

// Presses a button through its pointer handler with a default event, so the listeners wired to the
// button run rather than a method the test picked.
void Tap(platform::Button& button) {
    platform::PointerEventData click;
    button.OnPointerClick(click);
}

// Runs against the booted home screen. The raw pointers belong to the running game and are good
// only until it is destroyed, so Restart() has to fetch them again; the log belongs to the fixture
// and keeps its count across a restart.
class BattlePassPopupsTest : public gametest::ShippedHome {
protected:
    void SetUp() override {
        ShippedHome::SetUp();
        Bind();
    }
    void TearDown() override {
        // The log is taken off the bus while the game still exists, before the base class tears it
        // down.
        Unbind();
        ShippedHome::TearDown();
    }
    void Bind() {
        controller = game::hud::CoreController<game::BattlePassController>();
        presenter = gametest::Only<BattlePassPopupPresenter>();
        leftover = gametest::Only<BattlePassLeftoverRewardsView>();
        ASSERT_TRUE(controller && presenter && leftover);
        game::GameCore::Instance()->Bus()->Subscribe<game::RewardGrantEvent>(&log, &PaidLog::OnGrant);
    }
    void Unbind() {
        // Without a running core there is no bus to leave, so this does nothing.
        if (auto* core = game::GameCore::Instance()) core->Bus()->Unsubscribe<game::RewardGrantEvent>(&log, &PaidLog::OnGrant);
    }
    // The order matters: leave the old bus, quit so the game saves, destroy it, and only then boot
    // a new game over the same data folder. Bind() comes last because it looks up objects of the
    // new game.
    void Restart() {
        Unbind();
        game_->Engine().Quit();
        game_.reset();
        game_ = std::make_unique<gametest::BootedGame>(data_.Path());
        ASSERT_TRUE(gametest::ReachHome(*game_));
        Bind();
    }
    // Returns the current season, starting Season1 if none is active. The frames stepped
    // afterwards give the HUD time to react, so a start window that is due is already open when
    // this returns.
    BattlePassEntity& Running() {
        if (!controller->Current()) controller->SetCurrent(controller->TryGetBattlePass("Season1"));
        game_->Engine().StepFrames(3);
        return *controller->Current();
    }
    // Reaches the level, then ends the season: what its passed levels left goes to the stash.
    void FinishAt(std::int32_t level) {
        BattlePassEntity& season = Running();
        // The player has seen the new season's preview.
        if (platform::GameObject* window = presenter->startWindow.Get()) window->SetActive(false);
        std::int32_t points = 0;
        // Adds up the points of each level from the current one up to, but not including, the
        // target. From level 1, FinishAt(4) sums levels 1, 2 and 3; at or above the target the sum
        // is 0.
        for (std::int32_t l = season.Level(); l < level; ++l) points += season.FindLevel(l)->Config().PtsToLevel;
        controller->AddExperience(points);
        controller->SetCurrent(nullptr);
        game_->Engine().StepFrames(3);
    }
    // The object is held by a weak reference, so one that is gone counts as not shown.
    bool Shown(const platform::WeakRef<platform::GameObject>& object) { return object.Get() && object->ActiveSelf(); }

    PaidLog log;
    game::BattlePassController* controller = nullptr;
    BattlePassPopupPresenter* presenter = nullptr;
    BattlePassLeftoverRewardsView* leftover = nullptr;
};

TEST_F(BattlePassPopupsTest, TheStartWindowShowsOncePerSeasonAlsoAfterARestart) {
    BattlePassEntity& season = Running();
    EXPECT_TRUE(Shown(presenter->startWindow)) << "a season not yet previewed";
    // The season's name is stored when the window opens, not when it is closed, so a player who
    // quits with the window open does not get it again.
    EXPECT_EQ(BattlePassPopupPresenter::LastShowedBattlePass(), season.Name());
    // Its button opens the pass window.
    Tap(*presenter->startWindow->GetComponentInChildren<platform::Button>());
    EXPECT_FALSE(Shown(presenter->startWindow));
    EXPECT_TRUE(presenter->battlePassWindow->window->ActiveSelf());

    // The season reference above belongs to the game destroyed here, so the rest of the test names
    // the season by its literal.
    Restart();
    Running();
    EXPECT_FALSE(Shown(presenter->startWindow)) << "the same season after a restart";

    // Ending the season brings up the left-over popup, and the stored name stays as it was until
    // that popup is closed. Only then is the missing season handled and the key emptied.
    controller->SetCurrent(nullptr);
    game_->Engine().StepFrames(3);
    EXPECT_EQ(BattlePassPopupPresenter::LastShowedBattlePass(), "Season1") << "the left-over popup comes first";
    ASSERT_TRUE(leftover->GetGameObject().ActiveSelf());
    leftover->Close();
    game_->Engine().StepFrames(3);
    EXPECT_EQ(BattlePassPopupPresenter::LastShowedBattlePass(), "") << "no season: the key empties";
}

TEST_F(BattlePassPopupsTest, ANewSeasonWhileTheLeftoverPopupIsOpenPreviewsOnlyOnceItCloses) {
    FinishAt(4);
    ASSERT_FALSE(controller->NotCollected().empty());
    EXPECT_TRUE(leftover->GetGameObject().ActiveSelf()) << "the stash pops up";
    // Makes Season1 count as not yet previewed. The start window is then due as soon as the season
    // is set, and the open popup is the one thing holding it back.
    BattlePassPopupPresenter::SetLastShowedBattlePass("");
    controller->SetCurrent(controller->TryGetBattlePass("Season1"));
    game_->Engine().StepFrames(5);
    EXPECT_TRUE(leftover->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Shown(presenter->startWindow)) << "not over the left-over popup";
    const int before = log.paid;
    // Closing the popup also pays out the stash, so the two checks below expect new grants and an
    // empty list; the waiting preview follows within the stepped frames.
    leftover->Close();
    game_->Engine().StepFrames(3);
    EXPECT_GT(log.paid, before);
    EXPECT_TRUE(controller->NotCollected().empty());
    EXPECT_TRUE(Shown(presenter->startWindow)) << "once the popup closed";
}

TEST_F(BattlePassPopupsTest, TheLeftoverCellsFollowTheMostCellsSetting) {
    FinishAt(8);
    const int n = static_cast<int>(controller->NotCollected().size());
    ASSERT_GE(n, 4);
    auto* more = leftover->moreButton.Get();
    ASSERT_NE(more, nullptr);
    // When the stash does not fit, the button takes up one of the allowed cells. With 10 rewards
    // and a setting of 6, 5 cells show and the button stands for the other 5, so it reads "+5";
    // with a setting of 10 or more, all 10 show and the button hides.
    const struct {
        int setting, cells;
        bool more;
    } cases[] = {
        {n - 4, n - 5, true},  // "+5"
        {n, n, false},
        {n + 2, n, false},
        {0, 0, true},  // below 1 reads as 1: the button alone
        {-3, 0, true},
    };
    for (const auto& c : cases) {
        leftover->mostCells = c.setting;
        // The cells are laid out when the popup becomes active, so it is switched off and on to
        // apply the new setting.
        leftover->GetGameObject().SetActive(false);
        leftover->GetGameObject().SetActive(true);
        EXPECT_EQ(static_cast<int>(leftover->Shown().size()), c.cells) << c.setting;
        EXPECT_EQ(more->GetGameObject().ActiveSelf(), c.more) << c.setting;
        if (c.more) {
            // Uses the limit as the view reads it, not the raw setting. For -3 the limit is 1 and
            // the label is "+n"; the raw value would give n + 4.
            const int m = leftover->MostCells();
            EXPECT_EQ(more->description->text, "+" + std::to_string(n - m + 1)) << c.setting;
        }
        // Compares each cell with the one before it, so lists of no cells or one cell pass without
        // a comparison.
        for (std::size_t i = 1; i < leftover->Shown().size(); ++i)
            EXPECT_GE(game::hud::RewardTier(*leftover->Shown()[i - 1]->Reward()),
                      game::hud::RewardTier(*leftover->Shown()[i]->Reward()))
                << "by tier, highest first";
    }
}

TEST_F(BattlePassPopupsTest, TheStartWindowTakesFivePerTrackByTier) {
    auto* start = gametest::Only<game::hud::BattlePassStartRewardsView>();
    ASSERT_NE(start, nullptr);
    // Twelve marked rewards on each track over twelve levels.
    BattlePassEntity::LevelMap levels;
    // Each level holds one common and one premium reward, 24 in all, and its number is also the
    // reward's Level. That lets the checks below tell which ones were picked.
    for (int l = 1; l <= 12; ++l) {
        BattlePassLevelEntity::Rewards common, premium;
        common.push_back(std::make_unique<BattlePassRewardEntity>(
            game::BattlepassReward{"Preview", l, l, "wood", false, true}, std::optional<std::uint32_t>(1)));
        premium.push_back(std::make_unique<BattlePassRewardEntity>(
            game::BattlepassReward{"Preview", l, l, "gold", true, true}, std::optional<std::uint32_t>(3)));
        levels[l] = std::make_unique<BattlePassLevelEntity>(game::BattlepassLevel{"Preview", l, 100}, std::move(common),
                                                            std::move(premium));
    }
    game::BattlePassConfig config;
    config.Name = "Preview";
    // The season takes over the levels and, through them, the rewards. It is a local object the
    // controller knows nothing about, and the cells shown point at its rewards while it is
    // displayed.
    BattlePassEntity preview(config, std::move(levels));
    start->Initialize(&preview);
    ASSERT_EQ(start->Shown().size(), 10u);
    int premium = 0;
    for (std::size_t i = 0; i < start->Shown().size(); ++i) {
        const BattlePassRewardEntity* reward = start->Shown()[i]->Reward();
        // Adds 1 for a premium reward and 0 for a common one; 5 out of the 10 shown means the two
        // tracks have equal shares.
        premium += reward->Config().IsPremiumItem;
        EXPECT_LE(reward->Config().Level, 5) << "the first five of each track";
        if (i > 0) {
            EXPECT_GE(game::hud::RewardTier(*start->Shown()[i - 1]->Reward()), game::hud::RewardTier(*reward));
        }
    }
    EXPECT_EQ(premium, 5);
    // Passing null clears the view, which also drops its cells before the local season they refer
    // to goes out of scope.
    start->Initialize(nullptr);
    EXPECT_TRUE(start->Shown().empty());
}

// Whatever the order of the presses, a reward pays once and the stash once.
TEST_F(BattlePassPopupsTest, EveryRewardPaysOnceWhateverTheOrderOfPresses) {
    BattlePassEntity& season = Running();
    std::int32_t points = 0;
    // Sums levels 1 to 5, which takes a season standing at level 1 to level 6 and so leaves five
    // levels of rewards to press.
    for (std::int32_t l = 1; l < 6; ++l) points += season.FindLevel(l)->Config().PtsToLevel;
    controller->AddExperience(points);
    // The window is opened before the cells are gathered, because only cells that have a reward
    // are kept below.
    presenter->battlePassWindow->Show();
    game_->Engine().StepFrames(2);
    std::vector<game::hud::BattlePassRewardCollectView*> cells;
    for (auto* cell : platform::FindObjectsOfType<game::hud::BattlePassRewardCollectView>())
        if (cell->Reward()) cells.push_back(cell);
    auto* collectAll = gametest::Only<game::hud::BattlePassCollectButtonView>();
    ASSERT_TRUE(collectAll && !cells.empty());
    std::mt19937 random(20270103);
    // About one press in four is the collect-all button and the rest hit a random cell, so the
    // same reward is asked for again and again, singly and together. The fixed seed makes a
    // failing order repeatable.
    for (int step = 0; step < 30; ++step) {
        if (random() % 4 == 0)
            Tap(*collectAll->button);
        else
            cells[random() % cells.size()]->Collect();
    }
    // Counted from the season's own flags, independently of the grant events. A reward paid twice
    // would raise only the log, and one marked without being paid only this sum.
    int rewarded = 0;
    for (const auto& [number, level] : season.Levels())
        for (const BattlePassRewardEntity* reward : level->AllRewards()) rewarded += reward->IsRewarded();
    EXPECT_EQ(log.paid, rewarded) << "each collected reward paid once";

    // Reach two more levels and end the season: the stash pays once, whatever is pressed.
    controller->AddExperience(season.FindLevel(6)->Config().PtsToLevel + season.FindLevel(7)->Config().PtsToLevel);
    controller->SetCurrent(nullptr);
    game_->Engine().StepFrames(2);
    // The size is taken now because the first press below empties the list.
    const int stash = static_cast<int>(controller->NotCollected().size());
    ASSERT_GT(stash, 0);
    const int before = log.paid;
    // Each of the three ways out is expected to pay the whole stash. Whichever is drawn first does
    // so, and the presses after it find nothing left, so the total grows by exactly the stash
    // size.
    for (int step = 0; step < 9; ++step) {
        switch (random() % 3) {
            case 0: leftover->Claim(); break;
            case 1: leftover->Close(); break;
            default: leftover->CloseToMail(); break;
        }
    }
    EXPECT_EQ(log.paid - before, stash);
    EXPECT_TRUE(controller->NotCollected().empty());
}

}  // namespace
}  // namespace battlepasspopupstest
