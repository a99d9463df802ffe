/*
 * Runs the bot frame by frame: Update refreshes the distance to the player and hands over to
 * UpdateBehaviour, which turns the bot and then chases, attacks or stands idle. ChangeState ties
 * the state to movement, the nav obstacle and the animator, and lets nothing leave Dead. The
 * attacking_ flag holds the bot in place from the start of a blow until its animation events or a
 * change of state clear it. The aimed_ flag, raised by Aim, keeps repeated attacks from firing a
 * new trigger until Relax or the end of the attack lowers it.
 */
#include "game/actors/bots/HumanBotAI.h"

#include "game/actors/bots/HumanBot.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/WeaponAnimationTypes.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/runtime/Random.h"

namespace game {

namespace {
const int kAttackingHash = platform::Animator::StringToHash("Attacking");
const int kAttackPrepareHash = platform::Animator::StringToHash("AttackPrepare");
const int kIdleChangeHash = platform::Animator::StringToHash("IdleChangeTrigger");
const int kInteractingHash = platform::Animator::StringToHash("Interacting");
const int kAttack1Hash = platform::Animator::StringToHash("Attack1Trigger");

// A player without a movement controller counts as alive.
bool PlayerDead(const PlayerMainCharacterController& player) {
    const CharacterMovementController* movement = player.Movement();
    return movement && movement->State() == CharacterState::Dead;
}

// Arriving: the player is not yet about to be hunted.
bool PlayerBusy() { return PlayerMainCharacterController::ArrivingByVehicle(); }
} // namespace

void HumanBotAI::Awake() {
    MeleeEnemyAI::Awake();
    bot_ = GetComponent<HumanBot>();
}

void HumanBotAI::Start() {
    // Bots keep out of the zombies' alerts.
    Stop();
    AnimatorBool(kMovingHash, false);
    AnimatorFloat(kVelocityZHash, 1);
}

float HumanBotAI::Range() const {
    const HumanBot* bot = bot_.Get();
    return bot ? bot->attackRange : attackRange;
}

void HumanBotAI::SetAttackingFlag(bool on) {
    if (platform::Animator* animator = GetAnimator()) animator->SetBool(kAttackingHash, on);
}

// PlayerDistance is refreshed only while bot and player are both alive and the player is not
// arriving; at other times it keeps its last value, which AttackCompleted also reads.
void HumanBotAI::Update() {
    CharacterMovementController::Update();
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player) return;
    const bool playerDead = PlayerDead(*player);
    if (State() != CharacterState::Dead && !playerDead && !PlayerBusy()) {
        PlayerDistance = platform::Vector3::Distance(GetTransform().Position(), player->GetTransform().Position());
        UpdateBehaviour();
    }
    // The walk home starts once; its end (or a stop) makes the bot Idle.
    if (playerDead && !attacking_ && State() != CharacterState::Moving && State() != CharacterState::Dead)
        if (const BaseCharacterController* character = Character())
            MoveTo(character->StartPosition, [self = platform::WeakRef<HumanBotAI>(this)](MoveResult result) {
                // The move can end after the AI is gone, so the callback holds a weak reference
                // instead of this.
                if (HumanBotAI* ai = self.Get()) ai->OnReturnFinished(result);
            }, kReturnStop);
}

// Turns at once, where Face turns gradually. With level set the bot stays upright; without it, it
// also tilts towards a higher or lower target. A target at the bot's own position gives no
// direction and is ignored.
void HumanBotAI::LookAt(platform::Vector3 position, bool level) {
    platform::Vector3 look = position - GetTransform().Position();
    if (level) look.y = 0;
    if (look.SqrMagnitude() < 1e-12f) return;
    GetTransform().SetRotation(platform::Quaternion::LookRotation(look, platform::Vector3::Up()));
}

// The next path corner comes first, so a walking bot looks where it goes; the player is the target
// only without a path. With neither, the bot goes on turning to the last target_.
void HumanBotAI::Face(bool towardsPlayer) {
    platform::Vector3 target;
    bool hasTarget = false;
    const platform::NavMeshAgent* agent = Agent();
    if (agent && agent->hasPath()) {
        hasTarget = NextPathCorner(target);
    } else if (towardsPlayer) {
        if (const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance()) {
            target = player->GetTransform().Position();
            hasTarget = true;
        }
    }
    const platform::Vector3 look = target - GetTransform().Position();
    if (hasTarget && look.SqrMagnitude() > 1e-12f)
        target_ = platform::Quaternion::LookRotation(look, platform::Vector3::Up());
    // The step is a share of the angle still left: at TurnSpeed 10 and a frame of 0.02 s it is
    // 0.2, so the turn slows as it closes in.
    GetTransform().SetRotation(
        platform::Quaternion::Slerp(GetTransform().Rotation(), target_, platform::Time::deltaTime() * TurnSpeed));
}

void HumanBotAI::UpdateBehaviour() {
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player) return;
    Face(IsSpotting());
    const float range = Range();
    if (PlayerDistance > range) {
        if (State() == CharacterState::Idle || State() == CharacterState::Moving) {
            // No path or a refused move ends the frame here, before the player can be spotted.
            if (!MoveAlongPathToPlayer(kChaseStop)) return;
        } else {
            // A bot that was attacking goes through Idle first and takes up the chase on the next
            // frame. While the blow still runs, nothing changes.
            if (!attacking_) ChangeState(CharacterState::Idle);
            return;
        }
    } else {
        const HumanBot* bot = bot_.Get();
        if (!(bot ? bot->LineToPlayerClear(PlayerDistance) : !LineToPlayerBlocked(player->GetTransform().Position()))) {
            if (!attacking_) ChangeState(CharacterState::Idle);
            return;
        }
        // Overrides the gradual turn made by Face above, so that the blow starts straight at the
        // player.
        LookAt(player->GetTransform().Position(), false);
        if (!attacking_) Attack();
    }
    if (!IsSpotting()) SpotPlayer();
}

