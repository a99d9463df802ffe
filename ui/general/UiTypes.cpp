/*
 * Enters the UI foundation's classes in two steps: RegisterUiTypes puts their type information
 * into the registry it is handed, and RegisterUiComponents enters component factories and data
 * asset types through static calls. Each component entered directly in the second list also stands
 * in the first, so a new component needs a line in both. Classes that a scene does not hold as
 * components, such as event records, stand in the first list alone. The companion, layout, small
 * inventory and settings groups keep their own lists, reached by one call from each function.
 */
#include "ui/general/UiTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/AudioSettingsBehaviour.h"
#include "ui/audio/VolumeController.h"
#include "ui/audio/VolumeEvents.h"
#include "ui/audio/VolumeUIController.h"
#include "ui/pointer/LongTapUIModule.h"
#include "ui/pointer/NoScrollButton.h"
#include "ui/pointer/PointerRelays.h"
#include "ui/pointer/ScrollViewCanvasBinder.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "ui/events/ButtonHUDEventTrigger.h"
#include "ui/events/UiEventRecords.h"
#include "ui/general/EngineState.h"
#include "ui/windows/BackPressRegistry.h"
#include "ui/inventory/InventoryAnimatorHelper.h"
#include "ui/windows/AnimatorHelper.h"
#include "ui/windows/HideOtherWindows.h"
#include "ui/windows/KeyWindowToggle.h"
#include "ui/windows/DraggableWindow.h"
#include "ui/windows/UIWindow.h"
#include "ui/windows/UIWindowCompanions.h"
#include "ui/windows/UIWindowUtility.h"
#include "ui/windows/WindowRegistrar.h"
#include "ui/settings/SettingsTypes.h"
#include "ui/general/GeneralSettingsManager.h"
#include "ui/general/InputManager.h"
#include "ui/general/ITriggerRangeHandler.h"
#include "ui/general/Player.h"
#include "ui/general/PositionAtPlayer.h"
#include "ui/general/PlayerManager.h"
#include "ui/general/PlayerTriggerHandler.h"
#include "ui/general/TriggerBase.h"
#include "ui/general/Trigger.h"
#include "ui/general/TriggerInputHandler.h"
#include "ui/general/TriggerManager.h"
#include "ui/general/TriggerRangeHandler.h"
#include "ui/general/TriggerUI.h"
#include "ui/general/localization/LocalizationManager.h"
#include "ui/general/serialization/JsonAssetCodec.h"
#include "ui/general/timers/TimerHelper.h"
#include "ui/general/ReferenceController.h"
#include "ui/general/ReferenceUIComponent.h"
#include "ui/general/TutorialPressReporter.h"
#include "ui/general/UiControllersLocator.h"
#include "ui/general/utility/LifetimeComponents.h"
#include "ui/general/utility/ObjectRelevancy.h"
#include "ui/inventory/components/SmallComponentTypes.h"
#include "ui/layout/LayoutTypes.h"
#include "ui/views/CompanionTypes.h"

