#include "ui/settings/SettingsController.h"

#include <algorithm>

#include "framework/controllers/ControllersManager.h"
#include "services/cloud/CloudController.h"
#include "ui/audio/VolumeController.h"
#include "ui/settings/LocalizationController.h"
#include "ui/settings/QualityController.h"

namespace game::settings {

void SettingsController::Inject() {
    framework::ControllersManager* controllers = GetControllersManager();
    if (!controllers) return;
    localization_ = platform::WeakRef<LocalizationController>(controllers->Get<LocalizationController>());
    quality_ = platform::WeakRef<QualityController>(controllers->Get<QualityController>());
    volume_ = platform::WeakRef<audio::VolumeController>(controllers->Get<audio::VolumeController>());
}

void SettingsController::AddOpenedListener(OpenedListener listener) { opened_.push_back(std::move(listener)); }

void SettingsController::RemoveOpenedListener(const OpenedListener& listener) {
    auto found = std::find(opened_.begin(), opened_.end(), listener);
    if (found != opened_.end()) opened_.erase(found);
}

void SettingsController::Open() {
    // A copy: a listener may edit the list.
    std::vector<OpenedListener> listeners = opened_;
    for (const auto& listener : listeners)
        if (listener.IsAlive()) listener();
    if (LocalizationController* localization = localization_.Get()) localization->Refresh();
    if (QualityController* quality = quality_.Get()) quality->Refresh();
    if (audio::VolumeController* volume = volume_.Get()) volume->Refresh();
}

platform::Task<bool> SettingsController::ClickButtonSave() {
    framework::ControllersManager* controllers = GetControllersManager();
    services::CloudController* cloud = controllers ? controllers->Get<services::CloudController>() : nullptr;
    if (!cloud) return platform::Task<bool>::FromResult(false);
    return cloud->SaveAsync(true);
}

}  // namespace game::settings
