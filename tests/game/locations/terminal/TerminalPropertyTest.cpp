// Seeded runs of the shipped terminal: wrong words, closes with time away,
// waits, and at last the password. Whatever the order, the tries stay within
// one and the configured count, a lock-out follows only the last wrong try,
// and only the password opens the door.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/game/locations/terminal/ShippedTerminal.h"

namespace {

using terminaltest::ShippedTerminal;

class SeededTerminalRun : public ShippedTerminal, public ::testing::WithParamInterface<unsigned> {};

TEST_P(SeededTerminalRun, KeepsItsRules) {
    std::mt19937 draw(GetParam());
    auto below = [&](int bound) { return static_cast<int>(draw() % static_cast<unsigned>(bound)); };
    LogIn();
    for (int step = 0; step < 60 && !door->IsOpen(); ++step) {
        const int action = below(10);
        if (terminal->CurrentWindow() == 0) {
            Click("TerminalStartButton");
            game.Engine().StepFrames(1, 0.01f);
        } else if (action < 5) {
            const std::int32_t before = terminal->AttemptsLeft();
            const bool wasLocked = terminal->IsLockedOut();
            const std::size_t heardBefore = heard->outcomes.size();
            terminal->ChooseWord(WrongWord(static_cast<std::size_t>(below(7))));
            ASSERT_EQ(heard->outcomes.size(), heardBefore + 1);
            const std::string& outcome = heard->outcomes.back();
            EXPECT_EQ(outcome == "locked out", before == 1) << "step " << step;
            EXPECT_EQ(terminal->IsLockedOut(), before == 1 || wasLocked) << "step " << step;
            EXPECT_FALSE(door->IsOpen()) << "a wrong word opens nothing";
        } else if (action < 7) {
            Close();
            *now += below(200);
            door->Interact();
            game.Engine().StepFrames(1, 0.01f);
        } else if (action < 9) {
            game.Engine().StepFrames(below(60) + 1, 1.0f);
        } else if (!terminal->IsLockedOut()) {
            terminal->ChooseWord(*terminal->PasswordSlot());
            EXPECT_EQ(heard->outcomes.back(), "accepted");
            EXPECT_TRUE(door->IsOpen());
        }
        EXPECT_GE(terminal->AttemptsLeft(), 1) << "step " << step;
        EXPECT_LE(terminal->AttemptsLeft(), terminal->maxAttempts) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededTerminalRun, ::testing::Values(1u, 2u, 3u));

} // namespace
