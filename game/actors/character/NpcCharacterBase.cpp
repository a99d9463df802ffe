/*
 * Holds what creatures and bots share as possible corpses. Awake and OnStarted prepare the living
 * character, its ragdoll and its loot's name, while LayRestoredCorpse puts a saved one straight
 * into its dead state without going through Die().
 */
#include "game/actors/character/NpcCharacterBase.h"

#include "game/actors/base/NpcNameTable.h"
#include "game/actors/character/RagdollDie.h"
#include "game/locations/hud/MapMarker.h"
#include "game/locations/hud/MiniMapMarker.h"
#include "game/locations/interactables/InteractableObject.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ObjectApi.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"

namespace game {
namespace {
constexpr float kRagdollSettleSeconds = 5.0f;
}  // namespace

void NpcCharacterBase::Awake() {
    BaseCharacterController::Awake();
    // Creatures turn themselves.
    if (platform::NavMeshAgent* agent = Agent()) agent->updateRotation = false;
    DisplayName = NpcNameTable::GetName();
    if (!ragdoll) ragdoll = GetComponent<RagdollDie>();
}

const std::string& NpcCharacterBase::CharacterName() const {
    // Looked up again on each call, so a change of language shows at once. The member exists
    // because a reference is returned; the next call overwrites the text behind it.
    std::string text;
    localisedName_ =
        platform::LocalizationManager::TryGetTranslation("NPCs/" + EnemyId, text) && !text.empty() ? text : EnemyId;
    return localisedName_;
}

void NpcCharacterBase::OnStarted() {
    BaseCharacterController::OnStarted();
    // The loot object is inactive while the character lives, hence the search with true. It is
    // named by the raw EnemyId, not the translation.
    if (platform::GameObject* loot = lootObject.Get())
        if (InteractableObject* interactable = loot->GetComponentInChildren<InteractableObject>(true))
            interactable->name = EnemyId;
}

void NpcCharacterBase::LayRestoredCorpse(platform::AnimatorController* corpseController, MapMarker* marker,
                                         MiniMapMarker* miniMap) {
    SetEnabled(false);
    GetGameObject().SetTag("Untagged");
    if (platform::GameObject* loot = lootObject.Get()) loot->SetActive(true);
    // The ragdoll and the corpse animation exclude each other: Activate() switches the animator
    // off, so the corpse controller serves only a body without a ragdoll.
    if (RagdollDie* body = ragdoll.Get()) {
        body->Activate();
        body->RemovePhysics(kRagdollSettleSeconds);
    } else if (corpseController) {
        if (platform::Animator* animator = GetAnimator()) animator->SetController(corpseController);
    }
    if (platform::NavMeshAgent* agent = Agent()) agent->SetEnabled(false);
    if (platform::NavMeshObstacle* obstacle = Obstacle()) obstacle->SetEnabled(false);
    if (marker) {
        marker->Hide();
        platform::Destroy(*marker);
    }
    if (miniMap) platform::Destroy(*miniMap);
}

} // namespace game
