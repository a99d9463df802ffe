// The character's swings at a tree or a stone: the swing starts on the use,
// its blow lands on the clip's "Hit" and its "AttackCompleted" either starts
// the next swing or ends the work.

#include "game/locations/interactables/LocationInteraction.h"

#include "game/locations/interactables/ApproachPlan.h"
#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/interactables/IToolEffect.h"
#include "game/locations/interactables/InteractionAnimation.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {

const int kInteracting = platform::Animator::StringToHash("Interacting");

const char* SwingState(InteractionKind kind) { return kind == InteractionKind::Mining ? "Mining" : "Felling"; }

} // namespace

bool LocationInteraction::StartSwing(InteractableObject& target, InteractionKind kind) {
    if (swing_) {
        swing_->queued = true;
        return true;
    }
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    PlayerMovementController* movement = player ? player->Movement() : nullptr;
    platform::Animator* animator = player ? player->GetAnimator() : nullptr;
    const char* state = SwingState(kind);
    if (!movement || !animator || !animator->HasState(0, platform::Animator::StringToHash(state))) {
        if (!timerWarned_) {
            timerWarned_ = true;
            platform::Log::Warning(std::string("[Interaction] The character's animator has no ") + state +
                                       " state: each use strikes at once, at the use timer's pace",
                                   this);
        }
        return false;
    }
    Swing swing;
    swing.target = &target;
    swing.name = target.Name();
    InventoryItemBase* held = nullptr;
    if (!NeedsNoTool(target.RequiredTools())) FindUsableTool(target.RequiredTools(), swing.tool, held);
    swing_ = swing;
    ShowTool(swing.tool);
    // The repetition holds the character in its use until the work ends.
    player->SetInteractionFlag(true);
    animator->SetBool(kInteracting, true);
    // Facing the spot's look point while on a spot, else the object's focus.
    platform::Transform* look = &target.FocusTransform();
    if (const InteractionSpot* spot = SpotUnder(target, player->GetTransform().Position()); spot && spot->lookPoint)
        look = spot->lookPoint.Get();
    movement->Interact(&target.GetGameObject(),
                       platform::Animator::StringToHash(std::string(InteractionTrigger(kind, ToolKind::None))), true,
                       look);
    platform::Log::Info("Use " + swing.name + ": swing", this);
    return true;
}

void LocationInteraction::SwingHit() {
    if (!swing_ || swing_->landed) return;
    swing_->landed = true;
    InteractableObject* target = swing_->target.Get();
    if (!target || !target->CanInteract()) {
        EndSwing("it is spent");
        return;
    }
    ToolKind tool = ToolKind::None;
    InventoryItemBase* item = nullptr;
    if (!NeedsNoTool(target->RequiredTools()) && !FindUsableTool(target->RequiredTools(), tool, item)) {
        // The tool left the bag during the swing: the blow does not land.
        RefuseNoTool(*target);
        EndSwing("the tool is gone");
        return;
    }
    const bool broke = Strike(*target, tool);
    if (swing_ && broke) swing_->broke = true;
}

void LocationInteraction::SwingCompleted() {
    if (!swing_) return;
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    PlayerMovementController* movement = player ? player->Movement() : nullptr;
    InteractableObject* target = swing_->target.Get();
    const bool held = lastCallFrame_ >= platform::Time::frameCount() - 1;
    std::string why;
    if (!player || !movement || !player->InteractionFlag() || movement->IsStickActive())
        why = "the player broke off";
    else if (swing_->broke)
        why = "the tool broke";
    else if (!target || !target->CanInteract())
        why = "it is spent";
    else if (!HasTool(*target))
        why = "the tool is gone";
    else if (!target->IsAvailable())
        why = "the bag is full";
    else if (!swing_->queued && !held)
        why = "no press came";
    if (!why.empty()) {
        EndSwing(why);
        return;
    }
    swing_->queued = false;
    swing_->landed = false;
    // The clip loops while "Interacting" holds: the next swing is under way.
    platform::Log::Info("Use " + swing_->name + ": swing again", this);
}

void LocationInteraction::EndSwing(const std::string& why) {
    if (!swing_) return;
    const std::string name = swing_->name;
    swing_.reset();
    HideTools();
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (player) {
        player->SetInteractionFlag(false);
        if (platform::Animator* animator = player->GetAnimator()) animator->SetBool(kInteracting, false);
        // A character that already left its use (a blow, a walk) keeps its new state.
        if (PlayerMovementController* movement = player->Movement();
            movement && movement->State() == CharacterState::Interacting) {
            movement->SetCanRelease(true);
            // The agent comes back where the character stands: with the body's
            // obstacle still carving the mesh it would be set down beside it.
            auto* obstacle = player->GetComponent<platform::NavMeshObstacle>();
            if (obstacle) obstacle->SetEnabled(false);
            movement->SetIdle();
            // Standing free again, as before the work: a parked character's
            // own obstacle would carve the mesh under the next walk's start.
            if (obstacle) obstacle->SetEnabled(false);
            if (auto* agent = player->GetComponent<platform::NavMeshAgent>()) agent->SetEnabled(true);
        }
    }
    platform::Log::Info("Use " + name + ": the work ends, " + why, this);
}

void LocationInteraction::SwingEffect() {
    if (!swing_ || swing_->tool == ToolKind::None) return;
    InteractableObject* target = swing_->target.Get();
    if (!target || !HasTool(*target)) return;
    if (IToolEffect* effect = ToolEffect(swing_->tool)) effect->PlayParticles();
}

void LocationInteraction::ShowTool(ToolKind tool) const {
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player || tool == ToolKind::None) return;
    for (const ToolItem& row : toolItems) {
        if (row.toolModel.empty()) continue;
        platform::Transform* model = player->GetTransform().Find(row.toolModel);
        if (!model) continue;
        model->GetGameObject().SetActive(row.tool == tool);
        // The holder of the models may be put away as a whole.
        if (row.tool == tool)
            for (platform::Transform* up = model->Parent(); up && up != &player->GetTransform(); up = up->Parent())
                up->GetGameObject().SetActive(true);
    }
}

void LocationInteraction::HideTools() const {
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player) return;
    for (const ToolItem& row : toolItems)
        if (platform::Transform* model = row.toolModel.empty() ? nullptr : player->GetTransform().Find(row.toolModel))
            model->GetGameObject().SetActive(false);
}

void LocationInteraction::FollowSwing() {
    if (!swing_) return;
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    PlayerMovementController* movement = player ? player->Movement() : nullptr;
    if (movement && movement->State() == CharacterState::Interacting) return;
    EndSwing("the character left its swing");
}

} // namespace game
