/*
 * Turns the player's stick, attacks and object use into character states, and each state into
 * agent speed, obstacle use and animator parameters. Every frame Update reads the controls, turns
 * the character to what it attacks or uses, then runs the base movement. ChangeState applies a
 * state's entry effects, while StartAttack, Interact and the stick branch prepare or adjust the
 * flags around it. canRelease_ ties them together: a swing or locked interaction clears it, and
 * AttackCompleted sets it so the state may end. The main character controller holds the targets
 * and the held-button flags that this code asks about and clears.
 */
#include "game/player/PlayerMovementController.h"

#include <algorithm>
#include <string>

#include "framework/events/EventManager.h"
#include "game/items/records/PlayerEventRecords.h"
#include "game/player/PlayerBus.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputAction.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {

using platform::Animator;
using platform::Quaternion;
using platform::Vector3;

namespace {

int Hash(const char* name) { return Animator::StringToHash(name); }

const int kInstantSwitchTrigger = Hash("InstantSwitchTrigger");
const int kWeapon = Hash("Weapon");
const int kRightWeapon = Hash("RightWeapon");
const int kAttacking = Hash("Attacking");
const int kAttackPrepare = Hash("AttackPrepare");
const int kSneaking = Hash("Sneaking");

// Builds the parameter name from the number, so 3 gives the hash of "Attack3Trigger".
int AttackTrigger(int n) { return Hash(("Attack" + std::to_string(n) + "Trigger").c_str()); }

// The stealth record is one object refilled on every toggle.
PlayerStealthEvent& StealthEvent() {
    // Because the record is shared, a listener that keeps a reference to it sees the value of the
    // next toggle, not the one it was told about.
    static PlayerStealthEvent record;
    return record;
}

} // namespace

platform::WeakRef<PlayerMovementController> PlayerMovementController::instance_;

PlayerMovementController::~PlayerMovementController() = default;

// Looked up afresh on each call and null while there is no main character, so callers test the
// result.
PlayerMainCharacterController* PlayerMovementController::Character() {
    return PlayerMainCharacterController::Instance();
}

void PlayerMovementController::RegisterMessages() {
    using Self = PlayerMovementController;
    platform::ComponentRegistry::RegisterMessage<Self>("AttackCompleted", &Self::AttackCompleted);
    platform::ComponentRegistry::RegisterMessage<Self>("Aimed", &Self::Aimed);
    platform::ComponentRegistry::RegisterMessage<Self>("Unaimed", &Self::Unaimed);
    platform::ComponentRegistry::RegisterMessage<Self>("ActivateTrail", &Self::ActivateTrail);
    platform::ComponentRegistry::RegisterMessage<Self>("DeactivateTrail", &Self::DeactivateTrail);
}

// A second controller destroys its object and returns before instance_, the trigger sets and the
// speed are set, so the first one stays in charge. The base Awake has already run for it by then.
void PlayerMovementController::Awake() {
    CharacterMovementController::Awake();
    if (instance_ && instance_.Get() != this) {
        platform::Destroy(GetGameObject());
        return;
    }
    instance_ = this;
    const std::vector<int> t1{AttackTrigger(1)};
    // Keyed by the two weapon types given to SetWeaponTypes. A pair that is missing here falls
    // back to Attack1Trigger. StartAttack indexes the set with a random draw, so a new entry needs
    // at least one trigger.
    attackTriggerSets_ = {
        {{-1, 0}, {AttackTrigger(1), AttackTrigger(2), AttackTrigger(3), AttackTrigger(4), AttackTrigger(5)}},
        {{-1, 1}, {AttackTrigger(3), AttackTrigger(4), AttackTrigger(5)}},
        {{8, 0}, t1},
        {{5, 9}, {AttackTrigger(1), AttackTrigger(2)}},
        {{6, 0}, t1},
        {{5, 3}, {AttackTrigger(1), AttackTrigger(2), AttackTrigger(3), AttackTrigger(4)}},
        {{5, 2}, {AttackTrigger(1), AttackTrigger(2), AttackTrigger(3), AttackTrigger(4)}},
        {{7, 9}, t1},
        {{7, 11}, t1},
        {{7, 2}, {AttackTrigger(3)}},
        {{7, 13}, t1},
    };
    const bool referenced = !_inputActionReference.asset.empty() && !_inputActionReference.action.empty();
    platform::Log::Info(std::string("[INPUTDBG] PlayerMovementController.Awake inputRef=") +
                        (referenced ? "True" : "False"));
    currentMaxSpeed_ = walkingSpeed * speedMultiplier;
}

