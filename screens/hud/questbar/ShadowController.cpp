/*
 * Drives the shadow's colour from two stored flags; it shows only when both are true. Every change
 * goes through Apply to FadeTo, which kills the running tween first, so that two fades never pull
 * at the image together.
 */
#include "screens/hud/questbar/ShadowController.h"

#include "platform/tween/Tweens.h"

namespace game::hud {

void ShadowController::Awake() {
    // Both flags start false, and setting false again returns early, so the clear starting colour
    // has to be set here.
    if (platform::Image* image = shadow.Get()) image->SetColor({0, 0, 0, 0});
}

void ShadowController::OnDestroy() { StopTween(); }

void ShadowController::SetCanAppear(bool value) {
    if (value == canAppear_) return;
    canAppear_ = value;
    Apply(false);
}

void ShadowController::SetIsBarShowed(bool value) {
    if (value == barShowed_) return;
    barShowed_ = value;
    Apply(false);
}

void ShadowController::SetState(bool canAppear, bool barShowed, bool force) {
    if (canAppear == canAppear_ && barShowed == barShowed_) return;
    canAppear_ = canAppear;
    barShowed_ = barShowed;
    StopTween();
    Apply(force);
}

void ShadowController::Apply(bool force) {
    if (canAppear_ && barShowed_) FadeTo({1, 1, 1, 1}, appearEase, force);
    else FadeTo({0, 0, 0, 0}, disappearEase, force);
}

void ShadowController::FadeTo(const platform::Color& colour, platform::Ease ease, bool force) {
    StopTween();
    platform::Image* image = shadow.Get();
    if (!image) return;
    // A forced change writes the final colour directly and leaves no running tween.
    if (force) {
        image->SetColor(colour);
        return;
    }
    tween_ = &platform::Tweens::Color(*image, colour, fadeTime).SetEase(ease);
}

void ShadowController::StopTween() {
    if (platform::Tween* running = tween_.Get()) running->Kill();
    tween_.Reset();
}

}  // namespace game::hud
