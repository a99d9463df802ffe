#include "screens/worldmap/WorldMapTypes.h"

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Material.h"
#include "platform/ui/RectTransform.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/localization/Localize.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/TimerText.h"
#include "platform/runtime/TypeInfo.h"
#include "screens/worldmap/BuyEnergyUIController.h"
#include "screens/worldmap/CoinsView.h"
#include "screens/worldmap/CurrentLocationUIController.h"
#include "screens/worldmap/CurrentLocationView.h"
#include "screens/worldmap/EventPopupView.h"
#include "screens/worldmap/FuelView.h"
#include "screens/worldmap/InterfaceUIController.h"
#include "screens/worldmap/LocationIndicatorUIController.h"
#include "screens/worldmap/LocationWaveUIController.h"
#include "screens/worldmap/LocationWaveView.h"
#include "screens/worldmap/LocationsEventPopupUIController.h"
#include "screens/worldmap/LocationsIndicatorView.h"
#include "screens/worldmap/NeighborAttackUIController.h"
#include "screens/worldmap/OpenBuyEnergyUIController.h"
#include "screens/worldmap/ButtonOpenRateUIController.h"
#include "screens/worldmap/RatePopupUIController.h"
#include "screens/worldmap/StarRateView.h"
#include "screens/worldmap/SupportButtonUIController.h"
#include "screens/worldmap/SupportWindowUIController.h"
#include "screens/worldmap/locations/LocationMap2DView.h"
#include "screens/worldmap/locations/LocationMap3DView.h"
#include "screens/worldmap/locations/LocationScrollUIController.h"
#include "screens/worldmap/locations/LocationsUIController.h"
#include "screens/worldmap/popup/InfoIconPopupView.h"
#include "screens/worldmap/popup/LocationWindowPopupUIController.h"
#include "screens/worldmap/popup/LocationWindowPopupView.h"
#include "screens/worldmap/popup/LocationWindowSpawnView.h"
#include "screens/worldmap/popup/RadioLocationPopupView.h"
#include "screens/worldmap/popup/RadioLocationView.h"
#include "screens/worldmap/popup/VehiclePanelView.h"
#include "screens/worldmap/popup/WayButtonView.h"
#include "screens/worldmap/popup/WayPanelButtonsView.h"
#include "screens/worldmap/popup/WindowTypeTextPanelView.h"
#include "screens/worldmap/autogather/AutoGatherAllItemView.h"
#include "screens/worldmap/autogather/AutoGatherAllItemsButtonsUIController.h"
#include "screens/worldmap/autogather/AutoGatherAllItemsUIController.h"
#include "screens/worldmap/autogather/AutoGatherButtonUIController.h"
#include "screens/worldmap/autogather/AutoGatherItemView.h"
#include "screens/worldmap/autogather/AutoGatherResultUIController.h"

namespace game::worldmap {

template <class... T>
void RegisterAll(platform::TypeRegistry& registry) {
    (registry.Register<T>(), ...);
}

template <class... T>
void RegisterAllComponents() {
    (platform::ComponentRegistry::Register<T>(), ...);
}

#define HF_WORLD_MAP_VIEWS                                                                                      \
    LocationsIndicatorView, LocationIndicatorUIController, LocationWaveView, LocationWaveUIController,          \
        CurrentLocationView, CurrentLocationUIController, FuelView, CoinsView, InterfaceUIController,          \
        BuyEnergyUIController, OpenBuyEnergyUIController, EventPopupView, LocationsEventPopupUIController,     \
        NeighborAttackUIController, SupportButtonUIController, SupportWindowUIController, LocationMap2DView,     \
        LocationMap3DView, LocationsUIController, InfoIconPopupView, LocationWindowSpawnView,                  \
        LocationWindowPopupView, WayButtonView, WayPanelButtonsView, VehiclePanelView, WindowTypeTextPanelView, \
        LocationWindowPopupUIController, RadioLocationPopupView, RadioLocationView,           \
        LocationScrollUIController, StarRateView, ButtonOpenRateUIController, RatePopupUIController,     \
        AutoGatherButtonUIController, AutoGatherItemView, AutoGatherResultUIController,                        \
        AutoGatherAllItemView, AutoGatherAllItemsButtonsUIController, AutoGatherAllItemsUIController

void RegisterWorldMapTypes(platform::TypeRegistry& registry) { RegisterAll<HF_WORLD_MAP_VIEWS>(registry); }

void RegisterWorldMapComponents() { RegisterAllComponents<HF_WORLD_MAP_VIEWS>(); }

#undef HF_WORLD_MAP_VIEWS

}  // namespace game::worldmap
