/*
 * Runs the terminal popup from opening to closing. Awake gathers the word slots and binds the
 * buttons; OnEnable then loads the saved state and chooses how to go on, such as with a fresh
 * start, a countdown cut off by closing or the password window as it was left. A click on a word
 * reaches ChooseWord, which starts CongratMessage, takes a try away or starts Timer. FillWords
 * lays out the words, and PasswordSlot finds the password by its position in shownWords_, so the
 * order of that list matters. OnDisable saves the state and stops the routines, which is why
 * OnEnable has to start them again.
 */
#include "game/locations/terminal/PCLockController.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "game/core/prefs/PrefsX.h"
#include "game/locations/doors/DoorPCLock.h"
#include "game/locations/spawn/ZombieSpawnPortal.h"
#include "game/locations/terminal/TerminalWords.h"
#include "game/locations/terminal/WarningWindowView.h"
#include "game/locations/tutorial/BunkerKeyGenerator.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace game {

// Held by the first terminal to be enabled and kept until that one is destroyed; disabling it does
// not free the place. The reference is weak, so it does not keep the terminal alive.
platform::WeakRef<PCLockController> PCLockController::instance_;

namespace {

// Returns a reference to a local static, so SetClock can swap the value in place and the default
// is set up on first use. The function may be empty, so OnEnable and RecordCloseTime test it
// before they call it.
PCLockController::Clock& CurrentClock() {
    static PCLockController::Clock clock = BunkerKeyGenerator::TrustedSeconds;
    return clock;
}

PCLockController::OutcomeSink& CurrentSink() {
    static PCLockController::OutcomeSink sink;
    return sink;
}

// A bound of zero or less gives 0 without asking the random source.
int DrawBelow(int bound) { return bound > 0 ? platform::Random::Range(0, bound) : 0; }

// The search goes on behind the inserted value, so a value that itself contains the placeholder is
// not replaced again without end. The placeholder must not be empty, because an empty one matches
// at every position.
std::string Replace(std::string text, const std::string& placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

// Pads to at least two digits: 7 gives "07" and 120 stays "120". Sixteen bytes hold the longest
// 32-bit value with its sign and the closing zero.
std::string TwoDigits(std::int32_t value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

platform::Text* TextOf(platform::GameObject* slot) {
    return slot ? slot->GetComponentInChildren<platform::Text>(true) : nullptr;
}

} // namespace

PCLockController::Clock PCLockController::SetClock(Clock clock) { return std::exchange(CurrentClock(), std::move(clock)); }

PCLockController::OutcomeSink PCLockController::SetOutcomeSink(OutcomeSink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

std::string PCLockController::FormatTime(std::int32_t time) {
    const std::int32_t minutes = time / 60;
    const std::int32_t seconds = time % 60;
    if (seconds == 0) return std::to_string(minutes) + " minute  0 seconds";
    return std::to_string(minutes) + " minute " + std::to_string(seconds) + " second";
}

// The door's unique name comes first and the object's own name is the fallback. Terminals that end
// up with the same prefix share one saved state, so the names have to differ.
std::string PCLockController::StatePrefix() const {
    const DoorPCLock* door = Door.Get();
    if (door && !door->uniqueName.empty()) return door->uniqueName;
    return GetGameObject().Name();
}

void PCLockController::Awake() {
    if (wordList.empty())
        for (std::string_view word : BunkerKeyGenerator::kWords) wordList.emplace_back(word);
    // These values must be in place before OnEnable, which hands state_ to TerminalState::Load as
    // the defaults for keys that are not stored.
    state_.timeLeft = lockSeconds;
    state_.attemptsLeft = maxAttempts;
    // Has to run before the slot count is tested and before BindButtons, since both read
    // wordTexts_. With too few slots the buttons are still bound, but ChooseWord and FillWords
    // return at once.
    CollectSlots();
    if (wordTexts_.size() < TerminalWords::kMinSlots) {
        puzzleOff_ = true;
        platform::Log::Error("[PCLockController] " + GetGameObject().Name() + " has " + std::to_string(wordTexts_.size()) +
                                 " word slots, fewer than the " + std::to_string(TerminalWords::kMinSlots) +
                                 " the puzzle needs; the puzzle is off",
                             this);
    }
    BindButtons();
}

// A Text on the root object itself is not a word slot and is left out.
void PCLockController::CollectSlots() {
    wordTexts_.clear();
    platform::GameObject* root = wordsRoot.Get();
    if (!root) return;
    for (platform::Text* text : root->GetComponentsInChildren<platform::Text>(true))
        if (&text->GetGameObject() != root) wordTexts_.emplace_back(text);
}

// The bound_ flag lets the listeners be added once; a second set would run each action twice per
// click. The listeners hold weak references, because a button may outlive the terminal or a word,
// and a click then does nothing.
void PCLockController::BindButtons() {
    if (bound_) return;
    bound_ = true;
    const platform::WeakRef<PCLockController> self(this);
    for (const auto& slot : wordTexts_) {
        platform::Text* text = slot.Get();
        auto* button = text ? text->GetGameObject().GetComponent<platform::Button>() : nullptr;
        if (!button) continue;
        platform::WeakRef<platform::GameObject> word(&text->GetGameObject());
        button->onClick.AddListener(std::function<void()>([self, word] {
            PCLockController* live = self.Get();
            if (platform::GameObject* chosen = word.Get(); live && chosen) live->ChooseWord(*chosen);
        }));
    }
    auto bind = [&](platform::Button* button, void (PCLockController::*action)()) {
        if (!button) return;
        button->onClick.AddListener(std::function<void()>([self, action] {
            if (PCLockController* live = self.Get()) (live->*action)();
        }));
    };
    for (const auto& next : nextButtons) bind(next.Get(), &PCLockController::NextWindow);
    bind(toggleDoorButton.Get(), &PCLockController::ToggleDoor);
    // The close button keeps the time of closing, then the popup goes.
    if (platform::Button* close = closeButton.Get())
        close->onClick.AddListener(std::function<void()>([self] {
            if (PCLockController* live = self.Get()) {
                // The time must be recorded before the object is switched off, because OnDisable
                // writes the state to the store.
                live->RecordCloseTime();
                live->GetGameObject().SetActive(false);
            }
        }));
}

void PCLockController::OnEnable() {
    if (!instance_.Get()) instance_ = this;
    // SoundStart reads the source and the clips that SetUpSound prepares, so this order is needed.
    SetUpSound();
    StartRoutine(SoundStart());

    // An empty clock function and a clock without a reading both end up as no value.
    const std::optional<std::int32_t> now = CurrentClock() ? CurrentClock()() : std::nullopt;
    state_ = TerminalState::Load(StatePrefix(), state_);
    if (state_.timeLeft < 0) state_.timeLeft = 0;
    // Closing can stop the typing halfway and leave these labels cut short, so the full texts kept
    // by NextWindow are put back. The list is empty until that window has been reached once in
    // this object's life.
    if (!finalTexts_.empty()) {
        const auto texts = TextsOf(2);
        for (std::size_t i = 0; i < texts.size() && i < finalTexts_.size(); ++i)
            if (platform::Text* text = texts[i].Get()) text->SetText(finalTexts_[i]);
    }
    // The door window needs no words, tries or countdown, so nothing below applies to it, however
    // long the terminal was closed.
    if (state_.currentWindow == 2) {
        ShowOnly(2);
        return;
    }
    // Seconds away in 64 bits. When the time away is unknown (no close time
    // stored, or no clock reading now) the stored state is kept, so that a
    // close never cuts a lock-out short; a terminal with nothing stored starts fresh.
    std::int64_t away = 0;
    bool fresh = !state_.stored;
    if (state_.hasCloseTime && now) {
        // With lockSeconds at 120 and a close at 1000, a reading of 1120 gives 120 and keeps the
        // state, while 1121 gives 121 and starts fresh.
        away = static_cast<std::int64_t>(*now) - state_.closeTime;
        fresh = away > lockSeconds;
    }
    if (fresh) {
        if (lockRoutine_.IsRunning()) StopRoutine(lockRoutine_);
        lockRoutine_ = {};
        state_.currentWindow = 0;
        ShowOnly(0);
        state_.attemptsLeft = maxAttempts;
        ShowAttempts();
        state_.timeLeft = lockSeconds;
        if (platform::GameObject* timer = timerObject.Get()) timer->SetActive(false);
        // Words already laid out by this object are kept; NewPuzzle runs just when there are none
        // yet.
        if (!puzzleReady_) NewPuzzle();
        return;
    }
    // A scene visit does not keep the words: the terminal draws new ones and keeps its tries.
    if (!puzzleReady_ && !puzzleOff_) FillWords();
    ShowOnly(state_.currentWindow);
    // Timer lowers timeLeft and puts lockSeconds back when it ends, so a different value marks a
    // countdown that closing cut off.
    if (state_.timeLeft != lockSeconds) {
        ActionButtonOff();
        Trigger("Idle");
        // Time away counts toward the lock-out: 90 left and 20 away gives 70. With 30 left and 50
        // away the result is held at -1, so Timer skips its loop and goes straight to restoring
        // the tries. A clock that has gone backwards counts as no time away.
        const std::int64_t left = std::max<std::int64_t>(static_cast<std::int64_t>(state_.timeLeft) - std::max<std::int64_t>(away, 0), -1);
        state_.timeLeft = static_cast<std::int32_t>(left);
        lockRoutine_ = StartRoutine(Timer());
        return;
    }
    if (state_.currentWindow != 0) {
        ActionButtonOff();
        Trigger("Idle");
        ShowAttempts();
        // CharAllWordShow takes the full texts from the labels themselves, so the saved ones must
        // be back in place before it starts.
        for (std::size_t i = 0; i < wordTexts_.size() && i < savedWordTexts_.size(); ++i)
            if (platform::Text* text = wordTexts_[i].Get()) text->SetText(savedWordTexts_[i]);
        if (platform::Text* info = infoLabel.Get()) info->SetText(savedInfoText_);
        StartRoutine(CharAllWordShow(wordTexts_, 0.05f));
    }
}

// Stopped routines cannot clear their own flags. If printing_ stayed set, CharPrintSound would
// refuse to start after reopening, and if isTyping_ stayed set, ToggleDoor would ignore its
// button.
void PCLockController::OnDisable() {
    state_.Save(StatePrefix());
    StopAllRoutines();
    lockRoutine_ = {};
    printing_ = false;
    if (platform::AudioSource* source = sound_.Get()) source->Stop();
    isTyping_ = false;
}

void PCLockController::OnDestroy() {
    if (instance_.Get() == this) instance_ = nullptr;
}

void PCLockController::NewPuzzle() {
    if (lockRoutine_.IsRunning()) StopRoutine(lockRoutine_);
    lockRoutine_ = {};
    state_.timeLeft = lockSeconds;
    state_.attemptsLeft = maxAttempts;
    // This is a position among the shown words, not a slot number; PasswordSlot turns it into an
    // object through shownWords_.
    passwordIndex_ = DrawBelow(static_cast<int>(TerminalWords::kWordCount));
    for (const auto& slot : wordTexts_)
        if (platform::Text* text = slot.Get()) text->SetText("");
    FillWords();
    ShowAttempts();
}

// Puts noise in every slot, then overwrites the drawn slots with words. It leaves the tries, the
// countdown and passwordIndex_ alone, so Timer and OnEnable can use it to refresh the words
// without resetting the rest.
void PCLockController::FillWords() {
    if (puzzleOff_) return;
    const auto slots = TerminalWords::DrawSlots(wordTexts_.size(), DrawBelow);
    if (!slots) return;
    FillNoise();
    const std::string code = CodeWord();
    const std::vector<std::string> words = TerminalWords::PickWords(wordList, code, DrawBelow);
    // Rebuilt in the order of the drawn slots. PasswordSlot depends on it, so the code word below
    // can be written only after this loop.
    shownWords_.clear();
    for (std::size_t j = 0; j < slots->size(); ++j) {
        platform::Text* text = wordTexts_[(*slots)[j]].Get();
        if (!text) continue;
        if (j < words.size()) text->SetText(words[j]);
        shownWords_.emplace_back(&text->GetGameObject());
    }
    // With a code word, the password slot's text is replaced by it. Without one, the picked word
    // already standing there is the password.
    if (!code.empty())
        if (platform::Text* password = TextOf(PasswordSlot())) password->SetText(code);
    for (const auto& slot : wordTexts_) {
        platform::Text* text = slot.Get();
        if (auto* button = text ? text->GetGameObject().GetComponent<platform::Button>() : nullptr)
            button->SetInteractable(false);
    }
    // All slot buttons were switched off just before, so a click on noise does nothing and just
    // the shown words can be chosen.
    for (const auto& word : shownWords_)
        if (auto* button = word.Get() ? word.Get()->GetComponent<platform::Button>() : nullptr)
            button->SetInteractable(true);
    if (state_.currentWindow == 1) StartRoutine(CharAllWordShow(wordTexts_, 0.05f));
    puzzleReady_ = true;
    Snapshot();
}

void PCLockController::FillNoise() {
    for (const auto& slot : wordTexts_)
        if (platform::Text* text = slot.Get()) text->SetText(TerminalWords::Noise(noiseChars, DrawBelow));
}

void PCLockController::Snapshot() {
    savedWordTexts_.clear();
    for (const auto& slot : wordTexts_) savedWordTexts_.push_back(slot.Get() ? slot.Get()->GetText() : std::string());
    if (const platform::Text* info = infoLabel.Get()) savedInfoText_ = info->GetText();
}

// Empty outside the bunker scene, which tells FillWords to let one of the picked words serve as
// the password.
std::string PCLockController::CodeWord() const {
    if (platform::SceneManager::GetActiveScene().name != kBunkerScene) return {};
    return BunkerKeyGenerator::GetWord(CurrentClock());
}

// Gives null while no words are shown or the index lies past the list, so ChooseWord then matches
// no word.
platform::GameObject* PCLockController::PasswordSlot() const {
    if (passwordIndex_ < 0 || static_cast<std::size_t>(passwordIndex_) >= shownWords_.size()) return nullptr;
    return shownWords_[static_cast<std::size_t>(passwordIndex_)].Get();
}

std::string PCLockController::PasswordText() const {
    const platform::Text* text = TextOf(PasswordSlot());
    return text ? text->GetText() : std::string();
}

// The choice is judged by object, not by text, so a second word with the same spelling would still
// be wrong. The outline flash runs for right and wrong words alike.
void PCLockController::ChooseWord(platform::GameObject& word) {
    if (puzzleOff_ || !puzzleReady_) return;
    StartRoutine(TextHiglight(platform::WeakRef<platform::GameObject>(&word)));
    if (&word == PasswordSlot()) {
        Publish(TerminalOutcome::Accepted);
        ActionButtonOff();
        Trigger("Correct");
        PlayOnce(rightClip_.Get());
        StartRoutine(CongratMessage());
        if (platform::SceneManager::GetActiveScene().name == kBunkerScene && !PrefsX::GetBool(kBunkerOpenFlag, false))
            PrefsX::SetBool(kBunkerOpenFlag, true);
        return;
    }
    PlayOnce(wrongClip_.Get());
    // With maxAttempts at 3, the first wrong word leaves 2 tries and the second leaves 1; the
    // third finds the count at 1, skips this branch and locks the terminal. Publish comes after
    // the decrement because its log line names the tries that remain.
    if (state_.attemptsLeft > 1) {
        --state_.attemptsLeft;
        ActionButtonOff();
        Trigger("Wrong");
        ShowAttempts();
        Publish(TerminalOutcome::Rejected);
        return;
    }
    // The last try: the count stays at 1 until the countdown ends.
    Publish(TerminalOutcome::LockedOut);
    // While a countdown runs, a further wrong word must not start a second one, since both would
    // lower the same timeLeft.
    if (!lockRoutine_.IsRunning()) {
        lockRoutine_ = StartRoutine(Timer());
        ActionButtonOff();
        Trigger("Wrong");
    }
}

platform::Routine PCLockController::Timer() {
    Trigger("Timer");
    if (platform::GameObject* timer = timerObject.Get()) timer->SetActive(true);
    // Zero is shown as well: from 120 the label goes from 02 and 00 down to 00 and 00, and the
    // loop ends with timeLeft at -1.
    while (state_.timeLeft >= 0) {
        if (platform::Text* label = attemptsLabel.Get()) {
            std::string text = platform::LocalizationManager::GetTranslation(kNextTryTerm);
            text = Replace(text, "{[minute]}", TwoDigits(state_.timeLeft / 60));
            label->SetText(Replace(text, "{[second]}", TwoDigits(state_.timeLeft % 60)));
        }
        co_await platform::WaitSeconds(1.0f);
        --state_.timeLeft;
    }
    state_.attemptsLeft = maxAttempts;
    ShowAttempts();
    // The handle is cleared and timeLeft restored before the new words appear, so IsLockedOut is
    // false and a later OnEnable does not take the finished countdown for one still pending.
    lockRoutine_ = {};
    state_.timeLeft = lockSeconds;
    if (platform::GameObject* timer = timerObject.Get()) timer->SetActive(false);
    Trigger("ExitTimer");
    FillWords();
}

// The door opens at once, but the granted text stays for two seconds before the window changes.
// The spawn is optional: an unset trigger or one without a portal is passed over.
platform::Routine PCLockController::CongratMessage() {
    if (platform::Text* label = attemptsLabel.Get())
        label->SetText(platform::LocalizationManager::GetTranslation(kGrantedTerm));
    if (DoorPCLock* door = Door.Get()) door->Open();
    co_await platform::WaitSeconds(2.0f);
    NextWindow();
    platform::GameObject* trigger = mutantTrigger.Get();
    if (auto* portal = trigger ? trigger->GetComponent<ZombieSpawnPortal>() : nullptr) portal->Spawn();
}

void PCLockController::NextWindow() {
    const auto count = static_cast<std::int32_t>(windows.size());
    // With three windows, a call on window 2 closes the popup instead of moving on. An empty
    // window list closes it too, because 0 is not below -1.
    if (state_.currentWindow >= count - 1) {
        GetGameObject().SetActive(false);
        return;
    }
    ++state_.currentWindow;
    ShowOnly(state_.currentWindow);
    if (state_.currentWindow == 1) {
        ActionButtonOff();
        Trigger("Idle");
        StartRoutine(CharAllWordShow(wordTexts_, 0.05f));
        StartRoutine(CharWordShow(attemptsLabel, 0.05f));
        StartRoutine(CharWordShow(infoLabel, 0.025f));
    } else if (state_.currentWindow == 2) {
        const auto texts = TextsOf(2);
        // Must be copied before the typing routine empties the labels, and just the first time,
        // since later the labels may hold half-typed text.
        if (finalTexts_.empty())
            for (const auto& text : texts) finalTexts_.push_back(text.Get() ? text.Get()->GetText() : std::string());
        StartRoutine(CharWordShow(texts, 0.05f));
        ActionButtonOff();
        Trigger("Correct");
    }
}

void PCLockController::ToggleDoor() {
    if (isTyping_) return;
    DoorPCLock* door = Door.Get();
    if (!door) return;
    // Set here already because CharWordShow sets it only after its half-second pause; without
    // this, a second click in that pause would toggle the door again.
    isTyping_ = true;
    const char* term = kDoorOpenedTerm;
    if (door->IsOpen()) {
        door->Close();
        term = kDoorClosedTerm;
    } else {
        door->Open();
    }
    WarningWindowView* warning = warningWindow.Get();
    platform::Text* message = warning ? warning->messageText.Get() : nullptr;
    if (!message) {
        // No typing routine will run to clear the flag, so it is cleared here; otherwise the
        // button would stay dead until the popup is reopened.
        isTyping_ = false;
        return;
    }
    message->SetText(platform::LocalizationManager::GetTranslation(term));
    StartRoutine(CharWordShow(platform::WeakRef<platform::Text>(message), 0.05f));
}

void PCLockController::RecordCloseTime() {
    const std::optional<std::int32_t> now = CurrentClock() ? CurrentClock()() : std::nullopt;
    if (!now) return;
    state_.closeTime = *now;
    state_.hasCloseTime = true;
}

// An index outside the list matches no window, so all of them are hidden.
void PCLockController::ShowOnly(std::int32_t window) {
    for (std::size_t i = 0; i < windows.size(); ++i)
        if (platform::GameObject* shown = windows[i].Get()) shown->SetActive(static_cast<std::int32_t>(i) == window);
}

void PCLockController::ShowAttempts() {
    platform::Text* label = attemptsLabel.Get();
    if (!label) return;
    const std::string term = platform::LocalizationManager::GetTranslation(kAttemptsTerm);
    label->SetText(Replace(term, "{[attemptCount]}", std::to_string(state_.attemptsLeft)));
}

void PCLockController::ActionButtonOff() {
    if (platform::Button* button = actionButton.Get()) button->SetInteractable(false);
}

void PCLockController::Trigger(const char* name) {
    if (platform::Animator* played = animator.Get()) played->SetTrigger(name);
}

void PCLockController::Publish(TerminalOutcome outcome) {
    std::string what = "code accepted";
    if (outcome == TerminalOutcome::Rejected)
        what = "code rejected, " + std::to_string(state_.attemptsLeft) + (state_.attemptsLeft == 1 ? " try" : " tries") + " left";
    else if (outcome == TerminalOutcome::LockedOut)
        what = "code rejected, locked for " + std::to_string(lockSeconds) + " s";
    platform::Log::Info("[PCLockController] " + StatePrefix() + ": " + what, this);
    // The sink may be empty, in which case the outcome is just logged.
    if (const OutcomeSink& sink = CurrentSink()) sink(outcome);
}

// A window index out of range or a window that is gone gives an empty list.
std::vector<platform::WeakRef<platform::Text>> PCLockController::TextsOf(std::int32_t window) const {
    std::vector<platform::WeakRef<platform::Text>> texts;
    if (window < 0 || static_cast<std::size_t>(window) >= windows.size()) return texts;
    if (platform::GameObject* shown = windows[static_cast<std::size_t>(window)].Get())
        for (platform::Text* text : shown->GetComponentsInChildren<platform::Text>(true)) texts.emplace_back(text);
    return texts;
}

} // namespace game