void PlayerMovementController::OnDestroy() {
    // The test keeps a destroyed duplicate from clearing the pointer to the controller still in
    // use.
    if (instance_.Get() == this) instance_ = nullptr;
}

const std::vector<int>* PlayerMovementController::AttackTriggers(WeaponAnimationTypes types) const {
    const auto found = attackTriggerSets_.find(types);
    return found == attackTriggerSets_.end() ? nullptr : &found->second;
}

void PlayerMovementController::SetMoveAction(platform::InputAction* action) {
    moveAction_ = action;
    // Set even when the action is null: from then on MoveAction returns what was given and no
    // longer falls back to the serialized reference.
    moveActionGiven_ = true;
}

platform::InputAction* PlayerMovementController::MoveAction() const {
    if (moveActionGiven_) return moveAction_.Get();
    // A reference that cannot be resolved throws; it is logged and becomes null, which
    // UserControls treats as no input for that frame.
    try {
        return _inputActionReference.Action();
    } catch (const std::exception& error) {
        platform::Log::Warning(std::string("[INPUTDBG] ") + error.what());
        return nullptr;
    }
}

float PlayerMovementController::StickSpeed() const {
    // The factor has a floor of 0.3 here, although UserControls stores values down to 0.2 and the
    // animator receives those unraised. With a maximum of 4 and an acceleration of 1, a factor of
    // 0.2 gives 4 * 1 * 0.3 = 1.2.
    return currentMaxSpeed_ * acceleration_ * std::clamp(speedFactor_, 0.3f, 1.0f);
}

void PlayerMovementController::SetAgentSpeed(float value) const {
    if (platform::NavMeshAgent* agent = Agent()) agent->speed = value;
}

void PlayerMovementController::Update() {
    // Locked controls skip the release tests in UserControls as well as the stick, so those tests
    // cannot end an attack or interaction until the lock is lifted. The turning below and the base
    // update still run.
    if (!PlayerMainCharacterController::ControlsLocked() && State() != CharacterState::Dead) UserControls();

    if (State() == CharacterState::Attacking) {
        platform::GameObject* target = attackTarget_.Get();
        CharacterMovementController* movement = attackTargetMovement_.Get();
        if (target && movement && movement->State() != CharacterState::Dead) {
            // The height difference stays in this direction, unlike the interaction turn below.
            // The length test skips a target at practically the same point, where no direction
            // exists to look along.
            const Vector3 toTarget = target->GetTransform().Position() - GetTransform().Position();
            if (toTarget.SqrMagnitude() >= 1e-10f) {
                attackRotation_ = Quaternion::LookRotation(toTarget, Vector3::Up());
                GetTransform().SetRotation(attackRotation_);
            }
        }
    }
    if (State() == CharacterState::Interacting) {
        if (platform::GameObject* target = interactionTarget_.Get()) {
            // A given look-at point takes precedence over the target's own position. Only x and z
            // are used, so the character stays upright whatever the height of the object.
            const platform::Transform* look = interactionLookAt_.Get();
            const Vector3 point = look ? look->Position() : target->GetTransform().Position();
            const Vector3 own = GetTransform().Position();
            const Vector3 direction(point.x - own.x, 0, point.z - own.z);
            if (direction.SqrMagnitude() >= 1e-10f) {
                interactionRotation_ = Quaternion::LookRotation(direction, Vector3::Up());
                GetTransform().SetRotation(interactionRotation_);
            }
        }
    }
    CharacterMovementController::Update();
}

