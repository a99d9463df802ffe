// The premium account on a fake clock: starting, extending, expiring, time
// granted before the trusted time, bad grants and rows, and a seeded run of
// grants, frames and restarts whose end is always the sum of its grants.
#include <gtest/gtest.h>

#include <random>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/monetisation/premium/PremiumChangeStateViewController.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "tests/game/monetisation/premium/PremiumWorld.h"

namespace premiumtest {
namespace {

using Heard = std::vector<std::string>;

// PremiumWorld sets up the clock and the shop but no account, so each test calls StartAccount
// itself, with the saved record and bonus rows it needs.
class PremiumAccountTest : public PremiumWorld {};

TEST_F(PremiumAccountTest, ADayBoughtAtTenEndsAtTenTheNextDayWithEveryBonusOn) {
    StartAccount();
    // A start without premium still announces its state. Take also empties the recorder, so each
    // later list holds only what happened since the one before.
    EXPECT_EQ(recorder.Take(), Heard{"premium False"});
    EXPECT_EQ(Bonus("Experience"), 0.0f);
    // Counts one purchase of the lot by hand, so that the zero at the end of the test shows the
    // expiry clearing it.
    purchases->RecordPurchase(kPremiumLot);
    Grant(1440);
    EXPECT_TRUE(account->IsPremiumActive());
    EXPECT_EQ(account->EndTime(), platform::DateTime(2027, 1, 3, 10, 0, 0));
    EXPECT_EQ(account->LastAmount(), 1440);
    // The order is part of the check. No frame runs between the grant and this line, so all three
    // are sent while the grant is being handled.
    EXPECT_EQ(recorder.Take(), (Heard{"changed", "extended", "premium True"}));
    EXPECT_TRUE(log.Contains("Premium started: 1440 minutes from 2027-01-02 10:00:00 to 2027-01-03 10:00:00"));
    const std::pair<const char*, float> bonuses[] = {{"Experience", 20}, {"Energy", 25}, {"Path", -15}};
    for (const auto& [stat, value] : bonuses) EXPECT_EQ(Bonus(stat), value) << stat;

    // An hour more while it runs moves the end only.
    Advance(3600);
    Grant(60);
    // Time is added to the old end, not to the present: 10:00 on 3 January plus an hour is 11:00.
    // Counted from now, 11:00 on 2 January, it would have been noon that same day.
    EXPECT_EQ(account->EndTime(), platform::DateTime(2027, 1, 3, 11, 0, 0));
    EXPECT_EQ(recorder.Take(), Heard{"extended"});

    // The end passes: the next check ends it, the bonuses go and the lot can be bought again.
    Advance(25 * 3600);
    // The clock stood at 11:00 on 2 January, so 25 hours later it is noon on 3 January, an hour
    // past the end.
    EXPECT_FALSE(account->IsPremiumActive());
    // Zero is the stored value for no end.
    EXPECT_EQ(model->GetData().PremiumLifeCycle, 0);
    EXPECT_EQ(recorder.Take(), (Heard{"changed", "premium False"}));
    for (const auto& [stat, value] : bonuses) EXPECT_EQ(Bonus(stat), 0.0f) << stat;
    EXPECT_EQ(LotCount(), 0);
}

// The record says premium is bought but its end lies an hour back. The account starts as active
// and ends the premium at its first timed check, not while loading.
TEST_F(PremiumAccountTest, ASavedEndInThePastExpiresAtTheFirstCheck) {
    purchases->RecordPurchase(kPremiumLot);
    game::PremiumAccountData saved;
    saved.IsPremiumBought = true;
    saved.PremiumLifeCycle = trusted->Ticks() - 60 * kMinute;
    StartAccount(saved);
    EXPECT_EQ(Bonus("Experience"), 20.0f) << "on until the check has run";
    // The steps add up: after 0.5 seconds the check has not run yet, and after 0.5 + 0.6 = 1.1
    // seconds it has.
    const struct {
        double after;
        bool active;
    } checks[] = {{0.5, true}, {0.6, false}};
    for (const auto& c : checks) {
        Advance(c.after);
        EXPECT_EQ(account->IsPremiumActive(), c.active) << c.after;
    }
    EXPECT_EQ(LotCount(), 0);
    EXPECT_EQ(Bonus("Experience"), 0.0f);
}

// The grant comes before the first check, while the account still counts as active with an end in
// the past. Ten hours before 10:00 is midnight, so adding the hour to the saved end would give
// 01:00, already over; the right end is 10:00 plus an hour.
TEST_F(PremiumAccountTest, TimeAddedToAnEndedButUncheckedPremiumCountsFromNow) {
    game::PremiumAccountData saved;
    saved.IsPremiumBought = true;
    saved.PremiumLifeCycle = trusted->Ticks() - 600 * kMinute;  // ten hours ago
    StartAccount(saved);
    recorder.Take();
    Grant(60);
    EXPECT_EQ(account->EndTime(), platform::DateTime(2027, 1, 2, 11, 0, 0));
    // Two seconds are enough for the timed check to run, which would end the premium if the old
    // end were still in use.
    Advance(2);
    EXPECT_TRUE(account->IsPremiumActive()) << "the hour just bought runs";
}

TEST_F(PremiumAccountTest, PremiumGrantedBeforeTheTrustedTimeIsKeptAndStartsOnceItIsKnown) {
    const platform::DateTime later = *trusted;
    // Without a trusted time the grant has no moment to start from, so its minutes wait in
    // PendingMinutes and premium stays off.
    trusted.reset();
    StartAccount();
    recorder.Take();
    Grant(1440);
    EXPECT_FALSE(account->IsPremiumActive());
    EXPECT_EQ(model->GetData().PendingMinutes, 1440);
    // A restart keeps it in the saved record.
    const game::PremiumAccountData written = model->GetData();
    StopAccount();
    StartAccount(written);
    Advance(5);
    EXPECT_FALSE(account->IsPremiumActive()) << "no start on the zero date";
    // Advance moved only the game seconds while this was empty, so the old value is still 10:00.
    // The next frame starts the premium, and the day counts from that moment, not from the grant.
    trusted = later;
    Step();
    EXPECT_TRUE(account->IsPremiumActive());
    EXPECT_EQ(account->EndTime(), later.AddDays(1));
    EXPECT_EQ(model->GetData().PendingMinutes, 0);
    EXPECT_EQ(Bonus("Experience"), 20.0f);
}

TEST_F(PremiumAccountTest, BadGrantsAndRowsAreNamedAndChangeNothing) {
    // The errors are announced before the steps that cause them: the first comes from the bonus
    // rows, the other two from the two refused grants.
    ExpectError("unknown stat \"Luck\"");
    ExpectError("premium grant of 0 minutes");
    ExpectError("premium grant of -60 minutes");
    auto rows = Bonuses();
    // Copies the first row to get a fourth that is valid but for the stat name set below. Passing
    // an element of the vector to its own push_back is allowed even when it has to grow.
    rows.push_back(rows.front());
    rows.back().BonusId = 9;
    rows.back().StatName = "Luck";
    StartAccount({}, rows);
    EXPECT_EQ(model->Configs().size(), 3u);
    for (std::int32_t minutes : {0, -60}) Grant(minutes);
    EXPECT_FALSE(account->IsPremiumActive());
    // One minute is the smallest grant that counts. It turns premium on, so the last two lines
    // show the bad row left out and the good rows still applied.
    Grant(1);
    EXPECT_EQ(Bonus("Luck"), 0.0f);
    EXPECT_EQ(Bonus("Experience"), 20.0f);
}

// The manager is started before the account and must then hold that same account as its source of
// premium.
TEST_F(PremiumAccountTest, TheGameManagerTakesTheExperienceAndEnergyBonuses) {
    game::GameManager* manager = StartGameManager();
    ASSERT_NE(manager, nullptr);
    StartAccount();
    EXPECT_EQ(manager->PremiumAccount(), account);
    Grant(60);
    auto& experience = manager->Experience();
    const std::int32_t before = experience.Experience();
    experience.AddExperience(10);
    // The bonus of 20 is a percentage: 10 * 1.20 = 12. Only the difference is compared, so the
    // experience held before does not matter.
    EXPECT_EQ(experience.Experience() - before, 12);
    // The 60 minutes are 3600 seconds, so this is one second past the end and a gain of 10 is 10
    // again.
    Advance(3601);
    const std::int32_t after = experience.Experience();
    experience.AddExperience(10);
    EXPECT_EQ(experience.Experience() - after, 10);
}

// A new premium is announced by its whole days (minutes / 1440, toward
// zero); an end is announced as such; an extension not at all.
TEST_F(PremiumAccountTest, ANewPremiumIsAnnouncedByTheRowOfItsWholeDays) {
    ExpectError("Premium days view 3 is given twice");
    ExpectError("No premium days view is configured for 4 days");
    StartAccount();
    auto& go = platform::GameObject::Create("PremiumViews");
    // Kept inactive while the parts are added, so that none of them wakes before the others are
    // there.
    go.SetActive(false);
    auto& rows = go.AddComponent<game::PremiumChangeStateViewModel>();
    go.AddComponent<game::GameControllersHost>();
    auto& states = go.AddComponent<game::PremiumChangeStateViewController>();
    go.SetActive(true);
    rows.InjectBalance({{2, "icon_premium_day", "Premium/Started_Day"},
                        {3, "icon_premium_week", "Premium/Started_Week"},
                        {3, "icon_craft", "Premium/Started_Week"}});
    // Three rows go in and two stay. Of the two rows for 3 days the first wins, which the week
    // icon expected below confirms.
    ASSERT_EQ(rows.Rows().size(), 2u);
    states.UseAccount(account);
    states.Subscribe();
    platform::Sprite* day = platform::Resources::Load<platform::Sprite>("icon_premium_day");
    platform::Sprite* week = platform::Resources::Load<platform::Sprite>("icon_premium_week");
    // The icons are told apart by pointer. If one failed to load, a null icon in a notice would
    // match it and pass unseen.
    ASSERT_TRUE(day && week);
    Heard notices;
    platform::Connection shown = states.Shown.Connect(
        [&](platform::Sprite* icon, const std::string&) { notices.push_back(icon == week ? "week" : icon == day ? "day" : "?"); });
    platform::Connection ended = states.Ended.Connect([&] { notices.push_back("ended"); });
    struct Case {
        std::int32_t minutes;
        Heard heard;
    };
    // In whole days these are 4320 / 1440 = 3, 4319 as 2, 1439 as 0 and 5760 as 4. Zero days are
    // silent without an error, while 4 days have no row and cause the error expected above.
    const Case cases[] = {{4320, {"week"}}, {4319, {"day"}}, {1439, {}}, {5760, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        Grant(c.minutes);
        // In the 4319 case this brings the total to 4379 minutes, past three days, so an
        // announcement made from the total would show up here.
        Grant(60);
        EXPECT_EQ(notices, c.heard) << "the extension of 60 is not announced";
        notices.clear();
        model->RequestReset();
        EXPECT_EQ(notices, Heard{"ended"});
        notices.clear();
    }
    // Both handlers write to the local list by reference, so they are cut off before it goes out
    // of scope.
    shown.Disconnect();
    ended.Disconnect();
}

// Seeded grants, frames and restarts: whenever the account runs, its end is
// the start of its latest run plus every minute granted since (a grant after
// an expiry starts a new run), and the bonuses are on exactly while it runs.
TEST_F(PremiumAccountTest, TheEndIsAlwaysTheStartPlusEveryGrantedMinute) {
    // Fixed seeds make a failure repeatable with the same standard library; another library may
    // draw other numbers from the distributions. The trusted clock runs on from one seed to the
    // next.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        StartAccount();
        // The test's own model of the account: empty means no premium, otherwise the end in ticks.
        std::optional<std::int64_t> expectedEnd;
        for (int step = 0; step < 200; ++step) {
            // Of ten equal draws, 0 to 3 grant time, 4 to 8 move the clock and 9 restarts the
            // account.
            const int action = std::uniform_int_distribution<int>(0, 9)(random);
            const std::int64_t now = trusted->Ticks();
            if (action < 4) {
                const std::int32_t minutes = std::uniform_int_distribution<std::int32_t>(1, 180)(random);
                // With an end at 11:00 and the time at 10:30, 60 minutes lead to 12:00; with no
                // premium they lead to 11:30.
                const std::int64_t from = expectedEnd ? std::max(*expectedEnd, now) : now;
                expectedEnd = from + minutes * kMinute;
                Grant(minutes);
            } else if (action < 9) {
                Advance(std::uniform_int_distribution<int>(1, 7200)(random));
                // An end equal to the present counts as over. The shortest move is a full second,
                // and the account is expected to have noticed the expiry by the end of that same
                // call.
                if (expectedEnd && *expectedEnd <= trusted->Ticks()) expectedEnd.reset();
            } else {
                const game::PremiumAccountData written = model->GetData();
                StopAccount();
                StartAccount(written);
            }
            ASSERT_EQ(account->IsPremiumActive(), expectedEnd.has_value()) << "step " << step;
            if (expectedEnd) {
                ASSERT_EQ(model->GetData().PremiumLifeCycle, *expectedEnd) << "step " << step;
            }
            // A restart keeps the same stats object, so a bonus applied twice would read -30 here,
            // and one left behind would show as -15 without premium.
            ASSERT_EQ(Bonus("Path"), expectedEnd ? -15.0f : 0.0f) << "step " << step;
        }
        StopAccount();
        // A run can stop while premium is on, and the stats outlive the account. Clearing them
        // keeps the last seed's bonuses out of the next one.
        stats->GetStat("Path").Value = 0;
        stats->GetStat("Experience").Value = 0;
        stats->GetStat("Energy").Value = 0;
    }
}

} // namespace
} // namespace premiumtest
