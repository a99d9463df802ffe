/*
 * Switches the trap's parts, effect, marker and tag together, and passes the opposite state on to
 * a portal it powers. Arm and Disarm both go through SetPortalPower, which also writes the portal
 * door's usable flag.
 */
#include "game/locations/traps/ElectricTrap.h"

#include "game/locations/root/SelectionMarkerController.h"
#include "game/locations/traps/PortalEnter.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"

namespace game {

namespace {

void Show(const platform::WeakRef<platform::GameObject>& object, bool on) {
    if (platform::GameObject* found = object.Get()) found->SetActive(on);
}

} // namespace

void ElectricTrap::Arm() {
    GetGameObject().SetTag(kArmedTag);
    Show(partA, true);
    Show(partB, true);
    if (!noMarker)
        if (SelectionMarkerController* marker = SelectionMarker()) marker->SetState(true);
    Show(effect, true);
    if (portalPower.Get()) SetPortalPower(false);
}

void ElectricTrap::Disarm() {
    Show(partA, false);
    Show(effect, false);
    Show(partB, false);
    if (!noMarker)
        if (SelectionMarkerController* marker = SelectionMarker()) marker->Hide();
    if (portalPower.Get()) SetPortalPower(true);
    GetGameObject().SetTag(kDisarmedTag);
    // Arm does not clear this flag, so after the first disarming it stays true even while a pulse
    // has the trap armed.
    disarmed_ = true;
}

void ElectricTrap::Pulse() {
    Arm();
    // With the default delay of 2 the parts show at once and Disarm follows two seconds later.
    Invoke(&ElectricTrap::Disarm, rearmDelay);
}

void ElectricTrap::SetPortalPower(bool on) {
    platform::GameObject* power = portalPower.Get();
    if (!power) return;
    power->SetActive(on);
    if (platform::AudioSource* hum = power->GetComponentInChildren<platform::AudioSource>(true)) {
        if (on)
            hum->Play();
        else
            hum->Stop();
    }
    // The door is looked for upwards from the power object, so only a portal above it follows the
    // power.
    if (PortalEnter* portal = power->GetComponentInParent<PortalEnter>(true)) portal->usable = on;
}

} // namespace game
