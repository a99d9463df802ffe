/*
 * Steers a night guest between hunting, door seeking, prowling and leaving. Start finds the
 * control object and its doors; after that the inherited Update reaches UpdateBehaviour, which
 * picks NightStep or Leave each frame, while a dead player sends Update straight to Leave. The
 * door target ties the parts together: GoToDoor walks to it and PickWanderPoint draws its points
 * around it, so it has to be set first.
 */
#include "game/actors/ai/AdditionalControllerNightGuests.h"

#include "game/locations/daynight/DayNightController.h"
#include "game/locations/daynight/NightGuestsControl.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/runtime/Random.h"

namespace game {

namespace {
constexpr int kWalkableArea = 1;

// Writes onMesh only on success, so a caller must test the result before using the point.
bool NearMesh(platform::Vector3 point, float reach, platform::Vector3& onMesh) {
    platform::NavMeshHit hit;
    if (!platform::NavMesh::SamplePosition(point, hit, reach, kWalkableArea)) return false;
    onMesh = hit.position;
    return true;
}
} // namespace

void AdditionalControllerNightGuests::Start() {
    MeleeEnemyAI::Start();
    // The guest hangs under the guests' parent, which hangs under the control.
    platform::Transform* parent = GetTransform().Parent();
    platform::Transform* owner = parent ? parent->Parent() : nullptr;
    control_ = owner ? owner->GetGameObject().GetComponent<NightGuestsControl>() : nullptr;
    // A guest placed elsewhere in the hierarchy falls back to a search of the scene.
    if (!control_.Get()) control_ = platform::FindObjectOfType<NightGuestsControl>();
    if (NightGuestsControl* control = control_.Get()) doors_ = control->CollectDoors();
    // The order matters: the door target needs the collected doors, and the wander point is drawn
    // around the door target.
    UpdateDoorTarget();
    PickWanderPoint();
}

bool AdditionalControllerNightGuests::IsNight() const {
    const DayNightController* cycle = DayNightController::Instance();
    return cycle && cycle->Stage() == DayStage::Night;
}

// No player at all counts as not alive, but a player without a movement component counts as alive.
bool AdditionalControllerNightGuests::PlayerAlive() const {
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    const PlayerMovementController* movement = player ? player->Movement() : nullptr;
    return player && !(movement && movement->State() == CharacterState::Dead);
}

void AdditionalControllerNightGuests::Update() {
    if (PlayerAlive() || State() == CharacterState::Dead) {
        MeleeEnemyAI::Update();
        return;
    }
    // The creature's own step only calms down over a dead player: the guest leaves.
    CharacterMovementController::Update();
    // MeleeEnemyAI::Update, skipped here, is what normally measures this distance, and Leave uses
    // it to decide whether the guest may vanish.
    if (const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
        PlayerDistance = platform::Vector3::Distance(GetTransform().Position(), player->GetTransform().Position());
    Leave();
}

void AdditionalControllerNightGuests::UpdateBehaviour() {
    if (State() == CharacterState::Dead) return;
    if (IsNight() && !leaveNow && PlayerAlive()) {
        NightStep();
        return;
    }
    Leave();
}

void AdditionalControllerNightGuests::Leave() {
    leaving_ = true;
    const NightGuestsControl* control = control_.Get();
    // A zero exit point means none is chosen yet. Once one is stored the guest keeps it, even when
    // walking changes which exit is farthest.
    if (exitPoint_.SqrMagnitude() == 0 && control) {
        // Starting below zero lets an exit at distance 0 qualify. With exits 12, 30 and 21 away,
        // the second is kept.
        float farthest = -1;
        for (std::size_t i = 0; i < control->exitPoints.size() && i < NightGuestsControl::kExitPointsUsed; ++i)
            if (const platform::Transform* exit = control->exitPoints[i].Get()) {
                const float distance = platform::Vector3::Distance(GetTransform().Position(), exit->Position());
                if (distance > farthest) {
                    farthest = distance;
                    exitPoint_ = exit->Position();
                }
            }
    }
    if (platform::NavMeshAgent* agent = Agent()) agent->speed = kLeaveSpeed;
    if (platform::Animator* animator = GetAnimator()) animator->speed = kLeaveSpeed;
    IsAggressive = false;
    SetAttacking(false);
    MoveTo(exitPoint_, {}, kDoorStop);
    const float toExit = platform::Vector3::Distance(GetTransform().Position(), exitPoint_);
    if (toExit <= kExitReach || PlayerDistance >= kPlayerGone) platform::Destroy(GetGameObject());
}

void AdditionalControllerNightGuests::NightStep() {
    const BaseCharacterController* character = Character();
    // An empty corner list is excluded as well, because MoveAlongPathToPlayer has nothing to walk
    // to without corners.
    const bool pathComplete =
        character && character->PathToPlayer().status == platform::NavMeshPathStatus::PathComplete &&
        !character->PathToPlayer().corners.empty();
    if (pathComplete) {
        // Cleared so that, when the path breaks again, a guest far from the door heads for it
        // before prowling.
        wandering_ = false;
        MeleeEnemyAI::UpdateBehaviour();
        return;
    }
    if (doors_.empty()) {
        wandering_ = false;
        SetAngularSpeed(10);
        return;
    }
    const float toDoor = platform::Vector3::Distance(GetTransform().Position(), doorTarget_);
    // The flag keeps a prowling guest prowling. Wander points may lie up to 10 from the door, so
    // without it a guest going to one 8 away would turn back on passing 5.
    if (toDoor > kDoorNear && !wandering_)
        GoToDoor();
    else
        Wander();
}

void AdditionalControllerNightGuests::GoToDoor() {
    SetAttacking(false);
    platform::Vector3 onMesh;
    if (!NearMesh(doorTarget_, 1.0f, onMesh)) return;
    if (platform::NavMeshAgent* agent = Agent()) {
        agent->SetEnabled(true);
        agent->SetIsStopped(false);
    }
    // The guest is over 5 from the door and the mesh point within 1 of it, so a refusal here
    // cannot mean arrival; it moves on to the next door.
    if (!MoveTo(onMesh, {}, kDoorStop)) {
        ++doorIndex_;
        UpdateDoorTarget();
    }
}

void AdditionalControllerNightGuests::Wander() {
    wandering_ = true;
    SetAngularSpeed(4);
    platform::Vector3 onMesh;
    if (NearMesh(wanderPoint_, 0.5f, onMesh)) {
        if (platform::NavMeshAgent* agent = Agent()) {
            agent->SetEnabled(true);
            agent->SetIsStopped(false);
        }
        // Refusal covers both arrival within 1.0 and a point that cannot be walked to; either way
        // a new point is drawn.
        if (!MoveTo(onMesh, {}, 1.0f)) PickWanderPoint();
    }
    if (wandering_ && platform::Vector3::Distance(GetTransform().Position(), wanderPoint_) < kWanderNear)
        PickWanderPoint();
}

void AdditionalControllerNightGuests::UpdateDoorTarget() {
    // Past the last door the index selects nothing more and the previous target stays in force.
    if (doorIndex_ >= doors_.size()) return;
    platform::Vector3 onMesh;
    const platform::GameObject* door = doors_[doorIndex_].Get();
    // A door that is gone or over 0.5 from the mesh also leaves the old target. The door's own
    // position is stored, and GoToDoor looks up the mesh point again.
    if (door && NearMesh(door->GetTransform().Position(), 0.5f, onMesh)) doorTarget_ = door->GetTransform().Position();
}

void AdditionalControllerNightGuests::PickWanderPoint() {
    if (doors_.empty()) return;
    // Draws from a square and keeps what falls in the ring. For a door at (20, 0, 10), x runs from
    // 12 to 28 and z from 2 to 18: (26, 0, 18) is exactly 10 away and passes, while the corner
    // (28, 0, 18) is about 11.3 away and is drawn again.
    for (int attempt = 0; attempt < kWanderAttempts; ++attempt) {
        const platform::Vector3 point(platform::Random::Range(doorTarget_.x - kWanderSquare, doorTarget_.x + kWanderSquare), 0,
                                      platform::Random::Range(doorTarget_.z - kWanderSquare, doorTarget_.z + kWanderSquare));
        platform::Vector3 onMesh;
        const float fromDoor = platform::Vector3::Distance(point, doorTarget_);
        const float fromOrigin = platform::Vector3(point.x, 0, point.z).Magnitude();
        if (NearMesh(point, 0.5f, onMesh) && fromDoor >= kWanderMin && fromDoor <= kWanderMax && fromOrigin > 5) {
            wanderPoint_ = point;
            return;
        }
    }
    // When all attempts fail the old wander point remains and the guest stands idle.
    ChangeState(CharacterState::Idle);
}

} // namespace game
