/*
 * Registers the location's content components with the engine in two separate steps, one that
 * fills a type registry and one that registers the components. Both expand the same macro list
 * into template arguments, so they cannot cover different sets of types. The component headers are
 * included here because the templates are instantiated in this file.
 */
#include "game/locations/spawn/LocationContentTypes.h"

#include "game/core/RegisterAll.h"
#include "game/locations/ambush/BotAmbushSpawner.h"
#include "game/locations/fillers/LetterScatterer.h"
#include "game/locations/scene/FollowTarget.h"
#include "game/locations/scene/TransportTrigger.h"
#include "game/locations/scene/VehicleController.h"
#include "game/locations/spawn/LocationController.h"
#include "game/locations/spawn/SpawnController.h"
#include "game/locations/spawn/SpawnEnemyPortal.h"
#include "game/locations/spawn/ZombieSpawnPortal.h"
#include "game/locations/utilities/SetZeroPosition.h"
#include "game/locations/utilities/TerrainDetailsReset.h"
// Field types the registration copies and reads.
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Terrain.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshObstacle.h"

namespace game {

// A new component needs its header above and its name in this list, nothing more. The macro is
// undefined again after its last use, which keeps the name out of any code that follows.
#define HF_LOCATION_CONTENT_COMPONENTS                                                                          \
    SpawnEnemyPortal, BotAmbushSpawner, LetterScatterer, FollowTarget, VehicleController, TransportTrigger, \
        SpawnController, ZombieSpawnPortal, SetZeroPosition, TerrainDetailsReset, LocationController

void RegisterLocationContentTypes(platform::TypeRegistry& registry) {
    RegisterAll<HF_LOCATION_CONTENT_COMPONENTS>(registry);
}

void RegisterLocationContentComponents() { RegisterAllComponents<HF_LOCATION_CONTENT_COMPONENTS>(); }

#undef HF_LOCATION_CONTENT_COMPONENTS

} // namespace game
