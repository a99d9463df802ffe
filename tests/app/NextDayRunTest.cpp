// The next-day reward in the shipped game, headless at the shipped home.
// Collecting the opening quest mails the first item once and opens the
// preview window with the reward's items; the window's show marks it seen, so
// it stays shut at the next start, while a preview missed before it showed
// opens then. A claim of the reward and its save survive a SIGKILL: after the
// restart the reward is received, its items were paid once, and a second
// claim pays nothing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "game/core/GameCore.h"
#include "game/core/manager/GameManager.h"
#include "game/items/InventoryManager.h"
#include "game/loot/mail/MailController.h"
#include "game/progression/nextday/NextDayController.h"
#include "game/progression/quests/QuestEntity.h"
#include "game/progression/quests/QuestManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/meta/CoreControllers.h"
#include "screens/hud/nextday/NextDayUIController.h"
#include "tests/app/RunOptions.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

constexpr std::int32_t kFirstMailItem = 17;  // the first aid kit of the shipped row
constexpr std::uint32_t kMetalScrap = 23;     // the shipped reward: 15 metal scrap and 20 nails
constexpr std::uint32_t kNails = 26;

// Noon on 1 March and noon on 3 March are 48 hours apart. A reward time set a day after the first
// start has therefore passed by a full day at the second, and the reward can be claimed there.
const platform::DateTime kFirstDay(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc);
const platform::DateTime kTwoDaysLater(2026, 3, 3, 12, 0, 0, platform::DateTimeKind::Utc);

// The start time goes in through the options, so a test picks its own day. The frame count is the
// upper bound that ends a run nobody asks to quit.
hollowfield::AppOptions RunAt(const platform::DateTime& start, int frames = 600) {
    hollowfield::AppOptions options = apptest::StartOptions();
    options.frames = frames;
    options.startTime = start;
    return options;
}

// Can be null early in a run. The callbacks wait for it before their frame count begins, so the
// code they run afterwards dereferences it without a check.
game::NextDayController* NextDay() { return game::hud::CoreController<game::NextDayController>(); }

// Has to find the window while it is shut too, since the tests read its state before anything has
// opened it. Null means the scene holds no such window.
game::hud::NextDayUIController* Preview() {
    const auto found = platform::FindObjectsOfType<game::hud::NextDayUIController>(true);
    return found.empty() ? nullptr : found.front();
}

// Calls `body` once, 20 frames into the home, and quits after it when it returns true.
int AtHome(const std::filesystem::path& data, const platform::DateTime& start, const std::function<bool()>& body) {
    int frame = 0;
    return hollowfield::RunGame(RunAt(start), data, [&] {
        // The order of the conditions matters: `frame` grows only once the home is active and the
        // controller exists, so loading frames do not count. The body first runs on the 20th such
        // frame, and would run again on later frames for as long as it returned false.
        if (platform::SceneManager::GetActiveScene().name != "HomeLocation" || !NextDay() || ++frame < 20) return;
        if (body()) hollowfield::RequestGameQuit();
    });
}

// Adds up the counts of all records with this id, so records of 2 and 3 units give 5. The result
// is -1 when there is no mail to read, which keeps that apart from an empty mailbox.
std::int32_t MailUnits(std::int32_t itemId) {
    game::GameManager* manager = game::GameManager::Instance();
    if (!manager || !manager->Mail()) return -1;
    std::int32_t units = 0;
    for (const game::MailRecord& record : manager->Mail()->Model().MailRecords())
        if (record.Id == itemId) units += record.Count;
    return units;
}

// The item in the bag and in the mail (a full bag sends rewards there).
std::int64_t Units(std::uint32_t itemId) {
    const game::InventoryManager* inventory = game::InventoryManager::Current();
    // Summing both places makes a payment visible wherever it lands: 10 scrap in the bag and 5 in
    // the mail raise the total by the same 15.
    return (inventory ? inventory->GetItemCount(itemId, false) : 0) + MailUnits(static_cast<std::int32_t>(itemId));
}

// Raises the quest manager's collected event directly instead of playing the quest through, with
// the quest id taken from the reward's own config. Call it only where NextDay() is set. A failed
// ASSERT leaves just this function, and the calling test body carries on.
void CollectOpeningQuest() {
    game::GameCore* core = game::GameCore::Instance();
    game::QuestManager* quests = core ? core->FindManager<game::QuestManager>() : nullptr;
    game::NextDayModel* model = NextDay()->GetModel();
    ASSERT_NE(quests, nullptr);
    ASSERT_NE(model->GetConfig(), nullptr);
    game::QuestEntity* quest = quests->GetQuest(model->GetConfig()->OpenWindowQuestId);
    ASSERT_NE(quest, nullptr);
    quests->OnQuestCollected.Invoke(*quest);
}

