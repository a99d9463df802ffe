#pragma once
// The states of the companion body's machine (see CompanionAI). Moving states
// set the agent's speed on entry, keep the animator's moving flag in step with
// the agent's velocity, and stop the agent with Failed on exit, so a move
// still running reports Failed to its state before the next state enters.

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/patterns/StateMachine.h"
#include "game/actors/companions/CompanionStateId.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/FrameScheduler.h"
#include "platform/runtime/Routine.h"

namespace game {

class BaseCharacterController;
class CompanionAI;
struct CompanionSettingsValues;
class PlayerMainCharacterController;
enum class MoveResult;

class CompanionState : public framework::MachineState<CompanionAI, CompanionStateId> {
public:
    static bool IsPlayerAlive();
    static bool IsPlayerSneaking();
    static bool IsValidEnemy(const BaseCharacterController* enemy);
    // The valid registered enemy nearest the player (by path) within range, the
    // first on ties; else the player's own valid target when it stands beyond range.
    static BaseCharacterController* FindTarget(const PlayerMainCharacterController& player, float range);

protected:
    const CompanionSettingsValues& Settings() const;
    void Change(CompanionStateId id) const;
};

class MovingState : public CompanionState {
public:
    explicit MovingState(const CompanionSettingsValues& settings);
    void Enter() override;
    void Execute() override;
    void Exit() override;
    virtual float StopDistance() const = 0;
    bool IsMoving() const;
    void SetIsMoving(bool moving);

protected:
    // Runs `handler` with the move's result while the body still exists.
    std::function<void(MoveResult)> Guarded(std::function<void(MoveResult)> handler) const;

private:
    int movingHash_;
};

class AppearState final : public CompanionState {
public:
    CompanionStateId StateID() const override { return CompanionStateId::Appear; }
    void Enter() override;
    void Exit() override;

private:
    platform::Connection appeared_;
};

class IdleState final : public CompanionState {
public:
    CompanionStateId StateID() const override { return CompanionStateId::Idle; }
    void Enter() override;
    void Execute() override;
};

class FollowPlayerState final : public MovingState {
public:
    using MovingState::MovingState;
    CompanionStateId StateID() const override { return CompanionStateId::FollowPlayer; }
    float StopDistance() const override;
    void Enter() override;
};

class DeadState final : public CompanionState {
public:
    static constexpr float kHideAfterSeconds = 4;
    CompanionStateId StateID() const override { return CompanionStateId::Dead; }
    void Enter() override;
    void Exit() override;

private:
    void StopHiding();
    platform::RoutineHandle hide_;
};

class MoveToEnemyState final : public MovingState {
public:
    using MovingState::MovingState;
    CompanionStateId StateID() const override { return CompanionStateId::MoveToEnemy; }
    float StopDistance() const override;
    void Enter() override;
    void Execute() override;
};

class MoveToPointState final : public MovingState {
public:
    using MovingState::MovingState;
    CompanionStateId StateID() const override { return CompanionStateId::MoveToPoint; }
    float StopDistance() const override;
    void Enter() override;
    void Exit() override;

    platform::Vector3 MovePoint;
    // Run once, at arrival (or after the warp there); cleared on exit.
    std::vector<std::function<void()>> OnPointReached;

private:
    void RaisePointReached();
};

class AttackState final : public CompanionState {
public:
    CompanionStateId StateID() const override { return CompanionStateId::Attack; }
    void Execute() override;
};

class AttackingState final : public CompanionState {
public:
    explicit AttackingState(const CompanionSettingsValues& settings);
    CompanionStateId StateID() const override { return CompanionStateId::Attacking; }
    void Enter() override;
    void Execute() override;
    void Exit() override;

private:
    void OnHit();
    void OnFinished();
    std::vector<int> triggerHashes_;
    platform::Connection hit_;
    platform::Connection finished_;
};

class WarpState final : public MovingState {
public:
    using MovingState::MovingState;
    CompanionStateId StateID() const override { return CompanionStateId::Warp; }
    float StopDistance() const override { return 0; }
    void Execute() override;

    platform::Vector3 WarpPos;
};

} // namespace game
