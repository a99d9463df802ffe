#pragma once
// A component that shows and hides its object with an animation. The
// callback's moment is the member's: a fade and a scale run it when showing
// starts and when hiding ends.

#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game::shop {

class ShowHideAnimation : public platform::Behaviour {
    HF_TYPE_BODY(ShowHideAnimation)
public:
    virtual void Show(std::function<void()> callback) = 0;
    virtual void Hide(std::function<void()> callback) = 0;

    // For scene events, which call "Show" and "Hide" by name.
    void ShowNow() { Show({}); }
    void HideNow() { Hide({}); }
};
HF_TYPE(ShowHideAnimation, "Survival.UI.ShowHideAnimation", HF_BASES(platform::Behaviour), .module = "Game")

}  // namespace game::shop
