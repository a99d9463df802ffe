/*
 * Runs the boss room from a few flags and weak references, with each timed step in a routine of
 * its own. OnEnable loads the saved flags and puts an unbeaten room back to waiting. StartFight
 * starts the laser sweep and spawns the boss, and SpawnBoss starts CheckBossState, which polls the
 * boss's Health and carries out the ending. The beam is moved by one sweep at a time, held in
 * sweep_, so starting a new one means stopping the old one first.
 */
#include "game/actors/boss/Mutant_Bunker01_Fight.h"
#include "game/locations/doors/PlayerCollider.h"

#include "game/actors/character/EnemyCharacter.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/locations/doors/DoorObject.h"
#include "game/locations/hazards/LaserTrap.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {
// Without loaded tables a flag reads as false, so the room then counts as not beaten.
bool ReadBool(const char* key) { return PrefsStore::Tables() && PrefsX::GetBool(key, false); }
void WriteBool(const char* key, bool value) {
    if (!PrefsStore::Tables()) return;
    PrefsX::SetBool(key, value);
}
} // namespace

DoorObject* Mutant_Bunker01_Fight::Door() const { return GetComponent<DoorObject>(); }

// Switches the volume on the door's own object whose exit event shuts the door behind the player.
void Mutant_Bunker01_Fight::SetTriggerEnabled(bool enabled) {
    if (platform::BoxCollider* volume = GetComponent<platform::BoxCollider>()) volume->SetEnabled(enabled);
}

void Mutant_Bunker01_Fight::OnEnable() {
    // bossDead_ is true until this load, so a room that was never enabled refuses to fight. It has
    // to be read before the test below decides on the reset.
    bossDead_ = ReadBool(kBossDeadKey);
    suspended_ = ReadBool(kSuspendKey);
    if (platform::GameObject* home = laserHomePoint.Get()) laserHome_ = &home->GetTransform();
    if (!bossDead_) ResetRoom();
}

// The door is closed here at once and again a second later by HideRoom.
void Mutant_Bunker01_Fight::ResetRoom() {
    EndLaser();
    boss_ = nullptr;
    if (DoorObject* door = Door()) door->Close();
    StartRoutine(HideRoom());
}

platform::Routine Mutant_Bunker01_Fight::HideRoom() {
    co_await platform::WaitSeconds(1.0f);
    if (platform::GameObject* cover = roomCover.Get()) cover->SetActive(true);
    // The location's restore comes after the room woke and may have opened
    // the door as it was left mid-fight: a waiting room's door is closed.
    if (!bossDead_ && !boss_.Get())
        if (DoorObject* door = Door()) door->Close();
}

void Mutant_Bunker01_Fight::EndLaser() {
    // A sweep still on its way out would pull the beam against the one going home.
    if (sweep_.IsRunning()) StopRoutine(sweep_);
    sweep_ = StartRoutine(Sweep(false));
    if (LaserTrap* trap = laserTrap.Get()) trap->RestartCycle();
}

void Mutant_Bunker01_Fight::StartFight() {
    // A beaten boss stays beaten: its room never fights again.
    if (bossDead_) {
        platform::Log::Info("[BossRoom] the boss is dead: no fight", this);
        return;
    }
    // Turned on for this fight only: OnTriggerExit turns it off again after the player's first
    // exit.
    SetTriggerEnabled(true);
    if (sweep_.IsRunning()) StopRoutine(sweep_);
    sweep_ = StartRoutine(Sweep(true));
    SpawnBoss();
    if (LaserTrap* trap = laserTrap.Get()) trap->ShowLaser();
    platform::Log::Info("[BossRoom] the fight starts", this);
}

void Mutant_Bunker01_Fight::SpawnBoss() {
    const platform::Prefab* made = bossTemplate.Get();
    // While a boss is still there, another opening of the door adds no second one.
    if (boss_.Get() || !made) return;
    platform::GameObject* boss = platform::Instantiate(*made);
    if (!boss) return;
    if (platform::GameObject* point = spawnPoint.Get()) boss->GetTransform().SetPosition(point->GetTransform().Position());
    boss_ = boss;
    bossState_ = StartRoutine(CheckBossState());
}

platform::Routine Mutant_Bunker01_Fight::CheckBossState() {
    platform::GameObject* boss = boss_.Get();
    // A boss without an EnemyCharacter ends the routine at its first check, and no kill is
    // recorded.
    bossCharacter_ = boss ? boss->GetComponent<EnemyCharacter>() : nullptr;
    co_await platform::WaitSeconds(1.0f);
    while (true) {
        // A boss that is gone with the room is no kill.
        if (!bossCharacter_.Get()) co_return;
        if (bossCharacter_->Health <= 0) break;
        co_await platform::WaitFixedUpdate();
    }
    // Set before the door opens, so StartFight would refuse from here on.
    bossDead_ = true;
    // Saved with the kill: a crash after it must not bring the boss back.
    WriteBool(kBossDeadKey, true);
    if (PrefsStore::Tables()) PrefsStore::Save();
    EndLaser();
    boss_ = nullptr;
    if (DoorObject* door = Door()) door->OpenSilently();
    platform::Log::Info("[BossRoom] the boss is dead", this);
}

// Moves the beam along local x only, at a speed that covers the starting distance in
// kSweepSeconds: from 0 to 3 with a fixed step of 0.02 s it gains 3 / 6 * 0.02 = 0.01 per step,
// about 300 steps. The end point must have a larger x than the home point, since the stop test
// looks for x above the goal on the way out and below it on the way back.
platform::Routine Mutant_Bunker01_Fight::Sweep(bool toEnd) {
    platform::GameObject* beam = laser.Get();
    platform::GameObject* goal = toEnd ? laserEndPoint.Get() : laserHomePoint.Get();
    if (!beam || !goal) co_return;
    platform::Vector3 moving = beam->GetTransform().LocalPosition();
    const float d = goal->GetTransform().LocalPosition().x - moving.x;
    if (d == 0) co_return;
    while (true) {
        // Read again on each step, because either object may have been destroyed during the wait.
        beam = laser.Get();
        goal = toEnd ? laserEndPoint.Get() : laserHomePoint.Get();
        if (!beam || !goal) co_return;
        const float goalX = goal->GetTransform().LocalPosition().x;
        // Tested before the move, so the beam comes to rest up to about one step past the goal.
        if (toEnd ? moving.x > goalX : moving.x < goalX) co_return;
        moving.x += d / kSweepSeconds * platform::Time::fixedDeltaTime();
        beam->GetTransform().SetLocalPosition(moving);
        co_await platform::WaitFixedUpdate();
    }
}

void Mutant_Bunker01_Fight::OnTriggerExit(platform::Collider& other) {
    if (!IsPlayerCollider(other)) return;
    if (DoorObject* door = Door()) door->Close();
    SetTriggerEnabled(false);
}

// Only notes the pause; OnDisable is what acts on it.
void Mutant_Bunker01_Fight::OnApplicationPause(bool paused) { suspended_ = paused; }

void Mutant_Bunker01_Fight::OnDisable() {
    // A sweep may be cut off midway, so the beam jumps straight home.
    if (platform::GameObject* beam = laser.Get(); beam && laserHome_.Get())
        beam->GetTransform().SetPosition(laserHome_->Position());
    if (suspended_) {
        ResetRoom();
        suspended_ = false;
    }
    boss_ = nullptr;
    WriteBool(kBossDeadKey, bossDead_);
    WriteBool(kSuspendKey, suspended_);
}

} // namespace game
