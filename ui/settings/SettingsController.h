#pragma once
// The settings window's logic: Open tells the window to show and makes the
// language, quality and volume controllers push their stored values into the
// window's controls; ClickButtonSave saves the game state to the cloud at once.

#include <vector>

#include "framework/controllers/ModellessController.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/WeakRef.h"

namespace game::audio {
class VolumeController;
}

namespace game::settings {

class LocalizationController;
class QualityController;

class SettingsController : public framework::ModellessSceneController {
    HF_TYPE_BODY(SettingsController)
public:
    using OpenedListener = platform::Delegate<void()>;

    void Inject() override;

    void AddOpenedListener(OpenedListener listener);
    void RemoveOpenedListener(const OpenedListener& listener);

    // Raises Opened, then refreshes language, quality and volume, in that order.
    void Open();
    // The forced cloud save: true when it succeeded. Without a cloud
    // controller it completes with false at once.
    virtual platform::Task<bool> ClickButtonSave();

private:
    platform::WeakRef<LocalizationController> localization_;
    platform::WeakRef<QualityController> quality_;
    platform::WeakRef<audio::VolumeController> volume_;
    std::vector<OpenedListener> opened_;
};
HF_TYPE(SettingsController, "Scripts.SettingsWindow.MVC.SettingsController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

}  // namespace game::settings
