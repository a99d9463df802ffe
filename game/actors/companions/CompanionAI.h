#pragma once
// The companion body's behaviour: a state machine that makes it rise, stay
// near the player, follow the player, go for the enemies hunting the player,
// turn to them and strike on an attack period, walk (or warp) to points the
// player sends it to, and die. It moves through the body's NavMeshMover and
// reads its tuning from a CompanionSettings asset.
//
// There is no state until the controller has placed the body and entered
// Appear; until then move commands are dropped. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/patterns/StateMachine.h"
#include "game/actors/companions/CompanionSettings.h"
#include "game/actors/companions/CompanionStateId.h"
#include "game/player/BaseCharacterController.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Animator;
}

namespace game {

class CompanionController;
class ICompanion;
class NavMeshMover;
class RagdollDie;
class AppearState;
class MoveToPointState;
class WarpState;

class CompanionAI : public platform::Behaviour {
    HF_TYPE_BODY(CompanionAI)
public:
    using Machine = framework::StateMachine<CompanionAI, CompanionStateId>;

    // Scene fields.
    platform::WeakRef<CompanionSettings> settings;
    platform::WeakRef<platform::ParticleSystem> AppearFx;
    platform::WeakRef<platform::SpriteRenderer> AppearHole;

    platform::WeakRef<BaseCharacterController> AttackTarget;
    // Unix ms after which the next attack may start.
    std::int64_t AvailableAttackTime = 0;

    platform::Event<> CompanionAppeared{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<> AttackHit{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<> AttackFinished{platform::EventErrorPolicy::LogAndContinue};

    // The game clock (Unix ms) unless set (tests).
    std::function<std::int64_t()> clock;
    std::int64_t Now() const;

    ~CompanionAI() override;

    void ChangeState(CompanionStateId id);
    // The current state's id; none before the first setup.
    bool HasState() const;
    CompanionStateId CurrentStateId() const;

    // Walks to the point and runs the callback on arrival (once). Dropped, the
    // callback not run, while appearing, dead or walking to a point already,
    // and before the first setup.
    bool MoveTo(platform::Vector3 point, std::function<void()> callback);
    void WarpTo(platform::Vector3 point);
    void Reappear();

    // Animation events.
    void DidFinishAppear() { CompanionAppeared.Invoke(); }
    void Hit() { AttackHit.Invoke(); }
    void AttackCompleted() { AttackFinished.Invoke(); }
    void IdleCompleted() {}

    // The asset's values, or the defaults without an asset.
    const CompanionSettingsValues& Tuning() const;
    CompanionController* Controller();
    std::shared_ptr<ICompanion> Companion();
    platform::Animator* GetAnimator() const { return animator_.Get(); }
    NavMeshMover* RunToController() const { return mover_.Get(); }
    RagdollDie* RagDoll() const { return ragdoll_.Get(); }

    // One frame of the current state.
    void Update() override;

protected:
    void Awake() override;

private:
    friend class DeadState;
    std::unique_ptr<Machine> machine_;
    std::shared_ptr<AppearState> appear_;
    std::shared_ptr<MoveToPointState> moveToPoint_;
    std::shared_ptr<WarpState> warp_;
    platform::WeakRef<CompanionController> controller_;
    bool controllerLooked_ = false;
    platform::WeakRef<platform::Animator> animator_;
    platform::WeakRef<NavMeshMover> mover_;
    platform::WeakRef<RagdollDie> ragdoll_;
};
HF_TYPE(CompanionAI, "Survival.Companions.CompanionAI", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(CompanionAI, settings, AppearFx, AppearHole)

} // namespace game
