#pragma once
// The home-location tutorial and the HUD feature gates it opens one by one.
// Tutorial scripts call the operations; HUD elements read State() and listen
// to OnTutorialStep. A saved state manager of priority 1, so its state is read
// before the managers of priority 0 are injected (the home location reads it).
//
// Saving: every save is local (no cloud copy). An operation whose condition is
// already met does nothing and saves nothing. Listeners run synchronously in
// the order they were added, after the change and its save; a listener that
// throws skips the ones after it and the exception reaches the caller, while
// the change and its save stay.
//
// Computed members live in the preferences store, outside the record:
// IsHomeTutorialCompleted is the bool "FlagTraining"; IsBunkerTutorialCompleted
// is the bool "BunkerTutorialCompleted" (a player past the home tutorial has
// been through the bunker too), and writing v also stores "FlagTutorial" as
// not v for the loot window. "FlagTutorial" alone cannot tell a fresh game:
// the first-game flags lower it before the first scene is chosen.
//
// A run started with the tutorial passed over (tests and CI runs that need
// the home at once) records the bunker tutorial as completed when the state
// is ready, and logs that once.
//
// Until the home tutorial is completed, the manager listens to TriggerUsedEvent
// on the core's bus to mark resource hints shown; the registry owns it and
// the bus holds the subscription weakly, so it ends at completion or with
// the manager.

#include <string_view>

#include "game/core/state/SavedStateManager.h"
#include "game/core/state/TutorialState.h"
#include "platform/runtime/Event.h"

namespace framework {
class EventManager;
}

namespace game {

struct TriggerUsedEvent;

class TutorialManager final : public SavedStateManager<TutorialState>, public ITutorialState {
    HF_TYPE_BODY(TutorialManager)
public:
    static constexpr const char* kSaveKey = "TutorialManager_State";
    static constexpr const char* kHomeTutorialFlag = "FlagTraining";
    static constexpr const char* kBunkerTutorialFlag = "FlagTutorial";
    static constexpr const char* kBunkerTutorialCompletedKey = "BunkerTutorialCompleted";

    // For the whole process: the next manager to get ready marks the bunker
    // tutorial completed when it is not.
    static void PassBunkerTutorialOver(bool pass);
    static bool IsBunkerTutorialPassedOver();

    TutorialManager();
    ~TutorialManager() override;

    std::string_view SaveKey() const override { return kSaveKey; }
    const ITutorialState& State() const { return *this; }

    using StepDelegate = platform::Event<TutorialFeature>::DelegateType;
    using CompleteDelegate = platform::Event<>::DelegateType;
    // Adding a listener that is already there, or removing one that is not,
    // changes nothing.
    void AddTutorialStepListener(const StepDelegate& listener);
    void RemoveTutorialStepListener(const StepDelegate& listener);
    void AddHomeTutorialCompleteListener(const CompleteDelegate& listener);
    void RemoveHomeTutorialCompleteListener(const CompleteDelegate& listener);

    // Once the home tutorial is completed: marks the box filled (not saved) and
    // answers false. Before: true until the box was filled.
    bool CanFillUpBaseBox();
    bool NeedsBaseBoxFill() { return CanFillUpBaseBox(); }
    void MarkBaseBoxFilled();

    void MarkHomeZombiesSpawned();
    void CompleteHealthBarMiniTutorial();
    void CompleteInventoryMiniTutorial();
    void CompleteMailBoxBarMiniTutorial();
    void CompleteQuestButtonTutorial();
    void CompleteShopButtonMiniTutorial();
    void CompleteQuestWindowTutorial();
    void CompleteCraftWindowMiniTutorial();

    void EnableExperience();
    void EnableResourceHints();
    void EnableQuests();
    void EnableHealth();
    void EnableShop(bool needToSave);
    void EnableMail(bool needToSave);
    void EnableInventory(bool needToSave);
    void EnableCraft(bool needToSave);
    void EnableBuild(bool needToSave);
    void EnableItemDrop();
    void EnableExitFromHome();

