/*
 * Runs a melee creature as a state machine over Idle, Moving, Attacking and Dead. Update measures
 * the distance to the player and hands over to UpdateBehaviour, or to a homeward step when the
 * player is dead. UpdateBehaviour decides whether the creature is engaged, turns it, then chases
 * or strikes; ChangeState brings the animator and navigation components into line with the new
 * state. Strikes are paced by a completion flag that AttackCompleted and OnSpecialCompleted set
 * and SetAttacking consumes.
 */
#include "game/actors/ai/MeleeEnemyAI.h"

#include <algorithm>
#include <cmath>

#include "framework/events/EventManager.h"
#include "game/actors/ai/SpecialAttack.h"
#include "game/actors/ai/ZombieAlertRegistry.h"
#include "game/actors/base/BattleEndedSignal.h"
#include "game/locations/hud/MapMarker.h"
#include "game/actors/effects/EnemyAudioController.h"
#include "game/player/BaseCharacterController.h"
#include "game/player/PlayerBus.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {

namespace {
const int kAttackingHash = platform::Animator::StringToHash("Attacking");
const int kDeadHash = platform::Animator::StringToHash("Dead");
constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kHomeLeaveDistance = 0.5f;
} // namespace

// One event shared by all creatures and created on first use; a listener hears of each death and
// tells them apart by the argument.
platform::Event<MeleeEnemyAI&>& MeleeEnemyAI::OnDead() {
    static platform::Event<MeleeEnemyAI&> event;
    return event;
}

// Order matters: SetAttacking draws from the first AttackVariants entries only.
const std::vector<int>& MeleeEnemyAI::AttackTriggers() {
    static const std::vector<int> triggers = {platform::Animator::StringToHash("Attack1Trigger"),
                                              platform::Animator::StringToHash("Attack2Trigger"),
                                              platform::Animator::StringToHash("Attack3Trigger")};
    return triggers;
}

void MeleeEnemyAI::Awake() {
    CharacterMovementController::Awake();
    character_ = GetComponent<BaseCharacterController>();
    registry_ = ZombieAlertRegistry::Instance();
}

void MeleeEnemyAI::Start() {
    Stop();
    AnimatorBool(kMovingHash, false);
    // Awake may have run before the registry existed, so the lookup is repeated before
    // registering.
    if (!registry_) registry_ = ZombieAlertRegistry::Instance();
    if (ZombieAlertRegistry* registry = registry_.Get()) registry->Register(*this);
}

void MeleeEnemyAI::Update() {
    // The movement step comes before the checks, so it runs even for a dead creature or without a
    // player.
    CharacterMovementController::Update();
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player || State() == CharacterState::Dead) return;
    const CharacterMovementController* playerMovement = player->Movement();
    const bool playerDead = playerMovement && playerMovement->State() == CharacterState::Dead;
    const platform::Vector3 playerPosition = player->GetTransform().Position();
    if (!playerDead) {
        if (PlayerMainCharacterController::ArrivingByVehicle()) return;  // the player is busy
        PlayerDistance = platform::Vector3::Distance(GetTransform().Position(), playerPosition);
        // An invisible player is ignored unless the creature is already aggressive; having spotted
        // the player earlier is not enough.
        if (!PlayerMainCharacterController::IsInvisible() || IsAggressive)
            UpdateBehaviour();
        else
            ChangeState(CharacterState::Idle);
        return;
    }
    UpdateWhilePlayerDead(playerPosition);
}

// Lets a running attack animation finish, then sends the creature home if ReturnHome is set and it
// stands more than 0.5 from its start. The attack flag is cleared on both paths.
void MeleeEnemyAI::UpdateWhilePlayerDead(platform::Vector3) {
    if (State() == CharacterState::Attacking && AnimatorInIdleState()) ChangeState(CharacterState::Idle);
    const BaseCharacterController* character = character_.Get();
    const bool away = character && platform::Vector3::Distance(GetTransform().Position(), character->StartPosition) >
                                       kHomeLeaveDistance;
    if (ReturnHome && (State() == CharacterState::Idle || State() == CharacterState::Moving) && away)
        MoveTo(character->StartPosition, {}, kHomeStopDistance);
    else
        ChangeState(CharacterState::Idle);
    SetAttacking(false);
}

bool MeleeEnemyAI::NextPathCorner(platform::Vector3& corner) const {
    const platform::NavMeshAgent* agent = Agent();
    if (!agent || !agent->hasPath()) return false;
    const auto& corners = agent->path().corners;
    if (corners.empty()) return false;
    // The first corner is where the path begins, so the second is the one to turn towards.
    corner = corners.size() > 1 ? corners[1] : corners[0];
    return true;
}

