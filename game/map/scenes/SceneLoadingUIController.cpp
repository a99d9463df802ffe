#include "game/map/scenes/SceneLoadingUIController.h"

#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/widgets/Image.h"

namespace game {

void SceneLoadingUIController::OnCreated() {
    // Hidden until a load announces itself: a game started straight on a
    // scene never shows it.
    SetScreenActive(false);
}

void SceneLoadingUIController::Subscribe() {
    UIPanel::Subscribe();
    SceneLoadingController* source = loader.Get();
    if (!source) return;
    source->LoadingStarted.Add({this, &SceneLoadingUIController::ShowLoading});
    source->PreloadStarted.Add({this, &SceneLoadingUIController::OnPreloadStarted});
    source->AfterLoadingStarted.Add({this, &SceneLoadingUIController::OnAfterLoadingStarted});
    listened_ = platform::WeakRef<SceneLoadingController>(source);
    if (!source->IsDone()) ShowLoading();
}

void SceneLoadingUIController::Unsubscribe() {
    UIPanel::Unsubscribe();
    StopRoutine(tracking_);
    if (SceneLoadingController* source = listened_.Get()) {
        source->LoadingStarted.Remove({this, &SceneLoadingUIController::ShowLoading});
        source->PreloadStarted.Remove({this, &SceneLoadingUIController::OnPreloadStarted});
        source->AfterLoadingStarted.Remove({this, &SceneLoadingUIController::OnAfterLoadingStarted});
    }
    listened_ = {};
    leaving_ = true;
    KillFade();
    leaving_ = false;
}

void SceneLoadingUIController::SetScreenActive(bool state) {
    SetActive(state);
    SetFill(0);
    if (platform::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(state ? 1.0f : 0.0f);
        group->blocksRaycasts = state;
    }
}

void SceneLoadingUIController::ShowLoading() {
    SetScreenActive(true);
    StopRoutine(tracking_);
    tracking_ = StartRoutine(TrackProgress());
}

platform::Routine SceneLoadingUIController::TrackProgress() {
    for (;;) {
        SceneLoadingController* source = listened_.Get();
        if (!source || source->IsDone()) {
            SetFill(1);
            co_return;
        }
        SetFill(source->Progress());
        co_await platform::NextFrame();
    }
}

void SceneLoadingUIController::OnPreloadStarted(const LoadData& data) {
    SetFill(0);
    if (platform::Image* image = background.Get()) {
        // No picture in the collection: the screen shows without one.
        const SceneLoadingController* source = listened_.Get();
        image->sprite = source ? source->backgrounds.Choose() : nullptr;
        image->SetEnabled(image->sprite != nullptr);
    }
    KillFade();
    if (platform::CanvasGroup* group = canvasGroup.Get()) group->blocksRaycasts = true;
    FadeTo(1.0f, data.FadeDelay);
}

void SceneLoadingUIController::OnAfterLoadingStarted(const LoadData& data) {
    KillFade();
    // The scene is loaded and running: the fading screen lets input through.
    if (platform::CanvasGroup* group = canvasGroup.Get()) group->blocksRaycasts = false;
    platform::Tween& fade = FadeTo(0.0f, data.FadeDelay);
    // Ended or stopped, the fade-out leaves the screen hidden (but a screen
    // that stops listening is left as it is).
    fade.OnComplete([this] {
        fade_.Reset();
        SetScreenActive(false);
    });
    fade.OnKill([this] {
        fade_.Reset();
        if (!leaving_) SetScreenActive(false);
    });
}

platform::Tween& SceneLoadingUIController::FadeTo(float alpha, float seconds) {
    platform::CanvasGroup* group = canvasGroup.Get();
    platform::Tween& tween = group ? platform::Tweens::Fade(*group, alpha, seconds) : platform::Tweens::Value(0.0f, 1.0f, seconds, [](float) {});
    tween.SetUpdate(true);
    fade_ = &tween;
    return tween;
}

void SceneLoadingUIController::KillFade() {
    if (platform::Tween* running = fade_.Get()) running->Kill(false);
    fade_.Reset();
}

void SceneLoadingUIController::SetFill(float value) {
    if (platform::Image* bar = progressBar.Get()) bar->SetFillAmount(value);
}

}  // namespace game
