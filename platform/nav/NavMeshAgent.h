#pragma once
// A character that walks the navigation mesh (DetourCrowd underneath). It is
// placed on the mesh when it enables ("Failed to create agent because it is not
// close enough to the NavMesh" when it cannot be) and moves in the engine's
// animate phase: it accelerates by `acceleration` up to `speed`, slows down near
// the end of its path, stops once the remaining distance is within
// `stoppingDistance`, turns toward its motion at `angularSpeed` degrees per
// second, and steers around other agents unless its avoidance is None.
//
// SetDestination computes the path at once (pathPending is always false) and
// returns false off the mesh or for a target it cannot path to. isStopped keeps
// the path; ResetPath drops it. With updatePosition false only nextPosition
// moves. Changing the mesh (a rebake) places the agent again where it stands.
// avoidancePriority and areaMask are kept as data: every agent walks all areas
// and avoids all others alike.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/nav/NavMeshTypes.h"

namespace platform {

namespace detail {
class NavWorld;
}

enum class ObstacleAvoidanceType {
    NoObstacleAvoidance,
    LowQualityObstacleAvoidance,
    MedQualityObstacleAvoidance,
    GoodQualityObstacleAvoidance,
    HighQualityObstacleAvoidance,
};

class NavMeshAgent : public Behaviour {
    HF_TYPE_BODY(NavMeshAgent)
public:
    ~NavMeshAgent() override;

    float speed = 3.5f;
    float angularSpeed = 120.0f;
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    bool autoBraking = true;
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f;
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    int avoidancePriority = 50;
    bool updatePosition = true;
    bool updateRotation = true;
    int areaMask = -1;

    bool SetDestination(Vector3 target);
    bool SetPath(const NavMeshPath& path);
    bool CalculatePath(Vector3 target, NavMeshPath& path) const;
    // Moves the agent to position (snapped to the mesh); false when that is off
    // the mesh. The path is dropped.
    bool Warp(Vector3 position);
    void ResetPath();
    // Moves by offset along the mesh surface, keeping the path.
    void Move(Vector3 offset);

    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    bool isStopped() const { return stopped_; }
    void SetIsStopped(bool stopped);
    bool pathPending() const { return false; }
    bool hasPath() const { return hasPath_; }
    NavMeshPathStatus pathStatus() const { return path_.status; }
    const NavMeshPath& path() const { return path_; }
    Vector3 destination() const { return destination_; }
    // Along the path from the agent to its end; 0 without a path.
    float remainingDistance() const;
    Vector3 velocity() const { return velocity_; }
    Vector3 desiredVelocity() const { return desiredVelocity_; }
    Vector3 nextPosition() const { return nextPosition_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::NavWorld;

    int crowdIndex_ = -1;
    bool stopped_ = false;
    bool hasPath_ = false;
    bool arrived_ = false;
    NavMeshPath path_;
    Vector3 destination_;
    Vector3 velocity_;
    Vector3 desiredVelocity_;
    Vector3 nextPosition_;
    Vector3 lastWritten_;
};

HF_TYPE(NavMeshAgent, "Platform.Nav.NavMeshAgent", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(NavMeshAgent, speed, angularSpeed, acceleration, stoppingDistance, autoBraking, radius, height, baseOffset,
          obstacleAvoidanceType, avoidancePriority, updatePosition, updateRotation, areaMask)

}  // namespace platform
