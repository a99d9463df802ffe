/*
 * Registers the types of the location code in two separate passes. RegisterLocationTypes fills the
 * type registry it is given, while RegisterLocationComponents registers components and takes no
 * registry. Both expand the same macro list for the components named directly here, then call the
 * same twelve groups in the same order, each group offering one function per pass. The two
 * functions therefore have to be kept in step by hand wherever the macro does not do it for them.
 */
#include "game/locations/LocationTypes.h"

#include "game/core/RegisterAll.h"
#include "game/locations/daynight/DayNightTypes.h"
#include "game/locations/exits/LocationExit.h"
#include "game/locations/harvest/HarvestNode.h"
#include "game/locations/doors/DoorTypes.h"
#include "game/locations/hud/HudHoldButton.h"
#include "game/locations/hud/InteractionProgressUI.h"
#include "game/locations/hud/LocationSceneController.h"
#include "game/locations/hud/MiniMapMarker.h"
#include "game/locations/hud/indicators/OffScreenIndicator.h"
#include "game/locations/hud/indicators/OffScreenIndicatorCanvas.h"
#include "game/locations/hud/indicators/OffScreenIndicatorSprites.h"
#include "game/locations/hud/minimap/MiniMap.h"
#include "game/locations/hud/minimap/MiniMapParts.h"
#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/interactables/InteractionController.h"
#include "game/locations/interactables/LocationInteraction.h"
#include "game/locations/loader/LevelLoader.h"
#include "game/locations/loader/QuestSlotResetWait.h"
#include "game/locations/pickups/HintedPickups.h"
#include "game/locations/pickups/OneTouchPickups.h"
#include "game/locations/objects/ObjectTypes.h"
#include "game/locations/terminal/TerminalTypes.h"
#include "game/locations/quests/QuestTypes.h"
#include "game/locations/raiders/RaidersTypes.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/root/SelectionMarkerController.h"
#include "game/locations/save/SaveTypes.h"
#include "game/locations/spawn/LocationContentTypes.h"
#include "game/locations/tutorial/TutorialTypes.h"
#include "game/locations/scripts/DebugActivate.h"
#include "game/locations/scripts/EffectTime.h"
#include "game/locations/scripts/ExceptionExtention.h"
#include "game/locations/scripts/FixBagFill.h"
#include "game/locations/scripts/GiftBoxPopup.h"
#include "game/locations/scripts/GizmosRedSphere.h"
#include "game/locations/scripts/HiddenRoom.h"
#include "game/locations/scripts/LocationScriptTypes.h"
#include "game/locations/scripts/PlaceholderEffects.h"
#include "game/locations/scripts/PoweredDownMessages.h"
#include "game/locations/scripts/RotateObj.h"
#include "game/locations/scripts/SceneUtilityTypes.h"
#include "game/locations/scripts/WoodHoleLitEffect.h"
#include "game/locations/traps/TrapTypes.h"
#include "game/locations/utilities/MaterialRemover.h"
#include "game/locations/utilities/RectOffsets.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// Pasted between angle brackets as template arguments, so the names are separated by commas and
// the last one has none after it. Adding a name here enters it in both passes, and its header must
// be included above. Each line but the last ends in a backslash; a line comment inside the list
// would swallow the names that follow, because the lines are joined before comments are removed.
// The macro is undefined at the end, which keeps it out of whatever is compiled after it.
#define HF_LOCATION_COMPONENTS                                                                                     \
    LocationSettings, SelectionMarkerController, MiniMapMarker, InteractionProgressUI, MiniMap, InnerMap,        \
        MapArrow, MarkerGroup, MiniMapBake, OffScreenIndicator, OffScreenIndicatorCanvas, OffScreenIndicatorSprites, \
        InteractionController, LocationInteraction, PineTreeObject, CuttingObject, MiningObject, BloodLeadObject,  \
        BushObject, PickUpObject, WalkieObject, LetterObject, PineLogPickUpObject, StonePickUpObject, WheatObject, \
        YuccaObject, LocationExit, ExceptionExtention, LevelLoader, LocationSceneController, HudHoldButton, \
        EffectTime, RotateObj, DisabledContent, DisabledDoorMessage, QuestSlotResetWait, \
        WoodHoleLitEffect, GiftBoxPopup, FixBagFill, GizmosRedSphere, DebugActivate, HiddenRoom, AuraEffect,        \
        RadiationAuraEffect, RedPlasmaGunEffect, Teleport2Effect, TeleportEffect, MaterialRemover, RectOffsets

void RegisterLocationTypes(platform::TypeRegistry& registry) {
    // The nine types named in this call and the next are absent from the macro, so they are
    // registered as types while the component pass below does not name them. Moving one into the
    // macro would also register it as a component.
    RegisterAll<IInteractable, InteractableObject, HarvestNode, PickupBase, HintedPickup, SeedPlant>(registry);
    RegisterAll<PlayerMessageTrigger, PlaceholderEffect, OffScreenIndicatorManager>(registry);
    RegisterAll<HF_LOCATION_COMPONENTS>(registry);
    RegisterLocationSaveTypes(registry);
    RegisterDoorTypes(registry);
    RegisterLocationContentTypes(registry);
    RegisterSceneUtilityTypes(registry);
    RegisterQuestTypes(registry);
    RegisterObjectTypes(registry);
    RegisterTutorialTypes(registry);
    RegisterDayNightTypes(registry);
    RegisterLocationScriptTypes(registry);
    RegisterTerminalTypes(registry);
    RegisterRaidersTypes(registry);
    RegisterTrapTypes(registry);
}

// Mirrors the calls of RegisterLocationTypes group by group. A new group needs a line in both
// functions: with only the first, the registry would know its types, but this pass would not
// register its components.
void RegisterLocationComponents() {
    RegisterAllComponents<HF_LOCATION_COMPONENTS>();
    RegisterLocationSaveComponents();
    RegisterDoorComponents();
    RegisterLocationContentComponents();
    RegisterSceneUtilityComponents();
    RegisterQuestComponents();
    RegisterObjectComponents();
    RegisterTutorialComponents();
    RegisterDayNightComponents();
    RegisterLocationScriptComponents();
    RegisterTerminalComponents();
    RegisterRaidersComponents();
    RegisterTrapComponents();
}

#undef HF_LOCATION_COMPONENTS

} // namespace game
