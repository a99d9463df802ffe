#pragma once
// Makes a popup arrive with one jump from a point one screen away (below,
// above, left or right of its resting place) and leave the same way back,
// fading a graphic in and out if one is set. The resting place is the
// rectangle's local position zero; every open and close starts by putting the
// rectangle there, so a close during a running open jumps from the resting
// place, never from the middle of the open.

#include <functional>

#include "framework/views/UIPanel.h"
#include "platform/codec/Record.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace game::hud {

enum class JumpSide : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

class JumpPopupAnimator : public framework::UIPanel {
    HF_TYPE_BODY(JumpPopupAnimator)
public:
    JumpSide Side = JumpSide::Up;
    float Duration = 0.5f;
    float JumpPower = 100.0f;
    platform::WeakRef<platform::Graphic> FadeGraphic;
    platform::Color OpenColor{1, 1, 1, 1};
    platform::Color CloseColor{1, 1, 1, 0};
    // The rectangle to move; the component's own when unset.
    platform::WeakRef<platform::RectTransform> Rect;

    void Open(std::function<void()> onDone = {});
    void Close(std::function<void()> onDone = {});

    // The point one screen away on the side, as an anchored position of the
    // rectangle, after putting the rectangle back at its resting place (anchored
    // position zero). The screen's pixels are turned into the rectangle's
    // local units by its world scale.
    platform::Vector2 StartPoint();

private:
    platform::RectTransform* Moved();
};
HF_TYPE(JumpPopupAnimator, "Survival.UI.Animations.JumpPopupAnimator", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(JumpPopupAnimator, framework::UIPanel, Side, Duration, JumpPower, FadeGraphic, OpenColor, CloseColor,
                  Rect)

}  // namespace game::hud
