/*
 * Update measures the distance to the player each frame, and UpdateBehaviour then chooses between
 * attacking, walking and wrecking. The trigger callbacks fill and thin targets_, a list of weak
 * references in the order of touch, which WreckBuilding and RaiderBot::Hit read from the front. A
 * wrecking swing lasts over several frames through the Attacking state: WreckBuilding sets it, and
 * UpdateBehaviour sets Idle again once IsAttacking() is false.
 */
#include "game/actors/bots/RaiderBotAI.h"

#include <algorithm>

#include "game/actors/bots/RaiderBot.h"
#include "game/actors/bots/RaiderWreckRules.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {
const int kDeathTriggerHash = platform::Animator::StringToHash("DeathTrigger");
const int kIsDeadHash = platform::Animator::StringToHash("IsDead");
const int kInteractingHash = platform::Animator::StringToHash("Interacting");
const int kWreckingHash = platform::Animator::StringToHash("AxeWreckingTrigger");
constexpr const char* kDestructibleTag = "Destructible";

// A player without a movement controller counts as alive.
bool PlayerDead(const PlayerMainCharacterController& player) {
    const CharacterMovementController* movement = player.Movement();
    return movement && movement->State() == CharacterState::Dead;
}
} // namespace

void RaiderBotAI::Awake() {
    HumanBotAI::Awake();
    raider_ = GetComponent<RaiderBot>();
}

void RaiderBotAI::Start() {
    HumanBotAI::Start();
    // A raider comes for the player: it has spotted them from the start.
    SpotPlayer();
}

void RaiderBotAI::OnDestroy() {
    // The raider takes itself off the player's spotters before the base teardown, so the player is
    // not left with a spotter that is gone. The player may already be gone at this point.
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance()) player->RemoveSpotter(*this);
    HumanBotAI::OnDestroy();
}

// Returns a snapshot of the buildings that still exist, so the caller can drop targets while
// holding it. The pointers are plain ones, meant for use at once and not for keeping.
std::vector<platform::GameObject*> RaiderBotAI::Targets() const {
    std::vector<platform::GameObject*> live;
    for (const auto& target : targets_)
        if (platform::GameObject* object = target.Get()) live.push_back(object);
    return live;
}

void RaiderBotAI::DropFirstTarget() {
    // Dead references go first, so that the entry erased next is the one Targets() gives as its
    // front. With a destroyed building, A and B in the list, A is dropped and B remains; without
    // this step only the destroyed one would go.
    std::erase_if(targets_, [](const auto& target) { return !target; });
    if (!targets_.empty()) targets_.erase(targets_.begin());
}

void RaiderBotAI::Update() {
    // The call names CharacterMovementController, so an Update of HumanBotAI's own does not run
    // for a raider; distance and behaviour are handled below instead.
    CharacterMovementController::Update();
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player) return;
    if (PlayerDead(*player)) {
        // A raider that died before the player keeps its Dead state; Idle would undo it.
        if (State() != CharacterState::Dead) ChangeState(CharacterState::Idle);  // it stops where it is
        return;
    }
    // PlayerDistance keeps its last value on these frames, and no behaviour runs.
    if (State() == CharacterState::Dead || PlayerMainCharacterController::ArrivingByVehicle()) return;
    PlayerDistance = platform::Vector3::Distance(GetTransform().Position(), player->GetTransform().Position());
    UpdateBehaviour();
}

