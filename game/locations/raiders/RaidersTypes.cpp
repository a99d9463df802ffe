/*
 * Makes the raid location's classes known to the engine in two steps. RegisterRaidersTypes puts
 * events, configs and components into the type registry it is given. RegisterRaidersComponents
 * then registers the same component list with the engine, binds one message by name and adds the
 * noise config's asset type. It needs the asset database to be bound, so the two steps stay
 * separate functions.
 */
#include "game/locations/raiders/RaidersTypes.h"

#include "game/core/RegisterAll.h"
#include "game/locations/noise/NoiseBarView.h"
#include "game/locations/noise/NoiseConfig.h"
#include "game/locations/noise/NoiseConstructionConfig.h"
#include "game/locations/noise/NoiseController.h"
#include "game/locations/noise/NoiseEvents.h"
#include "game/locations/noise/SaverLoaderNoise.h"
#include "game/locations/hazards/DoorHazardTrigger.h"
#include "game/locations/raiders/AnothersWallObject.h"
#include "game/locations/raiders/ExplosiveTrapController.h"
#include "game/locations/raiders/GeneratorSelection.h"
#include "game/locations/raiders/DestructObject.h"
#include "game/locations/raiders/DisableAnothersWallObject.h"
#include "game/locations/raiders/NeighborObjectPool.h"
#include "game/locations/raiders/NeighborLocationFromRaiders.h"
#include "game/locations/raiders/RaidFlag.h"
#include "game/locations/raiders/SaverLoaderExplosiveCars.h"
#include "game/locations/raiders/TriggerMessage.h"
#include "game/locations/shortcuts/ShortCutController_TaunCity.h"
#include "game/locations/shortcuts/ShortCutSavers.h"
#include "game/locations/shortcuts/ShortCut_TaunCity.h"
#include "game/locations/shortcuts/TaunCity_RoofHide.h"
#include "game/locations/scene/TeleportMessage.h"
#include "game/locations/scene/TeleportMobileRun.h"
#include "game/locations/doors/CardAccessObject.h"
#include "game/locations/doors/DoorObject.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/Prefab.h"
// Field types the registration copies and reads.
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Slider.h"

namespace game {

// Both functions expand this one list as template arguments, so a component added here gets its
// type entry and its component entry together. Each entry needs its header included above;
// MessageFlag, for one, comes with TriggerMessage.h.
#define HF_RAIDERS_COMPONENTS                                                                                  \
    NoiseController, NoiseBarView, SaverLoaderNoise, AnothersWallObject, GeneratorSelection,                  \
        NeighborLocationFromRaiders, RaidFlag, TriggerMessage, MessageFlag, ShortCutController_TaunCity,      \
        SimpleRoofController, ShortCut_TaunCity, TaunCity_RoofHide, SaverLoaderShortCut, SaverLoaderSimpleRoof,  \
        ExplosiveTrapController, SaverLoaderExplosiveCars, TeleportMessage, TeleportMobileRun, DoorHazardTrigger, \
        NeighborObjectPool, DestructObject, DisableAnothersWallObject

void RegisterRaidersTypes(platform::TypeRegistry& registry) {
    // These take part in the type registry only. They are kept out of the shared list because that
    // list is also passed to RegisterAllComponents.
    RegisterAll<RaidWaveSpawnedEvent, WallDestroyedEvent, NoiseConfig, PrefsKeptSaver, NoiseConstructionConfig>(registry);
    RegisterAll<HF_RAIDERS_COMPONENTS>(registry);
}

// The asset loaders exist only once the game's asset database is bound.
void RegisterRaidersComponents() {
    RegisterAllComponents<HF_RAIDERS_COMPONENTS>();
    // The message is bound to the method by this text, so the compiler does not notice when a
    // sender uses a different spelling.
    platform::ComponentRegistry::RegisterMessage<DisableAnothersWallObject>(
        "ShowDestroyedModel", &DisableAnothersWallObject::ShowDestroyedModel);
    NoiseConfig::RegisterAssetType();
}

} // namespace game
