/*
 * Keeps the progress of the home tutorial, partly in state_ and partly in PrefsX flags, and tells
 * listeners when a feature opens. Most changes go through Complete, which sets a flag once and
 * saves, or Enable, which also raises a step. The home flag in PrefsX chooses between two sets of
 * values, applied by ApplyCompletedSet and ApplyResetSet. InternalInit either applies the
 * completed set or subscribes to trigger events, which mark hints as shown until
 * CompleteHomeTutorial unsubscribes.
 */
#include "game/core/state/TutorialManager.h"

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/prefs/PrefsX.h"
#include "game/core/state/StateManagersRegistry.h"
#include "platform/codec/JsonRecord.h"
#include "platform/runtime/Log.h"

HF_JSON_INSTANTIATE(game::TutorialState);

namespace game {

TutorialManager::TutorialManager() = default;

// The bus holds its subscribers weakly: the subscription ends with this object.
TutorialManager::~TutorialManager() = default;

framework::EventManager* TutorialManager::Bus() const {
    // CoreManager() is null until Inject has run, so callers have to accept a null bus.
    return CoreManager() ? CoreManager()->GameEvent() : nullptr;
}

void TutorialManager::AddTutorialStepListener(const StepDelegate& listener) {
    if (!onTutorialStep_.Contains(listener)) onTutorialStep_.Add(listener);
}
void TutorialManager::RemoveTutorialStepListener(const StepDelegate& listener) { onTutorialStep_.Remove(listener); }
void TutorialManager::AddHomeTutorialCompleteListener(const CompleteDelegate& listener) {
    if (!onHomeTutorialComplete_.Contains(listener)) onHomeTutorialComplete_.Add(listener);
}
void TutorialManager::RemoveHomeTutorialCompleteListener(const CompleteDelegate& listener) {
    onHomeTutorialComplete_.Remove(listener);
}

bool TutorialManager::IsHomeTutorialCompleted() const { return PrefsX::GetBool(kHomeTutorialFlag, false); }

bool TutorialManager::CanExitFromHomeLocation() const {
    return IsHomeTutorialCompleted() || state_.WaitForExitFromHomeLocation;
}

namespace {
// InternalInit reads this without clearing it, so it applies to each manager initialised while it
// is true.
bool passBunkerTutorialOver = false;
}

void TutorialManager::PassBunkerTutorialOver(bool pass) { passBunkerTutorialOver = pass; }
bool TutorialManager::IsBunkerTutorialPassedOver() { return passBunkerTutorialOver; }

bool TutorialManager::IsBunkerTutorialCompleted() const {
    // The home flag wins: after SetBunkerTutorialCompleted(false) this still answers true for a
    // player whose home tutorial is completed.
    return PrefsX::GetBool(kBunkerTutorialCompletedKey, false) || IsHomeTutorialCompleted();
}

void TutorialManager::SetBunkerTutorialCompleted(bool completed) {
    PrefsX::SetBool(kBunkerTutorialCompletedKey, completed);
    PrefsX::SetBool(kBunkerTutorialFlag, !completed);
}

bool TutorialManager::CanFillUpBaseBox() {
    if (IsHomeTutorialCompleted()) {
        state_.IsBaseBoxFilledUp = true;
        return false;
    }
    return !state_.IsBaseBoxFilledUp;
}

void TutorialManager::MarkBaseBoxFilled() {
    state_.IsBaseBoxFilledUp = true;
    Save();
}

// The member pointer picks the field, so one body serves both the mini tutorials and the resource
// hints. A second call for the same flag returns before Save, so repeated triggers cause no
// further writes.
bool TutorialManager::Complete(bool TutorialState::*flag) {
    if (state_.*flag) return false;
    state_.*flag = true;
    Save();
    return true;
}

void TutorialManager::MarkHomeZombiesSpawned() { Complete(&TutorialState::IsHomeZombiesSpawned); }
void TutorialManager::CompleteHealthBarMiniTutorial() { Complete(&TutorialState::IsHealthBarMiniTutorialCompleted); }
void TutorialManager::CompleteInventoryMiniTutorial() { Complete(&TutorialState::IsInventoryMiniTutorialCompleted); }
void TutorialManager::CompleteMailBoxBarMiniTutorial() { Complete(&TutorialState::IsMailBoxBarMiniTutorialCompleted); }
void TutorialManager::CompleteQuestButtonTutorial() { Complete(&TutorialState::IsQuestButtonTutorialCompleted); }
void TutorialManager::CompleteShopButtonMiniTutorial() { Complete(&TutorialState::IsShopButtonMiniTutorialCompleted); }
void TutorialManager::CompleteQuestWindowTutorial() { Complete(&TutorialState::IsQuestWindowTutorialCompleted); }
void TutorialManager::CompleteCraftWindowMiniTutorial() { Complete(&TutorialState::IsCraftWindowMiniTutorialCompleted); }

void TutorialManager::Enable(bool TutorialState::*gate, TutorialFeature step, bool save) {
    if (state_.*gate) return;
    // The gate is set before the step is raised, so a listener that calls the same Enable
    // operation again returns at the check above instead of recursing.
    state_.*gate = true;
    if (save) Save();
    onTutorialStep_.Invoke(step);
}

void TutorialManager::EnableExperience() {
    Enable(&TutorialState::IsExperienceEnabled, TutorialFeature::ExperienceEnabled, true);
}
void TutorialManager::EnableResourceHints() {
    Enable(&TutorialState::IsResourceHintsEnabled, TutorialFeature::ResourceHintsEnabled, true);
}
void TutorialManager::EnableQuests() { Enable(&TutorialState::IsQuestsEnabled, TutorialFeature::QuestsEnabled, true); }
void TutorialManager::EnableHealth() { Enable(&TutorialState::IsHealthEnabled, TutorialFeature::HealthEnabled, true); }
// With needToSave false the gate opens in memory only, and writing it is left to a later Save().
void TutorialManager::EnableShop(bool needToSave) {
    Enable(&TutorialState::IsShopEnabled, TutorialFeature::ShopEnabled, needToSave);
}
void TutorialManager::EnableMail(bool needToSave) {
    Enable(&TutorialState::IsMailEnabled, TutorialFeature::MailEnabled, needToSave);
}
void TutorialManager::EnableInventory(bool needToSave) {
    Enable(&TutorialState::IsInventoryEnabled, TutorialFeature::InventoryEnabled, needToSave);
}
void TutorialManager::EnableCraft(bool needToSave) {
    Enable(&TutorialState::IsCraftEnabled, TutorialFeature::CraftEnabled, needToSave);
}
void TutorialManager::EnableBuild(bool needToSave) {
    Enable(&TutorialState::IsBuildEnabled, TutorialFeature::BuildEnabled, needToSave);
}
void TutorialManager::EnableItemDrop() {
    Enable(&TutorialState::IsItemDropEnabled, TutorialFeature::ItemDropEnabled, false);
}

void TutorialManager::EnableExitFromHome() {
    if (state_.WaitForExitFromHomeLocation || IsHomeTutorialCompleted()) return;
    // Only memory changes here. The wait for the exit reaches storage with the next Save(), if one
    // comes before it is cleared.
    state_.WaitForExitFromHomeLocation = true;
    onTutorialStep_.Invoke(TutorialFeature::ExitFromHomeEnabled);
}

void TutorialManager::CompleteHomeTutorialOnExit() {
    // Cleared here as well because CompleteHomeTutorial returns at once when the flag is already
    // set, and then never reaches ApplyCompletedSet.
    state_.WaitForExitFromHomeLocation = false;
    CompleteHomeTutorial();
}

void TutorialManager::CompleteHomeTutorial() {
    if (IsHomeTutorialCompleted()) return;
    // The flag has to be written first: ApplyCompletedSet does nothing while
    // IsHomeTutorialCompleted() is false. It also makes a nested call from a handler return at the
    // check above.
    PrefsX::SetBool(kHomeTutorialFlag, true);
    ApplyCompletedSet();
    UnsubscribeHints();
    // Bus subscribers are told before the record is saved, direct listeners after it. Both find
    // the completed set already in state_.
    if (framework::EventManager* bus = Bus()) bus->Publish(HomeTutorialCompletedEvent());
    Save();
    onHomeTutorialComplete_.Invoke();
}

void TutorialManager::SetHomeTutorialCompleted(bool completed) {
    PrefsX::SetBool(kHomeTutorialFlag, completed);
    // The branch reads the stored flag back, the same test both Apply methods repeat. A hint
    // subscription still held is left in place, but after the completed set it changes nothing,
    // since the hints it could mark are already marked.
    if (IsHomeTutorialCompleted())
        ApplyCompletedSet();
    else
        ApplyResetSet();
}

void TutorialManager::RefreshFeatures() {
    if (IsHomeTutorialCompleted()) ApplyCompletedSet();
}

void TutorialManager::ApplyCompletedSet() {
    if (!IsHomeTutorialCompleted()) return;
    TutorialState& s = state_;
    s.WaitForExitFromHomeLocation = false;
    // Resource hints are switched off, while the other feature gates in the list below are
    // switched on.
    s.IsResourceHintsEnabled = false;
    // The flags are written directly, so no step is raised and nothing is saved;
    // CompleteHomeTutorial and InternalInit save afterwards. The quest button, quest window, mail
    // box bar and shop button tutorials are not in the list and keep their values.
    for (bool TutorialState::*flag :
         {&TutorialState::IsHomeZombiesSpawned, &TutorialState::IsHealthBarMiniTutorialCompleted,
          &TutorialState::IsInventoryMiniTutorialCompleted, &TutorialState::IsCraftWindowMiniTutorialCompleted,
          &TutorialState::IsBushHintShowed, &TutorialState::IsPineLogsHintShowed, &TutorialState::IsStoneHintShowed,
          &TutorialState::IsTreeHintShowed, &TutorialState::IsStoneMineHintShowed, &TutorialState::IsYuccaHintShowed,
          &TutorialState::IsExperienceEnabled, &TutorialState::IsHealthEnabled, &TutorialState::IsInventoryEnabled,
          &TutorialState::IsQuestsEnabled, &TutorialState::IsCraftEnabled, &TutorialState::IsBuildEnabled,
          &TutorialState::IsShopEnabled, &TutorialState::IsMailEnabled, &TutorialState::IsItemDropEnabled})
        s.*flag = true;
}

void TutorialManager::ApplyResetSet() {
    if (IsHomeTutorialCompleted()) return;
    // These three outlive a reset; everything else starts over.
    TutorialState reset;
    reset.IsBaseBoxFilledUp = state_.IsBaseBoxFilledUp;
    reset.IsMailBoxBarMiniTutorialCompleted = state_.IsMailBoxBarMiniTutorialCompleted;
    reset.IsShopButtonMiniTutorialCompleted = state_.IsShopButtonMiniTutorialCompleted;
    state_ = reset;
}

void TutorialManager::InternalInit() {
    // A player past the home tutorial already counts as through the bunker, so nothing is written
    // or logged then.
    if (passBunkerTutorialOver && !IsBunkerTutorialCompleted()) {
        SetBunkerTutorialCompleted(true);
        platform::Log::Info("[Tutorial] The tutorial bunker was passed over: the first start opens the home", this);
    }
    if (IsHomeTutorialCompleted())
        ApplyCompletedSet();
    else
        SubscribeHints();
    // Runs on both branches, so a completed set applied above is stored without waiting for the
    // next operation.
    Save();
}

void TutorialManager::SubscribeHints() {
    framework::EventManager* bus = Bus();
    // hintsBus_ doubles as the mark that a subscription exists, so a second call does not
    // subscribe twice. It also makes UnsubscribeHints use the very bus that was subscribed to.
    if (!bus || hintsBus_) return;
    bus->Subscribe<TriggerUsedEvent>(this, &TutorialManager::OnTriggerUsed);
    hintsBus_ = bus;
}

void TutorialManager::UnsubscribeHints() {
    if (!hintsBus_) return;
    hintsBus_->Unsubscribe<TriggerUsedEvent>(this, &TutorialManager::OnTriggerUsed);
    hintsBus_ = nullptr;
}

void TutorialManager::OnTriggerUsed(const TriggerUsedEvent& event) {
    static constexpr struct {
        std::string_view target;
        bool TutorialState::*hint;
    } kHints[] = {{"Berries", &TutorialState::IsBushHintShowed},   {"PineLog", &TutorialState::IsPineLogsHintShowed},
                  {"Stone", &TutorialState::IsStoneHintShowed},    {"PineTree", &TutorialState::IsTreeHintShowed},
                  {"StoneMine", &TutorialState::IsStoneMineHintShowed}, {"Yucca", &TutorialState::IsYuccaHintShowed}};
    for (const auto& entry : kHints) {
        // The whole name is compared, so "StoneMine" passes over the "Stone" entry and marks
        // IsStoneMineHintShowed. A target not in the table changes nothing.
        if (event.Target != entry.target) continue;
        // A trigger used while resource hints are off leaves its hint unmarked, so the same target
        // can still mark it once they are enabled.
        if (state_.IsResourceHintsEnabled) Complete(entry.hint);
        return;
    }
}

} // namespace game
