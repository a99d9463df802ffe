/*
 * Plays dialogues one at a time in a coroutine that waits for the continue button after each
 * phrase. A dialogue comes in through the activation callback or from the manager's queue;
 * ShowDialogue applies the side effects and starts PlayPhrases, and FinishDialogue reverts them
 * and looks for the next one. Two flags steer this: showing_ turns away a second dialogue, and
 * opened_ marks an opening that OnDestroy would still have to undo.
 */
#include "screens/hud/dialogue/DialogueController.h"

#include <memory>

#include "framework/events/EventManager.h"
#include "game/building/messenger/BuildingWindowEvents.h"
#include "game/building/messenger/EventMessenger.h"
#include "game/core/GameCore.h"
#include "game/core/events/TutorialHighlightEvents.h"
#include "game/player/time/TimeScaleController.h"
#include "game/progression/dialogue/DialogueManager.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Time.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Routine.h"
#include "screens/hud/rewards/RewardIconCatalog.h"
#include "screens/hud/rewards/RewardIconKinds.h"
#include "screens/hud/tutorial/GlobalMiniTutorialController.h"
#include "screens/hud/widgets/ClickRelay.h"
#include "ui/events/UiEventRecords.h"
#include "ui/windows/WindowEvents.h"
#include "ui/windows/WindowRegistrar.h"