namespace game::general {

// Works on the caller's registry, whereas RegisterUiComponents takes no argument. An entry with no
// counterpart there has type information but gets no component factory from that function, which
// is intended for data, events and shared bases.
void RegisterUiTypes(platform::TypeRegistry& registry) {
    // A data asset rather than a component: its counterpart below is
    // GeneralSettings::RegisterAssetType, not a component factory.
    registry.Register<GeneralSettings>();
    registry.Register<ReferenceController>();
    // Covers TutorialTargetMarker as well, since that name is an alias of this class; a line for
    // the alias would register the same type twice.
    registry.Register<ReferenceUIComponent>();
    // Covers UiPressReporter too, which is another alias and not a type of its own.
    registry.Register<TutorialPressReporter>();
    registry.Register<GeneralSettingsManager>();
    registry.Register<InputManager>();
    registry.Register<PlayerManager>();
    registry.Register<TriggerManager>();
    // Type information only: Trigger has a component factory below, this class has none.
    registry.Register<TriggerBase>();
    registry.Register<Trigger>();
    // Also without a factory; TriggerInputHandler is the one that scenes can create.
    registry.Register<TriggerInputHandlerBase>();
    registry.Register<TriggerInputHandler>();
    registry.Register<TriggerRangeHandler>();
    registry.Register<TriggerRangeHandler2D>();
    registry.Register<TriggerUI>();
    registry.Register<Player>();
    registry.Register<Player2D>();
    registry.Register<PositionAtPlayer>();
    registry.Register<IgnoreRangeTriggerRangeHandler>();
    // Has no factory either, unlike PlayerTriggerHandler and PlayerTriggerHandler2D, which follow
    // it here and appear in both lists.
    registry.Register<PlayerTriggerHandlerBase>();
    registry.Register<PlayerTriggerHandler>();
    registry.Register<PlayerTriggerHandler2D>();
    // Loaded as an asset and referred to by LocalizationManager, so it is paired with
    // RegisterAssetType below instead of a component factory.
    registry.Register<LocalizationDatabase>();
    registry.Register<LocalizationManager>();
    registry.Register<TimerHelper>();
    registry.Register<DestroyAfterSeconds>();
    registry.Register<DisableParticleSystemAfterSeconds>();
    registry.Register<KeepAcrossScenes>();
    registry.Register<ObjectDistanceRelevancy>();
    registry.Register<audio::AudioManager>();
    // Registered as a type without a component factory, unlike AudioManager just above.
    registry.Register<audio::VolumeData>();
    // A listener type with no factory of its own; the registry component on the next line has one.
    registry.Register<windows::IBackPressListener>();
    registry.Register<windows::BackPressRegistry>();
    registry.Register<windows::WindowRegistrar>();
    // The record that TutorialPressReporter publishes on the event bus. It is a message and not
    // part of a scene object, so it has no component factory.
    registry.Register<events::TriggerPair>();
    registry.Register<events::NamedData>();
    registry.Register<events::ButtonHUDEventTrigger>();
    // Another event record, hence present in this list alone.
    registry.Register<windows::ToggleWindowEvent>();
    registry.Register<windows::UIWindow>();
    registry.Register<windows::UIWindowPage>();
    // Has type information but no factory; UIWindowInputHandler, two lines down, has both.
    registry.Register<windows::IUIWindowInputHandler>();
    registry.Register<windows::DraggableWindow>();
    registry.Register<windows::UIWindowInputHandler>();
    registry.Register<windows::UIWindowSync>();
    registry.Register<windows::AnimatorHelper>();
    registry.Register<inventory::InventoryAnimatorHelper>();
    registry.Register<windows::HideOtherWindows>();
    registry.Register<windows::KeyWindowToggle>();
    // The two volume change events are messages like TriggerPair, so neither appears among the
    // components.
    registry.Register<audio::MusicVolumeChanged>();
    registry.Register<audio::SoundVolumeChanged>();
    registry.Register<audio::AudioSettingsBehaviour>();
    registry.Register<audio::VolumeModel>();
    registry.Register<audio::VolumeController>();
    // No factory is entered for this class itself, but the music and sound controllers after it
    // each get one.
    registry.Register<audio::VolumeUIController>();
    registry.Register<audio::MusicVolumeUIController>();
    registry.Register<audio::SoundVolumeUIController>();
    registry.Register<pointer::BeginDragRelay>();
    registry.Register<pointer::PointerUpHandler>();
    registry.Register<pointer::ChildrenChangedNotifier>();
    registry.Register<pointer::LongTapUIModule>();
    registry.Register<pointer::NoScrollButton>();
    registry.Register<pointer::ScrollViewCanvasBinder>();
    // These four calls pass the same registry on, so a type added to one of the groups is
    // registered there and needs no line here.
    views::RegisterCompanionTypes(registry);
    layout::RegisterLayoutTypes(registry);
    inventory::RegisterSmallComponentTypes(registry);
    settings::RegisterSettingsTypes(registry);
    registry.Register<UiControllersLocator>();
}

// Must run before scenes that use these components are built and before the two asset types at the
// end are loaded. A component listed in RegisterUiTypes but forgotten here would have type
// information and no factory from this function.
void RegisterUiComponents() {
    platform::ComponentRegistry::Register<ReferenceController>();
    platform::ComponentRegistry::Register<ReferenceUIComponent>();
    platform::ComponentRegistry::Register<TutorialPressReporter>();
    platform::ComponentRegistry::Register<GeneralSettingsManager>();
    platform::ComponentRegistry::Register<InputManager>();
    platform::ComponentRegistry::Register<PlayerManager>();
    platform::ComponentRegistry::Register<TriggerManager>();
    platform::ComponentRegistry::Register<Trigger>();
    platform::ComponentRegistry::Register<TriggerInputHandler>();
    platform::ComponentRegistry::Register<TriggerRangeHandler>();
    platform::ComponentRegistry::Register<TriggerRangeHandler2D>();
    platform::ComponentRegistry::Register<TriggerUI>();
    platform::ComponentRegistry::Register<Player>();
    platform::ComponentRegistry::Register<Player2D>();
    platform::ComponentRegistry::Register<PositionAtPlayer>();
    platform::ComponentRegistry::Register<IgnoreRangeTriggerRangeHandler>();
    platform::ComponentRegistry::Register<PlayerTriggerHandler>();
    platform::ComponentRegistry::Register<PlayerTriggerHandler2D>();
    // Its default database and database list are recorded fields set in the scene; the assets they
    // point to rely on the database loader registered near the end.
    platform::ComponentRegistry::Register<LocalizationManager>();
    platform::ComponentRegistry::Register<TimerHelper>();
    platform::ComponentRegistry::Register<DestroyAfterSeconds>();
    platform::ComponentRegistry::Register<DisableParticleSystemAfterSeconds>();
    platform::ComponentRegistry::Register<KeepAcrossScenes>();
    platform::ComponentRegistry::Register<ObjectDistanceRelevancy>();
    platform::ComponentRegistry::Register<audio::AudioManager>();
    platform::ComponentRegistry::Register<windows::BackPressRegistry>();
    platform::ComponentRegistry::Register<windows::WindowRegistrar>();
    platform::ComponentRegistry::Register<events::ButtonHUDEventTrigger>();
    platform::ComponentRegistry::Register<windows::UIWindow>();
    platform::ComponentRegistry::Register<windows::UIWindowPage>();
    platform::ComponentRegistry::Register<windows::DraggableWindow>();
    platform::ComponentRegistry::Register<windows::UIWindowInputHandler>();
    platform::ComponentRegistry::Register<windows::UIWindowSync>();
    platform::ComponentRegistry::Register<windows::AnimatorHelper>();
    platform::ComponentRegistry::Register<inventory::InventoryAnimatorHelper>();
    // This class needs a second step besides its factory, so keep the two lines together when
    // moving or removing the component.
    inventory::InventoryAnimatorHelper::RegisterMessages();
    platform::ComponentRegistry::Register<windows::HideOtherWindows>();
    platform::ComponentRegistry::Register<windows::KeyWindowToggle>();
    platform::ComponentRegistry::Register<audio::AudioSettingsBehaviour>();
    platform::ComponentRegistry::Register<audio::VolumeModel>();
    platform::ComponentRegistry::Register<audio::VolumeController>();
    platform::ComponentRegistry::Register<audio::MusicVolumeUIController>();
    platform::ComponentRegistry::Register<audio::SoundVolumeUIController>();
    platform::ComponentRegistry::Register<pointer::BeginDragRelay>();
    platform::ComponentRegistry::Register<pointer::PointerUpHandler>();
    platform::ComponentRegistry::Register<pointer::ChildrenChangedNotifier>();
    platform::ComponentRegistry::Register<pointer::LongTapUIModule>();
    platform::ComponentRegistry::Register<pointer::NoScrollButton>();
    platform::ComponentRegistry::Register<pointer::ScrollViewCanvasBinder>();
    // Component halves of the four groups whose types RegisterUiTypes delegates; a group added
    // there needs its matching call here.
    views::RegisterCompanionComponents();
    layout::RegisterLayoutComponents();
    inventory::RegisterSmallComponents();
    settings::RegisterSettingsComponents();
    // From here two data assets are entered by their own static functions, because they are loaded
    // from resource files and not attached to scene objects.
    GeneralSettings::RegisterAssetType();
    // Installs the loader that fills a database from its JSON text and object paths. Without it,
    // database files would have no such loader to decode them.
    LocalizationDatabase::RegisterAssetType();
    // Lets scenes hold the locator, which becomes the Instance when its host calls Initialize, not
    // at this registration.
    platform::ComponentRegistry::Register<UiControllersLocator>();
}

}  // namespace game::general