    void CompleteHomeTutorialOnExit();
    void CompleteHomeTutorial();
    // Writes the flag and applies the completed or the reset set; no save, no event.
    void SetHomeTutorialCompleted(bool completed);
    void SetBunkerTutorialCompleted(bool completed);
    void RefreshFeatures();
    // Hooks of the scene scripts; nothing to do here yet.
    void OnHatchEntered() {}
    void NotifyWindowOpened() {}
    void Save() { Serialize(false); }

    // ITutorialState.
    bool IsHomeZombiesSpawned() const override { return state_.IsHomeZombiesSpawned; }
    bool IsHealthBarMiniTutorialCompleted() const override { return state_.IsHealthBarMiniTutorialCompleted; }
    bool IsInventoryMiniTutorialCompleted() const override { return state_.IsInventoryMiniTutorialCompleted; }
    bool IsQuestButtonTutorialCompleted() const override { return state_.IsQuestButtonTutorialCompleted; }
    bool IsCraftWindowMiniTutorialCompleted() const override { return state_.IsCraftWindowMiniTutorialCompleted; }
    bool IsResourceHintsEnabled() const override { return state_.IsResourceHintsEnabled; }
    bool IsBushHintShowed() const override { return state_.IsBushHintShowed; }
    bool IsPineLogsHintShowed() const override { return state_.IsPineLogsHintShowed; }
    bool IsStoneHintShowed() const override { return state_.IsStoneHintShowed; }
    bool IsTreeHintShowed() const override { return state_.IsTreeHintShowed; }
    bool IsStoneMineHintShowed() const override { return state_.IsStoneMineHintShowed; }
    bool IsYuccaHintShowed() const override { return state_.IsYuccaHintShowed; }
    bool IsReanimatorTutorialCompleted() const override { return true; }
    bool IsExperienceEnabled() const override { return state_.IsExperienceEnabled; }
    bool IsHealthEnabled() const override { return state_.IsHealthEnabled; }
    bool IsInventoryEnabled() const override { return state_.IsInventoryEnabled; }
    bool IsQuestsEnabled() const override { return state_.IsQuestsEnabled; }
    bool IsCraftEnabled() const override { return state_.IsCraftEnabled; }
    bool IsBuildEnabled() const override { return state_.IsBuildEnabled; }
    bool IsShopEnabled() const override { return state_.IsShopEnabled; }
    bool IsMailEnabled() const override { return state_.IsMailEnabled; }
    bool IsItemDropEnabled() const override { return state_.IsItemDropEnabled; }
    bool IsMailBoxBarMiniTutorialCompleted() const override { return state_.IsMailBoxBarMiniTutorialCompleted; }
    bool IsShopButtonMiniTutorialCompleted() const override { return state_.IsShopButtonMiniTutorialCompleted; }
    bool IsQuestWindowTutorialCompleted() const override { return state_.IsQuestWindowTutorialCompleted; }
    bool IsHomeTutorialCompleted() const override;
    bool IsBunkerTutorialCompleted() const override;
    bool CanExitFromHomeLocation() const override;

    // For the exit step of the home tutorial and tests.
    bool IsWaitingForExitFromHome() const { return state_.WaitForExitFromHomeLocation; }
    bool IsBaseBoxFilledUp() const { return state_.IsBaseBoxFilledUp; }

protected:
    void CreateNewState() override { state_ = TutorialState{}; }
    void OnStateReady() override { state_.IsReanimatorTutorialCompleted = true; }
    void InternalInit() override;

private:
    framework::EventManager* Bus() const;
    // Sets the flag and saves when it was not set; true when it changed.
    bool Complete(bool TutorialState::*flag);
    // Opens the gate (saving when asked) and raises the step; nothing when open.
    void Enable(bool TutorialState::*gate, TutorialFeature step, bool save);
    void ApplyCompletedSet();
    void ApplyResetSet();
    void OnTriggerUsed(const TriggerUsedEvent& event);
    void SubscribeHints();
    void UnsubscribeHints();

    platform::Event<TutorialFeature> onTutorialStep_{platform::EventErrorPolicy::Propagate};
    platform::Event<> onHomeTutorialComplete_{platform::EventErrorPolicy::Propagate};
    framework::EventManager* hintsBus_ = nullptr;
};
HF_TYPE(TutorialManager, "Survival.CoreLogic.Tutorial.TutorialManager", HF_BASES(StateManagerBase), .module = "Game",
        .priority = 1)

} // namespace game
