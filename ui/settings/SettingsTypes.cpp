#include "ui/settings/SettingsTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Dropdown.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "ui/audio/BackgroundMusic.h"
#include "ui/audio/BackgroundMusicManager.h"
#include "ui/audio/SoundOnClick.h"
#include "ui/settings/DropdownLocalizationUIController.h"
#include "ui/settings/LinkToSocialController.h"
#include "ui/settings/LinkToSocialUIController.h"
#include "ui/settings/LocalizationController.h"
#include "ui/settings/LocalizationData.h"
#include "ui/settings/LocalizationModel.h"
#include "ui/settings/SettingsEvents.h"
#include "ui/settings/DropdownQualityUIController.h"
#include "ui/settings/FrameRateUIController.h"
#include "ui/settings/QualityController.h"
#include "ui/settings/QualityModel.h"
#include "ui/settings/QualityPlayerData.h"
#include "ui/settings/SettingsController.h"
#include "ui/settings/SettingsOpenButtonUIController.h"
#include "ui/settings/SettingsUIController.h"

namespace game::settings {

void RegisterSettingsTypes(platform::TypeRegistry& registry) {
    registry.Register<audio::BackgroundMusic>();
    registry.Register<audio::BackgroundMusicManager>();
    registry.Register<audio::SoundOnClick>();
    registry.Register<LocalizationData>();
    registry.Register<LocalizationModel>();
    registry.Register<LocalizationController>();
    registry.Register<DropdownLocalizationUIController>();
    registry.Register<LinkToSocialController>();
    registry.Register<LinkToSocialUIController>();
    registry.Register<SettingsLanguageChanged>();
    registry.Register<SystemTapBlogSocial1>();
    registry.Register<SystemTapBlogSocial2>();
    registry.Register<QualityPlayerData>();
    registry.Register<QualityModel>();
    registry.Register<QualityController>();
    registry.Register<DropdownQualityUIController>();
    registry.Register<FrameRateUIController>();
    registry.Register<SettingsGraphicChanged>();
    registry.Register<SettingsController>();
    registry.Register<SettingsOpenButtonUIController>();
    registry.Register<SettingsUIController>();
}

void RegisterSettingsComponents() {
    platform::ComponentRegistry::Register<audio::BackgroundMusic>();
    platform::ComponentRegistry::Register<audio::BackgroundMusicManager>();
    platform::ComponentRegistry::Register<audio::SoundOnClick>();
    platform::ComponentRegistry::Register<LocalizationModel>();
    platform::ComponentRegistry::Register<LocalizationController>();
    platform::ComponentRegistry::Register<DropdownLocalizationUIController>();
    platform::ComponentRegistry::Register<LinkToSocialController>();
    platform::ComponentRegistry::Register<LinkToSocialUIController>();
    platform::ComponentRegistry::Register<QualityModel>();
    platform::ComponentRegistry::Register<QualityController>();
    platform::ComponentRegistry::Register<DropdownQualityUIController>();
    platform::ComponentRegistry::Register<FrameRateUIController>();
    platform::ComponentRegistry::Register<SettingsController>();
    platform::ComponentRegistry::Register<SettingsOpenButtonUIController>();
    platform::ComponentRegistry::Register<SettingsUIController>();
}

}  // namespace game::settings
