// Compensation in the shipped game, booted through the start scene: a fresh
// data folder logs a clean check and keeps the offer hidden; a save of this
// build that lost its compensation record keeps every key; an old version's
// loose keys become this build's gold and reanimators and a claimable reward,
// shown as a row of its items and claimed once, its beans mailed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRun.h"
#include "game/core/manager/GameManager.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/loot/mail/MailController.h"
#include "game/monetisation/rewards/views/RewardUIElement.h"
#include "game/monetisation/rewards/views/RewardItemView.h"
#include "game/monetisation/rewards/views/RewardListView.h"
#include "game/monetisation/compensation/CompensationController.h"
#include "game/monetisation/compensation/CompensationModel.h"
#include "game/monetisation/compensation/CompensationView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputScript.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Log.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

// Each play test runs the game through RunGame on a temporary data folder and watches it from a
// callback that copies what it needs into locals once the home scene and the compensation view are
// up, then asks the game to quit. Expectations on those locals come after RunGame has returned 0,
// when the saved preferences can be opened directly as well. A restart reuses the same folder, so
// it sees what the earlier run or the test itself saved there. The config test runs no game and
// calls the model's row lookup directly.
constexpr const char* kDataKey = "Scripts.Compensation.CompensationData";
constexpr std::int32_t kBeans = 5;  // canned_beans

bool AtHome() { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }

// The true argument takes in inactive objects. The tests must find the view while the offer is
// hidden, because they read the hiding from the view itself through IsActive.
game::CompensationView* View() {
    auto views = platform::FindObjectsOfType<game::CompensationView>(true);
    return views.empty() ? nullptr : views.front();
}

// Gives -1 when there is no manager or mail yet, which keeps "could not look" apart from an empty
// mail's 0. One item may lie in several records, so their counts are added up.
std::int32_t InMail(std::int32_t item) {
    game::GameManager* manager = game::GameManager::Instance();
    if (!manager || !manager->Mail()) return -1;
    std::int32_t units = 0;
    for (const game::MailRecord& record : manager->Mail()->Model().MailRecords())
        if (record.Id == item) units += record.Count;
    return units;
}

// The item cells' texts of the offer's reward row, in order.
std::vector<std::string> RowTexts(game::CompensationView& view) {
    std::vector<std::string> texts;
    if (auto* list = view.FindPanel<game::RewardListView>())
        for (const auto& cell : list->Cells())
            if (auto* item = dynamic_cast<game::RewardItemView*>(cell.Get()))
                texts.push_back(item->description ? item->description->GetText() : "<none>");
    return texts;
}

bool Logged(const platform::MemoryLogSink& log, const std::string& text) {
    // A substring is enough for a match, so a bare tag such as "[Compensation]" finds a message
    // with that tag whatever follows it.
    for (const auto& entry : log.Entries())
        if (entry.message.find(text) != std::string::npos) return true;
    return false;
}

TEST(CompensationConfig, FindConfigTakesTheHighestRowNotAboveTheLevelAndTheFirstOnTies) {
    // The rows are out of order on purpose of the lookup: for level 7 the rows at 1, 5 and 5
    // qualify, 5 is the highest, and the first of the two gives 55 rather than 56. Level 0 lies
    // below every row and gives reward 0.
    const std::vector<game::CompensationConfig> rows = {{1, 11}, {5, 55}, {10, 100}, {5, 56}};
    struct Case { int level, reward; };
    for (const Case c : {Case{7, 55}, Case{0, 0}, Case{5, 55}, Case{1, 11}, Case{10, 100}, Case{99, 100}})
        EXPECT_EQ(game::CompensationModel::FindConfig(rows, c.level).RewardID, c.reward) << "level " << c.level;
    // With no rows at all the result is a config whose reward is 0, the same as for a level below
    // the lowest row.
    EXPECT_EQ(game::CompensationModel::FindConfig({}, 3).RewardID, 0);
}