// Gives "" for a missing child, a child without a Text, and a child that is inactive itself or
// through a parent. A title whose text is set but hidden therefore reads as empty.
std::string ShownText(game::hud::NextDayUIController& preview, const char* child) {
    platform::Transform* found = preview.GetGameObject().GetTransform().Find(child);
    const platform::Text* text = found ? found->GetGameObject().GetComponent<platform::Text>() : nullptr;
    return text && found->GetGameObject().ActiveInHierarchy() ? text->GetText() : "";
}

void ExpectNoErrors(const platform::MemoryLogSink& log) {
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

TEST(NextDayPreview, TheOpeningQuestMailsTheFirstItemAndOpensThePreviewOnceAcrossARestart) {
    platform::testing::TemporaryFolder data;
    {
        platform::MemoryLogSink log;
        // The enclosing block ends this capture before the second run starts its own, so each log
        // is checked for one run only.
        platform::ScopedLogSink capture(log, true);
        ASSERT_EQ(AtHome(data.Path(), kFirstDay,
                         [&] {
                             game::hud::NextDayUIController* preview = Preview();
                             if (!preview) {
                                 ADD_FAILURE() << "no preview window at home";
                                 // Returning true ends the run here; false would report the same
                                 // failure on every remaining frame.
                                 return true;
                             }
                             EXPECT_FALSE(preview->IsShown()) << "shut until the quest is collected";
                             EXPECT_EQ(ShownText(*preview, "Title"), "") << "its contents are hidden";
                             // Taken as a baseline, so the check below measures the one unit
                             // added, whatever the mail held before.
                             const std::int32_t mailed = MailUnits(kFirstMailItem);
                             CollectOpeningQuest();
                             // Read in the same frame as the event, so the window has to open
                             // within the event's handlers.
                             EXPECT_TRUE(preview->IsShown());
                             EXPECT_EQ(ShownText(*preview, "Title"), "Come back tomorrow");
                             std::vector<std::pair<std::string, std::int32_t>> items;
                             for (const auto& item : preview->rewardsPanel->Items()) items.emplace_back(item.ItemName, item.Count);
                             // Compares order as well as content: scrap first, then nails.
                             EXPECT_EQ(items, (std::vector<std::pair<std::string, std::int32_t>>{{"metal_scrap", 15}, {"nails", 20}}));
                             EXPECT_EQ(MailUnits(kFirstMailItem), mailed + 1);
                             // Checked before the close button is pressed: the mark has to come
                             // from showing the window, not from closing it.
                             EXPECT_TRUE(NextDay()->GetModel()->Saved().WindowOpened);
                             platform::PointerEventData click;
                             preview->closeButton->OnPointerClick(click);
                             EXPECT_FALSE(preview->IsShown()) << "the close button hides it";
                             return true;
                         }),
                  0);
        ExpectNoErrors(log);
    }
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    ASSERT_EQ(AtHome(data.Path(), kFirstDay,
                     [&] {
                         game::hud::NextDayUIController* preview = Preview();
                         if (!preview) return true;
                         EXPECT_FALSE(preview->IsShown()) << "seen once: no preview at the next start";
                         const std::int32_t mailed = MailUnits(kFirstMailItem);
                         CollectOpeningQuest();
                         EXPECT_FALSE(preview->IsShown()) << "collecting the quest again opens nothing";
                         EXPECT_EQ(MailUnits(kFirstMailItem), mailed) << "and mails nothing";
                         return true;
                     }),
              0);
    ExpectNoErrors(log);
}

TEST(NextDayPreview, APreviewThatNeverShowedOpensAtTheNextStart) {
    platform::testing::TemporaryFolder data;
    // The quest was collected but the game ended before the window showed.
    ASSERT_EQ(AtHome(data.Path(), kFirstDay,
                     [] {
                         game::NextDayModel* model = NextDay()->GetModel();
                         model->Saved().QuestCollected = true;
                         model->Saved().WindowOpened = false;
                         // Saving comes after both flags are set, because the next start knows
                         // only what reached the data folder.
                         model->Save();
                         return true;
                     }),
              0);
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    // Both start false, so a run that never reaches the body fails the expectations below.
    bool shown = false, marked = false;
    ASSERT_EQ(AtHome(data.Path(), kFirstDay,
                     [&] {
                         game::hud::NextDayUIController* preview = Preview();
                         shown = preview && preview->IsShown() && ShownText(*preview, "Title") == "Come back tomorrow";
                         marked = NextDay()->GetModel()->Saved().WindowOpened;
                         return true;
                     }),
              0);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(marked);
    ExpectNoErrors(log);
}

TEST(NextDayKill, AClaimAndItsSaveSurviveAKillAndPayOnce) {
    platform::testing::TemporaryFolder data;
    // The first offer fixes the reward time a day after the first start.
    ASSERT_EQ(AtHome(data.Path(), kFirstDay,
                     [] {
                         EXPECT_TRUE(NextDay()->GetModel()->GetRewardTime().has_value());
                         return true;
                     }),
              0);
    // The child's memory dies with it, and a failed expectation inside it would not reach this
    // process. Its outcome comes back as one letter: N for a refused claim, P for a wrong payment,
    // R for a claim paid in full.
    const auto child = gametest::RunChildAndKill([&](int reportFd) {
        int frame = 0;
        hollowfield::RunGame(RunAt(kTwoDaysLater, 2000), data.Path(), [&] {
            if (platform::SceneManager::GetActiveScene().name != "HomeLocation" || !NextDay() || ++frame < 20) return;
            const std::int64_t scrap = Units(kMetalScrap), nails = Units(kNails);
            // The temporary stream closes at the end of this statement, so the counts are written
            // out before the claim and the kill cannot lose them. The file lies beside the data
            // folder, outside the game's own saves.
            std::ofstream(data.Path().parent_path() / "before.txt") << scrap << ' ' << nails;
            if (!NextDay()->ClaimReward(NextDay()->GetModel()->GetConfig()->NextDayRewardId))
                gametest::ReportAndAwaitKill(reportFd, 'N');
            if (Units(kMetalScrap) != scrap + 15 || Units(kNails) != nails + 20) gametest::ReportAndAwaitKill(reportFd, 'P');
            // Reported right after the claim, with no save call and no orderly quit in between, so
            // whatever the restart finds was saved by the claim itself.
            gametest::ReportAndAwaitKill(reportFd, 'R');
        });
        // Reached only if the game returns without being killed. _exit leaves without running the
        // exit handlers copied from the test process, and the parent's checks then fail.
        _exit(3);
    });
    ASSERT_TRUE(child.killed);
    ASSERT_EQ(child.report, 'R');
    std::int64_t scrapBefore = -1, nailsBefore = -1;
    std::ifstream(data.Path().parent_path() / "before.txt") >> scrapBefore >> nailsBefore;

    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    // These start at the failing values, so the expectations also prove that the callback ran.
    bool received = false, claimedAgain = true;
    std::int64_t scrap = -1, nails = -1, scrapAfterSecond = -1;
    ASSERT_EQ(hollowfield::RunGame(RunAt(kTwoDaysLater), data.Path(),
                                   [&, frame = 0]() mutable {
                                       if (platform::SceneManager::GetActiveScene().name != "HomeLocation" || !NextDay() ||
                                           ++frame < 20)
                                           return;
                                       // Read before the second claim, which could otherwise be
                                       // what set the flag.
                                       received = NextDay()->GetModel()->Saved().RewardReceived;
                                       scrap = Units(kMetalScrap);
                                       nails = Units(kNails);
                                       // The date is the same as for the killed run, so the reward
                                       // is still due and a refusal has to come from its having
                                       // been received.
                                       claimedAgain = NextDay()->ClaimReward(NextDay()->GetModel()->GetConfig()->NextDayRewardId);
                                       scrapAfterSecond = Units(kMetalScrap);
                                       hollowfield::RequestGameQuit();
                                   }),
              0);
    EXPECT_TRUE(received);
    // With 4 scrap before the claim the restart must show 19: 4 would mean a lost payment, 34 a
    // double one.
    EXPECT_EQ(scrap, scrapBefore + 15) << "the claim's items were kept";
    EXPECT_EQ(nails, nailsBefore + 20);
    EXPECT_FALSE(claimedAgain) << "a second claim pays nothing";
    EXPECT_EQ(scrapAfterSecond, scrap);
    ExpectNoErrors(log);
}

}  // namespace