void RaiderBotAI::UpdateBehaviour() {
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    RaiderBot* raider = raider_.Get();
    if (!player || !raider) return;
    // An attack or a wrecking swing that has ended frees the raider for the next.
    if (State() == CharacterState::Attacking && !IsAttacking()) ChangeState(CharacterState::Idle);
    Face(IsSpotting());
    // Being in reach is not enough: with a wall between them the line is not clear, and the raider
    // goes on to the path and wrecking choice below.
    if (PlayerDistance <= raider->attackRange && raider->LineToPlayerClear(PlayerDistance)) {
        platform::Vector3 at = player->GetTransform().Position();
        // The point to look at takes the raider's own height, so it turns level: with the player
        // at height 3 and the raider at 1, it looks at height 1.
        at.y = GetTransform().Position().y;
        LookAt(at, true);
        // While an attack runs the raider still turns to the player each frame but starts no
        // second one. The return keeps it from walking in the meantime.
        if (!IsAttacking()) Attack();
        return;
    }
    const BaseCharacterController* character = Character();
    // Only a path that exists but stops short counts as blocked. A complete or invalid path, or no
    // character at all, leads to walking.
    const bool partial = character && character->PathToPlayer().status == platform::NavMeshPathStatus::PathPartial;
    // Buildings destroyed meanwhile are cleared before the empty test; a list holding nothing else
    // would otherwise send the raider to WreckBuilding, which would find no target and leave it
    // standing.
    std::erase_if(targets_, [](const auto& target) { return !target; });
    if (!partial || targets_.empty())
        MoveAlongPathToPlayer(kRaiderChaseStop);
    else
        WreckBuilding();
}

void RaiderBotAI::Attack() {
    // The last swing may have left the tool in hand, so the weapon is brought back before the base
    // class attacks.
    if (RaiderBot* raider = raider_.Get()) raider->ShowWeapon();
    HumanBotAI::Attack();
}

void RaiderBotAI::WreckBuilding() {
    // UpdateBehaviour comes here every frame while the path is blocked; this test keeps a running
    // swing from being triggered again. The swing does no damage here: that happens in
    // RaiderBot::Hit.
    if (State() == CharacterState::Attacking) return;
    const auto targets = Targets();
    if (targets.empty()) return;
    // Set only once a target is certain, so that the state does not change without a swing to go
    // with it.
    ChangeState(CharacterState::Attacking);
    if (RaiderBot* raider = raider_.Get()) raider->ShowTool();
    if (platform::Animator* animator = GetAnimator()) {
        animator->SetBool(kInteractingHash, true);
        animator->SetTrigger(kWreckingHash);
    }
    platform::Vector3 at = targets.front()->GetTransform().Position();
    at.y = GetTransform().Position().y;
    LookAt(at, true);
    platform::Log::Info("Bot: " + GetGameObject().Name() + " wrecks " + targets.front()->Name(), this);
}

// Covers the state and the animation only; health belongs to RaiderBot. The trigger fires the
// death once, while the bool stays set afterwards.
void RaiderBotAI::Die() {
    ChangeState(CharacterState::Dead);
    if (platform::Animator* animator = GetAnimator()) {
        animator->SetTrigger(kDeathTriggerHash);
        animator->SetBool(kIsDeadHash, true);
    }
}

void RaiderBotAI::OnTriggerEnter(platform::Collider& other) {
    if (!other.GetGameObject().CompareTag(kDestructibleTag)) return;
    const RaiderWreckRules& rules = RaiderWreckRules::Current();
    if (!rules.targetOf) return;
    std::string missing;
    platform::GameObject* building = rules.targetOf(other, missing);
    // A broken link is logged and not thrown, so the callback ends normally. A collider "Wall"
    // under "Hut" with " parent = null" left out and " buildingItem = null " named reads "Wall
    // parent: Hut buildingItem = null ".
    if (!missing.empty()) {
        std::string message = other.GetGameObject().Name();
        if (const platform::Transform* parent = other.GetTransform().Parent())
            message += " parent: " + parent->GetGameObject().Name();
        platform::Log::Exception(platform::InvalidOperationError(message + missing), this);
        return;
    }
    if (!building) return;
    // A building may have several colliders; it is listed once and keeps its first place in the
    // order.
    for (const auto& target : targets_)
        if (target.Get() == building) return;
    targets_.push_back(building);
}

void RaiderBotAI::OnTriggerExit(platform::Collider& other) {
    if (!other.GetGameObject().CompareTag(kDestructibleTag)) return;
    const RaiderWreckRules& rules = RaiderWreckRules::Current();
    if (!rules.targetOf) return;
    std::string missing;
    const platform::GameObject* building = rules.targetOf(other, missing);
    // When targetOf gives null, the comparison matches only references already gone, so living
    // targets stay.
    std::erase_if(targets_, [&](const auto& target) { return !target || target.Get() == building; });
}

} // namespace game
