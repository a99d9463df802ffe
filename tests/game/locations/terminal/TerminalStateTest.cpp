// What a terminal keeps between openings: its own keys under its door's
// name, the shared keys of old saves taken over once, the lock-out ending
// with the configured tries, the time away worked out in 64 bits, and no
// close time while the clock has none.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "game/core/prefs/PrefsStore.h"
#include "platform/engine/Transform.h"
#include "tests/game/locations/terminal/ShippedTerminal.h"

namespace {

using terminaltest::ShippedTerminal;
using game::PrefsStore;

constexpr const char* kPrefix = "BunkerTerminalDoor_";

// An old save: one set of keys for every terminal, here a solved one.
class OldSharedKeys : public ShippedTerminal {
    void BeforeScene() override {
        PrefsStore::SetInt("CurrentWindow", 2);
        PrefsStore::SetInt("AttemtCount", 2);
        PrefsStore::SetInt("Time", 120);
        PrefsStore::SetInt("CloseTime", kStart - 5);
    }
};

TEST_F(OldSharedKeys, AreTakenOverOnceByTheFirstTerminal) {
    Open();
    EXPECT_EQ(terminal->CurrentWindow(), 2) << "the old save's solved terminal stays solved";
    for (const char* key : {"CurrentWindow", "AttemtCount", "Time", "CloseTime"}) {
        EXPECT_FALSE(PrefsStore::HasKey(key)) << key << " is read once and removed";
        EXPECT_TRUE(PrefsStore::HasKey(std::string(kPrefix) + key)) << key;
    }
}

TEST_F(ShippedTerminal, SolvingOneTerminalLeavesAnotherAsItWas) {
    // Another terminal's state, mid lock-out.
    PrefsStore::SetInt("LabDoor_CurrentWindow", 1);
    PrefsStore::SetInt("LabDoor_AttemtCount", 1);
    PrefsStore::SetInt("LabDoor_Time", 77);
    PrefsStore::SetInt("LabDoor_CloseTime", kStart);
    LogIn();
    terminal->ChooseWord(*terminal->PasswordSlot());
    game.Engine().StepFrames(45, 0.05f);
    Close();
    EXPECT_EQ(PrefsStore::GetInt(std::string(kPrefix) + "CurrentWindow"), 2);
    EXPECT_EQ(PrefsStore::GetInt("LabDoor_CurrentWindow"), 1);
    EXPECT_EQ(PrefsStore::GetInt("LabDoor_AttemtCount"), 1);
    EXPECT_EQ(PrefsStore::GetInt("LabDoor_Time"), 77);
    EXPECT_FALSE(PrefsStore::HasKey("CurrentWindow")) << "nothing is written for every terminal";
}

// A terminal set to four tries.
class FourTries : public ShippedTerminal {
protected:
    void Open4() {
        terminal->maxAttempts = 4;
        LogIn();
    }
};

TEST_F(FourTries, TheLockOutEndsWithTheConfiguredTries) {
    Open4();
    EXPECT_EQ(terminal->AttemptsLeft(), 4);
    for (int i = 0; i < 4; ++i) terminal->ChooseWord(WrongWord());
    EXPECT_EQ(heard->outcomes, (std::vector<std::string>{"rejected", "rejected", "rejected", "locked out"}));
    game.Engine().StepFrames(122, 1.0f);
    EXPECT_FALSE(terminal->IsLockedOut());
    EXPECT_EQ(terminal->AttemptsLeft(), 4);
    EXPECT_EQ(Label(), "Attempts left: 4");
}

// A close stored near the low end of the clock's range, read near the high end.
class FarApartTimes : public ShippedTerminal {
    void BeforeScene() override {
        now = std::numeric_limits<std::int32_t>::max() - 10;
        PrefsStore::SetInt(std::string(kPrefix) + "CurrentWindow", 1);
        PrefsStore::SetInt(std::string(kPrefix) + "AttemtCount", 1);
        PrefsStore::SetInt(std::string(kPrefix) + "Time", 50);
        PrefsStore::SetInt(std::string(kPrefix) + "CloseTime", std::numeric_limits<std::int32_t>::min() + 10);
    }
};

TEST_F(FarApartTimes, CountAsLongAwayAndStartFresh) {
    Open();
    EXPECT_EQ(terminal->CurrentWindow(), 0);
    EXPECT_EQ(terminal->AttemptsLeft(), 3);
    EXPECT_FALSE(terminal->IsLockedOut());
}

TEST_F(ShippedTerminal, WithoutAClockNoCloseTimeIsStoredAndTheLockOutIsKept) {
    now.reset();
    LogIn();
    for (int i = 0; i < 3; ++i) terminal->ChooseWord(WrongWord());
    game.Engine().StepFrames(10, 1.0f);
    Close();
    EXPECT_FALSE(PrefsStore::HasKey(std::string(kPrefix) + "CloseTime"));
    game.Engine().StepFrames(5, 1.0f);
    door->Interact();
    game.Engine().StepFrames(1, 0.01f);
    EXPECT_TRUE(terminal->IsLockedOut()) << "a close does not cut the lock-out short";
    EXPECT_EQ(terminal->AttemptsLeft(), 1);
}

TEST_F(ShippedTerminal, TooFewWordSlotsAreLoggedAndThePuzzleStaysOff) {
    // A copy of the shipped popup with only nine of its slots.
    platform::GameObject& copy = platform::Instantiate(*popup);
    platform::Transform* wordsAt = copy.GetTransform().Find("PasswordWindow/TerminalWords");
    ASSERT_NE(wordsAt, nullptr);
    while (wordsAt->ChildCount() > 9) platform::DestroyImmediate(wordsAt->GetChild(0)->GetGameObject());
    auto* copied = copy.GetComponent<game::PCLockController>();
    copy.SetActive(true);
    game.Engine().StepFrames(5, 0.05f);
    EXPECT_TRUE(log.Contains("has 9 word slots, fewer than the 10 the puzzle needs; the puzzle is off"));
    EXPECT_TRUE(copied->PuzzleOff());
    EXPECT_TRUE(copied->ShownWords().empty());
    copied->ChooseWord(wordsAt->GetChild(1)->GetGameObject());
    EXPECT_TRUE(heard->outcomes.empty());
    log.Clear();
}

} // namespace
