#pragma once
// Fades a canvas group in and out. Fading in starts from transparent and takes
// the full duration; fading out takes the share of the duration that the
// group's alpha still shows, and hides the object at the end.

#include <functional>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class CanvasGroup;
class Tween;
}  // namespace platform

namespace game::visuals {

class CanvasGroupFader : public platform::Behaviour {
    HF_TYPE_BODY(CanvasGroupFader)
public:
    // Stops a running fade without completing it; the callback runs when the
    // new fade ends (also for a duration of 0).
    platform::Tween& Fade(bool state, std::function<void()> callback = {});
    platform::Tween* FadeTween() const { return fadeTween_.Get(); }

    void Awake() override;

    platform::WeakRef<platform::CanvasGroup> canvasGroup;
    float fadeDuration = 0;

private:
    platform::WeakRef<platform::Tween> fadeTween_;
};
HF_TYPE(CanvasGroupFader, "Tessary.UI.CanvasGroupFader", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(CanvasGroupFader, canvasGroup, fadeDuration)

}  // namespace game::visuals
