/*
 * Moves an animal away from a threat and keeps its navigation and animation in step with its
 * state. Flee picks a point through FleeTarget, enters Moving and starts the move; the move's
 * callback brings the state back to Idle. State changes go through ChangeState, which can be
 * re-entered from that callback while it is stopping a move.
 */
#include "game/actors/passive/FleeMovementController.h"

#include "game/locations/hud/MapMarker.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/runtime/Random.h"

namespace game {

namespace {
const int kAttack2BoolHash = platform::Animator::StringToHash("Attack2Bool");
const int kDeadHash = platform::Animator::StringToHash("Dead");
} // namespace

void FleeMovementController::Awake() {
    CharacterMovementController::Awake();
    mapMarker_ = GetComponent<MapMarker>();
}

std::optional<platform::Vector3> FleeMovementController::FleeTarget(platform::Vector3 threat, float distance) const {
    const platform::Vector3 own = GetTransform().Position();
    platform::Vector3 away = own - threat;
    // Standing on the same point gives no side to run to.
    const float length = platform::Vector3::Magnitude(away);
    // From (3,0,4) with the threat at the origin, the length is 5 and the direction (0.6,0,0.8),
    // so a distance of 10 asks for (9,0,12). Below the limit the direction is zero and the
    // animal's own position is sampled.
    away = length > 1e-5f ? away * (1.0f / length) : platform::Vector3();
    platform::NavMeshHit hit;
    if (!platform::NavMesh::SamplePosition(own + away * distance, hit, kSampleRadius, kWalkableMask)) return std::nullopt;
    return hit.position;
}

bool FleeMovementController::Flee(platform::Vector3 threat) {
    if (State() == CharacterState::Dead) return false;
    const std::optional<platform::Vector3> target =
        FleeTarget(threat, platform::Random::Range(kMinFleeDistance, kMaxFleeDistance));
    if (!target) return false;
    // Moving comes before MoveTo because it switches the agent on, and the move needs a working
    // agent.
    ChangeState(CharacterState::Moving);
    // The callback can outlive the controller, which a restored corpse destroys, so it holds a
    // weak reference and checks it.
    const platform::WeakRef<FleeMovementController> self(this);
    return MoveTo(
        *target,
        [self](MoveResult) {
            FleeMovementController* flee = self.Get();
            // Entering Dead stops the move and so runs this callback; without the test for Dead
            // the corpse would go back to Idle.
            if (flee && flee->State() != CharacterState::Dead) flee->ChangeState(CharacterState::Idle);
        },
        kArrivalDistance);
}

void FleeMovementController::ChangeState(CharacterState newState) {
    // This also ends the re-entry: Idle stops the move, the callback asks for Idle again, and that
    // call returns here. The death trigger likewise fires once, however often Dead is requested.
    if (newState == State()) return;
    // Stored first: stopping a move calls its callback, which asks for Idle.
    StoreState(newState);
    switch (newState) {
    case CharacterState::Idle:
    case CharacterState::Attacking:
        Stop();
        AnimatorBool(kMovingHash, false);
        break;
    case CharacterState::Moving:
        // The obstacle goes off before the agent comes on, so the animal does not block its own
        // path.
        if (platform::NavMeshObstacle* obstacle = Obstacle()) obstacle->SetEnabled(false);
        if (platform::NavMeshAgent* agent = Agent()) agent->SetEnabled(true);
        AnimatorBool(kMovingHash, true);
        break;
    case CharacterState::Dead:
        Stop();
        AnimatorBool(kMovingHash, false);
        AnimatorBool(kAttack2BoolHash, false);
        if (platform::NavMeshObstacle* obstacle = Obstacle()) obstacle->SetEnabled(false);
        if (MapMarker* marker = mapMarker_.Get()) marker->SetEnabled(false);
        if (platform::Animator* animator = GetAnimator()) animator->SetTrigger(kDeadHash);
        break;
    default:
        break;
    }
}

} // namespace game