bool MeleeEnemyAI::AnimatorInIdleState() const {
    const platform::Animator* animator = GetAnimator();
    // Without an animator an attack has nothing to play and ends at once.
    return !animator || animator->GetCurrentAnimatorStateInfo(0).IsTag("Idle");
}

bool MeleeEnemyAI::PlayerInFrontCone(platform::Vector3 playerPosition) const {
    const platform::Vector3 forward = GetTransform().Forward();
    const platform::Vector3 toPlayer = playerPosition - GetTransform().Position();
    const float lengths = forward.Magnitude() * toPlayer.Magnitude();
    // A creature standing on the player has no direction to compare; this counts as in front and
    // avoids dividing by zero.
    if (lengths < 1e-15f) return true;
    // Rounding can push the quotient just past 1, where acos gives NaN and the comparison below
    // would fail for a player straight ahead. For forward (0, 0, 1) and a player at (3, 0, 3) from
    // the creature, the cosine is about 0.707 and the angle 45 degrees.
    const float cosine = std::clamp(platform::Vector3::Dot(forward, toPlayer) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * kRadiansToDegrees <= kFrontConeDegrees;
}

bool MeleeEnemyAI::LineToPlayerBlocked(platform::Vector3 playerPosition) const {
    // Out of range counts as blocked, which lets UpdateBehaviour use this one test to refuse a
    // strike.
    if (PlayerDistance > attackRange) return true;
    const platform::Vector3 origin = GetTransform().Position() + platform::Vector3::Up() * kEyeHeight;
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(origin, playerPosition - origin, &hit, attackRange, platform::Physics::AllLayers,
                                    platform::QueryTriggerInteraction::Ignore))
        return false;
    // The player's own body is what the creature strikes, not a blocker.
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (hit.collider && player && hit.collider->GetTransform().IsChildOf(player->GetTransform())) return false;
    // Something behind the player does not block: with the player 1.5 away, a hit at 0.8 blocks
    // and one at 2.0 does not.
    return hit.distance <= PlayerDistance;
}

void MeleeEnemyAI::FacePlayer(platform::Vector3 playerPosition) {
    platform::Vector3 look = playerPosition - GetTransform().Position();
    if (look.SqrMagnitude() < 1e-12f) return;
    GetTransform().SetRotation(platform::Quaternion::LookRotation(look, platform::Vector3::Up()));
}