namespace game::hud {
namespace {

framework::EventManager* Bus() {
    GameCore* core = GameCore::Instance();
    return core ? core->Bus() : nullptr;
}

// Dialogues run at the slow scale (not a reward window's slowest), the physics
// step scaled with it.
void SlowTime() {
    if (const TimeScaleController* time = TimeScaleController::Instance())
        time->SetSlow();
    else
        platform::Time::SetTimeScale(TimeScaleController::Current().SlowTimeScale);
    // The scale is read back, so the step follows whichever branch set it. A scale of 0.5 would
    // halve the step, which keeps the number of physics steps per real second the same as at
    // normal speed.
    platform::Time::SetFixedDeltaTime(platform::Time::timeScale() * TimeScaleController::kFixedStepAtNormal);
}

void BroadcastUi(const char* name) { EventMessenger::BroadcastWithMode(name, MessengerMode::DONT_REQUIRE_LISTENER); }

} // namespace

DialogueManager* DialogueController::Manager() const {
    GameCore* core = GameCore::Instance();
    return core ? core->FindManager<DialogueManager>() : nullptr;
}

const RewardIconCatalog* DialogueController::Catalog() const {
    // A catalog set in the scene wins. The loaded fallback is not stored, so each call without a
    // scene catalog asks Resources again.
    return iconCatalog ? iconCatalog : platform::Resources::Load<RewardIconCatalog>(RewardIconCatalog::kResource);
}

void DialogueController::Start() {
    if (framework::EventManager* bus = Bus()) bus->Subscribe<WindowEvent>(this, &DialogueController::OnWindowClosed);
    if (DialogueManager* manager = Manager())
        manager->AddDialogueActivated({this, &DialogueController::OnDialogueActivated});
    subscribed_ = true;
}

void DialogueController::OnDestroy() {
    // Only Start sets this flag, so a component that never started has no handlers to remove.
    if (subscribed_) {
        if (framework::EventManager* bus = Bus())
            bus->Unsubscribe<WindowEvent>(this, &DialogueController::OnWindowClosed);
        if (DialogueManager* manager = Manager())
            manager->RemoveDialogueActivated({this, &DialogueController::OnDialogueActivated});
        subscribed_ = false;
    }
    if (!opened_) return;
    opened_ = false;
    showing_ = false;
    AttachContinue(false);
    GlobalMiniTutorialController::DecrementOpenHighlights();
    TimeScaleController::NormalAfterWindow();
    BroadcastUi(BuildingWindowEvents::SHOW_UI);
    if (framework::EventManager* bus = Bus()) bus->Publish(CloseDialogueEvent());
}

void DialogueController::OnDialogueActivated(const DialogueData& dialogue) {
    const windows::WindowRegistrar* registrar = windows::WindowRegistrar::Instance();
    // A dialogue turned away here never reaches SkipDialogue below; ShowNextQueued picks it up
    // later from the manager's queue.
    if ((registrar && registrar->HasOpenWindows()) || showing_) return;
    const std::int64_t id = dialogue.Id();
    ShowDialogue(dialogue);
    if (DialogueManager* manager = Manager()) manager->SkipDialogue(id);
}

void DialogueController::OnWindowClosed(const WindowEvent&) { ShowNextQueued(); }

void DialogueController::ShowNextQueued() {
    if (showing_) return;
    DialogueManager* manager = Manager();
    DialogueData next;
    if (manager && manager->TryDequeueDialogue(next)) ShowDialogue(next);
}

void DialogueController::ShowDialogue(const DialogueData& dialogue) {
    GlobalMiniTutorialController::IncrementOpenHighlights();
    opened_ = true;
    BroadcastUi(BuildingWindowEvents::HIDE_UI);
    AttachContinue(true);
    OnOpened.Invoke();
    SetOpen(true);
    if (framework::EventManager* bus = Bus()) bus->Publish(OpenDialogueEvent());
    // PlayPhrases takes the dialogue by value, so the coroutine owns a copy that outlives the
    // caller's object, such as the local in ShowNextQueued.
    StartRoutine(PlayPhrases(dialogue));
    SlowTime();
}

// The routine stops with this component, so `this` lives at every resume.
platform::Routine DialogueController::PlayPhrases(DialogueData dialogue) {
    showing_ = true;
    dialogueId_ = dialogue.Id();
    if (platform::Image* image = portrait.Get()) {
        const platform::Sprite* icon = nullptr;
        const RewardIconCatalog* catalog = Catalog();
        // Without a matching mentor icon the override is cleared, so the previous speaker's
        // portrait does not stay on screen.
        image->overrideSprite =
            catalog && catalog->TryGetMentorIcon(dialogue.Character(), icon) ? const_cast<platform::Sprite*>(icon)
                                                                             : nullptr;
    }
    if (platform::Localize* label = nameLabel.Get()) label->SetTerm(kNamePrefix + KindName(dialogue.Character()));
    const auto& phrases = dialogue.Phrases();
    // The index is a member so that PhraseIndex can report it. With three phrases it runs 0, 1, 2
    // and stands at 3 once the last one is tapped away.
    for (phrase_ = 0; phrase_ < phrases.size(); ++phrase_) {
        if (platform::Text* text = phraseText.Get())
            text->SetText(platform::LocalizationManager::GetTranslation(phrases[phrase_]));
        while (!continuePressed_) co_await platform::NextFrame();
        // The press is used up here, so one tap moves on by one phrase. Several taps before the
        // routine resumes count as one, because the flag holds no number.
        continuePressed_ = false;
    }
    // The window counts itself out before the completion is announced.
    opened_ = false;
    // With opened_ already cleared, a later OnDestroy returns early and does not take the same
    // highlight off twice.
    GlobalMiniTutorialController::DecrementOpenHighlights();
    FinishDialogue(dialogue.Id());
}

void DialogueController::OnContinuePressed() {
    if (framework::EventManager* bus = Bus())
        bus->Publish(events::NamedData(kContinueName, std::make_shared<const std::string>()));
    continuePressed_ = true;
}

void DialogueController::FinishDialogue(std::int64_t dialogueId) {
    TimeScaleController::NormalAfterWindow();
    // showing_ is still true during this call and the events after it, so a dialogue activated or
    // a window closed in response cannot start another dialogue in the middle of the clean-up.
    if (DialogueManager* manager = Manager()) manager->CompleteDialogue(dialogueId);
    AttachContinue(false);
    BroadcastUi(BuildingWindowEvents::SHOW_UI);
    if (framework::EventManager* bus = Bus()) bus->Publish(CloseDialogueEvent());
    // Has to come before the two calls below: EndHide, which runs at once without an animator,
    // hides the window only when this is false, and ShowNextQueued returns early while it is true.
    showing_ = false;
    SetOpen(false);
    ShowNextQueued();
}

void DialogueController::EndHide() {
    // A hide that ends while another dialogue is already showing leaves the window object active.
    if (platform::GameObject* shown = window.Get(); shown && !showing_) shown->SetActive(false);
    if (platform::Image* image = portrait.Get()) image->overrideSprite = nullptr;
    OnHidden.Invoke();
}

void DialogueController::AttachContinue(bool attach) {
    ClickRelay* relay = continueButton.Get();
    if (!relay) return;
    const platform::Delegate<void()> pressed{this, &DialogueController::OnContinuePressed};
    // Removing first keeps the handler from being added twice when attaching is repeated, and
    // serves as the whole of detaching.
    relay->RemoveClicked(pressed);
    if (attach) relay->AddClicked(pressed);
}

void DialogueController::SetOpen(bool open) {
    if (open)
        if (platform::GameObject* shown = window.Get()) shown->SetActive(true);
    // With an animator, closing only clears the flag, and EndHide is left to the end of the hide
    // animation. Without one, EndHide runs directly.
    if (platform::Animator* shown = animator.Get())
        shown->SetBool(kOpenParameter, open);
    else if (!open)
        EndHide();
}

} // namespace game::hud
