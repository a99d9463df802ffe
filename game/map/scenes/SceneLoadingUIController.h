#pragma once
// The loading screen. It fades in over the loader's preload pause with a
// picture from the loader's backgrounds, shows a bar that follows the load's
// progress (full when the load is done), and fades out over the after-loading
// pause, hiding when that fade ends or is stopped; the loaded scene takes
// input during the fade-out. Fades run on unscaled time.
//
// The component sits on an object that stays active; the screen is its target
// object, which carries the canvas group, so a hidden screen still hears the
// loader. It starts hidden; one that starts listening while a load runs
// shows at once.
// Scene fields: the loader (usually the object above), the target object, the
// progress bar (a filled image), the background image and the canvas group.

#include "framework/views/UIPanel.h"
#include "game/map/scenes/SceneLoadingController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/FrameScheduler.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class CanvasGroup;
class Image;
class Tween;
}  // namespace platform

namespace game {

class SceneLoadingUIController : public framework::UIPanel {
    HF_TYPE_BODY(SceneLoadingUIController)
public:
    platform::WeakRef<SceneLoadingController> loader;
    platform::WeakRef<platform::Image> progressBar;
    platform::WeakRef<platform::Image> background;
    platform::WeakRef<platform::CanvasGroup> canvasGroup;

    // Shows or hides the screen: the bar empties; shown is opaque and blocks input.
    void SetScreenActive(bool state);
    bool IsFading() const { return static_cast<bool>(fade_); }
    bool IsTracking() const { return tracking_.IsRunning(); }

    void ShowLoading();
    void OnPreloadStarted(const LoadData& data);
    void OnAfterLoadingStarted(const LoadData& data);

protected:
    void OnCreated() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    platform::Routine TrackProgress();
    void SetFill(float value);
    void KillFade();
    platform::Tween& FadeTo(float alpha, float seconds);

    platform::WeakRef<SceneLoadingController> listened_;
    platform::WeakRef<platform::Tween> fade_;
    platform::RoutineHandle tracking_;
    bool leaving_ = false;
};
HF_TYPE(SceneLoadingUIController, "Scripts.Map.SceneLoading.SceneLoadingUIController", HF_BASES(framework::UIPanel),
        .module = "Game")
HF_RECORD_DERIVED(SceneLoadingUIController, framework::UIPanel, loader, progressBar, background, canvasGroup)

}  // namespace game
