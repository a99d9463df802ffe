/*
 * Runs the boss's entrance as one routine that moves control of the show object from its follow
 * script to its animator and back. Awake reads the saved flags once and leaves the animator off,
 * so nothing plays until the trigger starts the routine. The routine and the boss meet only
 * through four calls, made in the order OpenBody, OpenWeapons, SetInBattle, StartBattle.
 */
#include "game/actors/boss/TurretBossEncounter.h"
#include "game/locations/doors/PlayerCollider.h"

#include "game/actors/boss/TurretBossCharacterController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/locations/scene/FollowTarget.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Log.h"

namespace game {

void TurretBossEncounter::Awake() {
    // Without the tables both flags stay false, and a locked battle never starts.
    if (PrefsStore::Tables()) {
        unlocked_ = PrefsX::GetBool(kUnlockKey, false);
        // Either record is enough: the dead flag or the boss's own encounter state under its
        // default key.
        bossDead_ = PrefsX::GetBool(kDeadKey, false) ||
                    PrefsStore::GetInt(TurretBossCharacterController::kDefaultEncounterKey, 0) ==
                        TurretBossCharacterController::kDead;
    }
    if (platform::GameObject* show = showObject.Get()) {
        showAnimator_ = show->GetComponent<platform::Animator>();
        cameraFollow_ = show->GetComponent<FollowTarget>();
    }
    if (platform::Animator* animator = showAnimator_.Get()) animator->SetEnabled(false);
}

void TurretBossEncounter::OnTriggerEnter(platform::Collider& other) {
    if (!IsPlayerCollider(other)) return;
    if (!unlocked_ || bossDead_ || started_) return;
    // Set before the routine starts and never cleared here, so a second player collider or a later
    // step cannot start another show.
    started_ = true;
    encounter_ = StartRoutine(BattleEncounter());
}

platform::Routine TurretBossEncounter::BattleEncounter() {
    if (!boss.Get()) boss = TurretBossCharacterController::Single();
    platform::Log::Info("TurretBossEncounter: show begins", this);
    if (platform::GameObject* hud = hudObject.Get()) hud->SetActive(false);
    platform::Animator* animator = showAnimator_.Get();
    // Taken while the follow script still holds the object. It is put back after the animator is
    // enabled, so the show starts from where the camera stood.
    const platform::Vector3 at = animator ? animator->GetTransform().Position() : platform::Vector3();
    if (FollowTarget* follow = cameraFollow_.Get()) follow->SetEnabled(false);
    co_await platform::EndOfFrame();

    // Weak references are read again after each wait, because their objects may have gone in the
    // meantime.
    if ((animator = showAnimator_.Get())) {
        animator->SetEnabled(true);
        animator->GetTransform().SetPosition(at);
        animator->SetTrigger("StartShow");
    }
    platform::Log::Info("TurretBossEncounter: StartShow", this);
    co_await platform::WaitSeconds(1.8f);
    if (TurretBossCharacterController* target = boss.Get()) target->OpenBody();
    platform::Log::Info("TurretBossEncounter: OpenBody", this);
    co_await platform::WaitSeconds(3.0f);
    if (TurretBossCharacterController* target = boss.Get()) {
        target->OpenWeapons();
        // Comes 10 s (6 + 1 + 3) before StartBattle.
        target->SetInBattle();
    }
    platform::Log::Info("TurretBossEncounter: OpenWeapons", this);
    co_await platform::WaitSeconds(6.0f);
    if (platform::Animator* show = showAnimator_.Get()) show->SetTrigger("EndShow");
    platform::Log::Info("TurretBossEncounter: EndShow", this);
    co_await platform::WaitSeconds(1.0f);
    if (platform::GameObject* hud = hudObject.Get()) hud->SetActive(true);
    // The animator goes off before the follow script comes back, so the two do not both move the
    // object.
    if (platform::Animator* show = showAnimator_.Get()) show->SetEnabled(false);
    if (FollowTarget* follow = cameraFollow_.Get()) follow->SetEnabled(true);
    co_await platform::WaitSeconds(3.0f);
    if (TurretBossCharacterController* target = boss.Get()) target->StartBattle();
}

} // namespace game
