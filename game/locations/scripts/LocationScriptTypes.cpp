#include "game/locations/scripts/LocationScriptTypes.h"

#include "game/core/RegisterAll.h"
#include "game/locations/scripts/AdditionalBench.h"
#include "game/locations/scripts/BunkerEnemyTrigger.h"
#include "game/locations/scripts/CameraFacing.h"
#include "game/locations/scripts/CraftingTableLight.h"
#include "game/locations/scripts/LocationRaiderManager.h"
#include "game/locations/scripts/LazerTrigger.h"
#include "game/locations/scripts/LoadTerrain.h"
#include "game/locations/scripts/LocationRockInit.h"
#include "game/locations/scripts/MerchantLight.h"
#include "game/locations/scripts/MiaQuestCheckMail.h"
#include "game/locations/scripts/OpenDoorTrigger.h"
#include "game/locations/traps/PortalLightController.h"
#include "game/locations/scripts/RoofCondition.h"
#include "game/locations/scripts/RoofController.h"
#include "game/locations/scripts/TreeFelling.h"
#include "game/locations/scripts/ZombieWaveEventTrigger.h"
#include "game/locations/scripts/JackController.h"
#include "game/locations/scripts/CheetCondition.h"
#include "game/locations/scripts/TerrainGrass.h"

// Field types the registration copies and reads.
#include "platform/engine/Camera.h"
#include "platform/engine/Light.h"

namespace game {

#define HF_LOCATION_SCRIPT_COMPONENTS \
    LocationRockInit, RoofCondition, RoomController, RoofController, TreeFelling, ZombieWaveEventTrigger, MerchantLight, \
        LocationRaiderManager, MiaQuestCheckMail, AdditionalBench, CraftingTableLight, CameraFacing, \
        LoadTerrain, PortalLightController, OpenDoorTrigger, BunkerEnemyTrigger, LazerTrigger, JackController, CheetCondition, TerrainGrass

void RegisterLocationScriptTypes(platform::TypeRegistry& registry) {
    RegisterAll<HF_LOCATION_SCRIPT_COMPONENTS>(registry);
}

void RegisterLocationScriptComponents() { RegisterAllComponents<HF_LOCATION_SCRIPT_COMPONENTS>(); }

#undef HF_LOCATION_SCRIPT_COMPONENTS

} // namespace game
