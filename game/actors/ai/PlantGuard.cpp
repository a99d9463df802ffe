#include "game/actors/ai/PlantGuard.h"

#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/locations/pickups/OneTouchPickups.h"
#include "platform/runtime/Log.h"

namespace game {

void PlantGuard::OnEnable() {
    platform::GameObject* guarded = plant.Get();
    if (!guarded || pickedUp_.Connected()) return;
    platform::Event<>* taken = nullptr;
    if (guarded->Name().find(kBloodLeafName) != std::string::npos) {
        if (auto* leaf = guarded->GetComponent<BloodLeadObject>()) taken = &leaf->PickedUp;
    } else if (auto* bush = guarded->GetComponent<BushObject>()) {
        taken = &bush->PickedUp;
    }
    if (!taken) return;
    const platform::WeakRef<PlantGuard> self(this);
    pickedUp_ = taken->Connect([self] {
        if (PlantGuard* listener = self.Get()) listener->OnPlantTaken();
    });
}

void PlantGuard::OnDisable() { pickedUp_ = platform::Connection(); }

void PlantGuard::OnPlantTaken() {
    MeleeEnemyAI* ai = guard ? guard.Get() : GetComponent<MeleeEnemyAI>();
    if (!ai || ai->State() == CharacterState::Dead) return;
    platform::Log::Info("Enemy: " + GetGameObject().Name() + " saw its plant taken", this);
    ai->IsAggressive = true;
    ai->SpotPlayer();
}

} // namespace game
