#pragma once
// On the turret boss's animated child: the weapons clips' events land on this
// object, and each is handed to the boss above it (its own setting, else the
// boss among the parents). "Shoot" is the boss's single shot.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class TurretBossCharacterController;

class TurretBossEventTransfer : public platform::Behaviour {
    HF_TYPE_BODY(TurretBossEventTransfer)
public:
    static constexpr const char* kLeftLine = "Left";

    // Scene setting.
    platform::WeakRef<TurretBossCharacterController> boss;

    void RocketLaunchL();
    void RocketLaunchR();
    void MassiveLaunch();
    void DoubleShoot();
    void Shoot();

    static void RegisterMessages();

protected:
    void Awake() override;

private:
    TurretBossCharacterController* Boss();
};
HF_TYPE(TurretBossEventTransfer, "Survival.Enemies.TurretBossEventTransfer", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(TurretBossEventTransfer, boss)

} // namespace game
