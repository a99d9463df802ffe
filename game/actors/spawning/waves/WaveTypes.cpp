/*
 * Registers the wave components from one shared list, once in the type registry passed in and once
 * as components, and adds the messages that start waves by name.
 */
#include "game/actors/spawning/waves/WaveTypes.h"

#include "game/actors/spawning/waves/AdditionalControllerZombieWave.h"
#include "game/locations/raiders/WallModelSet.h"
#include "game/actors/spawning/waves/WaveDebugPanel.h"
#include "game/actors/spawning/waves/WaveUnit.h"
#include "game/actors/spawning/waves/ZombieWaveControl.h"
#include "game/actors/ai/SpecialAttack.h"
#include "game/actors/character/RagdollDie.h"
#include "game/core/RegisterAll.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/widgets/Button.h"

namespace game {

// Both functions expand this list, so a new wave component is added here once and cannot end up in
// only one of the two registrations.
#define HF_WAVE_COMPONENTS \
    ZombieWaveControl, WaveUnit, WallModelSet, AdditionalControllerZombieWave, InheritorCharController, WaveDebugPanel

void RegisterWaveTypes(platform::TypeRegistry& registry) { RegisterAll<HF_WAVE_COMPONENTS>(registry); }

void RegisterWaveComponents() {
    RegisterAllComponents<HF_WAVE_COMPONENTS>();
    // Scene-set actions (a one-time trigger) start waves by these names.
    platform::ComponentRegistry::RegisterMessage<ZombieWaveControl>("StartZombieWave", &ZombieWaveControl::StartZombieWave);
    // The string is what scene data refers to, so it must stay as it is even if the method is
    // renamed.
    platform::ComponentRegistry::RegisterMessage<ZombieWaveControl>("StartRaiderWave", &ZombieWaveControl::StartRaiderWave);
}

#undef HF_WAVE_COMPONENTS

} // namespace game