void PlayerMovementController::UserControls() {
    PlayerMainCharacterController* player = Character();
    // pendingIdleSwitch_ has to be set before ChangeState, because the Idle case reads and clears
    // it. A locked interaction fails the canRelease_ test until AttackCompleted.
    if (State() == CharacterState::Interacting && canRelease_ && player && !player->InteractionFlag()) {
        pendingIdleSwitch_ = true;
        ChangeState(CharacterState::Idle);
    }
    if (State() == CharacterState::Attacking && canRelease_ && player && !player->AttackHeld())
        ChangeState(CharacterState::Idle);

    platform::InputAction* action = MoveAction();
    if (!action) {
        platform::Log::Warning("[INPUTDBG] PlayerMovementController.UserControls: _inputActionReference/action is NULL");
        return;
    }
    const platform::Vector2 stick = action->ReadValue<platform::Vector2>();
    const float x = stick.x, y = stick.y;
    // Read after the two releases above, so a character just released to Idle can start walking in
    // this same frame.
    const CharacterState state = State();
    if (x * x + y * y > 0.0025f)
        platform::Log::Info("[INPUTDBG] PlayerMovementController.UserControls read input=(" + std::to_string(x) + ", " +
                             std::to_string(y) + ") state=" + std::string(platform::EnumNames<CharacterState>::Name(state).value_or("?")));

    platform::NavMeshAgent* agent = Agent();
    // The dead zone is tested per axis, while the log above tests the length. A stick at (0.04,
    // 0.04) is logged, since 0.0032 exceeds 0.0025, yet counts as released here.
    if (std::fabs(x) <= 0.05f && std::fabs(y) <= 0.05f) {
        stickActive_ = false;
        if (state == CharacterState::Moving) {
            // Letting go of the stick stops only a walk that the stick drove. A walk begun by
            // MoveTo has stickDriven_ false and carries on.
            if (stickDriven_)
                Stop();
            else if (agent)
                agent->obstacleAvoidanceType = platform::ObstacleAvoidanceType::LowQualityObstacleAvoidance;
            return;
        }
        speedFactor_ = 0;
    } else {
        if (player) player->StopAuto("Player");
        stickActive_ = true;
        // The stick cannot break off a swing, but it has already stopped auto collect by this
        // point.
        if (state == CharacterState::Attacking) return;
        // Pushing the stick backs out of an interaction. Clearing the flag lets the release test
        // at the top go to Idle on a later frame, once canRelease_ is true. Setting
        // allowInstantSwitch_ overrides the false left by an unlocked Interact, so that change to
        // Idle fires the instant switch trigger.
        if (state == CharacterState::Interacting) {
            if (player) {
                player->InterruptInteraction();
                pendingIdleSwitch_ = true;
                allowInstantSwitch_ = true;
                player->SetInteractionFlag(false);
                player->ResetAttack();
            }
            return;
        }
        if (player) {
            if (player->IsMovingToAttack()) player->ClearAttackApproach();
            player->ClearInteractApproach();
        }
        stickDriven_ = true;
        const platform::Camera* camera = platform::Camera::main();
        // Forward is derived from the camera's right, which stays level when the camera is pitched
        // down. A right of (1, 0, 0) turned by -90 degrees about up gives (0, 0, 1).
        const Vector3 right = camera ? camera->GetTransform().Right() : Vector3::Right();
        forward_ = Quaternion::AngleAxis(-90.0f, Vector3::Up()) * right;
        // The speed is set with last frame's acceleration and factor, so the
        // agent stands for two input frames after a stop and walks on the third.
        SetAgentSpeed(StickSpeed());
        acceleration_ = accelerationTarget_;
        // The axes are summed, not measured as a length: (0.3, 0.4) gives 0.7, (0.5, 0.5) already
        // gives 1, and (0.06, 0) is raised to 0.2. The direction is normalized below, so the
        // stick's deflection affects speed only through this factor.
        speedFactor_ = std::clamp(std::fabs(x) + std::fabs(y), 0.2f, 1.0f);
        Vector3 direction = right * x + forward_ * y;
        direction = direction.Magnitude() > 0.00001f ? direction.Normalized() : Vector3();
        MoveInDirection(direction);
        ChangeState(CharacterState::Moving);
        // Sent here on every input frame, because ChangeState returns early once the character is
        // already Moving.
        AnimatorFloat(kVelocityZHash, speedFactor_);
        return;
    }
    // This compares the numeric values of the states, so reordering CharacterState changes which
    // of them get the cheaper avoidance.
    if (static_cast<int>(state) <= static_cast<int>(CharacterState::Attacking) && state != CharacterState::Sneaking &&
        agent)
        agent->obstacleAvoidanceType = platform::ObstacleAvoidanceType::LowQualityObstacleAvoidance;
}

