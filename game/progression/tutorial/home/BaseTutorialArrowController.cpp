/*
 * Drives one canvas group's alpha frame by frame. FadeIn awaits FadeOut, so its setup runs only at
 * alpha 0, when what it turns or retexts cannot be seen.
 */
#include "game/progression/tutorial/home/BaseTutorialArrowController.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

void BaseTutorialArrowController::Awake() {
    cached_ = &GetTransform();
    SetAlpha(0.0f);
}

float BaseTutorialArrowController::Alpha() const {
    const platform::CanvasGroup* group = canvasGroup.Get();
    // A lost group reads as alpha 0, which ends FadeOut's loop; FadeIn's loop has to test for the
    // group itself, or it would never reach 1.
    return group ? group->Alpha() : 0.0f;
}

void BaseTutorialArrowController::SetAlpha(float alpha) {
    if (platform::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(alpha);
}

void BaseTutorialArrowController::HideImmediately() { SetAlpha(0.0f); }

platform::Routine BaseTutorialArrowController::FadeOut() {
    // A duration of 0.2 gives 5 alpha a second, so a fade from 1 takes 0.2 seconds and one from
    // 0.5 takes 0.1.
    const float rate = FadeOutDuration > 0.0f ? 1.0f / FadeOutDuration : 1.0f;
    // The routine stops with this component; the group may go on its own.
    while (Alpha() > 0.0f) {
        SetAlpha(Alpha() - platform::Time::deltaTime() * rate);
        co_await platform::NextFrame();
    }
    SetAlpha(0.0f);
}

platform::Routine BaseTutorialArrowController::FadeIn(std::function<void()> setup) {
    co_await FadeOut();
    if (setup) setup();
    const float rate = FadeInDuration > 0.0f ? 1.0f / FadeInDuration : 1.0f;
    while (canvasGroup.Get() && Alpha() < 1.0f) {
        SetAlpha(Alpha() + platform::Time::deltaTime() * rate);
        co_await platform::NextFrame();
    }
    SetAlpha(1.0f);
}

}  // namespace game
