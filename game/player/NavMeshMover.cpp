/*
 * A move lives in its callback, its getters and the two flags moving_ and directionMode_. Both
 * kinds of move first end whatever is running, then store their own state, and Update advances
 * them frame by frame. Stop is the single way out of a path move: it clears the state, halts the
 * agent and reports the result.
 */
#include "game/player/NavMeshMover.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/nav/NavMeshAgent.h"

namespace game {

using platform::NavMeshAgent;
using platform::NavMeshPathStatus;
using platform::Vector3;

namespace {

// The tolerance is a millionth of the larger magnitude, so 1000 and 1000.0005 count as equal. The
// tiny floor keeps it above zero, because under the strict comparison two zeros would otherwise
// differ.
bool Approximately(float a, float b) {
    const float tolerance =
        std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

} // namespace

bool NavMeshMover::ApproximatelyEqual(Vector3 a, Vector3 b) {
    return Approximately(a.x, b.x) && Approximately(a.y, b.y) && Approximately(a.z, b.z);
}

void NavMeshMover::Awake() {
    // An agent handed over through SetAgent before this runs is kept.
    if (!agent_) agent_ = GetComponent<NavMeshAgent>();
}

// The value is remembered even without an agent, while SetSpeed without one has no effect.
void NavMeshMover::SetAngularSpeed(float value) {
    angularSpeed_ = value;
    if (NavMeshAgent* agent = agent_.Get()) agent->angularSpeed = value;
}

float NavMeshMover::Speed() const { return agent_ ? agent_->speed : 0.0f; }

void NavMeshMover::SetSpeed(float value) {
    if (NavMeshAgent* agent = agent_.Get()) agent->speed = value;
}

Vector3 NavMeshMover::Velocity() const { return agent_ ? agent_->velocity() : Vector3(); }

// The point and the distance are kept in members that the getters read, so a fixed target runs
// through the same per-frame code as a moving one.
bool NavMeshMover::MoveTo(Vector3 position, MoveCallback moveCallback, float stopDistance, bool force) {
    targetPosition_ = position;
    stopDistance_ = stopDistance;
    return MoveTo([this] { return targetPosition_; }, [this] { return stopDistance_; }, std::move(moveCallback),
                  force);
}

bool NavMeshMover::MoveTo(PositionGetter positionGetter, DistanceGetter stopDistanceGetter, MoveCallback moveCallback,
                          bool force) {
    // Stop clears the callback and the position getter, so this has to come before the new ones
    // are stored.
    EndRunningMoves();
    positionGetter_ = std::move(positionGetter);
    moveCallback_ = std::move(moveCallback);
    NavMeshAgent* agent = agent_.Get();
    if (agent) agent->SetEnabled(true);
    stopDistanceGetter_ = std::move(stopDistanceGetter);
    directionMode_ = false;

    const Vector3 target = positionGetter_();
    if (!agent) {
        Stop(MoveResult::Failed);
        return false;
    }
    // A forced move is a jump: the callback has already run when this returns, and false only says
    // that no walk is under way.
    if (force) {
        Stop(agent->Warp(target) ? MoveResult::Success : MoveResult::Failed);
        return false;
    }
    if (agent->isOnNavMesh() && agent->CalculatePath(target, path_)) {
        agent->SetIsStopped(false);
        moving_ = true;
        agent->autoBraking = true;
        agent->SetPath(path_);
        agent->stoppingDistance = stopDistance_;
        return true;
    }
    if (!agent->isOnNavMesh()) {
        Stop(MoveResult::Failed);
        return false;
    }
    // On the mesh but without a path, the move still succeeds if the character already stands
    // close enough. Height is left out: a target 0.5 to the side and 3 above counts as 0.5 away.
    const float stop = stopDistanceGetter_ ? stopDistanceGetter_() : stopDistance_;
    const float distance = (Flat(target) - Flat(agent->GetTransform().Position())).Magnitude();
    Stop(distance <= stop ? MoveResult::Success : MoveResult::Failed);
    return false;
}

bool NavMeshMover::MoveInDirection(Vector3 direction) {
    EndRunningMoves();
    NavMeshAgent* agent = agent_.Get();
    if (agent) agent->SetEnabled(true);
    if (!agent || !agent->isOnNavMesh() || direction.SqrMagnitude() == 0.0f) {
        if (agent && agent->isOnNavMesh()) agent->SetIsStopped(true);
        moving_ = false;
        directionMode_ = false;
        return false;
    }
    directionMode_ = true;
    direction_ = direction.Magnitude() > 0.00001f ? direction.Normalized() : Vector3();
    moving_ = true;
    agent->SetIsStopped(false);
    // Drops the path of an earlier move, so the agent does not steer along it while Update pushes
    // it by hand.
    agent->ResetPath();
    return true;
}

// A callback must not answer every Failed with a new walk, since the loop goes on until one leaves
// the mover idle.
void NavMeshMover::EndRunningMoves() {
    // The ended move's callback may start a move of its own; the call being
    // made replaces that one too, so it also ends (Failed) instead of losing
    // its callback when this call stores its own.
    do {
        Stop(MoveResult::Failed);
    } while (moving_ || moveCallback_);
}

// The callback runs last, on a local copy, so the state of a move it starts is not wiped by the
// lines above. A second Stop finds no callback and reports nothing.
void NavMeshMover::Stop(MoveResult runStatus) {
    moving_ = false;
    directionMode_ = false;
    direction_ = Vector3();
    if (NavMeshAgent* agent = agent_.Get(); agent && agent->isOnNavMesh()) agent->SetIsStopped(true);
    MoveCallback callback = std::move(moveCallback_);
    moveCallback_ = nullptr;
    positionGetter_ = nullptr;
    if (callback) callback(runStatus);
}

void NavMeshMover::Update() {
    NavMeshAgent* agent = agent_.Get();
    if (directionMode_) {
        platform::Transform& transform = GetTransform();
        transform.SetRotation(platform::Quaternion::LookRotation(direction_, transform.Up()));
        // Moves the agent by a plain offset instead of a path: at speed 4 and a frame of 0.05
        // seconds that is 0.2 units.
        if (agent) agent->Move(transform.Forward() * (platform::Time::deltaTime() * agent->speed));
        return;
    }
    if (moving_) FollowPath();
}

void NavMeshMover::FollowPath() {
    NavMeshAgent* agent = agent_.Get();
    if (!positionGetter_ || !agent || !agent->isOnNavMesh()) {
        Stop(MoveResult::Failed);
        return;
    }
    Vector3 target = positionGetter_();
    stopDistance_ = stopDistanceGetter_ ? stopDistanceGetter_() : stopDistance_;
    agent->stoppingDistance = stopDistance_;

    const bool valid = agent->pathStatus() != NavMeshPathStatus::PathInvalid;
    // A pending path counts as still walking, because its remaining distance says nothing yet
    // about arrival.
    if (valid && (agent->remainingDistance() > agent->stoppingDistance || agent->pathPending())) {
        // A target that differs only by float noise is replaced by the agent's own destination, so
        // the goal does not jitter.
        if (ApproximatelyEqual(target, agent->destination())) target = agent->destination();
        if (!agent->CalculatePath(target, path_)) {
            Stop(MoveResult::Failed);
            return;
        }
        agent->SetPath(path_);
        FaceHorizontally(agent->desiredVelocity());
    } else if (valid) {
        Stop(MoveResult::Success);
    } else {
        FaceHorizontally(target - GetTransform().Position());
        Stop(MoveResult::Failed);
    }
}

void NavMeshMover::FaceHorizontally(Vector3 direction) {
    const Vector3 flat = Flat(direction);
    // A purely vertical or zero direction has no heading, so the character keeps the one it has.
    if (flat.SqrMagnitude() < 1e-10f) return;
    GetTransform().SetRotation(platform::Quaternion::LookRotation(flat, Vector3::Up()));
}

} // namespace game
