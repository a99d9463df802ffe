/*
 * Funnels the death, despawn and removal of a unit into CountOut, which lowers the matching count
 * on the wave control.
 */
#include "game/actors/spawning/waves/WaveUnit.h"

#include "game/actors/spawning/waves/ZombieWaveControl.h"
#include "game/player/CharacterMovementController.h"
#include "platform/engine/GameObject.h"

namespace game {

void WaveUnit::Bind(ZombieWaveControl& control, WaveMode kind) {
    control_ = &control;
    kind_ = kind;
}

void WaveUnit::CountOut() {
    if (counted_) return;
    // Set before the control is looked up, so a unit that was not bound, or whose control is gone,
    // is finished too.
    counted_ = true;
    ZombieWaveControl* control = control_.Get();
    if (!control) return;
    if (kind_ == WaveMode::Zombie) control->DecrementZombies();
    if (kind_ == WaveMode::Raider) control->DecrementRaiders();
}

void WaveUnit::Update() {
    const auto* ai = GetGameObject().GetComponent<CharacterMovementController>();
    if (ai && ai->State() == CharacterState::Dead) CountOut();
}

void WaveUnit::OnDestroy() { CountOut(); }

} // namespace game
