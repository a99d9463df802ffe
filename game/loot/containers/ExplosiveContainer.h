#pragma once
// A booby-trapped container (an abandoned car): using it fills a progress bar
// over it, then a countdown of 1.5 s runs and it explodes: the wreck takes the
// place of the placement object, and every character inside its trigger
// volume at that moment that is not dead takes 80 hit damage, once. It never
// opens a window and counts no use.
//
// The characters inside are held weakly: one destroyed while inside (a
// corpse sunk, a creature despawned) is skipped at the blast.

#include <vector>

#include "game/locations/raiders/ICarCharge.h"
#include "game/loot/containers/ContainerObject.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class BaseCharacterController;

class ExplosiveContainer : public ContainerObject, public ICarCharge {
    HF_TYPE_BODY(ExplosiveContainer)
public:
    static constexpr float kCountdownSeconds = 1.5f;
    static constexpr std::int32_t kBlastDamage = 80;

    platform::WeakRef<platform::Prefab> wreckTemplate;
    platform::WeakRef<platform::GameObject> placement;
    platform::WeakRef<platform::GameObject> countdownObject;
    platform::WeakRef<platform::GameObject> blastEffect;
    platform::WeakRef<platform::GameObject> afterBlastObject;

    bool Exploded() const override { return exploded_; }
    bool Filling() const { return filling_; }
    platform::GameObject* Wreck() const { return wreck_.Get(); }
    std::size_t CharactersInside() const { return inside_.size(); }
    // Puts the wreck in place at once (a restored destroyed car).
    void SetDestroyed() override;
    // A trapped car's charge: the wreck and the model it replaces.
    void Arm(platform::Prefab* wreck, platform::GameObject* model) override {
        wreckTemplate = wreck;
        placement = model;
    }

    void Interact() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

protected:
    void Awake() override;
    void Start() override;

private:
    platform::Routine FillAndBlast();
    void Blast();

    bool exploded_ = false;
    bool filling_ = false;
    platform::RoutineHandle routine_;
    std::vector<platform::WeakRef<BaseCharacterController>> inside_;
    platform::WeakRef<platform::GameObject> wreck_;
};
HF_TYPE(ExplosiveContainer, "Survival.Interactables.ExplosiveContainer", HF_BASES(ContainerObject), .module = "Game")
HF_RECORD_DERIVED(ExplosiveContainer, ContainerObject, wreckTemplate, placement, countdownObject, blastEffect,
                  afterBlastObject)

} // namespace game