void PlayerMovementController::ChangeState(CharacterState newState) {
    // Entering the current state again does nothing. The new state is stored before its effects
    // run, so calls made from them that ask for State() see the new one, and a nested request for
    // the same state ends here.
    if (newState == State()) return;
    StoreState(newState);
    PlayerMainCharacterController* player = Character();
    platform::NavMeshAgent* agent = Agent();
    platform::NavMeshObstacle* obstacle = Obstacle();
    Animator* animator = GetAnimator();
    if (newState == CharacterState::Attacking) {
        if (obstacle) obstacle->SetEnabled(true);
        if (player) player->InterruptInteraction();
        Stop();
        accelerationTarget_ = 0;
        SetAgentSpeed(0);
        AnimatorBool(kMovingHash, false);
    } else {
        // Runs for each state except Attacking. Interact therefore sets its own lock after calling
        // ChangeState; set earlier, it would be overwritten here.
        canRelease_ = true;
        switch (newState) {
        case CharacterState::Idle:
            // Of the states handled here, only Idle switches the agent back on after Arriving has
            // switched it off.
            if (agent) agent->SetEnabled(true);
            accelerationTarget_ = 0;
            AnimatorBool(kMovingHash, false);
            AnimatorBool(kIsDeadHash, false);
            SetAgentSpeed(0);
            // An unlocked interaction clears allowInstantSwitch_, so its return to Idle skips the
            // trigger once and restores the permission for the next time.
            if (pendingIdleSwitch_) {
                if (allowInstantSwitch_) {
                    if (animator) animator->SetTrigger(kInstantSwitchTrigger);
                } else {
                    allowInstantSwitch_ = true;
                }
            }
            pendingIdleSwitch_ = false;
            Stop();
            break;
        case CharacterState::Moving:
            if (obstacle) obstacle->SetEnabled(false);
            if (player) player->InterruptInteraction();
            accelerationTarget_ = moveAcceleration;
            AnimatorBool(kMovingHash, true);
            AnimatorFloat(kVelocityZHash, speedFactor_);
            // StickSpeed uses acceleration_, not the target set just above. After a stick start it
            // can still be 0, while MoveTo has already set it to 1 for full speed at once.
            SetAgentSpeed(StickSpeed());
            break;
        case CharacterState::Interacting:
            if (obstacle) obstacle->SetEnabled(true);
            Stop();
            accelerationTarget_ = 0;
            SetAgentSpeed(0);
            AnimatorBool(kMovingHash, false);
            break;
        case CharacterState::Arriving:
            if (agent) agent->SetEnabled(false);
            break;
        case CharacterState::Dead: {
            if (obstacle) obstacle->SetEnabled(false);
            Stop();
            accelerationTarget_ = 0;
            SetAgentSpeed(0);
            AnimatorBool(kMovingHash, false);
            if (animator) {
                // An animator trigger stays set until a transition consumes it, so a swing
                // requested just before death is withdrawn here.
                const std::vector<int>* set = AttackTriggers(weaponTypes_);
                if (set)
                    for (int trigger : *set) animator->ResetTrigger(trigger);
                else
                    animator->ResetTrigger(AttackTrigger(1));
            }
            break;
        }
        default:
            break;
        }
    }
    if (player && (newState == CharacterState::Attacking || newState == CharacterState::Moving ||
                   newState == CharacterState::Dead))
        player->SetInteracting(false);
}

void PlayerMovementController::ToggleSneak() {
    sneaking_ = !sneaking_;
    UpdateSpeed();
    // The agent gets the new maximum without the acceleration or stick factor; the next input
    // frame of a stick walk replaces it with StickSpeed.
    SetAgentSpeed(currentMaxSpeed_);
    PlayerStealthEvent& record = StealthEvent();
    record.IsSneaking = sneaking_;
    if (framework::EventManager* bus = PlayerBus()) bus->Publish(record);
    if (PlayerMainCharacterController* player = Character()) player->InterruptInteraction();
    AnimatorBool(kSneaking, sneaking_);
}

void PlayerMovementController::ResetAttackTriggers() const {
    Animator* animator = GetAnimator();
    if (!animator) return;
    for (int n = 1; n <= 14; ++n) animator->ResetTrigger(AttackTrigger(n));
    animator->ResetTrigger(Hash("AttackKick1Trigger"));
    animator->ResetTrigger(Hash("AttackKick2Trigger"));
}

void PlayerMovementController::UpdateSpeed() {
    // Changes only the stored maximum. The agent keeps its speed until SetAgentSpeed is called
    // with a new value.
    currentMaxSpeed_ = (sneaking_ ? sneakSpeed : walkingSpeed) * speedMultiplier;
}

void PlayerMovementController::SetWeaponTypes(std::int32_t firstType, std::int32_t secondType, bool force) {
    // Stored before anything else because StartAttack, called at the end, picks its swing from
    // these types.
    weaponTypes_ = {firstType, secondType};
    if (Animator* animator = GetAnimator()) {
        animator->SetInteger(kWeapon, firstType);
        animator->SetInteger(kRightWeapon, secondType);
    }
    PlayerMainCharacterController* player = Character();
    // Without force, or with the controls locked, the weapon integers still change but a waiting
    // instant switch is withdrawn.
    if (!force || PlayerMainCharacterController::ControlsLocked()) {
        if (Animator* animator = GetAnimator()) animator->ResetTrigger(kInstantSwitchTrigger);
        return;
    }
    if (Animator* animator = GetAnimator()) animator->SetTrigger(kInstantSwitchTrigger);
    // The state may already be Attacking, which StartAttack would normally refuse. Ignoring it
    // lets a held attack continue with a swing from the new weapon's set.
    if (player && player->AttackHeld()) StartAttack(player->TargetObject(), true);
}

