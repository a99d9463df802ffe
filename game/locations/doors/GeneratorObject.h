#pragma once
// The bunker's generator that opens the turret boss battle. Used by the
// player it runs for the door's one-second use; then it starts (lights to 25,
// particles, "Start"), sets the preference "StartTurretBossBattle", tells the
// player "EventShowMessage/Message_ThatIsForNow", becomes unusable and starts
// its spawn zone. Restored as started it starts again without the spawn zone.

#include <vector>

#include "game/locations/doors/DoorObject.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Animator;
class Light;
class ParticleSystem;
} // namespace platform

namespace game {

class SpawnZoneTrigger;

class GeneratorObject : public DoorObject {
    HF_TYPE_BODY(GeneratorObject)
public:
    static constexpr const char* kBattlePreference = "StartTurretBossBattle";
    static constexpr const char* kMessageTerm = "EventShowMessage/Message_ThatIsForNow";
    static constexpr const char* kCraftIconName = "icon_craft";
    static constexpr float kLightIntensity = 25.0f;

    // Scene settings.
    std::vector<platform::WeakRef<platform::Light>> lights;
    platform::WeakRef<SpawnZoneTrigger> spawnZone;
    std::vector<platform::WeakRef<platform::ParticleSystem>> particles;
    platform::WeakRef<platform::Animator> animator;

    platform::Sprite* Icon() override { return GeneratorIcon(); }
    static platform::Sprite* GeneratorIcon();

    void Interact() override;
    // The end of the player's use.
    void CompleteInteraction();
    // The restore of a started generator.
    void OpenSilently() override;
    void Open() override { CompleteInteraction(); }

protected:
    void Awake() override;

private:
    void StartGenerator();
    platform::Routine UseRoutine();
};
HF_TYPE(GeneratorObject, "Survival.Interactables.GeneratorObject", HF_BASES(DoorObject), .module = "Game")
HF_RECORD_DERIVED(GeneratorObject, DoorObject, lights, spawnZone, particles, animator)

} // namespace game
