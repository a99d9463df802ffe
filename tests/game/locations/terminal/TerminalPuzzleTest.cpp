// The first bunker's terminal as shipped: three tries, the lock-out and its
// countdown across a close, the fresh start after the grace period, the
// daily code word as the password, and the door it opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/locations/terminal/PCLockController.h"
#include "game/locations/tutorial/BunkerKeyGenerator.h"
#include "platform/audio/AudioSource.h"
#include "ui/audio/AudioSettingsBehaviour.h"
#include "tests/game/locations/terminal/ShippedTerminal.h"

namespace {

using terminaltest::ShippedTerminal;

// The strings are compared exactly, spacing included. The two times with no seconds left over end
// in a padded "0 seconds", the other two in a plain "second": 125 is 2 * 60 + 5, so "2 minute 5
// second".
TEST(TerminalFormatTime, MinutesAndSeconds) {
    struct Case {
        std::int32_t time;
        const char* shown;
    };
    for (const Case& c : {Case{0, "0 minute  0 seconds"}, Case{45, "0 minute 45 second"},
                          Case{120, "2 minute  0 seconds"}, Case{125, "2 minute 5 second"}})
        EXPECT_EQ(game::PCLockController::FormatTime(c.time), c.shown) << c.time;
}

// The three cases run in order on one terminal, so each row depends on the tries the rows before
// it used up. Single short frames keep the countdown close to its full length until the long steps
// at the end.
TEST_F(ShippedTerminal, ThreeWrongWordsCountDownTheTriesThenLockTheTerminal) {
    LogIn();
    ASSERT_EQ(terminal->CurrentWindow(), 1);
    EXPECT_EQ(Label(), "Attempts left: 3");
    struct Case {
        const char* label;
        const char* heard;
        bool locked;
    };
    // The count goes 3, 2, 1 and then stays at 1: the last wrong word locks the terminal instead
    // of taking the count to zero.
    const Case cases[] = {{"Attempts left: 2", "rejected", false},
                          {"Attempts left: 1", "rejected", false},
                          {"Terminal locked. Next try in 02:00", "locked out", true}};
    for (const Case& c : cases) {
        terminal->ChooseWord(WrongWord());
        // Only 0.01 s passes, so the label refreshes while the 121 s countdown has barely begun.
        // About 120.99 s remain, which shows as 02:00.
        game.Engine().StepFrames(1, 0.01f);
        EXPECT_EQ(Label(), c.label);
        ASSERT_FALSE(heard->outcomes.empty());
        EXPECT_EQ(heard->outcomes.back(), c.heard);
        EXPECT_EQ(terminal->IsLockedOut(), c.locked);
    }
    EXPECT_EQ(terminal->AttemptsLeft(), 1) << "the count stays at one try while locked";
    EXPECT_TRUE(platform::GameObject::Find("TerminalTimer")) << "the timer shows";
    // A choice while locked is a locked-out try again, and the countdown goes on.
    terminal->ChooseWord(WrongWord());
    EXPECT_EQ(heard->outcomes.back(), "locked out");
    EXPECT_EQ(terminal->AttemptsLeft(), 1);

    const std::string before = terminal->PasswordText();
    // With the short frame before it this makes 120.01 s of the 121. Less than a second is left,
    // so the label already reads 00:00 while the terminal is still locked, and the extra choice
    // above has not lengthened the wait.
    game.Engine().StepFrames(120, 1.0f);
    EXPECT_EQ(Label(), "Terminal locked. Next try in 00:00");
    EXPECT_TRUE(terminal->IsLockedOut());
    // One more second takes the countdown past its end, which gives back all three tries without
    // the popup being closed or reopened.
    game.Engine().StepFrames(1, 1.0f);
    EXPECT_FALSE(terminal->IsLockedOut()) << "the lock-out lasts 121 s";
    EXPECT_EQ(terminal->AttemptsLeft(), 3);
    EXPECT_EQ(Label(), "Attempts left: 3");
    EXPECT_EQ(terminal->ShownWords().size(), 8u) << "fresh words are drawn";
    EXPECT_FALSE(door->IsOpen());
}

TEST_F(ShippedTerminal, ACountdownGoesOnAcrossACloseMinusTheTimeAway) {
    LogIn();
    // No frames run between the choices, so each one must count its try at once.
    for (int i = 0; i < 3; ++i) terminal->ChooseWord(WrongWord());
    // 30.01 s of frames leave about 90.99 s of the 121, shown as 01:30.
    game.Engine().StepFrames(30, 1.0f);
    game.Engine().StepFrames(1, 0.01f);
    ASSERT_EQ(Label(), "Terminal locked. Next try in 01:30");
    Close();
    EXPECT_FALSE(popup->ActiveSelf());
    *now += 20;
    // The door is used directly because Open() would also step 40 frames of 0.05 s. Those 2 s
    // would come off the countdown and hide whether exactly the 20 s away were taken: 01:30 less
    // 20 s is 01:10.
    door->Interact();
    game.Engine().StepFrames(1, 0.01f);
    EXPECT_EQ(Label(), "Terminal locked. Next try in 01:10");
    EXPECT_TRUE(terminal->IsLockedOut());
    EXPECT_EQ(terminal->CurrentWindow(), 1);
}

// Time away is measured on the test's clock, not in frames, so the 2 s that Open() steps do not
// move either case across the limit.
TEST_F(ShippedTerminal, AfterTheGracePeriodTheTerminalStartsAgainWithTheSameWords) {
    LogIn();
    terminal->ChooseWord(WrongWord());
    const std::string password = terminal->PasswordText();
    std::vector<std::string> words;
    // The texts are copied out now, so that the slots can be compared with them after the restart.
    for (const auto& word : terminal->ShownWords())
        words.push_back(word.Get()->GetComponent<platform::Text>()->GetText());
    Close();
    struct Case {
        std::int32_t away;
        std::int32_t window;
        std::int32_t attempts;
    };
    // 120 s away is still within the grace period, 121 s is not.
    for (const Case& c : {Case{120, 1, 2}, Case{121, 0, 3}}) {
        *now = kStart + c.away;
        Open();
        EXPECT_EQ(terminal->CurrentWindow(), c.window) << c.away;
        EXPECT_EQ(terminal->AttemptsLeft(), c.attempts) << c.away;
        // The clock goes back before the close, so each close is stored at kStart and the next
        // case's time away is counted from there. Left at kStart + 120, the second case would be
        // only 1 s away.
        now = kStart;
        Close();
    }
    // A restart after the grace period resets the window and the tries only. The password and the
    // order of the words stay.
    EXPECT_EQ(terminal->PasswordText(), password);
    for (std::size_t i = 0; i < words.size(); ++i)
        EXPECT_EQ(terminal->ShownWords()[i].Get()->GetComponent<platform::Text>()->GetText(), words[i]);
}

TEST_F(ShippedTerminal, TheDailyCodeWordIsThePasswordAndOpensTheDoor) {
    LogIn();
    // The generator reads the same test clock as the terminal, so both work out the word for the
    // same day.
    const std::string code = game::BunkerKeyGenerator::GetWord(game::BunkerKeyGenerator::Clock([this] { return now; }));
    EXPECT_EQ(terminal->PasswordText(), code);
    std::vector<std::string> shown;
    for (const auto& word : terminal->ShownWords()) shown.push_back(word.Get()->GetComponent<platform::Text>()->GetText());
    EXPECT_EQ(std::count(shown.begin(), shown.end(), code), 1) << "the code word shows once";
    EXPECT_EQ(shown.size(), 8u);

    terminal->ChooseWord(*terminal->PasswordSlot());
    EXPECT_EQ(heard->outcomes, std::vector<std::string>{"accepted"});
    EXPECT_TRUE(door->IsOpen());
    EXPECT_EQ(Label(), "ACCESS GRANTED");
    EXPECT_TRUE(game::PrefsX::GetBool(game::PCLockController::kBunkerOpenFlag, false));
    // 45 frames of 0.05 s are 2.25 s, enough for the granted message to give way to the
    // door-control window.
    game.Engine().StepFrames(45, 0.05f);
    EXPECT_EQ(terminal->CurrentWindow(), 2);
    EXPECT_TRUE(log.Contains("[ZombieSpawnPortal] TerminalMutantTrigger fires TerminalMutantSpawner"));

    // The door-control window closes and opens the door and says so.
    Typed();
    // The password has already opened the door, so the first press closes it and the second opens
    // it again.
    Click("TerminalDoorButton");
    EXPECT_FALSE(door->IsOpen());
    // The message types out over several frames, and the full sentence can be compared only once
    // typing has ended.
    Typed();
    EXPECT_EQ(platform::GameObject::Find("TerminalWarningMessage")->GetComponent<platform::Text>()->GetText(),
              "Door closed. Press again to open it.");
    Click("TerminalDoorButton");
    EXPECT_TRUE(door->IsOpen());
    Typed();
    EXPECT_EQ(platform::GameObject::Find("TerminalWarningMessage")->GetComponent<platform::Text>()->GetText(),
              "Door open. Press again to close it.");

    // The solved terminal reopens on its door control, long after.
    Close();
    *now += 10'000;
    // 10,000 s is far beyond the 120 s grace period that sends an unsolved terminal back to its
    // start window.
    Open();
    EXPECT_EQ(terminal->CurrentWindow(), 2);
    EXPECT_TRUE(platform::GameObject::Find("DoorWindow"));
}

TEST_F(ShippedTerminal, TheViewsTypeTheirTextsAndTheLogOutButtonHidesThePopup) {
    Open();
    EXPECT_EQ(platform::GameObject::Find("TerminalStartButton/Label")->GetComponent<platform::Text>()->GetText(), "LOG IN");
    Click("TerminalStartButton");
    // A single 0.01 s frame catches the new window before its first letter appears.
    game.Engine().StepFrames(1, 0.01f);
    platform::Text* info = terminal->infoLabel.Get();
    EXPECT_EQ(info->GetText(), "") << "the texts type out from empty";
    EXPECT_TRUE(platform::GameObject::Find("PasswordWindow"));
    EXPECT_FALSE(platform::GameObject::Find("StartWindow"));
    Settle();
    // Two settles make 4 s of frames: the wait before typing starts and the typing itself must
    // both fit in.
    Settle();
    EXPECT_EQ(info->GetText(), "Choose the access word. It is the code word of the day.");
    EXPECT_FALSE(terminal->IsTyping());
    for (const auto& slot : terminal->ShownWords()) {
        auto* button = slot.Get()->GetComponent<platform::Button>();
        EXPECT_TRUE(button->IsInteractable());
    }

    terminal->ChooseWord(*terminal->PasswordSlot());
    game.Engine().StepFrames(45, 0.05f);
    Settle();
    Typed();
    // The warning button gives way to the exit button, so the popup can be logged out of only
    // after this click.
    Click("TerminalWarningButton");
    EXPECT_FALSE(platform::GameObject::Find("TerminalWarningButton"));
    EXPECT_TRUE(platform::GameObject::Find("TerminalExitButton"));
    Typed();
    EXPECT_EQ(platform::GameObject::Find("TerminalWarningMessage")->GetComponent<platform::Text>()->GetText(),
              "Door status: ready.");
    Click("TerminalExitButton");
    EXPECT_FALSE(popup->ActiveSelf()) << "logging out of the last window hides the popup";
}

TEST_F(ShippedTerminal, TheShippedTerminalPlaysThroughItsOwnRoutedSource) {
    Open();
    platform::AudioSource* source = terminal->Sound();
    ASSERT_NE(source, nullptr);
    // The controller must use the source already on the popup, because that one carries the mixer
    // group checked below. A source added at run time would not have the shipped routing.
    EXPECT_EQ(source, popup->GetComponent<platform::AudioSource>());
    EXPECT_EQ(popup->GetComponents<platform::AudioSource>().size(), 1u) << "no second source is added";
    EXPECT_NE(source->outputAudioMixerGroup, nullptr);
    EXPECT_EQ(source->outputAudioMixerGroup, game::audio::AudioSettingsBehaviour::Instance().soundGroup) << "routed as the sound effects";
    EXPECT_TRUE(source->IsPlaying()) << "the start sound";
}

} // namespace
