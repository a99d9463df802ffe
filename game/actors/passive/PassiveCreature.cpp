/*
 * Runs a huntable animal from its first scare to its corpse. Update and TakeDamage send it running
 * through the flee controller, and damage that uses up its health leads to Die, which shuts down
 * movement and markers and opens the loot. RestoreAsCorpse reaches the dead state without passing
 * through Die, so nothing is counted or announced again. The died_ flag is what keeps both kinds
 * of corpse from running, being hurt or dying once more.
 */
#include "game/actors/passive/PassiveCreature.h"

#include "game/actors/base/LootMarkerToggle.h"
#include "game/actors/character/IQuestSlots.h"
#include "game/actors/character/RagdollDie.h"
#include "game/actors/passive/FleeMovementController.h"
#include "game/locations/hud/MapMarker.h"
#include "game/locations/hud/MiniMapMarker.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/hud/FloatingTextController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {
constexpr float kRagdollSettleSeconds = 5.0f;
constexpr const char* kUntagged = "Untagged";
} // namespace

// The flag is tested as well as the reference, so callers get null from the moment RestoreAsCorpse
// begins, whether or not the controller is already gone.
CharacterMovementController* PassiveCreature::MovementController() const {
    return restoredCorpse_ ? nullptr : flee_.Get();
}

void PassiveCreature::Awake() {
    flee_ = GetComponent<FleeMovementController>();
    mapMarker_ = GetComponent<MapMarker>();
    miniMapMarker_ = GetComponent<MiniMapMarker>();
    // Not the NPC base's wake: an animal draws no person's name from the
    // name table (nor a number from the shared random source for one).
    BaseCharacterController::Awake();
    // The agent moves the body but does not turn it.
    if (platform::NavMeshAgent* agent = Agent()) agent->updateRotation = false;
    // A ragdoll that is already assigned is kept; the lookup only fills an empty field.
    if (!ragdoll) ragdoll = GetComponent<RagdollDie>();
}

void PassiveCreature::OnStarted() {
    NpcCharacterBase::OnStarted();
    if (!flee_) flee_ = GetComponent<FleeMovementController>();
    StartRoutine(CalculateDistanceToPlayer());
}

void PassiveCreature::Update() {
    FleeMovementController* flee = flee_.Get();
    // Only an idle animal looks for the player, so a run is not given a new target every frame.
    // Once the run ends in Idle, the next update checks again and may start another.
    if (died_ || !flee || flee->State() != CharacterState::Idle) return;
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player) return;
    const PlayerMovementController* movement = player->Movement();
    // Sneaking hides the player at any distance; a player without a movement controller counts as
    // not sneaking.
    if (movement && movement->IsSneaking()) return;
    const float distance = platform::Vector3::Distance(player->GetTransform().Position(), GetTransform().Position());
    // Height counts too: 4 across and 3 up is 5, which scares it, while exactly 5.5 does not.
    if (distance < kScareDistance) FleeFromPlayer();
}

void PassiveCreature::FleeFromPlayer() {
    FleeMovementController* flee = flee_.Get();
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (flee && player) flee->Flee(player->GetTransform().Position());
}

std::int32_t PassiveCreature::TakeDamage(const DamageInfo& damage) {
    // Death happens once: a corpse is not hurt again.
    if (died_ || restoredCorpse_) return 0;
    // With 10 health, a hit of 4 leaves 6 and the animal runs. A hit of 12 gives -2, which Die
    // sets to 0, yet the text and the result still say 12.
    Health -= damage.damage;
    // Being hurt starts a run even from a sneaking player or in the middle of another run. It
    // comes before Die, which then stops the run; after it, the dead state would refuse to flee.
    FleeFromPlayer();
    if (Health < 1) Die();
    FloatingTextController::Show("-" + std::to_string(damage.damage), GetTransform(), false, false);
    return damage.damage;
}

void PassiveCreature::Die() {
    if (died_) return;
    // Set before anything else, so a call that comes back here during the steps below returns at
    // once.
    died_ = true;
    Health = 0;
    // The state change stops the current move, so it has to happen while the agent is still
    // enabled.
    if (FleeMovementController* flee = flee_.Get()) flee->SetState(CharacterState::Dead);
    // The body no longer walks: a live agent would push the player's away.
    if (platform::NavMeshAgent* agent = Agent()) agent->SetEnabled(false);
    // Searches by the animal's former tag no longer find the body.
    GetGameObject().SetTag(kUntagged);
    if (MiniMapMarker* miniMap = miniMapMarker_.Get()) {
        miniMap->Hide();
        miniMap->SetEnabled(false);
    }
    if (MapMarker* marker = mapMarker_.Get()) marker->Hide();
    // Loot with a marker toggle is shown through it; otherwise the whole loot object is switched
    // on.
    if (platform::GameObject* loot = lootObject.Get()) {
        if (LootMarkerToggle* toggle = loot->GetComponent<LootMarkerToggle>())
            toggle->Show();
        else
            loot->SetActive(true);
    }
    if (RagdollDie* body = ragdoll.Get()) {
        body->Activate();
        // The ragdoll gets 5 seconds to fall and settle before its physics goes.
        body->RemovePhysics(kRagdollSettleSeconds);
    }
    platform::Log::Info("Animal: " + GetGameObject().Name() + " died", this);
    if (IQuestSlots* slots = IQuestSlots::Current()) slots->OnEnemyKilled(EnemyId);
    // The died event and leaving the location's registry.
    BaseCharacterController::Die();
}

void PassiveCreature::RestoreAsCorpse() {
    restoredCorpse_ = true;
    // With died_ set as well, Update, TakeDamage and Die all return early, and HasDied answers
    // true.
    died_ = true;
    if (FleeMovementController* flee = flee_.Get()) {
        // Disabled first, so the controller is already inactive if its destruction does not take
        // effect at once.
        flee->SetEnabled(false);
        platform::Destroy(*flee);
    }
    LayRestoredCorpse(corpseAnimatorController, mapMarker_.Get(), miniMapMarker_.Get());
}

} // namespace game
