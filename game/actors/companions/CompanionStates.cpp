/*
 * Decides what the companion's body does in each state: appearing leads to idle, idle to following
 * the player or chasing an enemy, and a chase to an attack that alternates between aiming and
 * striking. The states share AttackTarget and AvailableAttackTime through their owner, the
 * CompanionAI, and switch through its ChangeState. A move, a hit or a callback can change the
 * state or destroy the owner before the call returns, so code that goes on afterwards has to check
 * both first.
 */
#include "game/actors/companions/CompanionStates.h"

#include <cmath>

#include "game/actors/character/RagdollDie.h"
#include "game/actors/companions/Companion.h"
#include "game/actors/companions/CompanionAI.h"
#include "game/actors/companions/CompanionController.h"
#include "game/actors/companions/CompanionSettings.h"
#include "game/core/GameClock.h"
#include "game/items/DamageInfo.h"
#include "game/player/BaseCharacterController.h"
#include "game/player/CharacterMovementController.h"
#include "game/player/ILocationRoster.h"
#include "game/player/NavMeshMover.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/runtime/Random.h"

namespace game {

namespace {
constexpr const char* kRise = "Rise";
constexpr const char* kInvoked = "isInvoked";

// A character without a movement controller counts as alive here, whereas IsValidEnemy rejects it.
bool CharacterDead(const BaseCharacterController& character) {
    const CharacterMovementController* movement = character.MovementController();
    return movement && movement->State() == CharacterState::Dead;
}
} // namespace

// ---- shared tests ---------------------------------------------------------------------------

bool CompanionState::IsPlayerAlive() {
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    // A true result also means the player instance exists; IdleState and MoveToEnemyState
    // dereference it on the strength of that.
    if (!player) return false;
    const PlayerMovementController* movement = player->Movement();
    return !movement || movement->State() != CharacterState::Dead;
}

bool CompanionState::IsPlayerSneaking() {
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    return player && player->Movement() && player->Movement()->IsSneaking();
}

// Accepts null, so callers can pass an unchecked weak reference or target. An enemy with no path
// to the player is not worth chasing and fails too.
bool CompanionState::IsValidEnemy(const BaseCharacterController* enemy) {
    if (!enemy) return false;
    const CharacterMovementController* movement = enemy->MovementController();
    return movement && movement->State() != CharacterState::Dead && enemy->GetGameObject().CompareTag("Enemy") &&
           enemy->isPathToPlayerAvailable();
}

// Picks the enemy nearest to the player, not to the companion. With a range of 4 and enemies at 3
// and 5, the one at 3 is taken; on a tie the earlier in the roster stays.
BaseCharacterController* CompanionState::FindTarget(const PlayerMainCharacterController& player, float range) {
    BaseCharacterController* found = nullptr;
    if (const ILocationRoster* roster = ILocationRoster::Current())
        for (const auto& weak : roster->Enemies()) {
            BaseCharacterController* enemy = weak.Get();
            if (!IsValidEnemy(enemy) || enemy->DistanceToPlayer() > range) continue;
            if (!found || enemy->DistanceToPlayer() < found->DistanceToPlayer()) found = enemy;
        }
    BaseCharacterController* own = player.Target();
    // The player's own target is used only when the scan found nothing and it stands beyond the
    // range: at 7 with a range of 4 it is still chased.
    if (!found && IsValidEnemy(own) && own->DistanceToPlayer() > range) return own;
    return found;
}

const CompanionSettingsValues& CompanionState::Settings() const { return Owner()->Tuning(); }

void CompanionState::Change(CompanionStateId id) const { Owner()->ChangeState(id); }

// ---- moving ---------------------------------------------------------------------------------

MovingState::MovingState(const CompanionSettingsValues& settings)
    : movingHash_(platform::Animator::StringToHash(settings.MovingFlagAnimName)) {}

void MovingState::Enter() {
    if (NavMeshMover* mover = Owner()->RunToController()) mover->SetSpeed(Settings().MovementSpeed);
}

void MovingState::Execute() {
    const NavMeshMover* mover = Owner()->RunToController();
    const bool moving = mover && mover->Velocity().Magnitude() > 0;
    // The animator is written only when the flag changes, and follows the real velocity, so a
    // blocked body does not play its walk.
    if (moving != IsMoving()) SetIsMoving(moving);
}

// Ends a walk still under way and clears the flag, since this state's Execute will not be there to
// do it.
void MovingState::Exit() {
    if (NavMeshMover* mover = Owner()->RunToController()) mover->Stop(MoveResult::Failed);
    SetIsMoving(false);
}

bool MovingState::IsMoving() const {
    const platform::Animator* animator = Owner()->GetAnimator();
    return animator && animator->GetBool(movingHash_);
}

void MovingState::SetIsMoving(bool moving) {
    if (platform::Animator* animator = Owner()->GetAnimator()) animator->SetBool(movingHash_, moving);
}

// Drops the result if the owner is gone by the time the move ends. The handlers passed in rely on
// this and use their captured owner without a test.
std::function<void(MoveResult)> MovingState::Guarded(std::function<void(MoveResult)> handler) const {
    platform::WeakRef<CompanionAI> owner(Owner());
    return [owner, handler = std::move(handler)](MoveResult result) {
        if (owner.Get()) handler(result);
    };
}

// ---- appear and idle ------------------------------------------------------------------------

void AppearState::Enter() {
    if (platform::Animator* animator = Owner()->GetAnimator()) animator->SetTrigger(kRise);
    CompanionAI* owner = Owner();
    appeared_ = owner->CompanionAppeared.Connect([this, owner] {
        // Disconnected before the change, so a repeated signal cannot start another one; Exit
        // disconnects too, for when the state is left some other way.
        appeared_.Disconnect();
        owner->ChangeState(CompanionStateId::Idle);
    });
}

void AppearState::Exit() {
    appeared_.Disconnect();
    if (platform::Animator* animator = Owner()->GetAnimator()) animator->SetBool(kInvoked, true);
}

void IdleState::Enter() {
    if (platform::SpriteRenderer* hole = Owner()->AppearHole.Get()) hole->SetEnabled(false);
    if (platform::ParticleSystem* fx = Owner()->AppearFx.Get()) fx->Stop();
}

void IdleState::Execute() {
    // While the player sneaks or is dead the body stays put, neither following nor looking for
    // enemies.
    if (!IsPlayerAlive() || IsPlayerSneaking()) return;
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (player->HuntingCount() > 0 && FindTarget(*player, Settings().EnemySearchRange)) {
        Change(CompanionStateId::MoveToEnemy);
        return;
    }
    const platform::Vector3 offset = player->GetTransform().Position() - Owner()->GetTransform().Position();
    // Compares squares to avoid a root: with the default distance of 3 the limit is 9, so an
    // offset of (2, 0, 2), which gives 8, stays idle, and exactly 3 away starts to follow.
    if (offset.SqrMagnitude() < Settings().PlayerIdleMaxDistanceSqr()) return;
    Change(CompanionStateId::FollowPlayer);
}

// ---- follow, enemy, point -------------------------------------------------------------------

float FollowPlayerState::StopDistance() const { return Settings().PlayerStopDistance; }

void FollowPlayerState::Enter() {
    MovingState::Enter();
    NavMeshMover* mover = Owner()->RunToController();
    if (!mover) return;
    platform::WeakRef<CompanionAI> owner(Owner());
    // Position and stop distance are passed as functions, so the mover can ask for the player's
    // current place. Any result leads to Idle, which decides afresh. By default the walk stops at
    // 1.5 and starts again only at 3, a gap that keeps the body from flickering between the two
    // states.
    mover->MoveTo(
        [owner] {
            if (const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
                return player->GetTransform().Position();
            return owner.Get() ? owner->GetTransform().Position() : platform::Vector3();
        },
        [owner] { return owner.Get() ? owner->Tuning().PlayerStopDistance : 0.0f; },
        Guarded([owner](MoveResult) { owner->ChangeState(CompanionStateId::Idle); }));
}

float MoveToEnemyState::StopDistance() const { return Settings().EnemyStopDistance; }

void MoveToEnemyState::Enter() {
    if (BaseCharacterController* target = Owner()->AttackTarget.Get(); target && CharacterDead(*target))
        Owner()->AttackTarget = nullptr;
    MovingState::Enter();
}

void MoveToEnemyState::Execute() {
    CompanionAI* owner = Owner();
    // The target is chosen anew on every call, so a chase can switch enemies midway; the running
    // move follows, as its position function reads AttackTarget.
    if (IsPlayerAlive())
        owner->AttackTarget = FindTarget(*PlayerMainCharacterController::Instance(), Settings().EnemySearchRange);
    else owner->AttackTarget = nullptr;
    if (!owner->AttackTarget.Get()) {
        Change(CompanionStateId::Idle);
        return;
    }
    NavMeshMover* mover = owner->RunToController();
    // Starts a move only when none is running, otherwise each call would restart it.
    if (mover && !mover->IsMoving()) {
        platform::WeakRef<CompanionAI> weak(owner);
        mover->MoveTo(
            [weak] {
                if (!weak.Get()) return platform::Vector3();
                if (BaseCharacterController* target = weak->AttackTarget.Get()) return target->GetTransform().Position();
                return weak->GetTransform().Position();
            },
            [weak] { return weak.Get() ? weak->Tuning().EnemyStopDistance : 0.0f; },
            Guarded([weak](MoveResult result) {
                weak->ChangeState(result == MoveResult::Success ? CompanionStateId::Attack : CompanionStateId::Idle);
            }));
        // The move may have ended at once and left this state already.
        if (!weak.Get() || weak->CurrentStateId() != CompanionStateId::MoveToEnemy) return;
    }
    MovingState::Execute();
}

float MoveToPointState::StopDistance() const { return Settings().PlayerStopDistance; }

void MoveToPointState::RaisePointReached() {
    // The list is taken out first because a callback may change the state, and Exit clears
    // OnPointReached; looping over the member would then break. It also makes each callback run at
    // most once.
    auto callbacks = std::move(OnPointReached);
    OnPointReached.clear();
    for (auto& callback : callbacks)
        if (callback) callback();
}

void MoveToPointState::Enter() {
    MovingState::Enter();
    NavMeshMover* mover = Owner()->RunToController();
    CompanionAI* owner = Owner();
    if (!mover) {
        // Raised before the change to Idle, as Exit would otherwise drop the callbacks unrun. The
        // success branch below keeps the same order.
        RaisePointReached();
        owner->ChangeState(CompanionStateId::Idle);
        return;
    }
    mover->MoveTo(MovePoint, Guarded([this, owner](MoveResult result) {
                      if (result == MoveResult::Success) {
                          RaisePointReached();
                          owner->ChangeState(CompanionStateId::Idle);
                          return;
                      }
                      // The walk failed or was cut short: warp there; whatever the warp
                      // reports, the body is done with the point.
                      if (NavMeshMover* warp = owner->RunToController())
                          warp->MoveTo(MovePoint, Guarded([this, owner](MoveResult) {
                                           RaisePointReached();
                                           owner->ChangeState(CompanionStateId::Idle);
                                       }),
                                       0, true);
                      else RaisePointReached();
                      owner->ChangeState(CompanionStateId::Idle);
                  }),
                  StopDistance());
}

void MoveToPointState::Exit() {
    MovingState::Exit();
    // Callbacks still waiting once the mover has stopped are dropped, so they cannot run on
    // arrival at some later point.
    OnPointReached.clear();
}

// ---- attack ---------------------------------------------------------------------------------

void AttackState::Execute() {
    CompanionAI* owner = Owner();
    BaseCharacterController* target = owner->AttackTarget.Get();
    if (!target || target->IsDead()) {
        owner->AttackTarget = nullptr;
        Change(CompanionStateId::Idle);
        return;
    }
    platform::Transform& body = owner->GetTransform();
    const platform::Vector3 toTarget = target->GetTransform().Position() - body.Position();
    // With the defaults a chase stops at 1.25 and the reach is 1.5 (2.25 squared), so it ends
    // within reach. A stop distance above the reach would send the body back and forth between
    // chase and attack.
    if (toTarget.SqrMagnitude() > Settings().AttackDistanceSqr()) {
        Change(CompanionStateId::MoveToEnemy);
        return;
    }
    // When both stand on nearly the same spot there is no direction to normalize: the turn is
    // skipped and the angle counts as 0, so the attack can still go ahead.
    constexpr float kTiny = 1e-10f;
    if (toTarget.SqrMagnitude() > kTiny)
        body.SetRotation(platform::Quaternion::Slerp(body.Rotation(),
                                                     platform::Quaternion::LookRotation(toTarget.Normalized()),
                                                     platform::Time::deltaTime() * Settings().MeleeRotateSpeed));
    // Read after the turn, so the angle test sees this call's rotation. A body still too far off
    // keeps turning on later calls.
    const platform::Vector3 forward = body.Forward();
    const float angle = forward.SqrMagnitude() > kTiny && toTarget.SqrMagnitude() > kTiny
                            ? platform::Vector3::Angle(forward, toTarget)
                            : 0.0f;
    if (angle > Settings().AttackAngle) return;
    // Strictly later: an attack at 1000 with a period of 3000 ms sets 4000, and the next can start
    // from 4001.
    if (!(owner->AvailableAttackTime < owner->Now())) return;
    Change(CompanionStateId::Attacking);
}

AttackingState::AttackingState(const CompanionSettingsValues& settings) {
    for (const std::string& name : settings.AttackFlagAnimNames)
        triggerHashes_.push_back(platform::Animator::StringToHash(name));
}

void AttackingState::Enter() {
    CompanionAI* owner = Owner();
    // The next attack waits a period also without attack animations (else the
    // body would strike every frame).
    owner->AvailableAttackTime = owner->Now() + Settings().AttackPeriodMs();
    if (triggerHashes_.empty()) {
        platform::WeakRef<CompanionAI> weak(owner);
        OnHit();
        // The hit may have destroyed the owner or changed its state; finishing then would touch a
        // dead object or override the newer state.
        if (weak.Get() && owner->CurrentStateId() == CompanionStateId::Attacking) OnFinished();
        return;
    }
    // Both signals are connected before the trigger is set, so none raised by the animation is
    // missed.
    hit_ = owner->AttackHit.Connect([this] { OnHit(); });
    finished_ = owner->AttackFinished.Connect([this] { OnFinished(); });
    // The pick indexes the list directly, which relies on Range leaving out its upper bound: with
    // one trigger it can only be 0.
    const int pick = platform::Random::Range(0, static_cast<int>(triggerHashes_.size()));
    if (platform::Animator* animator = owner->GetAnimator()) animator->SetTrigger(triggerHashes_[pick]);
}

void AttackingState::Execute() {
    // Ends the attack when the period has passed even if the animation never reports its end, so
    // the body cannot stay stuck here.
    if (Owner()->Now() >= Owner()->AvailableAttackTime) OnFinished();
}

void AttackingState::Exit() {
    hit_.Disconnect();
    finished_.Disconnect();
}

void AttackingState::OnHit() {
    CompanionAI* owner = Owner();
    // A weak copy, because TakeDamage may destroy the target or lead to a change of AttackTarget;
    // it is tested again before OnCompanion.
    platform::WeakRef<BaseCharacterController> target = owner->AttackTarget;
    const std::shared_ptr<ICompanion> companion = owner->Companion();
    if (!target.Get() || CharacterDead(*target.Get()) || !companion) return;
    const float damage = companion->Damage();
    if (damage <= 0) return;
    DamageInfo info;
    // The cast cuts off the fraction: 12.9 deals 12.
    info.damage = static_cast<std::int32_t>(damage);
    info.type = DamageType::CompanionHit;
    info.source = companion->Name();
    target->TakeDamage(info);
    if (target.Get()) target->OnCompanion(&owner->GetGameObject());
}

// Returns to Attack, not Idle, so target, distance and waiting time are checked again before the
// next strike.
void AttackingState::OnFinished() { Change(CompanionStateId::Attack); }

// ---- dead and warp --------------------------------------------------------------------------

namespace {
// The weak reference is passed by value so that the coroutine holds its own copy during the wait;
// a body destroyed meanwhile is left alone. The wait runs on real time, so a paused or slowed game
// does not lengthen it.
platform::Routine HideBody(platform::WeakRef<platform::GameObject> body) {
    co_await platform::WaitRealtime(DeadState::kHideAfterSeconds);
    if (platform::GameObject* object = body.Get()) object->SetActive(false);
}
} // namespace

void DeadState::StopHiding() {
    // A body that leaves the dead state early must not be hidden by the timer of its earlier
    // death.
    if (hide_.IsRunning()) Owner()->StopRoutine(hide_);
    hide_ = {};
}

void DeadState::Enter() {
    StopHiding();
    CompanionAI* owner = Owner();
    // An inactive body is already out of sight and needs no timer.
    if (owner->GetGameObject().ActiveInHierarchy())
        hide_ = owner->StartRoutine(HideBody(platform::WeakRef<platform::GameObject>(&owner->GetGameObject())));
}

void DeadState::Exit() {
    StopHiding();
    if (RagdollDie* ragdoll = Owner()->RagDoll()) ragdoll->Freeze();
}

void WarpState::Execute() {
    // No callback is passed and the state changes in the same call, so the body goes through
    // Appear again without waiting for a result.
    if (NavMeshMover* mover = Owner()->RunToController()) mover->MoveTo(WarpPos, nullptr, 0, true);
    Change(CompanionStateId::Appear);
}

} // namespace game
