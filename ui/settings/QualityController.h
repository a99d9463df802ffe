#pragma once
// The graphics quality level and the 30-fps cap: applied from the saved record
// at start (a first start stores the engine's own level and changes nothing),
// and again on every change from the settings window's controls. Each change
// is written to the store at once.

#include <vector>

#include "framework/controllers/SceneController.h"
#include "platform/runtime/Delegate.h"
#include "ui/settings/QualityModel.h"

namespace game::settings {

class QualityController : public framework::SceneController<QualityModel> {
    HF_TYPE_BODY(QualityController)
public:
    using QualityListener = platform::Delegate<void(int)>;
    using FrameRateListener = platform::Delegate<void(bool)>;

    static constexpr int kClampedFrameRate = 30;

    void Initialize() override;

    // Tells the quality listeners the stored level, then the frame-rate
    // listeners whether the rate is unlimited.
    void Refresh();
    // Publishes SettingsGraphicChanged, applies the level and stores it, even when unchanged.
    void ChangeQuality(int newQualityLevel);
    void SetFrameRateClamped(bool isClamped);
    static void ApplyFrameRate(bool isClamped);

    void AddQualityListener(QualityListener listener);
    void RemoveQualityListener(const QualityListener& listener);
    void AddFrameRateListener(FrameRateListener listener);
    void RemoveFrameRateListener(const FrameRateListener& listener);

private:
    std::vector<QualityListener> qualityListeners_;
    std::vector<FrameRateListener> frameRateListeners_;
};
HF_TYPE(QualityController, "Scripts.SettingsWindow.MVC.SubControllers.Quality.QualityController",
        HF_BASES(framework::SceneController<QualityModel>), .module = "Game")

}  // namespace game::settings