void PlayerMovementController::StartAttack(platform::GameObject* target, bool ignoreState) {
    if (!ignoreState) {
        if (State() == CharacterState::Attacking) return;
        // A moving character does not stop to swing at nothing; standing still, it may attack
        // without a target.
        if (State() == CharacterState::Moving && !target) return;
    }
    attackTarget_ = target;
    // Null for a target that has no movement controller. Update then leaves the character's facing
    // alone during the swing.
    attackTargetMovement_ = target ? target->GetComponent<CharacterMovementController>() : nullptr;
    ChangeState(CharacterState::Attacking);
    canRelease_ = false;
    Animator* animator = GetAnimator();
    if (!animator) return;
    animator->SetBool(kAttacking, true);
    const std::vector<int>* set = AttackTriggers(weaponTypes_);
    if (!set) {
        animator->SetTrigger(AttackTrigger(1));
        return;
    }
    // The game's one seeded source: a scripted run swings the same way each time.
    animator->SetTrigger((*set)[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(set->size())))]);
}

void PlayerMovementController::Interact(platform::GameObject* target, int interactionAnimationHash, bool shouldLock,
                                        platform::Transform* lookAt) {
    if (State() == CharacterState::Interacting) return;
    ChangeState(CharacterState::Interacting);
    // shouldLock holds the character in the interaction until AttackCompleted; otherwise it ends
    // as soon as the player's interaction flag is down.
    canRelease_ = !shouldLock;
    if (!shouldLock) allowInstantSwitch_ = false;
    if (!target) return;
    interactionLookAt_ = lookAt;
    interactionTarget_ = target;
    const Vector3 own = GetTransform().Position();
    const Vector3 point = target->GetTransform().Position();
    // Aims at the target's x and z at the character's own height, so it does not tilt. Within 0.1
    // of the target there is no useful direction and the turn is skipped.
    if (Vector3::Distance(own, point) > 0.1f) GetTransform().LookAt(Vector3(point.x, own.y, point.z));
    // A hash of 0 means no special animation, and the first attack swing is played.
    if (Animator* animator = GetAnimator())
        animator->SetTrigger(interactionAnimationHash != 0 ? interactionAnimationHash : AttackTrigger(1));
}

bool PlayerMovementController::MoveTo(Vector3 position, NavMeshMover::MoveCallback moveCallback,
                                      float stoppingDistance) {
    // Set before the base call so that an idle stick does not stop this walk, and so that entering
    // Moving finds a StickSpeed equal to the full current maximum.
    stickDriven_ = false;
    speedFactor_ = 1;
    acceleration_ = 1;
    return CharacterMovementController::MoveTo(position, std::move(moveCallback), stoppingDistance);
}

bool PlayerMovementController::MoveTo(NavMeshMover::PositionGetter positionGetter,
                                      NavMeshMover::DistanceGetter stopDistanceGetter,
                                      NavMeshMover::MoveCallback moveCallback) {
    stickDriven_ = false;
    speedFactor_ = 1;
    acceleration_ = 1;
    return CharacterMovementController::MoveTo(std::move(positionGetter), std::move(stopDistanceGetter),
                                               std::move(moveCallback));
}

void PlayerMovementController::AttackCompleted() {
    // Set before the early return, since a locked interaction also waits for this cue. Its change
    // to Idle is left to UserControls.
    canRelease_ = true;
    if (State() == CharacterState::Interacting || State() == CharacterState::Dead) return;
    PlayerMainCharacterController* player = Character();
    platform::GameObject* target = player ? player->TargetObject() : nullptr;
    attackTarget_ = target;
    attackTargetMovement_ = nullptr;
    if (target && player &&
        Vector3::Distance(target->GetTransform().Position(), GetTransform().Position()) <= player->AttackRange())
        attackTargetMovement_ = target->GetComponent<CharacterMovementController>();
    // Idle comes before the next attempt because StartAttack refuses a character that is still
    // Attacking, unless told to ignore the state.
    ChangeState(CharacterState::Idle);
    if (!player) return;
    // The attack animator flags stay up when another attack starts, and are lowered only when none
    // does.
    if (!player->TryAttack(player->AttackHeld(), !player->IsAutoCollectEnabled(), false)) {
        AnimatorBool(kAttacking, false);
        AnimatorBool(kAttackPrepare, false);
    }
}

} // namespace game
