// The companion's finished quests at home in the shipped game, headless: a
// stored progress with one quest done and one crafted before it was agreed;
// the blueprints window opens and closes, and 0.5 s of game time later the
// done quest moves on to the next quest while the other keeps its state.

#include <gtest/gtest.h>

#include <string>

#include "app/GameRun.h"
#include "game/locations/quests/MiaQuests.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "screens/crafting/blueprints/BlueprintsWindow.h"
#include "tests/app/StoredQuestProgress.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "ui/windows/UIWindow.h"

namespace {

using Status = game::MiaQuestStatus;

// Checks a quest change that waits for game time. After a first run and the stored progress, a
// second run follows a play script while the callback drives the blueprints window by counted
// frames: shown on frame 2, hidden on frame 4. The done quest's status is sampled once 10 frames
// after the close and again in every counted frame, so the checks after the run can compare an
// early value with the last one.
constexpr std::int32_t kDone = 3;
constexpr std::int32_t kCraftedBefore = 5;
// Quest 5 is the counterpart to quest 3: it goes through the same opening and closing of the
// window and must come out unchanged.
constexpr const char* kStored =
    R"(<Root><Quests><Q index="3"><status>Success</status></Q><Q index="5"><status>CompletedBefore</status></Q></Quests></Root>)";

// A missing quest gives None, which is none of the statuses expected below, so a chain without the
// quest fails the checks.
Status StatusOf(const game::MiaQuests& chain, std::int32_t index) {
    for (const game::MiaQuest& quest : chain.quests)
        if (quest.index == index) return quest.status;
    return Status::None;
}

TEST(HomeQuestNextStep, ADoneQuestMovesOnHalfASecondAfterTheBlueprintsWindowCloses) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    ASSERT_EQ(hollowfield::RunGame(apptest::ScriptRun("developer/HomeAndQuit.play"), data.Path()), 0);
    ASSERT_TRUE(apptest::StoreQuestProgress(data, kStored));

    int frame = 0, closedAt = -1;
    Status doneSoon = Status::None, doneLater = Status::None, craftedLater = Status::None;
    ASSERT_EQ(hollowfield::RunGame(apptest::ScriptRun("quests/HomeQuestNextStep.play"), data.Path(),
                                   [&] {
                                       if (platform::SceneManager::GetActiveScene().name != "HomeLocation") return;
                                       game::MiaQuests* chain = game::MiaQuests::Instance();
                                       game::BlueprintsWindow* blueprints = game::BlueprintsWindow::Instance();
                                       game::windows::UIWindow* window = blueprints ? blueprints->Window() : nullptr;
                                       if (!chain || !window) return;
                                       // Only frames that have the home scene, the chain and the
                                       // window are counted, so the frame numbers below start from
                                       // the first moment all three exist.
                                       ++frame;
                                       if (frame == 2) window->Show();
                                       if (frame == 4) {
                                           window->Hide();
                                           closedAt = frame;
                                       }
                                       // 10 frames of 1/30 s: a third of a second after the close.
                                       if (closedAt > 0 && frame == closedAt + 10) doneSoon = StatusOf(*chain, kDone);
                                       // Overwritten in each counted frame, so after the run both
                                       // hold the state of the last one.
                                       doneLater = StatusOf(*chain, kDone);
                                       craftedLater = StatusOf(*chain, kCraftedBefore);
                                   }),
              0);
    // closedAt stays -1 when the fourth counted frame is never reached; the samples would then say
    // nothing about the close.
    ASSERT_GT(closedAt, 0) << "no chain or blueprints window at home";
    // Half a second is 15 frames of 1/30 s, so with the close on frame 4 the change is due around
    // frame 19. Requiring more than 24 frames leaves room for it before the last sample.
    ASSERT_GT(frame, closedAt + 20);
    EXPECT_EQ(doneSoon, Status::Success) << "still waiting a third of a second after the close";
    EXPECT_EQ(doneLater, Status::NextQuest);
    EXPECT_EQ(craftedLater, Status::CompletedBefore) << "the window moves on only the done quests";
    int movedLines = 0;
    for (const auto& entry : log.Entries())
        if (entry.message.find("MiaQuests: quest 3 moves on to NextQuest") != std::string::npos) ++movedLines;
    EXPECT_EQ(movedLines, 1);
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

} // namespace
