#include "ui/layout/LayoutTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "ui/inventory/LayoutGroupUI.h"
#include "ui/layout/AdvancedGridLayout.h"
#include "ui/layout/ExpandLayoutGroup.h"
#include "ui/layout/FormationLayout.h"
#include "ui/layout/GridCellFitter.h"
#include "ui/layout/GridAspectRatio.h"
#include "ui/layout/HorizontalStackLayout.h"
#include "ui/layout/OffsetGridLayout.h"
#include "ui/layout/TripletUIGridController.h"
#include "ui/roulette/RouletteStrip.h"
#include "ui/roulette/RouletteStripFiller.h"
#include "ui/utility/AssetCollections.h"

namespace game::layout {

void RegisterLayoutTypes(platform::TypeRegistry& registry) {
    registry.Register<AdvancedGridLayout>();
    registry.Register<inventory::LayoutGroupUI>();
    registry.Register<ExpandLayoutGroup>();
    registry.Register<HorizontalStackLayout>();
    registry.Register<TripletUIGridController>();
    registry.Register<GridAspectRatio>();
    registry.Register<roulette::RouletteStrip>();
    registry.Register<roulette::RouletteStripFiller>();
    registry.Register<utility::ObjectAssetsCollection>();
    registry.Register<utility::SpriteAssetCollection>();
    registry.Register<utility::UIControllerParentAssetsCollection>();
    registry.Register<OffsetGridLayout>();
    registry.Register<FormationLayout>();
    registry.Register<GridCellFitter>();
}

void RegisterLayoutComponents() {
    using platform::ComponentRegistry;
    ComponentRegistry::Register<AdvancedGridLayout>();
    ComponentRegistry::Register<inventory::LayoutGroupUI>();
    ComponentRegistry::Register<ExpandLayoutGroup>();
    ComponentRegistry::Register<HorizontalStackLayout>();
    ComponentRegistry::Register<TripletUIGridController>();
    ComponentRegistry::Register<GridAspectRatio>();
    ComponentRegistry::Register<roulette::RouletteStrip>();
    ComponentRegistry::Register<roulette::RouletteStripFiller>();
    ComponentRegistry::Register<OffsetGridLayout>();
    ComponentRegistry::Register<FormationLayout>();
    ComponentRegistry::Register<GridCellFitter>();
    // What scene-set buttons call.
    if (ComponentRegistry::Receivers(platform::TypeOf<roulette::RouletteStripFiller>(), "Spin").empty())
        ComponentRegistry::RegisterMessage<roulette::RouletteStripFiller>("Spin", &roulette::RouletteStripFiller::Spin);
    if (ComponentRegistry::Receivers(platform::TypeOf<GridCellFitter>(), "Refresh").empty())
        ComponentRegistry::RegisterMessage<GridCellFitter>("Refresh", &GridCellFitter::Refresh);
    if (ComponentRegistry::Receivers(platform::TypeOf<GridAspectRatio>(), "UpdateCellSize").empty())
        ComponentRegistry::RegisterMessage<GridAspectRatio>("UpdateCellSize", &GridAspectRatio::UpdateCellSize);
}

}  // namespace game::layout
