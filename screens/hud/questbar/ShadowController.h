#pragma once
// Fades a shadow image in while the quest bar can appear and is shown, and out
// otherwise. Setting either flag to a new value applies the shadow with a
// tween; SetState changes nothing when both values are the ones stored, even
// when forced.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/widgets/Image.h"

namespace game::hud {

class ShadowController : public platform::Behaviour {
    HF_TYPE_BODY(ShadowController)
public:
    platform::WeakRef<platform::Image> shadow;
    float fadeTime = 0.2f;
    platform::Ease appearEase = platform::Ease::Linear;
    platform::Ease disappearEase = platform::Ease::Linear;

    bool CanAppear() const { return canAppear_; }
    void SetCanAppear(bool value);
    bool IsBarShowed() const { return barShowed_; }
    void SetIsBarShowed(bool value);
    void SetState(bool canAppear, bool barShowed, bool force);

    void Awake() override;
    void OnDestroy() override;

    platform::Tween* RunningTween() const { return tween_.Get(); }

private:
    void Apply(bool force);
    void FadeTo(const platform::Color& colour, platform::Ease ease, bool force);
    void StopTween();

    bool canAppear_ = false;
    bool barShowed_ = false;
    platform::WeakRef<platform::Tween> tween_;
};
HF_TYPE(ShadowController, "Survival.UI.ShadowController", HF_BASES(platform::Behaviour), .module = "Screens")
HF_RECORD(ShadowController, shadow, fadeTime, appearEase, disappearEase)

}  // namespace game::hud
