#include "game/map/scenes/LoadingFadeUIController.h"

#include "platform/tween/Tweens.h"

namespace game {

void LoadingFadeUIController::Awake() {
    group_ = group;
    loader_ = loader;
    if (SceneLoadingController* source = loader_.Get()) {
        source->PreloadStarted.Add({this, &LoadingFadeUIController::OnPreloadStarted});
        source->LoadingStarted.Add({this, &LoadingFadeUIController::OnLoadingStarted});
    }
}

void LoadingFadeUIController::Start() {
    platform::CanvasGroup* target = group_.Get();
    if (!target) return;
    target->SetAlpha(1);
    target->blocksRaycasts = true;
    platform::Tween& fade = platform::Tweens::Fade(*target, 0.0f, kStartFadeSeconds);
    // Ended or stopped, the start fade leaves the screen clear and open to input.
    fade.OnComplete([this] { Clear(); }).OnKill([this] { Clear(); });
    fade_ = &fade;
}

void LoadingFadeUIController::OnDestroy() {
    StopFade();
    if (SceneLoadingController* source = loader_.Get()) {
        source->PreloadStarted.Remove({this, &LoadingFadeUIController::OnPreloadStarted});
        source->LoadingStarted.Remove({this, &LoadingFadeUIController::OnLoadingStarted});
    }
}

void LoadingFadeUIController::Clear() {
    if (platform::CanvasGroup* target = group_.Get()) {
        target->SetAlpha(0);
        target->blocksRaycasts = false;
    }
}

void LoadingFadeUIController::StopFade() {
    if (platform::Tween* running = fade_.Get()) running->Kill(false);
    fade_.Reset();
}

void LoadingFadeUIController::OnPreloadStarted(const LoadData& data) {
    StopFade();
    platform::CanvasGroup* target = group_.Get();
    if (!target) return;
    target->blocksRaycasts = true;
    fade_ = &platform::Tweens::Fade(*target, 1.0f, data.FadeDelay);
}

void LoadingFadeUIController::OnLoadingStarted() {
    StopFade();
    // Cleared like the start fade: a clear group that still blocked input would
    // leave every screen after the load without input.
    Clear();
}

} // namespace game
