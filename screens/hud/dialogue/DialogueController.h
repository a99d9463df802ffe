#pragma once
// The home scene's dialogue window: plays the main-plot dialogues the dialogue
// manager queues, one phrase per tap on the continue button. While a dialogue
// is open the rest of the UI is hidden ("HIDE_UI"), game time runs slow with
// the physics step scaled to it, and mini-tutorials and tips wait (it counts
// one open highlight). The last tap completes the dialogue in the manager,
// restores all of it and goes on with the next queued dialogue.
//
// A dialogue activated while a window is open waits in the manager's queue
// until a window closes. A window destroyed while showing a dialogue (the
// scene ending) undoes what the opening did: the highlight, the time scale,
// the physics step and the hidden UI, and tells the bus it closed; the
// dialogue itself is not completed.

#include <cstdint>
#include <string>

#include "game/progression/dialogue/DialogueData.h"
#include "platform/animation/Animator.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/Localize.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/SceneEvent.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/rewards/RewardIconCatalog.h"
#include "screens/hud/widgets/ClickRelay.h"

namespace game {
class DialogueManager;
struct WindowEvent;
}

namespace game::hud {

class DialogueController : public platform::Behaviour {
    HF_TYPE_BODY(DialogueController)
public:
    static constexpr const char* kOpenParameter = "IsOpen";
    static constexpr const char* kNamePrefix = "Quest_popup/";
    static constexpr const char* kContinueName = "Dialogue Continue Button";

    // Scene settings. The window object is shown on opening and hidden at the
    // end of the hide animation (at once without an animator).
    platform::WeakRef<platform::GameObject> window;
    platform::WeakRef<platform::Text> phraseText;
    platform::WeakRef<platform::Localize> nameLabel;
    platform::WeakRef<ClickRelay> continueButton;
    platform::WeakRef<platform::Animator> animator;
    platform::WeakRef<platform::Image> portrait;
    const RewardIconCatalog* iconCatalog = nullptr;
    platform::SceneEvent<> OnOpened;
    platform::SceneEvent<> OnHidden;

    bool IsShowing() const { return showing_; }
    std::int64_t ShowingId() const { return dialogueId_; }
    std::size_t PhraseIndex() const { return phrase_; }

    // Called by the end of the hide animation.
    void EndHide();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnDialogueActivated(const DialogueData& dialogue);
    void OnWindowClosed(const WindowEvent& e);
    void ShowNextQueued();
    void ShowDialogue(const DialogueData& dialogue);
    platform::Routine PlayPhrases(DialogueData dialogue);
    void OnContinuePressed();
    void FinishDialogue(std::int64_t dialogueId);
    void AttachContinue(bool attach);
    void SetOpen(bool open);
    DialogueManager* Manager() const;
    const RewardIconCatalog* Catalog() const;

    bool showing_ = false;
    bool continuePressed_ = false;
    // The opening was counted, slowed time and hid the UI: undone once.
    bool opened_ = false;
    std::int64_t dialogueId_ = 0;
    std::size_t phrase_ = 0;
    bool subscribed_ = false;
};
HF_TYPE(DialogueController, "Survival.Dialogues.DialogueController", HF_BASES(platform::Behaviour), .module = "Screens")
HF_RECORD(DialogueController, window, phraseText, nameLabel, continueButton, animator, portrait, iconCatalog, OnOpened,
          OnHidden)

} // namespace game::hud
