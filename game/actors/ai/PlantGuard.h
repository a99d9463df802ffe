#pragma once
// A creature that guards a plant: when the player takes the plant, the
// creature notices the player at once, wherever it stands. It listens to the
// plant's picked-up event (the blood-leaf plant's when the plant's name holds
// "krovolist", else the bush's) while it is enabled. The guard is the
// creature's AI on this object, or the one the scene names.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class MeleeEnemyAI;

class PlantGuard : public platform::Behaviour {
    HF_TYPE_BODY(PlantGuard)
public:
    static constexpr const char* kBloodLeafName = "krovolist";

    // Scene fields: the guarded plant and the creature that guards it.
    platform::WeakRef<platform::GameObject> plant;
    platform::WeakRef<MeleeEnemyAI> guard;

    bool Listening() const { return pickedUp_.Connected(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlantTaken();

    platform::Connection pickedUp_;
};
HF_TYPE(PlantGuard, "Survival.Enemies.PlantGuard", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(PlantGuard, plant, guard)

} // namespace game
