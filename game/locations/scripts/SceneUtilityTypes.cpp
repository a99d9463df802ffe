#include "game/locations/scripts/SceneUtilityTypes.h"

#include "game/core/RegisterAll.h"
#include "game/locations/scripts/DebugButtonController.h"
#include "game/locations/scripts/HideCheat.h"
#include "game/locations/scripts/ShadowDistanceOverride.h"
#include "game/locations/utilities/ModelLootSwaper.h"
// Field types the registration copies and reads.
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Button.h"

namespace game {

#define HF_SCENE_UTILITY_COMPONENTS \
    ShadowDistanceOverride, DebugButtonController, HideCheat, ModelLootSwaper, ModelLootSwaperAncord

void RegisterSceneUtilityTypes(platform::TypeRegistry& registry) { RegisterAll<HF_SCENE_UTILITY_COMPONENTS>(registry); }

void RegisterSceneUtilityComponents() { RegisterAllComponents<HF_SCENE_UTILITY_COMPONENTS>(); }

#undef HF_SCENE_UTILITY_COMPONENTS

} // namespace game
