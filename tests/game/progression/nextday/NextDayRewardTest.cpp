// The next-day reward of the shipped game on a settable clock: the opening
// quest's collection, the offer and its countdown badge, the claim (once, and
// not before its time), the config left out, and the next-day manager's grants.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/NotificationSetEvent.h"
#include "game/core/events/RewardEvents.h"
#include "game/loot/mail/MailController.h"
#include "game/progression/nextday/NextDayController.h"
#include "game/progression/nextday/NextDayData.h"
#include "game/progression/nextday/NextDayEvents.h"
#include "game/progression/nextday/NextDayManager.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/rewards/IRewardIdGrants.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "screens/hud/meta/CoreControllers.h"
#include "tests/game/ShippedHome.h"

namespace nextdayrewardtest {

// Runs the next-day controller, model and manager inside a started shipped game and checks them
// through what they send out. NextDayLog collects badge, tutorial step and grant events from the
// bus, Grants collects rewards paid by id, and gifts are counted in the mail box itself. Before
// each test the fixture connects these and blanks the saved data and the offered flag. Time comes
// from the fixture's now field, which the model reads through a lambda, so a test moves the clock
// by assigning to it.
class NextDayLog : public platform::Object {
    HF_TYPE_BODY(NextDayLog)
public:
    std::vector<std::int32_t> badges, steps;
    std::vector<game::RewardGrantEvent> grants;
    void OnBadge(const game::NotificationSetEvent& e) {
        // Badges of other kinds share this event; without the filter their values would mix into
        // the exact lists the tests compare.
        if (e.Type == game::NotificationType::NextDayItems) badges.push_back(e.Value);
    }
    void OnStep(const game::NextDayEventTutorial& e) { steps.push_back(e.Step); }
    void OnGrant(const game::RewardGrantEvent& e) { grants.push_back(e); }
};
HF_TYPE(NextDayLog, "Tests.NextDay.NextDayLog", HF_BASES(platform::Object), .module = "Tests")

namespace {

// A tick is 100 nanoseconds, so the 24-hour wait is 86'400 * 10'000'000 = 864'000'000'000 ticks.
constexpr std::int64_t kSecond = 10'000'000;  // ticks
constexpr std::int64_t kNow = 639'000'000'000'000'000;

// Keeps payouts by id in call order with their source, so comparing the whole list also catches a
// second payment.
struct Grants : game::IRewardIdGrants {
    std::vector<std::pair<std::int32_t, std::string>> paid;
    void GrantRewardById(std::int32_t id, const std::string& source) override { paid.emplace_back(id, source); }
    bool HasReward(std::int32_t) const override { return true; }
};

class NextDayRewardTest : public gametest::ShippedHome {
protected:
    void SetUp() override {
        ShippedHome::SetUp();
        controller = game::hud::CoreController<game::NextDayController>();
        mail = game::hud::CoreController<game::MailController>();
        // A fatal failure here ends SetUp and GoogleTest skips the test body, which is why the
        // tests use these pointers unchecked.
        ASSERT_TRUE(controller && controller->GetModel() && mail);
        model = controller->GetModel();
        // The lambda reads now at each call, so a later assignment takes effect without setting
        // the clock again.
        model->SetClock([this] { return now; });
        model->Saved() = {};
        // The flag is separate from the saved data, and while it is set TryShowReward offers
        // nothing, so both have to be reset together.
        model->offered = false;
        controller->Use(&grants, mail);
        opened = controller->EventOpenWindow.Connect([this](std::int32_t id) { windows.push_back(id); });
        bus = game::GameCore::Instance()->Bus();
        bus->Subscribe<game::NotificationSetEvent>(&log, &NextDayLog::OnBadge);
        bus->Subscribe<game::NextDayEventTutorial>(&log, &NextDayLog::OnStep);
        bus->Subscribe<game::RewardGrantEvent>(&log, &NextDayLog::OnGrant);
    }
    // The log is a member of the fixture, so it leaves the bus before the base class tears down.
    void TearDown() override {
        bus->Unsubscribe<game::NotificationSetEvent>(&log, &NextDayLog::OnBadge);
        bus->Unsubscribe<game::NextDayEventTutorial>(&log, &NextDayLog::OnStep);
        bus->Unsubscribe<game::RewardGrantEvent>(&log, &NextDayLog::OnGrant);
        ShippedHome::TearDown();
    }
    // Adds up all gifts of the item, since it may lie in several mails.
    std::int64_t Mailed(std::int32_t item) {
        std::int64_t count = 0;
        for (const game::MailEntityPtr& gift : mail->GetEntities())
            if (gift->Record().Id() == item) count += gift->Record().Count();
        return count;
    }
    // Calls the controller's handler directly, so the quest need not really be completed. A failed
    // assertion leaves this helper only, not the test that called it.
    void Collect(std::int64_t questId) {
        game::QuestEntity* quest = game::GameCore::Instance()->FindManager<game::QuestManager>()->GetQuest(questId);
        ASSERT_NE(quest, nullptr) << questId;
        controller->OnQuestCollected(*quest);
    }

