#pragma once
// The terminal popup that locks a door: a start window, a password window and
// a door-control window. The password window hides eight words among noise
// characters in its word slots; one of them is the password. The player has
// maxAttempts tries; a wrong last try locks the terminal for a countdown of
// lockSeconds, after which fresh words are shown. The right word opens the
// door, may wake a mutant spawn and leads to the door-control window, where
// the door opens and closes. Texts type out one character at a time with a
// print sound.
//
// Each terminal keeps its state under its door's unique name (TerminalState);
// reopening within lockSeconds of closing keeps the state and continues a
// countdown minus the time away, later a fresh start shows the start window.
// Times are whole seconds of the trusted clock; while it has no reading no
// close time is stored.

#include <cstdint>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/locations/terminal/TerminalState.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class Button;
class GameObject;
class Text;
} // namespace platform

namespace game {

class DoorPCLock;
class WarningWindowView;

// What the puzzle tells the rest of the game; the game's composition root
// publishes it on the event bus.
enum class TerminalOutcome { Accepted, Rejected, LockedOut };

class PCLockController : public platform::Behaviour {
    HF_TYPE_BODY(PCLockController)
public:
    static constexpr const char* kBunkerScene = "bunker_01";
    static constexpr const char* kBunkerOpenFlag = "Bunker_Open";
    static constexpr const char* kAttemptsTerm = "Terminal_Popup/PasswordWindow_AttemptLeft_Label";
    static constexpr const char* kNextTryTerm = "Terminal_Popup/PasswordWindow_NextTry";
    static constexpr const char* kGrantedTerm = "Terminal_Popup/PasswordWindow_AccesGranted";
    static constexpr const char* kDoorClosedTerm = "Terminal_Popup/WarningWindow_ToggleDoor_OpenDoor";
    static constexpr const char* kDoorOpenedTerm = "Terminal_Popup/WarningWindow_ToggleDoor_CloseDoor";

    // Whole seconds on the trusted clock; none while the time service has none.
    using Clock = std::function<std::optional<std::int32_t>()>;
    using OutcomeSink = std::function<void(TerminalOutcome)>;

    // Scene settings.
    std::vector<platform::WeakRef<platform::GameObject>> windows;
    platform::WeakRef<platform::GameObject> wordsRoot;
    platform::WeakRef<platform::Text> attemptsLabel;
    platform::WeakRef<platform::Text> infoLabel;
    platform::WeakRef<platform::GameObject> mutantTrigger;
    platform::WeakRef<platform::GameObject> timerObject;
    platform::WeakRef<DoorPCLock> Door;
    platform::WeakRef<platform::Animator> animator;
    std::int32_t lockSeconds = 120;
    std::int32_t maxAttempts = 3;
    platform::WeakRef<WarningWindowView> warningWindow;
    platform::WeakRef<platform::Button> actionButton;
    std::vector<std::string> wordList;
    std::string noiseChars = "@#$%A&BD";
    // The buttons bound to NextWindow, ToggleDoor and RecordCloseTime.
    std::vector<platform::WeakRef<platform::Button>> nextButtons;
    platform::WeakRef<platform::Button> toggleDoorButton;
    platform::WeakRef<platform::Button> closeButton;

    static PCLockController* Instance() { return instance_.Get(); }
    // Replace the clock (tests) or the outcome sink (the composition root); each returns the one it replaced.
    static Clock SetClock(Clock clock);
    static OutcomeSink SetOutcomeSink(OutcomeSink sink);

    // "0 minute  0 seconds", "0 minute 45 second", "2 minute  0 seconds", "2 minute 5 second".
    static std::string FormatTime(std::int32_t time);

    void ChooseWord(platform::GameObject& word);
    void NextWindow();
    void ToggleDoor();
    void RecordCloseTime();
    // Refills every slot with noise.
    void FillNoise();

    // Typing: characters appended one at a time with the print sound.
    platform::Routine CharWordShow(platform::WeakRef<platform::Text> keyWord, float speed);
    platform::Routine CharWordShow(std::vector<platform::WeakRef<platform::Text>> keyWords, float speed);
    platform::Routine CharAllWordShow(std::vector<platform::WeakRef<platform::Text>> keyWords, float speed);

    // What the tests and the play scripts read.
    std::int32_t AttemptsLeft() const { return state_.attemptsLeft; }
    std::int32_t TimeLeft() const { return state_.timeLeft; }
    std::int32_t CurrentWindow() const { return state_.currentWindow; }
    bool PuzzleReady() const { return puzzleReady_; }
    bool IsTyping() const { return isTyping_; }
    bool IsLockedOut() const { return lockRoutine_.IsRunning(); }
    // Off when the word slots cannot hold the puzzle.
    bool PuzzleOff() const { return puzzleOff_; }
    const std::vector<platform::WeakRef<platform::GameObject>>& ShownWords() const { return shownWords_; }
    platform::GameObject* PasswordSlot() const;
    std::string PasswordText() const;
    // The key prefix of this terminal's saved state.
    std::string StatePrefix() const;
    platform::AudioSource* Sound() const { return sound_.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BindButtons();
    void SetUpSound();
    void NewPuzzle();
    void FillWords();
    void CollectSlots();
    void ShowOnly(std::int32_t window);
    void ShowAttempts();
    void ActionButtonOff();
    void Trigger(const char* name);
    void PlayOnce(platform::AudioClip* clip);
    void Publish(TerminalOutcome outcome);
    std::string CodeWord() const;
    std::vector<platform::WeakRef<platform::Text>> TextsOf(std::int32_t window) const;
    void Snapshot();

    platform::Routine SoundStart();
    platform::Routine CharPrintSound();
    platform::Routine CongratMessage();
    platform::Routine Timer();
    platform::Routine TextHiglight(platform::WeakRef<platform::GameObject> temp);
    platform::Routine TypeOne(platform::WeakRef<platform::Text> keyWord, std::string full, float speed);

    TerminalState state_;
    std::vector<platform::WeakRef<platform::GameObject>> shownWords_;
    std::vector<platform::WeakRef<platform::Text>> wordTexts_;
    std::int32_t passwordIndex_ = 0;
    bool puzzleReady_ = false;
    bool puzzleOff_ = false;
    bool isTyping_ = false;
    bool bound_ = false;
    bool printing_ = false;
    std::vector<std::string> savedWordTexts_;
    std::string savedInfoText_;
    std::vector<std::string> finalTexts_;
    platform::RoutineHandle lockRoutine_;
    platform::WeakRef<platform::AudioSource> sound_;
    platform::WeakRef<platform::AudioClip> startClip_, workClip_, printClip_, rightClip_, wrongClip_;

    static platform::WeakRef<PCLockController> instance_;
};
HF_TYPE(PCLockController, "Survival.Terminal.PCLockController", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(PCLockController, windows, wordsRoot, attemptsLabel, infoLabel, mutantTrigger, timerObject, Door, animator,
          lockSeconds, maxAttempts, warningWindow, actionButton, wordList, noiseChars, nextButtons, toggleDoorButton,
          closeButton)

} // namespace game