void HumanBotAI::Attack() {
    ChangeState(CharacterState::Attacking);
    attacking_ = true;  // also for the next blow of a running attack
    SetAttackingFlag(true);
    // While the aim is held the Attacking flag alone keeps the animation going, so no trigger is
    // set.
    if (aimed_) return;
    platform::Animator* animator = GetAnimator();
    if (!animator) return;
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    const PlayerMovementController* movement = player ? player->Movement() : nullptr;
    // The triggers come from the player's movement controller, looked up by the bot's weapon
    // kinds, and one is drawn at random. Without a player, a controller or a matching list,
    // Attack1Trigger is used.
    const std::vector<int>* triggers =
        movement ? movement->AttackTriggers(WeaponAnimationTypes{weaponKind_, rightWeaponKind_}) : nullptr;
    if (triggers && !triggers->empty())
        animator->SetTrigger((*triggers)[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(triggers->size())))]);
    else
        animator->SetTrigger(kAttack1Hash);
}

void HumanBotAI::Aim() {
    if (platform::Animator* animator = GetAnimator()) animator->SetBool(kAttackPrepareHash, true);
    aimed_ = true;
}

// Ends the attack only if Aim came before it; otherwise a running blow keeps its attacking_ flag.
void HumanBotAI::Relax() {
    if (aimed_) {
        attacking_ = false;
        if (platform::Animator* animator = GetAnimator()) animator->SetBool(kAttackPrepareHash, false);
    }
    aimed_ = false;
}

void HumanBotAI::AttackCompleted() {
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    const HumanBot* bot = bot_.Get();
    // The slack lets a running attack go on a little past the range at which a new one starts:
    // unarmed, a first blow needs the player within 1.0, the next ones within 1.25.
    if (State() == CharacterState::Attacking && player && !PlayerDead(*player) &&
        PlayerDistance <= Range() + HumanBot::kRangeSlack && bot && bot->LineToPlayerClear(PlayerDistance)) {
        Attack();  // the next blow or shot
        return;
    }
    // The state itself stays Attacking; with attacking_ cleared, the next UpdateBehaviour either
    // strikes again or falls back to Idle.
    aimed_ = false;
    attacking_ = false;
    SetAttackingFlag(false);
    if (platform::Animator* animator = GetAnimator()) {
        animator->SetBool(kAttackPrepareHash, false);
        animator->SetBool(kInteractingHash, false);  // a raider's wrecking swing ends here too
    }
}

void HumanBotAI::ChangeState(CharacterState newState) {
    if (newState == State() || State() == CharacterState::Dead) return;
    StoreState(newState);
    platform::NavMeshAgent* agent = Agent();
    platform::NavMeshObstacle* obstacle = Obstacle();
    switch (newState) {
    case CharacterState::Idle:
        Stop();
        attacking_ = false;
        AnimatorBool(kMovingHash, false);
        break;
    case CharacterState::Moving:
        attacking_ = false;
        // The obstacle goes off before the agent comes on, so that the bot does not block its own
        // path.
        if (obstacle) obstacle->SetEnabled(false);
        if (agent && !agent->Enabled()) agent->SetEnabled(true);
        AnimatorBool(kMovingHash, true);
        break;
    case CharacterState::Attacking:
        Stop();
        attacking_ = true;
        AnimatorBool(kMovingHash, false);
        break;
    case CharacterState::Dead:
        Stop();
        attacking_ = false;
        // The player's list of spotters is cleared while the spotting flag still tells that the
        // bot is on it; SetSpotting must come after.
        if (IsSpotting())
            if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
                player->RemoveSpotter(*this);
        SetSpotting(false);
        AnimatorBool(kMovingHash, false);
        if (obstacle) obstacle->SetEnabled(false);
        OnDeadStateEntered();
        break;
    default:
        break;
    }
}

// A refused move returns false and never calls moveCallback.
bool HumanBotAI::MoveTo(platform::Vector3 position, NavMeshMover::MoveCallback moveCallback, float stoppingDistance) {
    if (attacking_) return false;
    return MeleeEnemyAI::MoveTo(position, std::move(moveCallback), stoppingDistance);
}

bool HumanBotAI::MoveAlongPathToPlayer(float stoppingDistance) {
    const BaseCharacterController* character = Character();
    if (State() == CharacterState::Dead || attacking_ || !character) return false;
    const auto& corners = character->PathToPlayer().corners;
    // Only the last corner of the stored path is used, as the destination of a new move.
    if (corners.empty()) return false;
    return MoveTo(corners.back(), {}, stoppingDistance);
}

void HumanBotAI::Die() { ChangeState(CharacterState::Dead); }

void HumanBotAI::OnReturnFinished(MoveResult) {
    if (platform::Animator* animator = GetAnimator()) animator->SetTrigger(kIdleChangeHash);
    ChangeState(CharacterState::Idle);
}

} // namespace game
