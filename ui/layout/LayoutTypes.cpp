/*
 * Makes the interface types of this and neighbouring namespaces known to the engine through two
 * separate lists. RegisterLayoutTypes fills the type registry it is given, while
 * RegisterLayoutComponents works on the static ComponentRegistry and also binds message names to
 * member functions. Neither function calls the other, so whatever starts the program has to run
 * both. Every type in the component list is in the type list too, and a new component needs an
 * entry in each.
 */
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
#include "ui/layout/CustomizableGridCells.h"
#include "ui/layout/FlowLayoutGroup.h"
#include "ui/roulette/RouletteStrip.h"
#include "ui/roulette/RouletteStripFiller.h"
#include "ui/screenshape/CanvasSelector.h"
#include "ui/screenshape/OneTimeScaler.h"
#include "ui/screenshape/UIElementScale.h"
#include "ui/screenshape/WindowScale.h"
#include "ui/scrolling/NotesPageToggle.h"
#include "ui/scrolling/ScrollShadow.h"
#include "ui/scrolling/ScrollSnapView.h"
#include "ui/utility/AssetCollections.h"

namespace game::layout {

// Writes only to the registry passed in and keeps nothing itself. The type list is the longer of
// the two, as it also holds types that are not registered as components.
void RegisterLayoutTypes(platform::TypeRegistry& registry) {
    registry.Register<AdvancedGridLayout>();
    registry.Register<inventory::LayoutGroupUI>();
    registry.Register<ExpandLayoutGroup>();
    registry.Register<HorizontalStackLayout>();
    registry.Register<TripletUIGridController>();
    registry.Register<GridAspectRatio>();
    registry.Register<roulette::RouletteStrip>();
    registry.Register<roulette::RouletteStripFiller>();
    // The three asset collections are registered here only; they have no entry in
    // RegisterLayoutComponents.
    registry.Register<utility::ObjectAssetsCollection>();
    registry.Register<utility::SpriteAssetCollection>();
    registry.Register<utility::UIControllerParentAssetsCollection>();
    registry.Register<OffsetGridLayout>();
    registry.Register<FormationLayout>();
    registry.Register<GridCellFitter>();
    registry.Register<FlowLayoutGroup>();
    registry.Register<CustomizableGridCells>();
    registry.Register<scrolling::ScrollShadow>();
    registry.Register<screenshape::CanvasSelector>();
    registry.Register<screenshape::WindowScale>();
    registry.Register<screenshape::UIElementScale>();
    registry.Register<screenshape::OneTimeScaler>();
    registry.Register<scrolling::ScrollSnapView>();
    registry.Register<scrolling::NotesPageToggle>();
}

// Registers the component types first and then the messages that can be sent to some of them. The
// message names are plain strings matched at run time, so renaming a method here does not rename
// its message, and changing a string breaks the scenes that use the old one.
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
    ComponentRegistry::Register<FlowLayoutGroup>();
    ComponentRegistry::Register<CustomizableGridCells>();
    ComponentRegistry::Register<scrolling::ScrollShadow>();
    ComponentRegistry::Register<screenshape::CanvasSelector>();
    ComponentRegistry::Register<screenshape::WindowScale>();
    ComponentRegistry::Register<screenshape::UIElementScale>();
    ComponentRegistry::Register<screenshape::OneTimeScaler>();
    ComponentRegistry::Register<scrolling::ScrollSnapView>();
    ComponentRegistry::Register<scrolling::NotesPageToggle>();
    // What scene-set buttons call.
    if (ComponentRegistry::Receivers(platform::TypeOf<roulette::RouletteStripFiller>(), "Spin").empty())
        ComponentRegistry::RegisterMessage<roulette::RouletteStripFiller>("Spin", &roulette::RouletteStripFiller::Spin);
    if (ComponentRegistry::Receivers(platform::TypeOf<GridCellFitter>(), "Refresh").empty())
        ComponentRegistry::RegisterMessage<GridCellFitter>("Refresh", &GridCellFitter::Refresh);
    // This binding is how a scene control reaches UpdateCellSize; without it the cell height would
    // stay as authored.
    if (ComponentRegistry::Receivers(platform::TypeOf<GridAspectRatio>(), "UpdateCellSize").empty())
        ComponentRegistry::RegisterMessage<GridAspectRatio>("UpdateCellSize", &GridAspectRatio::UpdateCellSize);
    if (ComponentRegistry::Receivers(platform::TypeOf<screenshape::OneTimeScaler>(), "Apply").empty())
        ComponentRegistry::RegisterMessage<screenshape::OneTimeScaler>("Apply", &screenshape::OneTimeScaler::Apply);
    using scrolling::ScrollSnapView;
    // The check on "Init" stands for all four messages, which are bound together. If "Init"
    // already has a receiver, "Setup", "NextPage" and "PreviousPage" are skipped as well, so a
    // binding for any of them made elsewhere must not rely on this block to complete the set.
    if (ComponentRegistry::Receivers(platform::TypeOf<ScrollSnapView>(), "Init").empty()) {
        ComponentRegistry::RegisterMessage<ScrollSnapView>("Init", &ScrollSnapView::Init);
        ComponentRegistry::RegisterMessage<ScrollSnapView>("Setup", &ScrollSnapView::Setup);
        ComponentRegistry::RegisterMessage<ScrollSnapView>("NextPage", &ScrollSnapView::NextPage);
        ComponentRegistry::RegisterMessage<ScrollSnapView>("PreviousPage", &ScrollSnapView::PreviousPage);
    }
}

}  // namespace game::layout
