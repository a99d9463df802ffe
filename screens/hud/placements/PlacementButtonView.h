#pragma once
// One rewarded-ad placement button on screen: a tap goes to the placement ads
// controller with the button's id. It shows either its label or, while the
// placement cools down, the countdown in its timer (and is then not tappable).
// A button made from a template may also show its placement's icon.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

#include "platform/localization/Localize.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "screens/hud/TimerText.h"

namespace platform {
class Sprite;
}

namespace game::hud {

class PlacementButtonView : public platform::Behaviour {
    HF_TYPE_BODY(PlacementButtonView)
public:
    std::int32_t idPlacementButton = 0;
    platform::WeakRef<platform::Localize> label;
    platform::WeakRef<TimerText> timer;
    platform::WeakRef<platform::Image> icon;

    void Awake() override;
    void OnDestroy() override;
    void Click();

    // Shows the sprite on the icon; none leaves the icon as it is, hidden
    // when it has no picture at all.
    void SetIcon(const platform::Sprite* sprite);
    // The label's term; an empty term leaves the label as it is.
    void SetTerm(const std::string& term);
    // A positive time shows the countdown and makes the button untappable;
    // otherwise the label shows and the button takes taps.
    void SetTime(platform::TimeSpan left);
    bool IsTimerMode() const { return timerMode_; }

private:
    platform::WeakRef<platform::Button> button_;
    bool timerMode_ = false;
};
HF_TYPE(PlacementButtonView, "Scripts.Ads.Placement.PlacementButtonView", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(PlacementButtonView, idPlacementButton, label, timer, icon)

}  // namespace game::hud
