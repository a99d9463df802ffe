/*
 * Runs one interaction spot of the tutorial bunker, whose object name selects its behaviour and
 * its preference keys. Awake names the loot box, Start restores the saved flags and sets up the
 * effect, the trigger and the box subscription, and OnBoxEmptied saves the progress. Leaving the
 * exit room's trigger can publish a one-time message.
 */
#include "game/locations/tutorial/TutorialInteractionZone.h"

#include "game/core/events/GameEvents.h"
#include "game/core/prefs/PrefsX.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventoryPlayer.h"
#include "game/locations/tutorial/ITutorialLootBox.h"
#include "game/locations/tutorial/TutorialBus.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

// The first zone to run Start takes this place; later ones leave it alone until its owner is
// destroyed.
TutorialInteractionZone* instance = nullptr;

// The three saved flags are keyed by object name, so renaming a zone in the scene loses its
// progress, and zones with equal names share it.
std::string InteractionKey(const std::string& name) { return "interaction_" + name; }
std::string MessageKey(const std::string& name) { return "showMessage_" + name; }
std::string TaskKey(const std::string& name) { return "taskDone_" + name; }

// Only these zones record a finished task when their box is emptied; the others save the
// interaction flag alone.
bool IsTaskObject(const std::string& name) {
    return name == "Machete" || name == "Ak-47" || name == "Armor" || name == "Repare";
}

const char* Flag(bool value) { return value ? "True" : "False"; }

} // namespace

TutorialInteractionZone* TutorialInteractionZone::Instance() { return instance; }

// Before the boxes wake: a box left unnamed in the scene would take a
// numbered name from the location's saves in its own Awake.
void TutorialInteractionZone::Awake() {
    // Kept for the zone's lifetime, so the keys stay the same even if the object is renamed later.
    name_ = GetGameObject().Name();
    ITutorialLootBox* box = GetGameObject().GetComponentInChildren<ITutorialLootBox>(true);
    if (box && box->LootContainer().UniqueName().empty()) box->LootContainer().SetUniqueName(name_);
}

void TutorialInteractionZone::Start() {
    if (!instance) instance = this;
    interactionDone_ = PrefsX::GetBool(InteractionKey(name_), false);
    messageShown_ = PrefsX::GetBool(MessageKey(name_), false);
    taskDone_ = PrefsX::GetBool(TaskKey(name_), false);
    if (platform::ParticleSystem* effect = GetGameObject().GetComponentInChildren<platform::ParticleSystem>(true)) {
        effect_ = platform::WeakRef<platform::ParticleSystem>(effect);
        if (interactionDone_)
            effect->Stop();
        else
            effect->Play();
        platform::Log::Info(name_ + " interaction = " + Flag(interactionDone_), this);
    }
    // The machete's zone is switched off once its box has been emptied in an earlier visit.
    if (name_ == kMachete && taskDone_) GetGameObject().SetActive(false);
    platform::CapsuleCollider* capsule = GetGameObject().GetComponent<platform::CapsuleCollider>();
    // An existing capsule is reused, but its radius is overwritten and it is made a trigger, so
    // the enter and exit calls work without scene setup.
    if (!capsule) capsule = &GetGameObject().AddComponent<platform::CapsuleCollider>();
    capsule->radius = kRadius;
    capsule->SetIsTrigger(true);
    if (ITutorialLootBox* own = GetGameObject().GetComponent<ITutorialLootBox>())
        emptied_ = own->EmptiedEvent().Connect([this] { OnBoxEmptied(); });
}

void TutorialInteractionZone::OnDisable() { emptied_.Disconnect(); }

void TutorialInteractionZone::OnDestroy() {
    emptied_.Disconnect();
    // Only the owner clears the pointer; another zone's destruction must not drop a zone that is
    // still alive.
    if (instance == this) instance = nullptr;
}

// Both the preferences and the fields are updated, so the running zone and the next Start agree
// that the effect stays off.
void TutorialInteractionZone::OnBoxEmptied() {
    if (IsTaskObject(name_)) {
        PrefsX::SetBool(TaskKey(name_), true);
        taskDone_ = true;
    }
    if (platform::ParticleSystem* effect = effect_.Get()) effect->Stop();
    PrefsX::SetBool(InteractionKey(name_), true);
    interactionDone_ = true;
    platform::Log::Info(name_ + " interaction + loot is empty + FX off " + Flag(interactionDone_), this);
}

void TutorialInteractionZone::OnTriggerEnter(platform::Collider& other) {
    if (other.GetComponentInParent<InventoryPlayer>()) playerInside_ = true;
}

void TutorialInteractionZone::OnTriggerExit(platform::Collider& other) {
    // The player is recognised by an InventoryPlayer on the collider or above it, so a child
    // collider of the player counts too.
    if (!other.GetComponentInParent<InventoryPlayer>()) return;
    playerInside_ = false;
    if (name_ != kExitRoom || messageShown_) return;
    InventoryManager* inventory = InventoryManager::Current();
    // Returning before the flag is saved keeps the message pending: while the nail bat is not
    // found in the loot collections, the next exit checks again.
    if (!inventory || !inventory->FindInLootCollections(kNailBatId)) return;
    if (framework::EventManager* bus = TutorialBus())
        bus->Publish(MessageEvent(platform::LocalizationManager::GetTranslation(kBoardMessageKey)));
    PrefsX::SetBool(MessageKey(name_), true);
    messageShown_ = true;
}

// Lowers only the saved flags. The fields of a running zone keep their values until a Start reads
// the preferences again.
void TutorialInteractionZone::ResetKeys() {
    PrefsX::SetBool(InteractionKey(name_), false);
    PrefsX::SetBool(MessageKey(name_), false);
    PrefsX::SetBool(TaskKey(name_), false);
}

} // namespace game
