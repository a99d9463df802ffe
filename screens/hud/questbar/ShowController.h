#pragma once
// Slides a HUD panel between a shown and a hidden offset from where it stood
// when it started. Showing moves the panel in, then grows the animated object
// back to full height; hiding shrinks it first, then moves the panel out. The
// show and hide buttons swap while it moves and are live only at rest.
//
// Only the first stage is the running tween: Show or Hide again stops that
// stage, while a second stage already under way runs to its end. The scene
// wires the buttons to "Show" and "Hide".

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageArg.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"

namespace game::hud {

class ShowController : public platform::Behaviour {
    HF_TYPE_BODY(ShowController)
public:
    // Animated objects.
    platform::WeakRef<platform::Button> showButton;
    platform::WeakRef<platform::Button> hideButton;
    platform::WeakRef<platform::GameObject> animatedObject;
    // State's offsets.
    platform::Vector2 shownOffset;
    platform::Vector2 hiddenOffset;
    // Show and hide animation.
    float showTime = 0.2f;
    platform::Ease showEase = platform::Ease::Linear;
    float hideTime = 0.2f;
    platform::Ease hideEase = platform::Ease::Linear;

    // Takes the base position, once.
    void Init();
    void Show(bool force);
    void Hide();
    // A scene call: a true argument forces the panel in at once.
    void ShowFromScene(const platform::MessageArg& arg);

    void Start() override;
    void OnDestroy() override;

    const platform::Vector2& BasePosition() const { return base_; }
    // The first stage of the last show or hide, while it runs.
    platform::Tween* RunningTween() const { return tween_.Get(); }

    static void RegisterMessages();

private:
    void StopTween();
    void EnterShown();
    void EnterHidden();
    static void SetButton(const platform::WeakRef<platform::Button>& button, bool active, bool interactive);

    bool initialized_ = false;
    platform::WeakRef<platform::RectTransform> rect_;
    platform::Vector2 base_;
    platform::WeakRef<platform::Tween> tween_;
};
HF_TYPE(ShowController, "Survival.UI.ShowController", HF_BASES(platform::Behaviour), .module = "Screens")
HF_RECORD(ShowController, showButton, hideButton, animatedObject, shownOffset, hiddenOffset, showTime, showEase, hideTime,
          hideEase)

}  // namespace game::hud
