/*
 * Plays a door that jams instead of opening. A use and a restore both go through Jam for the state
 * and through routines for sound and animation; the use also starts the message and notifies. Jam
 * clears usable, so Interact runs its course once.
 */
#include "game/locations/doors/DoorObjectUnableToFix.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/GameEvents.h"
#include "game/locations/traps/ElectricTrap.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/nav/NavMeshObstacle.h"

namespace game {

platform::Animator* DoorObjectUnableToFix::Machine() {
    // The animator from the scene settings wins; without one, the door's own component is stored
    // in the same field, and the search repeats while that stays empty.
    if (!animator.Get()) animator = GetComponent<platform::Animator>();
    return animator.Get();
}

void DoorObjectUnableToFix::Jam() {
    ShowClosedMaterial();
    if (platform::NavMeshObstacle* carve = obstacle.Get()) carve->SetEnabled(true);
    GetGameObject().SetTag(kOpenTag);
    usable = false;
    // Read by SavedFlags: the record says open, and on restore SetOpen calls OpenSilently, which
    // jams the door again.
    isOpen_ = true;
}

void DoorObjectUnableToFix::Interact() {
    if (!usable) return;
    StartRoutine(JammedRoutine());
    Jam();
    if (looping) StartRoutine(LoopRoutine());
    StartRoutine(MessageRoutine());
    LogState("jammed");
    NotifyInteracted();
    InteractableObject::Interact();
}

void DoorObjectUnableToFix::OpenSilently() {
    Jam();
    // One routine or the other, since the loop plays the jam sound itself.
    StartRoutine(looping ? LoopRoutine() : JammedRoutine());
}

void DoorObjectUnableToFix::OneHitElectro() {
    if (ElectricTrap* trap = doorTrap.Get()) trap->Pulse();
}

platform::Routine DoorObjectUnableToFix::JammedRoutine() {
    if (platform::AudioSource* sound = jamSound.Get()) sound->Play();
    if (platform::Animator* machine = Machine()) machine->SetTrigger("Jammed");
    co_await platform::NextFrame();
}

platform::Routine DoorObjectUnableToFix::LoopRoutine() {
    const platform::WeakRef<DoorObjectUnableToFix> self(this);
    // Checked after each wait and before any member is touched, because the door may be gone by
    // then; this is also what ends the loop.
    while (self.Get()) {
        if (platform::Animator* machine = Machine()) machine->SetTrigger("Looping");
        if (platform::AudioSource* sound = jamSound.Get()) sound->Play();
        // A zero interval would loop within the frame.
        if (loopInterval > 0) co_await platform::WaitSeconds(loopInterval);
        else co_await platform::NextFrame();
    }
}

platform::Routine DoorObjectUnableToFix::MessageRoutine() {
    const platform::WeakRef<DoorObjectUnableToFix> self(this);
    co_await platform::WaitSeconds(kMessageDelay);
    // Nothing is published for a door destroyed within the two seconds.
    if (!self.Get()) co_return;
    GameCore* core = GameCore::Instance();
    if (framework::EventManager* bus = core ? core->Bus() : nullptr)
        bus->Publish(MessageEvent(platform::LocalizationManager::GetTranslation(kMessageTerm)));
}

} // namespace game
