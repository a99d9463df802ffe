/*
 * Places a character at its start position, enters it in the location's roster and measures its
 * way to the player. The distance routines run as coroutines: a pass starts a path search, steps
 * it over frames, stores the path and its length, then waits. DistanceToPlayer and
 * isPathToPlayerAvailable answer from that stored result once a routine has started. Both routines
 * share the same search and result fields, so a character should run only one of them at a time.
 */
#include "game/player/BaseCharacterController.h"

#include <algorithm>

#include "game/player/ILocationRoster.h"
#include "game/player/CharacterMovementController.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {
// Paths to the player keep to walkable ground.
constexpr int kWalkableMask = 1;
constexpr float kSlowWait = 0.25f;
constexpr float kDistancePerSecond = 25.0f;
// A character that stands still looks less often for a player far away.
constexpr float kStationaryFarDistance = 25.0f;
// Used instead of the 0.25 s wait, so a far or unreachable player is searched for a third as
// often.
constexpr float kStationaryFarWait = 0.75f;
} // namespace

void BaseCharacterController::Awake() {
    movement_ = GetComponent<CharacterMovementController>();
    agent_ = GetComponent<platform::NavMeshAgent>();
    obstacle_ = GetComponent<platform::NavMeshObstacle>();
    animator_ = GetComponent<platform::Animator>();
}

bool BaseCharacterController::IsDead() const {
    const CharacterMovementController* movement = MovementController();
    return !movement || movement->State() == CharacterState::Dead;
}

// After a routine starts, a partial path counts as unavailable, and so does an ended search that
// left no complete path.
bool BaseCharacterController::isPathToPlayerAvailable() const {
    // Characters without the routine (the player's stand-ins in tests) count as reachable.
    return !keepsDistance_ || pathToPlayer_.status == platform::NavMeshPathStatus::PathComplete;
}

float BaseCharacterController::DistanceToPlayer() const {
    if (keepsDistance_) return distanceToPlayer_;
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player || player == this) return 0;
    return platform::Vector3::Distance(player->GetTransform().Position(), GetTransform().Position());
}

std::int32_t BaseCharacterController::TakeDamage(const DamageInfo& damage) { return damage.damage; }

// The type check also keeps out a player character that is not the current instance, which the
// pointer comparison alone would let through.
bool BaseCharacterController::IsRegistrable() const {
    return PlayerMainCharacterController::Instance() != this && !dynamic_cast<const PlayerMainCharacterController*>(this) &&
           MovementController() != nullptr;
}

void BaseCharacterController::OnStarted() {
    distanceToPlayer_ = kUnreachable;
    if (ResetHealthOnStart) ResetHealth();
    // A start position within 0.00001 of the origin counts as unset, since the squared length is
    // compared with 1e-10. A character therefore cannot be sent to the origin through this field;
    // it stays where the scene put it.
    if (platform::Vector3::SqrMagnitude(StartPosition - platform::Vector3()) < 1e-10f)
        StartPosition = GetTransform().Position();
    else
        GetTransform().SetPosition(StartPosition);
    // Registration comes last, so the roster receives the character with its health reset and its
    // position settled.
    if (ILocationRoster* location = ILocationRoster::Current(); location && IsRegistrable())
        location->RegisterEnemy(*this);
}

void BaseCharacterController::OnDestroy() {
    if (ILocationRoster* location = ILocationRoster::Current(); location && IsRegistrable())
        location->UnregisterEnemy(*this);
}

// Listeners of the death event run while the character is still in the roster. When the object is
// destroyed later, OnDestroy asks for the removal again, so UnregisterEnemy has to accept a
// character that has already left.
void BaseCharacterController::Die() {
    RaiseDied();
    if (ILocationRoster* location = ILocationRoster::Current(); location && IsRegistrable())
        location->UnregisterEnemy(*this);
}

bool BaseCharacterController::HasAnimatorParameter(int nameHash) const {
    const platform::Animator* animator = animator_.Get();
    if (!animator) return false;
    const auto& parameters = animator->Parameters();
    return std::any_of(parameters.begin(), parameters.end(), [&](const auto& p) { return p.nameHash == nameHash; });
}

// Corners (0,0,0), (3,0,0) and (3,0,4) give 3 + 4 = 7, where the straight line would be 5.
float BaseCharacterController::PathLength(const platform::NavMeshPath& path) {
    if (path.corners.size() < 2) return kUnreachable;
    float length = 0;
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        length += platform::Vector3::Distance(path.corners[i - 1], path.corners[i]);
    return length;
}