TEST(CompensationPlay, AFreshStartAndACurrentSaveWithoutItsRecordLoseNothing) {
    platform::testing::TemporaryFolder data;
    const std::vector<std::string> keys = {"DataPlayerPrefs", "LaunchCount", "Scripts.Mail.Model.Data.MailState",
                                           "buildingCollection", kDataKey};
    // Holds the listed keys that the first run really wrote, so the check after the second run
    // does not demand a key that was never there.
    std::vector<std::string> kept;
    {
        platform::MemoryLogSink log;
        platform::ScopedLogSink capture(log, true);
        bool hidden = false;
        int frames = 0;
        ASSERT_EQ(hollowfield::RunGame(apptest::StartOptions(400), data.Path(),
                                       [&] {
                                           if (AtHome())
                                               if (game::CompensationView* view = View(); view && ++frames == 20) {
                                                   hidden = !view->IsActive();
                                                   hollowfield::RequestGameQuit();
                                               }
                                       }),
                  0);
        EXPECT_TRUE(Logged(log, "[Compensation] No old save: nothing to compensate"));
        EXPECT_TRUE(hidden) << "the offer stays hidden";
        for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
    }
    {
        // The record is lost: the store is a save of this build with gold and a bag.
        auto store = platform::PlayerPrefs::Open(data.Path());
        for (const std::string& key : keys)
            if (store->HasKey(key)) kept.push_back(key);
        // Guards the survival check further down: with nothing kept, that loop would pass without
        // testing anything.
        EXPECT_NE(std::find(kept.begin(), kept.end(), "DataPlayerPrefs"), kept.end());
        // Only the compensation record goes. The next start then has to tell a current save
        // without its record from an old version's save, and must not convert or clear the rest.
        store->DeleteKey(kDataKey);
        ASSERT_TRUE(store->Save());
    }
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    // Both the starting value and the default of the read below are -1, so a result of 0 or more
    // shows that the callback got that far and that the key was found.
    std::int32_t gold = -1;
    int frames = 0;
    ASSERT_EQ(hollowfield::RunGame(apptest::StartOptions(400), data.Path(),
                                   [&] {
                                       if (!AtHome() || !View() || ++frames < 20) return;
                                       gold = game::PrefsStore::GetInt("Gold", -1);
                                       hollowfield::RequestGameQuit();
                                   }),
              0);
    EXPECT_TRUE(Logged(log, "[Compensation] No old save: nothing to compensate"));
    EXPECT_GE(gold, 0) << "the saved gold is still read";
    auto store = platform::PlayerPrefs::Open(data.Path());
    for (const std::string& key : kept) EXPECT_TRUE(store->HasKey(key)) << key << " survives";
    // The test deleted this key before the second run, so finding it here means that the run wrote
    // the record anew.
    EXPECT_TRUE(store->HasKey(kDataKey));
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

TEST(CompensationPlay, AnOldVersionsLooseKeysBecomeGoldReanimatorsAndOneClaimableReward) {
    struct Case {
        const char* name;
        bool full;  // "Gold" 350, "Reanimator" 4, "LVL" 7.9; else "Experience" alone
        std::int32_t gold, reanimators, reward;
    };
    // The full save ends with reward 2 and keeps its 350 gold and 4 reanimators. With "Experience"
    // alone the save still counts as an old one, but the gold is 0, the reanimators are 1 and the
    // reward is 0.
    for (const Case c : {Case{"full", true, 350, 4, 2}, Case{"experience only", false, 0, 1, 0}}) {
        SCOPED_TRACE(c.name);
        platform::testing::TemporaryFolder data;
        {
            auto store = platform::PlayerPrefs::Open(data.Path());
            store->SetInt("Experience", 1234);
            if (c.full) {
                store->SetInt("Gold", 350);
                store->SetInt("Reanimator", 4);
                store->SetFloat("LVL", 7.9f);
            }
            ASSERT_TRUE(store->Save());
        }
        platform::MemoryLogSink log;
        platform::ScopedLogSink capture(log, true);
        // The -1 values match no expected result. Zeros would let the "experience only" case,
        // which expects gold 0 and reward 0, pass even if the callback never reached frame 20.
        std::int32_t gold = -1, reanimators = -1, reward = -1, beansBefore = -1, beansAfter = -1;
        bool shown = false, clicked = false, hiddenAfter = false, rowHidden = false;
        std::vector<std::string> row;
        std::string headline = "<none>";
        int frame = 0, clickFrame = 0;
        ASSERT_EQ(hollowfield::RunGame(apptest::StartOptions(500), data.Path(),
                                       [&] {
                                           if (!AtHome()) return;
                                           game::CompensationView* view = View();
                                           if (!view) return;
                                           // Counts frames with the view present at home, not
                                           // frames since the start. The steps below hang on it:
                                           // state is read and the click begun at 20, the outcome
                                           // is read at 30, and the game quits at 40.
                                           ++frame;
                                           if (frame == 20) {
                                               gold = game::PrefsStore::GetInt("Gold", -1);
                                               reanimators = game::PrefsStore::GetInt("Reanimator", -1);
                                               shown = view->IsActive();
                                               // The cast selects the view's handler base for this
                                               // controller type. Without a controller the reward
                                               // stays -1 and fails both cases.
                                               if (auto* controller = static_cast<framework::IControllerHandler<game::CompensationController>*>(view)->GetController())
                                                   reward = controller->GetCompensationReward().RewardId;
                                               row = RowTexts(*view);
                                               // ActiveSelf reads the container's own flag, so a
                                               // hidden parent does not count as a hidden row. If
                                               // the list is missing, rowHidden stays false and the
                                               // "experience only" case fails.
                                               if (auto* list = view->FindPanel<game::RewardListView>())
                                                   rowHidden = !list->container->ActiveSelf();
                                               if (auto* slot = view->FindPanel<game::RewardUIElement>())
                                                   headline = slot->count->GetText();
                                               // Must be read before the click is played, since the
                                               // claim is judged by the difference and not by an
                                               // absolute count.
                                               beansBefore = InMail(kBeans);
                                               if (c.full && shown) {
                                                   platform::GameObject* claim = &view->claimButton->GetGameObject();
                                                   // No camera is passed, so the button's world
                                                   // position serves as the screen point, as it does
                                                   // for an overlay canvas.
                                                   const auto at = platform::RectTransformUtility::WorldToScreenPoint(
                                                       nullptr, claim->GetTransform().Position());
                                                   // The claim goes through pointer input instead of
                                                   // invoking onClick, so the button must really be
                                                   // reachable at that point. The waits keep the move,
                                                   // the press and the release apart.
                                                   platform::InputScript().MoveMouse(at).Wait(1).MouseDown(0, at).Wait(1).MouseUp(0, at).Play();
                                                   clicked = true;
                                                   clickFrame = frame;
                                               }
                                           }
                                           // Ten frames leave time for the scripted click to play
                                           // out and the claim to take effect. If no click was
                                           // made, hiddenAfter stays false and beansAfter stays
                                           // -1, and the full case fails.
                                           if (clicked && frame == clickFrame + 10) {
                                               hiddenAfter = !view->IsActive();
                                               beansAfter = InMail(kBeans);
                                           }
                                           if (frame == 40) hollowfield::RequestGameQuit();
                                       }),
                  0);
        EXPECT_EQ(gold, c.gold);
        EXPECT_EQ(reanimators, c.reanimators);
        EXPECT_EQ(reward, c.reward);
        // This holds for both cases: even reward 0 puts the offer up, only with its item row
        // hidden.
        EXPECT_TRUE(shown) << "the reward waits to be claimed";
        if (c.full) {
            // Reward 2: three canned beans and three water bottles, mailed when claimed.
            EXPECT_EQ(row, (std::vector<std::string>{"3", "3"}));
            EXPECT_EQ(headline, "3");
            EXPECT_EQ(beansAfter, beansBefore + 3) << "the beans go to the mail, not the bag";
        } else {
            EXPECT_TRUE(row.empty());
            EXPECT_TRUE(rowHidden) << "reward 0 has no items";
        }
        auto store = platform::PlayerPrefs::Open(data.Path());
        for (const char* loose : {"Gold", "Reanimator", "Experience", "LVL"})
            EXPECT_FALSE(store->HasKey(loose)) << loose << " no longer lies loose";
        EXPECT_TRUE(store->HasKey("DataPlayerPrefs"));
        const std::string record = store->GetString(kDataKey);
        // The record is searched as raw text, so these checks depend on the exact spelling of the
        // field and on there being no space after the colon.
        EXPECT_NE(record.find("\"IsCleared\":true"), std::string::npos) << record;
        if (c.full) {
            EXPECT_TRUE(hiddenAfter) << "the claim hides the offer";
            EXPECT_NE(record.find("\"IsCompensated\":true"), std::string::npos) << record;
        } else {
            EXPECT_NE(record.find("\"IsCompensated\":false"), std::string::npos) << record;
        }
        for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
        // Lets go of the store before the game opens the same folder again. The record string is a
        // separate copy and stays valid for the last comparison.
        store.reset();
        // The offer was not claimed in the "experience only" case, so the expectations on a
        // restart after a claim do not apply to it.
        if (!c.full) continue;
        // The next start: the claim was saved, so the offer stays hidden and nothing is checked again.
        platform::MemoryLogSink again;
        // A sink of its own keeps the first run's messages out of the check that this start logs
        // nothing about compensation.
        platform::ScopedLogSink captureAgain(again, true);
        bool hiddenNext = false;
        int nextFrames = 0;
        ASSERT_EQ(hollowfield::RunGame(apptest::StartOptions(400), data.Path(),
                                       [&] {
                                           if (AtHome())
                                               if (game::CompensationView* view = View(); view && ++nextFrames == 20) {
                                                   hiddenNext = !view->IsActive();
                                                   hollowfield::RequestGameQuit();
                                               }
                                       }),
                  0);
        EXPECT_TRUE(hiddenNext);
        EXPECT_FALSE(Logged(again, "[Compensation]")) << "the check ran once";
        EXPECT_EQ(platform::PlayerPrefs::Open(data.Path())->GetString(kDataKey), record) << "the record is unchanged";
    }
}

}  // namespace