void MeleeEnemyAI::UpdateBehaviour() {
    // Counts down only in frames that reach this step, so it stands still while the player is dead
    // or while an invisible one is being ignored.
    SpecialCooldown -= platform::Time::deltaTime();
    // Must precede the distance branches below, because a chase can start only from Idle.
    if (State() == CharacterState::Attacking && AnimatorInIdleState()) ChangeState(CharacterState::Idle);

    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    BaseCharacterController* character = character_.Get();
    if (!player) return;
    const platform::Vector3 playerPosition = player->GetTransform().Position();
    const float detection = searchRange * SearchMultiplier;
    const PlayerMovementController* playerMovement = player->Movement();

    // Recomputed each frame; beyond detection range, unless aggressive, both stay false.
    sneakingSeen_ = false;
    inFrontCone_ = false;
    if (playerMovement && (PlayerDistance <= detection || IsAggressive)) {
        sneakingSeen_ = playerMovement->IsSneaking();
        inFrontCone_ = PlayerInFrontCone(playerMovement->GetTransform().Position());
    }

    // A creature that is spotting or aggressive stays engaged at any distance. Otherwise a
    // sneaking player is noticed only inside the front cone: with detection 10 and distance 6,
    // sneaking up from behind goes unnoticed and from the front does not.
    bool engaged = IsSpotting() || IsAggressive;
    if (!engaged && character)
        engaged = character->DistanceToPlayer() <= detection && (!sneakingSeen_ || inFrontCone_);
    if (!engaged) {
        Retreat();
        // MoveTo refuses when the start point is within the stopping distance, so a creature
        // already home stays idle.
        if (State() == CharacterState::Idle && character) MoveTo(character->StartPosition, {}, kHomeStopDistance);
        return;
    }

    Companion = nullptr;
    if (!specialRunning_) {
        platform::Vector3 target;
        bool hasTarget = false;
        const platform::NavMeshAgent* agent = Agent();
        // Along a path the creature looks at the next corner, not through walls at the player.
        // With neither a path nor a spotted player the last target rotation stays.
        if (agent && agent->hasPath()) {
            hasTarget = NextPathCorner(target);
        } else if (IsSpotting()) {
            target = playerPosition;
            hasTarget = true;
        }
        const platform::Vector3 look = target - GetTransform().Position();
        if (hasTarget && look.SqrMagnitude() > 1e-12f)
            targetRotation_ = platform::Quaternion::LookRotation(look, platform::Vector3::Up());
    }
    // Covers a share of the remaining angle each frame: at 0.02 seconds and an angular speed of 4
    // that is 8 percent, so the turn slows as it nears the target.
    GetTransform().SetRotation(platform::Quaternion::Slerp(GetTransform().Rotation(), targetRotation_,
                                                           platform::Time::deltaTime() * angularSpeed));

    const float d = PlayerDistance;
    const float r = attackRange;
    // With an attack range of 2, a player 3 away starts a chase from Idle and renews it while
    // Moving; one 1.5 away goes on to the attack branches.
    if (d > r && State() == CharacterState::Idle) {
        if (MoveAlongPathToPlayer(kChaseStopDistance)) {
            platform::Log::Info("Enemy: " + GetGameObject().Name() + " chases the player, " +
                                    std::to_string(PlayerDistance) + " away",
                                this);
            AnimatorBool(kAttackingHash, false);
            // The frame that starts the chase returns before SpotPlayer, so the others are alerted
            // while this creature is not yet spotting.
            if (!IsSpotting())
                if (ZombieAlertRegistry* registry = registry_.Get()) registry->AlertNearby(GetTransform());
        }
        return;
    }
    if (d >= r && State() == CharacterState::Moving) {
        if (!MoveAlongPathToPlayer(kChaseStopDistance)) return;
        // Reaching this line means the chase was renewed, so control falls through to SpotPlayer.
        AnimatorBool(kAttackingHash, false);
    } else if (TrySpecialAttack()) {
        ChangeState(CharacterState::Attacking);
        StartSpecialAttack();
    } else {
        // A creature still in Attacking whose player has stepped out of range also arrives here;
        // the test reports blocked and the attack flag is cleared.
        if (LineToPlayerBlocked(playerPosition)) {
            AnimatorBool(kAttackingHash, false);
            return;
        }
        ChangeState(CharacterState::Attacking);
        if (!specialRunning_) FacePlayer(playerPosition);
        SetAttacking(true);
    }
    if (!IsSpotting()) SpotPlayer();
}

// False means dead, already closer than the stopping distance, or refused by the base class;
// callers cannot tell these apart.
bool MeleeEnemyAI::MoveTo(platform::Vector3 position, NavMeshMover::MoveCallback moveCallback, float stoppingDistance) {
    if (State() == CharacterState::Dead) return false;
    if (platform::Vector3::Distance(GetTransform().Position(), position) < stoppingDistance) return false;
    return CharacterMovementController::MoveTo(position, std::move(moveCallback), stoppingDistance);
}

bool MeleeEnemyAI::MoveAlongPathToPlayer(float stoppingDistance) {
    const BaseCharacterController* character = character_.Get();
    if (State() == CharacterState::Dead || !character) return false;
    const auto& corners = character->PathToPlayer().corners;
    if (corners.empty()) return false;
    // Heads for the end of the computed path, not the player's position, so the creature goes as
    // far as the path leads.
    const bool started = MoveTo(corners.back(), {}, stoppingDistance);
    if (started) OnChaseStarted();
    return started;
}

// Runs after each accepted move towards the player, so also when a chase under way is renewed.
void MeleeEnemyAI::OnChaseStarted() {
    if (EnemyAudioController* audio = GetComponent<EnemyAudioController>()) audio->PlayChaseSound();
}

void MeleeEnemyAI::OnDeadStateEntered() {
    if (MapMarker* marker = GetComponent<MapMarker>()) marker->SetEnabled(false);
}

// ChangeState ignores a state already held, so a second call does not repeat the death steps.
void MeleeEnemyAI::Die() { ChangeState(CharacterState::Dead); }

void MeleeEnemyAI::SpotPlayer() {
    if (IsSpotting() || State() == CharacterState::Dead) return;
    SetSpotting(true);
    platform::Log::Info("Enemy: " + GetGameObject().Name() + " noticed the player", this);
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance()) player->AddSpotter(*this);
    if (BaseCharacterController* character = character_.Get()) {
        // Zeroed at the start of a fight, so the signal Retreat publishes covers this fight alone;
        // the check at the top keeps a fight in progress from being reset.
        character->DamageAttempted = 0;
        character->DamageDealt = 0;
    }
}

