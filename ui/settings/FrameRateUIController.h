#pragma once
// The settings window's frame-rate toggle: on means unlimited, off caps the
// rate at 30. Its label reads "Unlimited FPS" or "30 FPS".

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "platform/codec/Record.h"
#include "ui/settings/QualityController.h"

namespace platform {
class Toggle;
class Text;
}  // namespace platform

namespace game::settings {

class FrameRateUIController : public framework::UIPanel, public framework::IControllerHandler<QualityController> {
    HF_TYPE_BODY(FrameRateUIController)
public:
    static constexpr const char* kUnlimitedText = "Unlimited FPS";
    static constexpr const char* kClampedText = "30 FPS";

    void ListControllerHandlers(framework::ControllerHandlerList& list) override { list.Add<QualityController>(*this); }

    void Repaint(bool unlimited);
    void OnToggleChanged(bool value);

    platform::WeakRef<platform::Toggle> toggle;
    platform::WeakRef<platform::Text> label;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    platform::WeakRef<QualityController> listened_;
};
HF_TYPE(FrameRateUIController, "Scripts.SettingsWindow.MVC.SubControllers.Quality.FrameRateUIController",
        HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(FrameRateUIController, framework::UIPanel, toggle, label)

}  // namespace game::settings
