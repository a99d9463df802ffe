// The mail on the shipped game: the controllers sit on the boot scene's
// game-core object; a fresh data folder mails the starter gifts once; gifts
// merge only into untimed records of their item; takes move one stack at most
// into the bag and address their own record; ended gifts leave the mail and
// the badge; the older keys move in over two starts; and the saved list
// survives a restart but not a kill before a save point.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "game/core/prefs/PrefsStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/game/KilledChild.h"
#include "tests/game/loot/mail/MailGame.h"
#include "ui/windows/WindowEvents.h"
#include "tests/SourcePaths.h"

namespace mailtest {
namespace {

using Strings = std::vector<std::string>;

// Sums the units of each item, since one item can have several records, a timed one beside an
// untimed one. The order of the records is lost, so tests that care about it use
// MailGame::Records().
std::map<std::int32_t, std::int32_t> ById() {
    std::map<std::int32_t, std::int32_t> out;
    for (const game::MailRecord& r : MailGame::Mail().Model().MailRecords()) out[r.Id] += r.Count;
    return out;
}

TEST(MailRun, AFreshFolderMailsTheStarterGiftsOnceBesideTheFirstQuestsBandage) {
    MailGame run;
    // Three beans, two water, two bandages (the first quest's one merged in), an axe.
    EXPECT_EQ(ById(), (std::map<std::int32_t, std::int32_t>{{kAxe, 1}, {kBeans, 3}, {kWater, 2}, {kBandage, 3}}));
    // Counts records and not units: nine units lie in the mail, in four records.
    EXPECT_EQ(MailGame::Mail().LiveCount(), 4);
    EXPECT_EQ(game::PrefsStore::GetInt("FirstFood"), 1);
    gametest::ExpectNoErrors(run.game->log);

    // "FirstFood" 1: nothing is mailed again, even into an emptied mail.
    MailGame::EmptyMail();
    // The restart quits first and so saves the emptied mail. What appears afterwards could only
    // have been sent by the new start.
    run.Restart();
    EXPECT_TRUE(MailGame::Records().empty());
    // "FirstFood" 0 again: the list goes out once more.
    game::PrefsStore::SetInt("FirstFood", 0);
    run.Restart();
    // Two bandages this time and not three, because the first quest does not send its own again.
    // Records() also shows the order in which the list is mailed.
    EXPECT_EQ(MailGame::Records(), (Strings{"5x3", "12x2", "16x2", "2x1"}));
    gametest::ExpectNoErrors(run.game->log);
}

// A `days` of 0 sends a gift without an end date; a larger one makes it end that many days later.
struct Send {
    std::int32_t item, count, days;
};
// In `records` a trailing "t" marks a timed record. `events` has no such mark and shows the
// record's count after the change, so merging 3 into 2 reads "updated 21x5".
struct MergeCase {
    const char* name;
    std::vector<Send> sends;
    Strings records;
    Strings events;
};

// Both sides have to be untimed for a merge. After 4 timed wood, a gift of 2 untimed opens a
// second record and a further 1 joins that one, giving "21x4t" and "21x3". Merging into the timed
// record would make the lasting units end with it.
TEST(MailRun, GiftsMergeOnlyIntoAnUntimedRecordOfTheirItem) {
    const std::vector<MergeCase> cases = {
        {"two untimed of one id", {{kWood, 2, 0}, {kWood, 3, 0}}, {"21x5"}, {"added 21x2", "updated 21x5"}},
        {"a timed one beside them", {{kWood, 2, 0}, {kWood, 4, 1}}, {"21x2", "21x4t"}, {"added 21x2", "added 21x4"}},
        {"untimed after a timed one stays apart (and keeps no end date)",
         {{kWood, 4, 1}, {kWood, 2, 0}, {kWood, 1, 0}},
         {"21x4t", "21x3"},
         {"added 21x4", "added 21x2", "updated 21x3"}},
        {"an unknown item id is dropped", {{987654, 2, 0}, {kStone, 1, 0}}, {"22x1"}, {"added 22x1"}},
        {"a count below 1 is dropped", {{kStone, 0, 0}, {kStone, -3, 0}}, {}, {}},
    };
    MailGame run;
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied first and cleared second, because removing the old records raises events and
        // badges of its own.
        MailGame::EmptyMail();
        run.heard->Clear();
        for (const Send& s : c.sends) MailGame::Mail().AddItem(s.item, s.count, s.days);
        EXPECT_EQ(MailGame::Records(), c.records);
        EXPECT_EQ(run.heard->events, c.events);
        EXPECT_EQ(run.heard->badges.size(), c.events.size()) << "a badge after every stored add";
        if (!run.heard->badges.empty()) {
            // The badge shows the number of records. Two merged gifts therefore send it twice,
            // with 1 both times, and a dropped gift sends none.
            EXPECT_EQ(run.heard->badges.back(), static_cast<std::int32_t>(c.records.size()));
        }
    }
    EXPECT_TRUE(run.game->log.Contains("Gift of unknown item id 987654 dropped", platform::LogLevel::Error));
}

// `units` are mailed, `room` is how many of them the bag is prepared to accept, and `stack` is the
// item's stack size, which that preparation needs.
struct TakeCase {
    const char* name;
    std::int32_t item, stack, units, room;  // room -1: an empty bag
    std::int32_t taken;
    Strings records;
};

// A take moves the smallest of one stack, the units in the record and the room in the bag. Of 250
// wood at a stack of 50 it moves 50 and leaves 200; of 8 water with room for 3 it moves 3 and
// leaves 5.
TEST(MailRun, ATakeMovesOneStackAtMostAsFarAsTheBagHasRoom) {
    const std::vector<TakeCase> cases = {
        {"250 wood at a stack of 50", kWood, 50, 250, -1, 50, {"21x200"}},
        {"room for 3 water", kWater, 10, 8, 3, 3, {"12x5"}},
        {"a full bag", kWater, 10, 8, 0, 0, {"12x8"}},
    };
    for (const TakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case boots its own game, because LeaveRoom fills the bag with stone and the next
        // case would inherit it.
        MailGame run;
        MailGame::EmptyMail();
        MailGame::Mail().AddItem(c.item, c.units, 0);
        if (c.room >= 0) MailGame::LeaveRoom(c.item, c.room, c.stack);
        if (c.room >= 0) {
            // Asks the bag itself whether the preparation worked. With a different room, the
            // expected count below would say nothing about the take.
            ASSERT_EQ(MailGame::Room(c.item), c.room);
        }
        // The bag may already hold the item: leaving room for 3 at a stack of 10 puts 7 water in
        // first. Only the difference belongs to the take.
        const std::int32_t before = MailGame::InBag(c.item);
        run.heard->Clear();
        MailGame::Mail().TakeItem(MailGame::Entity(0));
        EXPECT_EQ(MailGame::InBag(c.item) - before, c.taken);
        EXPECT_EQ(MailGame::Records(), c.records);
        EXPECT_EQ(run.heard->events.size(), static_cast<std::size_t>(c.taken)) << "one update per unit";
        EXPECT_TRUE(run.heard->badges.empty()) << "the gift stays, so the badge does not change";
    }
}

// Entities are bound to one record and not to an item id or a position. Taking the second water
// gift must leave the first alone, and an entity whose record is gone must not reach the record
// that has moved into its place.
TEST(MailRun, TheLastUnitsUpdateThenRemoveTheirOwnRecordAndTheBadgeDrops) {
    MailGame run;
    MailGame::EmptyMail();
    game::MailController& mail = MailGame::Mail();
    mail.AddItem(kWater, 3, 2);  // two timed gifts of one item, then an untimed one
    mail.AddItem(kWater, 2, 1);
    mail.AddItem(kBeans, 1, 0);
    run.heard->Clear();
    // The second record is taken, not the first of its id.
    mail.TakeItem(MailGame::Entity(1));
    EXPECT_EQ(MailGame::Records(), (Strings{"12x3t", "5x1"}));
    // Each unit is told with the count that remains, 1 and then 0, and only then is the empty
    // record removed. Listeners therefore see a count of 0 before the removal.
    EXPECT_EQ(run.heard->events, (Strings{"updated 12x1", "updated 12x0", "removed 12x0"}));
    // One badge for the whole take, sent when the record goes; the other two records remain.
    EXPECT_EQ(run.heard->badges, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(MailGame::InBag(kWater), 2);
    // An entity of a removed record takes nothing more.
    const game::MailEntityPtr gone = MailGame::Entity(0);
    // The first take empties the record of 3, so with the 2 from before the bag holds 5. The
    // second finds its record gone and must not touch the beans, which are now at index 0.
    mail.TakeItem(gone);
    mail.TakeItem(gone);
    EXPECT_EQ(MailGame::Records(), (Strings{"5x1"}));
    EXPECT_EQ(MailGame::InBag(kWater), 5);
    EXPECT_TRUE(run.game->log.Contains("[MailController] 1 \"water_bottle\" reached the bag (Mailbox)"));
}

TEST(MailRun, EndedGiftsLeaveTheMailAndTheBadgeWhenTheyEndAndAtStart) {
    MailGame run;
    MailGame::EmptyMail();
    MailGame::Mail().AddItem(kWood, 1, 1);
    MailGame::Mail().AddItem(kStone, 1, 2);
    MailGame::Mail().AddItem(kMetal, 1, 0);
    run.heard->Clear();
    // Stops one second short of the first gift's end. The next second lands on the end itself,
    // which already counts as ended.
    run.Advance(24 * kHourMs - 1000);
    EXPECT_EQ(MailGame::Records(), (Strings{"21x1t", "22x1t", "23x1"}));
    run.Advance(1000);
    EXPECT_EQ(MailGame::Records(), (Strings{"22x1t", "23x1"}));
    // A gift that ends is removed with its units still in it, "21x1". One that was taken
    // completely is removed at 0, so the count in the event tells the two apart.
    EXPECT_EQ(run.heard->events, (Strings{"removed 21x1"}));
    EXPECT_EQ(run.heard->badges, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(MailGame::Mail().GetEntities().size(), 2u);

    // Stored past its end: gone at the next start, and not in the badge.
    run.Stop();
    // The stone was sent for two days, of which one has passed in the running game. This second
    // day passes while no game runs, so the start has to drop the record.
    MailGame::Skip(24 * kHourMs);
    run.Start();
    EXPECT_EQ(MailGame::Records(), (Strings{"23x1"}));
    EXPECT_EQ(MailGame::Mail().LiveCount(), 1);
}

TEST(MailRun, ATimedGiftSentBeforeTheClockHasAReadingCountsFromTheFirstReading) {
    MailGame run;
    MailGame::EmptyMail();
    game::MailModel& model = MailGame::Mail().Model();
    // Stored through the model directly, with 0 for the current time and false for having a
    // reading, because the booted game's time service already has one.
    model.AddMail(kWood, 1, 2, 0, false);  // as AddItem stores it while the time service has no reading
    // Until there is a reading, the lifetime waits in the same field as a negative number, minus
    // two days in ticks. The sign tells a waiting lifetime from an end date.
    EXPECT_EQ(model.MailRecords()[0].Timer, -2 * 24 * kHour);
    EXPECT_EQ(MailGame::Mail().LiveCount(), 1) << "waiting for its end date, it is live";
    // A single frame is enough to turn the waiting lifetime into an end date, the current time
    // plus two days.
    run.Step();
    EXPECT_NEAR(static_cast<double>(model.MailRecords()[0].Timer),
                static_cast<double>(MailGame::DeviceTicks() + 2 * 24 * kHour), 5.0 * platform::TimeSpan::TicksPerSecond)
        << "two days from the reading, not from the zero date";
}

// The older format keeps an item, a number and a timer key for each index below "MailsCount", and
// it is emptied from the top. Index 2 moves in at the first restart. Index 1 has a number of 0, so
// it adds no record and ends that pass. Index 0 follows at the next start.
TEST(MailRun, TheOlderKeysMoveInFromTheLastIndexAndResumeBelowAGapAtTheNextStart) {
    MailGame run;
    MailGame::EmptyMail();
    // The keys are written while a game runs, but they are only read by a start, hence the restart
    // below.
    game::PrefsStore::SetInt("MailsCount", 3);
    for (auto [i, item, number, days] : std::vector<std::tuple<int, int, int, int>>{
             {0, kWood, 4, 0}, {1, kStone, 0, 0}, {2, kMetal, 5, 2}}) {
        game::PrefsStore::SetInt("MailsItem_" + std::to_string(i), item);
        game::PrefsStore::SetInt("MailsNumber_" + std::to_string(i), number);
        game::PrefsStore::SetInt("MailsTimer_" + std::to_string(i), days);
    }
    run.Restart();
    EXPECT_EQ(MailGame::Records(), (Strings{"23x5t"}));
    // The older timer holds days, so 2 becomes an end date two days after the move and not a date
    // of its own.
    EXPECT_NEAR(static_cast<double>(MailGame::Mail().Model().MailRecords()[0].Timer),
                static_cast<double>(MailGame::DeviceTicks() + 2 * 24 * kHour), 5.0 * platform::TimeSpan::TicksPerSecond);
    // The count drops from 3 to 1: index 2 has moved and the empty index 1 is used up, which
    // leaves index 0.
    EXPECT_EQ(game::PrefsStore::GetInt("MailsCount"), 1);
    EXPECT_FALSE(game::PrefsStore::HasKey("MailsItem_2"));
    EXPECT_FALSE(game::PrefsStore::HasKey("MailsNumber_2"));
    EXPECT_TRUE(game::PrefsStore::HasKey("MailsTimer_2")) << "the lifetime key stays";
    run.Restart();
    // The late one is appended behind what is already there, so the records end up in the reverse
    // order of their old indices.
    EXPECT_EQ(MailGame::Records(), (Strings{"23x5t", "21x4"}));
    EXPECT_EQ(game::PrefsStore::GetInt("MailsCount"), 0);
    run.Restart();
    // With the count at 0 a further start adds nothing, although the timer keys are still stored.
    EXPECT_EQ(MailGame::Records(), (Strings{"23x5t", "21x4"}));
    gametest::ExpectNoErrors(run.game->log);
}

TEST(MailRun, OpeningTheStoreClosesTheMailboxAndRaiseChangedOpensItWithTheBadge) {
    MailGame run;
    Strings heard;
    auto opened = MailGame::State().OnMailBoxOpen.Connect([&] { heard.push_back("open"); });
    auto closed = MailGame::State().OnMailBoxClose.Connect([&] { heard.push_back("close"); });
    framework::EventManager& bus = *game::GameManager::Instance()->Bus();
    bus.Publish(game::WindowOpenedEvent("inventory"));
    bus.Publish(game::WindowOpenedEvent("store"));
    // Cleared after the window events, so that the one badge checked below can only come from
    // RaiseChanged.
    run.heard->Clear();
    MailGame::State().RaiseChanged();
    // A single "close" for two opened windows: the inventory leaves the mailbox alone and only the
    // store closes it.
    EXPECT_EQ(heard, (Strings{"close", "open"}));
    // The mail was not emptied in this test, so the badge shows the four starter records.
    EXPECT_EQ(run.heard->badges, (std::vector<std::int32_t>{4}));
}

// Seeded sends, takes with random room, expiries and restarts: what is in the
// mail plus what was taken is what was sent less what ended.
TEST(MailRun, UnitsAreConservedAcrossSendsTakesExpiriesAndRestarts) {
    for (unsigned seed : {7u, 31u}) {
        SCOPED_TRACE(seed);
        // The sequence of this engine is fixed by the C++ standard. Plain remainders keep the
        // steps the same with every library, which the standard distributions do not promise.
        std::mt19937 random(seed);
        MailGame run;
        MailGame::EmptyMail();
        std::int64_t sent = 0, taken = 0, ended = 0;
        auto onRemoved = [&](const game::MailEntityPtr& e) {
            // Only a record removed with units left has ended; the one emptied by a take arrives
            // with 0, and its units are already in `taken`.
            if (e->Record().Count() > 0) ended += e->Record().Count();
        };
        // Connected after the mail was emptied, or the starter gifts would count as ended without
        // ever having been sent.
        platform::Connection removed = MailGame::Mail().OnRecordRemoved.Connect(onRemoved);
        const std::int32_t items[] = {kWood, kStone, kWater};
        for (int step = 0; step < 40; ++step) {
            // Of ten values, four send a gift, three take one, two move the clock and one restarts
            // the game.
            const int op = static_cast<int>(random() % 10);
            if (op < 4) {
                const std::int32_t item = items[random() % 3];
                const std::int32_t count = 1 + static_cast<std::int32_t>(random() % 70);
                // A third of the sends draw a lifetime of 0, 1 or 2 days and the rest get 0, so
                // about two in nine are timed.
                MailGame::Mail().AddItem(item, count, static_cast<std::int32_t>(random() % 3 == 0 ? random() % 3 : 0));
                sent += count;
            } else if (op < 7) {
                auto entities = MailGame::Mail().GetEntities();
                // Nothing has changed when the mail is empty, so the checks below can be skipped
                // for this step.
                if (entities.empty()) continue;
                const game::MailEntityPtr entity = entities[random() % entities.size()];
                const std::int32_t id = entity->Record().Id();
                // Random room: drop some of that item from the bag first.
                MailGame::Bag().RemoveItem(static_cast<std::uint32_t>(id), random() % 40, false);
                // Read after the removal above, so that the units thrown out of the bag do not
                // lower what the take is credited with.
                const std::int32_t before = MailGame::InBag(id);
                MailGame::Mail().TakeItem(entity);
                taken += MailGame::InBag(id) - before;
            } else if (op < 9) {
                run.Advance(static_cast<std::int64_t>(random() % 30) * kHourMs);
            } else {
                // The signal belongs to a controller that goes away with the old game, so the
                // listener is taken off first and connected to the new one afterwards. The clock
                // stands still during the restart, so no gift ends while nobody listens.
                removed.Disconnect();
                run.Restart();
                removed = MailGame::Mail().OnRecordRemoved.Connect(onRemoved);
            }
            std::int64_t inMail = 0;
            for (const game::MailRecord& r : MailGame::Mail().Model().MailRecords()) {
                // A record must never stay in the list without units; the one that runs out is
                // removed within the same step.
                ASSERT_GE(r.Count, 1) << "step " << step;
                inMail += r.Count;
            }
            // For example, 70 sent and 50 taken with none ended must leave 20 in the mail. A lost
            // unit makes the left side too small, a doubled one too large.
            ASSERT_EQ(inMail + taken, sent - ended) << "step " << step;
            ASSERT_EQ(MailGame::Mail().LiveCount(), static_cast<std::int32_t>(MailGame::Mail().GetEntities().size()));
            if (!run.heard->badges.empty()) {
                // The last badge has to match at any moment, not only after sends. Right after a
                // restart the list may still be empty, hence the condition.
                ASSERT_EQ(run.heard->badges.back(), MailGame::Mail().LiveCount());
            }
        }
        // Keeps the run meaningful: if no take ever moved a unit, the balance above would hold
        // without testing takes at all.
        EXPECT_GT(taken, 0);
    }
}

std::string SavedMail() { return platform::PlayerPrefs::GetString("Scripts.Mail.Model.Data.MailState"); }

// In the child: take one water gift's units into the bag, save when asked, report, wait for the kill.
[[noreturn]] void TakeAndWait(const std::filesystem::path& dataDir, bool save, int reportFd) {
    // 'E' stays in place if the start fails, the home location is not reached or the bag does not
    // hold exactly the 2 water. Only a completed take reports 'T'.
    char report = 'E';
    {
        gametest::BootedGame game(dataDir);
        if (game.StartUp(true) && game.Engine().RunUntil(
                                      [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; },
                                      120)) {
            game.Engine().StepFrames(2);
            for (const game::MailEntityPtr& entity : MailGame::Mail().GetEntities())
                if (entity->Record().Id() == kWater) MailGame::Mail().TakeItem(entity);
            if (MailGame::InBag(kWater) == 2) report = 'T';
            if (save) game.Engine().SetFocus(false);  // a save point
        }
        // Called inside the block, so the game is still alive when the kill comes. Leaving the
        // block first would destroy the game, and quitting saves, which would hide the unsaved
        // case.
        gametest::ReportAndAwaitKill(reportFd, report);
    }
}

// Bag and mail have to go back or forward together. In both cases the 2 water exist exactly once:
// in the mail if the kill came before the save, in the bag if it came after.
TEST(MailRun, ATakeKilledBeforeASavePointIsUndoneInBagAndMailAndOneAfterItIsKept) {
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "saved" : "killed first");
        platform::testing::TemporaryFolder data;
        {
            gametest::BootedGame first(data.Path());
            ASSERT_TRUE(first.StartUp(true));
            first.Engine().StepFrames(2);
        }  // quits: the starter gifts are saved
        const gametest::KilledChild child = gametest::RunChildAndKill([&](int fd) { TakeAndWait(data.Path(), save, fd); });
        // Without this report the child may have died before the take, and the unsaved case would
        // pass without testing anything.
        ASSERT_EQ(child.report, 'T');
        ASSERT_TRUE(child.killed);
        gametest::BootedGame again(data.Path());
        ASSERT_TRUE(again.StartUp(true));
        ASSERT_TRUE(again.Engine().RunUntil(
            [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120));
        again.Engine().StepFrames(2);
        EXPECT_EQ(MailGame::InBag(kWater), save ? 2 : 0);
        EXPECT_EQ(ById().count(kWater), save ? 0u : 1u);
        if (!save) {
            EXPECT_EQ(ById().at(kWater), 2);
        }
    }
}

// The end date of the timed gift is part of the saved text. It can be compared with a fixed file
// only because MailGame freezes the device clock at the same moment in every run.
TEST(MailRun, TheSavedListIsTheMailItemsJson) {
    MailGame run;
    MailGame::EmptyMail();
    MailGame::Mail().AddItem(kWood, 250, 0);
    MailGame::Mail().AddItem(kWood, 4, 3);
    MailGame::Mail().AddItem(kBandage, 2, 0);
    run.game->Engine().SetFocus(false);  // a save point
    std::ifstream golden(std::string(HF_TEST_DATA_DIR) + "/loot/MailItems.json");
    std::stringstream expected;
    expected << golden.rdbuf();
    // The stored text has no line end, while the file may close with one, so trailing newlines and
    // spaces are cut before the comparison.
    std::string text = expected.str();
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    EXPECT_EQ(SavedMail(), text);
    run.Restart();
    // The same text is also read back: the order, the counts and the timed mark all have to
    // survive the restart.
    EXPECT_EQ(MailGame::Records(), (Strings{"21x250", "21x4t", "16x2"}));
}

}  // namespace
}  // namespace mailtest