void MeleeEnemyAI::Retreat() {
    // Removal is attempted even when not spotting, while the log line and the signal below come
    // once per fight.
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance()) player->RemoveSpotter(*this);
    if (!IsSpotting()) return;
    SetSpotting(false);
    const BaseCharacterController* character = character_.Get();
    platform::Log::Info("Enemy: " + GetGameObject().Name() + " gave the player up (Retriet)", this);
    if (framework::EventManager* bus = PlayerBus(); bus && character)
        bus->Publish(BattleEndedSignal(character->EnemyId, BattleEndedSignal::kRetreat, character->DamageAttempted,
                                       character->DamageDealt));
}

void MeleeEnemyAI::SetAttacking(bool on) {
    platform::Animator* animator = GetAnimator();
    if (!animator) {
        attackCompleted_ = attackCompleted_ && !on;
        return;
    }
    // Called each frame in range, so a new trigger fires only when the flag was off or the last
    // attack has completed; otherwise a swing would be restarted halfway.
    if (on && (!animator->GetBool(kAttackingHash) || attackCompleted_)) {
        attackCompleted_ = false;
        // Clamping keeps the index valid: a setting of 0 acts as 1 and 5 acts as 3. The upper
        // bound of the integer Range is exclusive, so 2 variants give index 0 or 1.
        const int variants = std::clamp(AttackVariants, 1, static_cast<int>(AttackTriggers().size()));
        animator->SetTrigger(AttackTriggers()[static_cast<std::size_t>(platform::Random::Range(0, variants))]);
    }
    animator->SetBool(kAttackingHash, on);
}

bool MeleeEnemyAI::TrySpecialAttack() const {
    for (const auto& attack : specialAttacks)
        if (const SpecialAttack* special = attack.Get(); special && special->IsReady()) return true;
    // A running special still answers true, which keeps ordinary strikes out until it completes.
    return specialRunning_;
}

void MeleeEnemyAI::StartSpecialAttack() {
    if (specialRunning_) return;
    // List order is priority: the first ready attack starts and the rest wait.
    for (const auto& attack : specialAttacks) {
        SpecialAttack* special = attack.Get();
        if (!special || !special->IsReady()) continue;
        specialRunning_ = true;
        special->StartAttack();
        specialConnections_.clear();  // only the running attack's completion counts
        specialConnections_.push_back(special->OnSpecialAttackCompleted.Connect([this] { OnSpecialCompleted(); }));
        if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
            FacePlayer(player->GetTransform().Position());
        return;
    }
}

void MeleeEnemyAI::OnSpecialCompleted() {
    specialRunning_ = false;
    // Marking completion here lets the next SetAttacking(true) fire a fresh trigger although the
    // attack flag may still be on.
    attackCompleted_ = true;
}

void MeleeEnemyAI::AttackCompleted() {
    if (State() != CharacterState::Dead) attackCompleted_ = true;
}

void MeleeEnemyAI::ChangeState(CharacterState newState) {
    // The entry actions below therefore run once per change, even though callers ask for the same
    // state frame after frame.
    if (newState == State()) return;
    // Stored before the entry actions, so whatever they call already sees the new state.
    StoreState(newState);
    platform::NavMeshAgent* agent = Agent();
    platform::NavMeshObstacle* obstacle = Obstacle();
    switch (newState) {
    case CharacterState::Idle:
        Stop();
        AnimatorBool(kMovingHash, false);
        break;
    case CharacterState::Moving:
        // The obstacle goes off before the agent comes on, since an agent would otherwise be
        // hindered by the obstacle on its own body.
        if (obstacle && obstacle->Enabled()) obstacle->SetEnabled(false);
        if (agent && !agent->Enabled()) agent->SetEnabled(true);
        AnimatorBool(kMovingHash, true);
        break;
    case CharacterState::Attacking:
        Stop();
        AnimatorBool(kMovingHash, false);
        break;
    case CharacterState::Dead:
        Stop();
        // Takes the dead creature off the player's spotters and closes a fight still open.
        Retreat();
        AnimatorBool(kMovingHash, false);
        SetAttacking(false);
        if (obstacle) obstacle->SetEnabled(false);
        OnDeadStateEntered();
        if (platform::Animator* animator = GetAnimator()) animator->SetTrigger(kDeadHash);
        // Listeners are called before the special attacks are stopped, so they may still find one
        // in progress.
        OnDead()(*this);
        for (const auto& attack : specialAttacks)
            if (SpecialAttack* special = attack.Get(); special && special->InProgress()) special->StopAttack();
        break;
    default:
        break;
    }
}

} // namespace game
