/*
 * Relays animation events by name: RegisterMessages ties each event string to a method here, and
 * that method calls its counterpart on the boss. All of them go through Boss(), which looks the
 * boss up again when the reference is empty. With no boss found the event is dropped.
 */
#include "game/actors/boss/TurretBossEventTransfer.h"

#include "game/actors/boss/TurretBossCharacterController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game {

void TurretBossEventTransfer::Awake() {
    if (!boss.Get()) boss = GetComponentInParent<TurretBossCharacterController>(true);
}

// Repeats the lookup made in Awake, so a boss that was not found then, or has since been
// destroyed, can still be replaced by one among the parents.
TurretBossCharacterController* TurretBossEventTransfer::Boss() {
    if (!boss.Get()) boss = GetComponentInParent<TurretBossCharacterController>(true);
    return boss.Get();
}

void TurretBossEventTransfer::RocketLaunchL() {
    platform::Log::Info(kLeftLine, this);
    if (TurretBossCharacterController* target = Boss()) target->RocketLaunchL();
}

void TurretBossEventTransfer::RocketLaunchR() {
    if (TurretBossCharacterController* target = Boss()) target->RocketLaunchR();
}

void TurretBossEventTransfer::MassiveLaunch() {
    if (TurretBossCharacterController* target = Boss()) target->MassiveLaunch();
}

void TurretBossEventTransfer::DoubleShoot() {
    if (TurretBossCharacterController* target = Boss()) target->DoubleShoot();
}

void TurretBossEventTransfer::Shoot() {
    if (TurretBossCharacterController* target = Boss()) target->SingleShoot();
}

void TurretBossEventTransfer::RegisterMessages() {
    using platform::ComponentRegistry;
    using T = TurretBossEventTransfer;
    // The strings are what the clips' events are matched by, so they must stay as the clips spell
    // them even if a method is renamed.
    ComponentRegistry::RegisterMessage<T>("RocketLaunchL", &T::RocketLaunchL);
    ComponentRegistry::RegisterMessage<T>("RocketLaunchR", &T::RocketLaunchR);
    ComponentRegistry::RegisterMessage<T>("MassiveLaunch", &T::MassiveLaunch);
    ComponentRegistry::RegisterMessage<T>("DoubleShoot", &T::DoubleShoot);
    ComponentRegistry::RegisterMessage<T>("Shoot", &T::Shoot);
}

} // namespace game
