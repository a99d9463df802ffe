#include "game/actors/character/NpcCharacterBase.h"

#include "game/actors/base/NpcNameTable.h"
#include "game/actors/character/RagdollDie.h"
#include "game/locations/interactables/InteractableObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/nav/NavMeshAgent.h"

namespace game {

void NpcCharacterBase::Awake() {
    BaseCharacterController::Awake();
    // Creatures turn themselves.
    if (platform::NavMeshAgent* agent = Agent()) agent->updateRotation = false;
    DisplayName = NpcNameTable::GetName();
    if (!ragdoll) ragdoll = GetComponent<RagdollDie>();
}

const std::string& NpcCharacterBase::CharacterName() const {
    std::string text;
    localisedName_ =
        platform::LocalizationManager::TryGetTranslation("NPCs/" + EnemyId, text) && !text.empty() ? text : EnemyId;
    return localisedName_;
}

void NpcCharacterBase::OnStarted() {
    BaseCharacterController::OnStarted();
    if (platform::GameObject* loot = lootObject.Get())
        if (InteractableObject* interactable = loot->GetComponentInChildren<InteractableObject>(true))
            interactable->name = EnemyId;
}

} // namespace game
