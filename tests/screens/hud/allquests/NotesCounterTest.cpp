// The notes counter of the shipped game over restarts: in each run the player
// finds a random number of notes (fixed seed), the game quits (a save point),
// and the next run over the same data folder counts every note found so far;
// the Note tab shows once there is one.
#include <gtest/gtest.h>

#include <random>

#include "game/core/GameCore.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/locations/pickups/NotePickedUpEvent.h"
#include "game/progression/tutorial/allquests/NoteController.h"
#include "platform/engine/GameObject.h"
#include "screens/hud/allquests/AllQuestWindowUIController.h"
#include "screens/hud/allquests/ToggleNoteUIController.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

TEST(NotesCounter, TheCountIsTheNotesFoundAcrossRestarts) {
    platform::testing::TemporaryFolder data;
    std::mt19937 random(131);
    std::int32_t found = 0;
    for (int runIndex = 0; runIndex < 3; ++runIndex) {
        gametest::BootedGame run(data.Path());
        ASSERT_TRUE(gametest::ReachHome(run)) << runIndex;
        game::NoteController* notes = game::NoteController::Controller();
        ASSERT_NE(notes, nullptr);
        EXPECT_EQ(notes->CountNote(), found) << "run " << runIndex << " starts with every note found before";

        // The window opened afterwards shows the Note tab exactly when a note was found.
        auto* window = gametest::Only<game::hud::AllQuestWindowUIController>();
        auto* noteTab = gametest::Only<game::hud::ToggleNoteUIController>();
        ASSERT_NE(window, nullptr);
        ASSERT_NE(noteTab, nullptr);
        window->OnOpenWindow(game::AllQuestWindowType::Main);
        EXPECT_EQ(noteTab->toggle->GetGameObject().ActiveInHierarchy(), found > 0) << runIndex;
        window->Close();

        const int picked = std::uniform_int_distribution<int>(0, 3)(random) + (runIndex == 0 ? 1 : 0);
        for (int i = 0; i < picked; ++i) {
            game::GameCore::Instance()->Bus()->Publish(game::NotePickedUpEvent());
            ++found;
            EXPECT_EQ(notes->CountNote(), found);
            window->Close();
        }
        EXPECT_EQ(game::PrefsStore::GetInt("NotesCounter", 0), found);
        run.Engine().StepFrames(2);
        run.Engine().Quit();
        gametest::ExpectNoErrors(run.log);
    }
    EXPECT_GT(found, 1);
}

}  // namespace