    // An empty value means that no time reading is to be had.
    std::optional<std::int64_t> now = kNow;
    game::NextDayController* controller = nullptr;
    game::NextDayModel* model = nullptr;
    game::MailController* mail = nullptr;
    framework::EventManager* bus = nullptr;
    Grants grants;
    std::vector<std::int32_t> windows;
    platform::Connection opened;
    NextDayLog log;
};

TEST_F(NextDayRewardTest, TheOpeningQuestMailsTheFirstItemOnceAndOpensThePreview) {
    const game::NextDayConfig config = *model->GetConfig();
    // The config counts in seconds while feedingTime is in ticks, hence the kSecond factor in the
    // expectations below.
    EXPECT_EQ(config.TimeForActiveReward, 24 * 3600);
    struct Case {
        const char* name;
        game::NextDayRewardData data;
        std::int64_t quest;
        std::int64_t mailed;
        bool opens;
    };
    // The data values are positional, so reordering the fields of NextDayRewardData would change
    // what a row means without failing to compile.
    const Case cases[] = {
        {"another quest", {}, config.OpenWindowQuestId - 1, 0, false},
        {"the opening quest", {}, config.OpenWindowQuestId, 1, true},
        {"after the preview", {0, 0, true, 0, false, true, true}, config.OpenWindowQuestId, 0, false},
        {"received without the first item", {0, 0, false, 0, true, false, false}, config.OpenWindowQuestId, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model->Saved() = c.data;
        windows.clear();
        // The cases share one mail box, so only the difference counts: the gift mailed in the
        // second case is still there when the fourth adds its own.
        const std::int64_t before = Mailed(config.FirstItemId);
        Collect(c.quest);
        EXPECT_EQ(Mailed(config.FirstItemId) - before, c.mailed);
        EXPECT_EQ(windows, c.opens ? std::vector<std::int32_t>{config.ShowRewardId} : std::vector<std::int32_t>{});
        // The flag follows the quest, not the window: the third case ends with it true although
        // nothing opens.
        EXPECT_EQ(model->Saved().QuestCollected, c.quest == config.OpenWindowQuestId);
        if (c.opens) {
            const std::int64_t again = Mailed(config.FirstItemId);
            Collect(c.quest);
            EXPECT_EQ(Mailed(config.FirstItemId), again) << "mailed once";
        }
    }
}

TEST_F(NextDayRewardTest, TheOfferWaitsForAListenerAndCountsDownToTheBadge) {
    {
        // A controller no mail box view listens to.
        platform::GameObject& go = platform::GameObject::Create("Unheard");
        auto& unheard = go.AddComponent<game::NextDayController>();
        // Both controllers share the model, so an offer wrongly marked here would show in the same
        // flag and time the fixture reads.
        unheard.SetModel(model);
        unheard.TryShowReward();
        EXPECT_FALSE(model->offered) << "no listener: nothing marked";
        EXPECT_EQ(model->Saved().feedingTime, 0);
        platform::Destroy(go);
    }
    std::vector<std::int64_t> offers;
    platform::Connection heard =
        controller->OnNextDayItemAdded.Connect([&](std::int32_t, std::int64_t time) { offers.push_back(time); });
    struct Case {
        const char* name;
        std::int64_t rewardTime;  // 0: first offer, fixed now
        std::vector<std::int32_t> badgesAtOnce;
    };
    // The row with time left must stay last, because the wait after the loop finishes its
    // countdown and reads its badges.
    const Case cases[] = {
        {"a past reward time", kNow - 5 * kSecond, {0, 1}},
        {"two seconds ahead", kNow + 2 * kSecond, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model->Saved() = {};
        model->Saved().feedingTime = c.rewardTime;
        model->offered = false;
        log.badges.clear();
        controller->TryShowReward();
        EXPECT_EQ(log.badges, c.badgesAtOnce);
        // A stored time is passed on unchanged, even when it has already gone by.
        EXPECT_EQ(offers.back(), c.rewardTime);
        controller->TryShowReward();
        // The row's index comes from its address: one offer is expected after the first case and
        // two after the second, so the repeated call adds none.
        EXPECT_EQ(offers.size(), static_cast<std::size_t>(&c - cases + 1)) << "offered once a game";
    }
    // The clock stays at kNow here, so the countdown has to end through the engine's running
    // alone.
    game_->Engine().RunUntil([this] { return !controller->Counting(); }, 600);
    EXPECT_EQ(log.badges, (std::vector<std::int32_t>{0, 1})) << "on after the countdown";

    model->Saved() = {};
    model->offered = false;
    controller->TryShowReward();
    // Zero means not fixed yet, so the result is 639'000'864'000'000'000, one day after kNow.
    EXPECT_EQ(model->Saved().feedingTime, kNow + 24 * 3600 * kSecond) << "the first offer fixes the time";
}

TEST_F(NextDayRewardTest, TheClaimPaysOnceAndNotBeforeItsTime) {
    const game::NextDayConfig config = *model->GetConfig();
    // The empty listener is needed: without one TryShowReward would mark no offer and fix no time.
    platform::Connection heard = controller->OnNextDayItemAdded.Connect([](std::int32_t, std::int64_t) {});
    controller->TryShowReward();
    EXPECT_FALSE(controller->ClaimReward(config.NextDayRewardId)) << "before its time";
    // This is exactly the due time, so the successful claim below also shows that the limit itself
    // counts as due.
    now = kNow + 24 * 3600 * kSecond;
    EXPECT_FALSE(controller->ClaimReward(config.NextDayRewardId + 1)) << "another reward";
    log.badges.clear();
    EXPECT_TRUE(controller->ClaimReward(config.NextDayRewardId));
    EXPECT_FALSE(controller->ClaimReward(config.NextDayRewardId)) << "a second tap";
    EXPECT_EQ(grants.paid, (std::vector<std::pair<std::int32_t, std::string>>{{config.NextDayRewardId, "NextDay"}}));
    EXPECT_EQ(log.badges, (std::vector<std::int32_t>{0}));
    EXPECT_TRUE(model->Saved().RewardReceived);
    // With the flag lowered, only the saved RewardReceived is left to hold the offer back.
    model->offered = false;
    controller->TryShowReward();
    EXPECT_EQ(log.badges, (std::vector<std::int32_t>{0})) << "nothing offered after the claim";
    EXPECT_TRUE(game_->log.Contains("is not paid: it was claimed already", platform::LogLevel::Warning));
}

TEST_F(NextDayRewardTest, WithoutAConfigRowOrATrustedTimeTheFeatureDoesNothing) {
    now = std::nullopt;
    platform::Connection heard = controller->OnNextDayItemAdded.Connect([](std::int32_t, std::int64_t) {});
    controller->TryShowReward();
    EXPECT_FALSE(model->offered);
    EXPECT_EQ(model->Saved().feedingTime, 0) << "no time stored without a reading";

    // A model of its own, so the running game's model keeps its config.
    game::NextDayModel empty;
    empty.InjectBalance({});
    EXPECT_EQ(empty.GetConfig(), nullptr);
    EXPECT_TRUE(game_->log.Contains("NextDayConfig has no row: the next-day reward is off", platform::LogLevel::Error));
    game_->log.Clear();
    // Without a config there is no opening quest to compare with, and the answer is false.
    EXPECT_FALSE(empty.CheckOpenWindowQuest(5));
}

TEST_F(NextDayRewardTest, TheManagerNeverRunsAndPaysItsStartAndChestRewardsOnce) {
    game::NextDayManager* manager = game::GameCore::Instance()->GetNextDayManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->Data(), nullptr) << "read through the data provider";
    EXPECT_FALSE(manager->State().IsActive);
    const game::NextDayData& data = *manager->Data();
    // Both payouts are asked for twice, and the second call must add no grant event.
    for (int i = 0; i < 2; ++i) manager->GrantStartReward();
    for (int i = 0; i < 2; ++i) manager->ClaimChestRewards();
    // The start reward comes first and the chest rewards follow in data order, so one comparison
    // checks items, amounts, order and repeats. Two chest rewards would make three pairs, not six.
    std::vector<std::pair<std::int32_t, std::int32_t>> paid, owed{{data.StartReward().ItemId(), data.StartReward().Amount()}};
    for (const auto& reward : data.ChestRewards()) owed.emplace_back(reward.ItemId(), reward.Amount());
    for (const auto& g : log.grants) {
        EXPECT_EQ(g.Source, "Next Day");
        paid.emplace_back(g.ItemName, g.Amount);
    }
    EXPECT_EQ(paid, owed) << "each once";
    EXPECT_TRUE(manager->Saved().IsCompleted);
    EXPECT_TRUE(game_->log.Contains("the chest rewards were claimed already", platform::LogLevel::Warning));
}

TEST_F(NextDayRewardTest, TheManagerHearsItsRewardsTakenInOrder) {
    game::NextDayManager* manager = game::GameCore::Instance()->GetNextDayManager();
    const game::NextDayData& data = *manager->Data();
    // A chest item reported before the start reward must give no step.
    bus->Publish(game::NextDayRewardTaken(data.ChestRewards().front().ItemId()));
    EXPECT_TRUE(log.steps.empty()) << "the start reward comes first";
    bus->Publish(game::NextDayRewardTaken(data.StartReward().ItemId()));
    bus->Publish(game::NextDayRewardTaken(data.ChestRewards().back().ItemId()));
    bus->Publish(game::NextDayRewardTaken(data.StartReward().ItemId()));
    // The three later notices must give exactly these two steps, so reporting the start reward
    // again may not add a third.
    EXPECT_EQ(log.steps, (std::vector<std::int32_t>{4, 5}));
    EXPECT_TRUE(manager->Saved().AreRewardsTaken());
}

}  // namespace
}  // namespace nextdayrewardtest
