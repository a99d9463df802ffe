/*
 * Enters the view companions into two registries: the type registry that the caller passes in, and
 * the component registry, which is reached through static calls. Each has its own function with
 * its own list of classes, expanded by a small template helper. The component function also
 * registers the methods that can be called by name. The two lists are kept by hand, so a new
 * component class has to be added to both.
 */
#include "ui/views/CompanionTypes.h"

#include "platform/assets/Sprite.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "platform/ui/widgets/ToggleGroup.h"
#include "platform/runtime/TypeInfo.h"
#include "ui/markers/HUDIndicatorView.h"
#include "ui/markers/ScreenMarkerLayer.h"
#include "ui/markers/WorldMarkerSource.h"
#include "ui/scrolling/AutoScrolling.h"
#include "ui/scrolling/ElementsScrollingToggleGroup.h"
#include "ui/scrolling/HorizontalElementScrolling.h"
#include "ui/scrolling/NextPreviousScrollingController.h"
#include "ui/scrolling/ScrollViewReseter.h"
#include "ui/scrolling/WindowMover.h"
#include "ui/views/ClosableWindow.h"
#include "ui/views/EngineEventInvoker.h"
#include "ui/views/InventoryFull.h"
#include "ui/views/TurnOffController.h"
#include "ui/visuals/CanvasGroupFader.h"
#include "ui/visuals/ColorStateGroup.h"
#include "ui/visuals/DelimiterView.h"
#include "ui/visuals/IdentifierView.h"
#include "ui/visuals/IgnoreCanvasMaskable.h"
#include "ui/visuals/PingPongMover.h"
#include "ui/visuals/RectParameterSaver.h"
#include "ui/visuals/SiblingUIController.h"

namespace game::views {

namespace {

// The fold over the comma operator makes one Register call for each type, from left to right, so
// the order of the list is the order of registration. An empty list compiles to no call.
template <class... T>
void RegisterAll(platform::TypeRegistry& registry) {
    (registry.Register<T>(), ...);
}

// The same expansion as RegisterAll, but it needs no registry argument because the component
// registry is static.
template <class... T>
void RegisterAllComponents() {
    (platform::ComponentRegistry::Register<T>(), ...);
}

}  // namespace

// This list holds one entry more than the component list: visuals::ISiblingHandler is registered
// as a type only.
void RegisterCompanionTypes(platform::TypeRegistry& registry) {
    RegisterAll<ClosableWindow, EngineEventInvoker, TurnOffController, InventoryFull, visuals::CanvasGroupFader,
                visuals::ColorStateGroup, visuals::IgnoreCanvasMaskable, visuals::ISiblingHandler,
                visuals::SiblingUIController, visuals::FirstSiblingImageComponent, visuals::RectParameterSaver,
                visuals::DelimiterPartView, visuals::DelimiterView, visuals::IdentifierView, visuals::PingPongMover,
                markers::HUDIndicatorView, markers::ScreenMarkerLayer, markers::WorldMarkerSource,
                scrolling::HorizontalElementScrolling, scrolling::AutoScrolling,
                scrolling::NextPreviousScrollingController, scrolling::ElementsScrollingToggleGroup,
                scrolling::WindowMover, scrolling::ScrollViewReseter>(registry);
}

// Registers the component classes first and their named messages after them.
// visuals::ISiblingHandler is left out here, although it is in the type list.
void RegisterCompanionComponents() {
    RegisterAllComponents<ClosableWindow, EngineEventInvoker, TurnOffController, InventoryFull,
                          visuals::CanvasGroupFader, visuals::ColorStateGroup, visuals::IgnoreCanvasMaskable,
                          visuals::SiblingUIController, visuals::FirstSiblingImageComponent,
                          visuals::RectParameterSaver, visuals::DelimiterPartView, visuals::DelimiterView,
                          visuals::IdentifierView, visuals::PingPongMover, markers::HUDIndicatorView,
                          markers::ScreenMarkerLayer, markers::WorldMarkerSource,
                          scrolling::HorizontalElementScrolling, scrolling::AutoScrolling,
                          scrolling::NextPreviousScrollingController, scrolling::ElementsScrollingToggleGroup,
                          scrolling::WindowMover, scrolling::ScrollViewReseter>();
    // What scene-set buttons and invokers call.
    using platform::ComponentRegistry;
    // A message is added only when the registry has no receiver for this type and name, so one
    // that is already there is not registered again. The name is a plain string, separate from the
    // method pointer: renaming the method in C++ does not change the name that callers use.
    if (ComponentRegistry::Receivers(platform::TypeOf<ClosableWindow>(), "Close").empty())
        ComponentRegistry::RegisterMessage<ClosableWindow>("Close", &ClosableWindow::Close);
    if (ComponentRegistry::Receivers(platform::TypeOf<EngineEventInvoker>(), "Invoke").empty())
        ComponentRegistry::RegisterMessage<EngineEventInvoker>("Invoke", &EngineEventInvoker::Invoke);
    // WindowMover has two messages, each with its own check, so either can be added when the other
    // is already present.
    if (ComponentRegistry::Receivers(platform::TypeOf<scrolling::WindowMover>(), "OpenUI").empty())
        ComponentRegistry::RegisterMessage<scrolling::WindowMover>("OpenUI", &scrolling::WindowMover::OpenUI);
    if (ComponentRegistry::Receivers(platform::TypeOf<scrolling::WindowMover>(), "Close").empty())
        ComponentRegistry::RegisterMessage<scrolling::WindowMover>("Close", &scrolling::WindowMover::Close);
}

}  // namespace game::views