float BaseCharacterController::DistanceWait(bool meleeAI, bool spotted, float straightDistance) {
    if (!meleeAI) return kSlowWait;
    if (spotted) return 0;
    // A distance of 50 gives 2 s, while 5 gives 0.2 s and is raised to 0.25 s.
    const float wait = straightDistance / kDistancePerSecond;
    return wait < kSlowWait || straightDistance == 0 ? kSlowWait : wait;
}

bool BaseCharacterController::BeginDistanceToPlayer() {
    const CharacterMovementController* movement = MovementController();
    // Both flags are stored before the player check, because the routine also needs them for its
    // wait when there is no player. As members they outlast a search that spans frames, so the
    // wait matches the state the pass began with.
    meleeAI_ = movement && movement->IsMeleeAI();
    spotted_ = meleeAI_ && movement->IsSpotting();
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player) return false;
    const platform::Vector3 from = GetTransform().Position();
    const platform::Vector3 to = player->GetTransform().Position();
    // Only a melee AI that has not spotted the player goes without obstacle avoidance; this is set
    // again on each pass, so it follows the spotting flag.
    if (platform::NavMeshAgent* agent = agent_.Get())
        agent->obstacleAvoidanceType = !meleeAI_ || spotted_ ? platform::ObstacleAvoidanceType::LowQualityObstacleAvoidance
                                                             : platform::ObstacleAvoidanceType::NoObstacleAvoidance;
    straightDistance_ = platform::Vector3::Distance(from, to);
    search_.Begin(from, to, kWalkableMask);
    return true;
}

// The path is stored even when it is partial, but its length is not: a path that stops short of
// the player reads as kUnreachable, not as a small distance.
void BaseCharacterController::KeepPathToPlayer() {
    const bool found = search_.Result(pathToPlayer_);
    distanceToPlayer_ = found && pathToPlayer_.status == platform::NavMeshPathStatus::PathComplete
                            ? PathLength(pathToPlayer_)
                            : kUnreachable;
}

float BaseCharacterController::FinishDistanceToPlayer() {
    KeepPathToPlayer();
    // The waits spread the work of far, unaware characters over time.
    return DistanceWait(meleeAI_, spotted_, straightDistance_);
}

platform::Routine BaseCharacterController::CalculateDistanceToPlayer() {
    // From here on DistanceToPlayer returns the stored value instead of the straight line, so it
    // reads kUnreachable until the first search ends.
    keepsDistance_ = true;
    distanceToPlayer_ = kUnreachable;
    pathToPlayer_ = platform::NavMeshPath();
    // Death is checked only between passes; a character that dies during a search still finishes
    // that pass and its wait.
    while (!IsDead()) {
        float wait = 0;
        if (BeginDistanceToPlayer()) {
            // The search runs within the frame's path-finding budget, over as
            // many frames as that takes.
            while (!search_.Step()) co_await platform::NextFrame();
            wait = FinishDistanceToPlayer();
        } else {
            wait = DistanceWait(meleeAI_, spotted_, 0);
        }
        // A zero wait must still give up the frame, or a search that ends on its first step would
        // loop without ever suspending.
        if (wait <= 0)
            co_await platform::NextFrame();
        else
            co_await platform::WaitSeconds(wait);
    }
}

platform::Routine BaseCharacterController::StationaryCalculateDistanceToPlayer() {
    platform::Log::Info("StationaryCalculateDistanceToPlayer");
    keepsDistance_ = true;
    distanceToPlayer_ = kUnreachable;
    pathToPlayer_ = platform::NavMeshPath();
    // Set once here, because this routine does not go through BeginDistanceToPlayer, which would
    // choose the avoidance on each pass.
    if (platform::NavMeshAgent* agent = agent_.Get())
        agent->obstacleAvoidanceType = platform::ObstacleAvoidanceType::NoObstacleAvoidance;
    while (!IsDead()) {
        // Without a player the last distance stands for this pass.
        if (const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance()) {
            search_.Begin(GetTransform().Position(), player->GetTransform().Position(), kWalkableMask);
            while (!search_.Step()) co_await platform::NextFrame();
            KeepPathToPlayer();
        }
        // kUnreachable is above 25 too, so a blocked path, or no player since the start, gives the
        // 0.75 s wait.
        co_await platform::WaitSeconds(distanceToPlayer_ > kStationaryFarDistance ? kStationaryFarWait : kSlowWait);
    }
}

} // namespace game
