#pragma once
// Walks a character with its navigation mesh agent, in one of two modes: along
// a path to a target that may move (read through a getter every frame, with a
// stop distance that may change too), or straight in a direction (the stick).
// Every move ends with exactly one call of its callback, Success or Failed; the
// callback is cleared before it runs, so it may start the next move.

#include <functional>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/nav/NavMeshTypes.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/nav/NavMeshAgent.h"

namespace game {

enum class MoveResult { Success = 0, Failed = 1 };

class NavMeshMover : public platform::Behaviour {
    HF_TYPE_BODY(NavMeshMover)
public:
    using MoveCallback = std::function<void(MoveResult)>;
    using PositionGetter = std::function<platform::Vector3()>;
    using DistanceGetter = std::function<float()>;

    bool IsMoving() const { return moving_; }
    platform::NavMeshAgent* Agent() const { return agent_.Get(); }
    void SetAgent(platform::NavMeshAgent* agent) { agent_ = agent; }

    float AngularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float value);
    float Speed() const;
    void SetSpeed(float value);
    platform::Vector3 Velocity() const;

    // A path move to a fixed point. True when a path was set (the callback comes
    // later); false when the move ended at once (the callback has run).
    bool MoveTo(platform::Vector3 position, MoveCallback moveCallback, float stopDistance, bool force = false);
    // A path move to a target that is read again every frame.
    bool MoveTo(PositionGetter positionGetter, DistanceGetter stopDistanceGetter, MoveCallback moveCallback,
                bool force = false);
    // Walks along direction until stopped; false (and standing) off the mesh or
    // for a zero direction.
    bool MoveInDirection(platform::Vector3 direction);
    // Ends the current move and calls its callback with runStatus.
    void Stop(MoveResult runStatus);

    void Awake() override;
    void Update() override;

    // Each component pair within the relative float tolerance.
    static bool ApproximatelyEqual(platform::Vector3 a, platform::Vector3 b);

private:
    // Stop(Failed), until no callback has started another move.
    void EndRunningMoves();
    void FollowPath();
    void FaceHorizontally(platform::Vector3 direction);

    bool moving_ = false;
    platform::WeakRef<platform::NavMeshAgent> agent_;
    MoveCallback moveCallback_;
    platform::Vector3 direction_;
    PositionGetter positionGetter_;
    DistanceGetter stopDistanceGetter_;
    platform::NavMeshPath path_;
    float stopDistance_ = 0;
    float angularSpeed_ = 0;
    bool directionMode_ = false;
    platform::Vector3 targetPosition_;
};
HF_TYPE(NavMeshMover, "Survival.Movement.NavMeshMover", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
