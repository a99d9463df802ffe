#pragma once
// The bunker's boss room. Opening its door starts the fight: the boss appears
// at its spawn point, the laser barrier sweeps across the room and the trap's
// beam stays on; the door shuts behind the player once they have passed the
// doorway. When the boss falls the laser sweeps back, the trap cycles again and
// the door opens. The kill is saved at once ("BossIsDead"), so a room whose
// boss is dead never fights again, even after the game was killed; a room left
// during a fight is put back to waiting.

#include "game/actors/boss/BossFight.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Collider;
}

namespace game {

class DoorObject;
class EnemyCharacter;
class LaserTrap;

class Mutant_Bunker01_Fight : public BossFight {
    HF_TYPE_BODY(Mutant_Bunker01_Fight)
public:
    static constexpr const char* kBossDeadKey = "BossIsDead";
    static constexpr const char* kSuspendKey = "Suspend";
    static constexpr float kSweepSeconds = 6.0f;

    platform::WeakRef<platform::GameObject> laser;
    platform::WeakRef<LaserTrap> laserTrap;
    platform::WeakRef<platform::GameObject> laserEndPoint;
    platform::WeakRef<platform::GameObject> laserHomePoint;
    platform::WeakRef<platform::GameObject> roomCover;

    void StartFight() override;
    bool BossDead() const { return bossDead_; }
    platform::GameObject* Boss() const { return boss_.Get(); }
    bool Sweeping() const { return sweep_.IsRunning(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnTriggerExit(platform::Collider& other) override;

private:
    void ResetRoom();
    void EndLaser();
    void SpawnBoss();
    void SetTriggerEnabled(bool enabled);
    DoorObject* Door() const;
    platform::Routine HideRoom();
    platform::Routine CheckBossState();
    platform::Routine Sweep(bool toEnd);

    platform::WeakRef<platform::Transform> laserHome_;
    platform::WeakRef<platform::GameObject> boss_;
    platform::WeakRef<EnemyCharacter> bossCharacter_;
    platform::RoutineHandle bossState_;
    platform::RoutineHandle sweep_;
    bool bossDead_ = true;
    bool suspended_ = false;
};
HF_TYPE(Mutant_Bunker01_Fight, "Survival.Enemies.Mutant_Bunker01_Fight", HF_BASES(BossFight), .module = "Game")
HF_RECORD_DERIVED(Mutant_Bunker01_Fight, BossFight, laser, laserTrap, laserEndPoint, laserHomePoint, roomCover)

} // namespace game
