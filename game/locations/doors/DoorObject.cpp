/*
 * Takes a door through waking, use, opening, closing and restoring. Awake sets the closed look and
 * finds the trigger and sound; Start registers the door with the location. A use goes either to
 * the trigger, whose window ends in CompleteRequirements, or to OpenAfterDelay, and both lead to
 * the virtual Open. Opening and closing play their effects and leave the state to MarkOpen and
 * MarkClosed, so derived doors can combine the same steps.
 */
#include "game/locations/doors/DoorObject.h"

#include <exception>

#include "game/items/InventoryManager.h"
#include "game/locations/doors/DoorOpenListener.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Renderer.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/runtime/Log.h"
#include "ui/audio/AudioSettingsBehaviour.h"
#include "ui/general/Player.h"
#include "ui/general/TriggerBase.h"

namespace game {

platform::Sprite* DoorObject::DoorIcon() {
    // Loaded on the first call and kept for the whole class, even when the load gives null. Awake
    // calls this so that the load happens at wake and not at the first Icon.
    static platform::Sprite* icon = platform::Resources::Load<platform::Sprite>(kIconName);
    return icon;
}

// Has to run before ApplySavedFlags: it sets the closed tag and material and may raise
// hasTrigger_, which would overwrite a restored state. The obstacle and usable keep their scene
// values here.
void DoorObject::Awake() {
    LogEmptyName(kEmptyNameText);
    GetGameObject().SetTag(kClosedTag);
    ShowClosedMaterial();
    TakeTrigger();
    TakeDoorSound();
    DoorIcon();
}

void DoorObject::Start() { Register(); }

void DoorObject::Register() {
    LocationSettings* location = LocationSettings::Instance();
    if (!location) return;
    // Compared by address, so calling Register again does not list the door twice.
    for (const auto& entry : location->Interactables())
        if (entry.Get() == this) return;
    location->AddInteractable(*this);
}

void DoorObject::LogEmptyName(const char* text) const {
    // An empty name matters where a location saver exists, because Savable then refuses the door;
    // without a saver nothing is logged.
    if (!uniqueName.empty()) return;
    // The saver may wake after the door: it is looked for, not asked for its instance.
    if (!LocationSaveManager::Instance() && !platform::FindObjectOfType<LocationSaveManager>(true)) return;
    platform::Log::Error(GetGameObject().Name() + text, this);
}

void DoorObject::TakeTrigger() {
    trigger_ = GetComponent<general::TriggerBase>();
    if (trigger_.Get()) hasTrigger_ = true;
}

void DoorObject::TakeDoorSound() {
    doorSound_ = GetComponent<platform::AudioSource>();
    if (!doorSound_.Get()) return;
    // A failure to route the sound is logged and goes no further, so Awake carries on and
    // doorSound_, already set, still plays.
    try {
        audio::AudioSettingsBehaviour::Instance().RouteToSoundGroup(doorSound_.Get());
    } catch (const std::exception& error) {
        platform::Log::Exception(error, this);
    }
}

void DoorObject::ShowClosedMaterial() {
    if (platform::Renderer* renderer = stateRenderer.Get(); renderer && closedMaterial)
        renderer->SetSharedMaterial(closedMaterial);
}

void DoorObject::Interact() {
    if (hasTrigger_) {
        UseTrigger();
        if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
            player->SetInteractionFlag(false);
    } else if (interactionType == InteractionKind::None) {
        platform::Log::Error(kNoneTypeError, this);
    } else {
        // Already unusable (a use in the wait, or open): the use is not one.
        if (!usable) return;
        // Cleared before the wait, not just in MarkOpen: with the delay of 1 second, a second use
        // after 0.5 seconds would otherwise start another opening.
        usable = false;
        opening_ = StartRoutine(OpenAfterDelay());
    }
    NotifyInteracted();
    InteractableObject::Interact();
}

platform::Routine DoorObject::OpenAfterDelay() {
    // The door may be destroyed during the wait, so it is reached through a weak reference
    // afterwards. Open is virtual, so a derived door runs its own opening.
    const platform::WeakRef<DoorObject> self(this);
    co_await platform::WaitSeconds(kOpenDelay);
    if (DoorObject* door = self.Get()) door->Open();
}

void DoorObject::UseTrigger() {
    general::TriggerBase* trigger = trigger_.Get();
    if (!trigger) return;
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    // The use brought the player into reach, whether or not the trigger's
    // range has seen the player yet.
    if (!trigger->RangeHandler()) trigger->SetInRange(true);
    trigger->Use(player ? player->GetComponent<general::Player>() : nullptr);
    // Lets the item window find this door again and call CompleteRequirements on it.
    if (InventoryManager* inventory = InventoryManager::Current()) inventory->pendingInteractable = this;
}

platform::Animation* DoorObject::LegacyAnimation() {
    if (!legacySearched_) {
        // Set before the search, so a search that finds nothing is remembered too; an animation
        // added later is not picked up.
        legacySearched_ = true;
        platform::Animation* found = GetComponent<platform::Animation>();
        if (!found) found = GetGameObject().GetComponentInChildren<platform::Animation>(true);
        legacy_ = found;
    }
    return legacy_.Get();
}

void DoorObject::PlayOpenAnimation() {
    if (platform::Animator* animator = GetComponent<platform::Animator>())
        animator->SetTrigger("Open");
    else if (platform::Animation* legacy = LegacyAnimation())
        legacy->Play();
}

void DoorObject::PlayLegacyClip(const char* clip) {
    if (platform::Animation* legacy = LegacyAnimation()) legacy->Play(clip);
}

void DoorObject::SetAnimatorTrigger(const char* trigger) {
    if (platform::Animator* animator = GetComponent<platform::Animator>()) animator->SetTrigger(trigger);
}

void DoorObject::MarkOpen() {
    isOpen_ = true;
    for (const auto& blocker : blockers)
        if (platform::GameObject* object = blocker.Get()) object->SetActive(false);
    if (platform::NavMeshObstacle* carve = obstacle.Get()) carve->SetEnabled(false);
    // MarkClosed sets this back to true; until then a plain use returns early in Interact.
    usable = false;
    GetGameObject().SetTag(kOpenTag);
    if (platform::Renderer* renderer = stateRenderer.Get(); renderer && openMaterial)
        renderer->SetSharedMaterial(openMaterial);
}

void DoorObject::MarkClosed() {
    isOpen_ = false;
    if (platform::NavMeshObstacle* carve = obstacle.Get()) carve->SetEnabled(true);
    usable = true;
    GetGameObject().SetTag(kClosedTag);
    ShowClosedMaterial();
}

void DoorObject::LogState(const char* what) const {
    platform::Log::Info("[Doors] " + (uniqueName.empty() ? GetGameObject().Name() : uniqueName) + " " + what, this);
}

void DoorObject::Open() {
    if (isOpen_) return;
    if (platform::AudioSource* sound = doorSound_.Get()) sound->Play();
    PlayOpenAnimation();
    MarkOpen();
    LogState("opened");
    // Told last, so the listener meets a door that already reads as open, with its blockers down.
    if (DoorOpenListener* listener = GetComponent<DoorOpenListener>()) listener->OnDoorOpened(*this);
}

// Has no isOpen_ check, unlike Open: a call on an open door plays the animation again and sets the
// same state.
void DoorObject::OpenSilently() {
    PlayOpenAnimation();
    MarkOpen();
}

void DoorObject::Close() { CloseWithClip("Close12", false); }

void DoorObject::CloseWithClip(const char* clip, bool playSound) {
    // A closed door stops here, so neither the clip nor the sound plays for a door that has not
    // opened.
    if (!isOpen_) return;
    PlayLegacyClip(clip);
    if (platform::AudioSource* sound = doorSound_.Get(); sound && playSound) sound->Play();
    MarkClosed();
}

void DoorObject::SetOpen(bool open) {
    if (open) OpenSilently();
    isOpen_ = open;
}

void DoorObject::ApplySavedFlags(const SavedStateFlags& flags) {
    SetOpen(flags.IsOpen);
    if (flags.IsOpen) LogState("restored open");
    // The saved value replaces what TakeTrigger found: a door saved with false no longer hands its
    // use to the trigger, even if the component is there.
    hasTrigger_ = flags.StateFlag;
}

} // namespace game
