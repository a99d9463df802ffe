#include "game/locations/hud/indicators/ArrowIndicator.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace game {

namespace {
// Fading runs on 8-bit colours, as the drawn colour is stored.
platform::Color LerpAlpha(platform::Color color, float from, float to, float t) {
    platform::Color a = color;
    a.a = from;
    platform::Color b = color;
    b.a = to;
    return platform::Color32::Lerp(a, b, t);
}
} // namespace

ArrowIndicator::ArrowIndicator(const Indicator& config, std::int32_t kind, platform::Transform& target,
                               platform::GameObject& object)
    : config_(config), kind_(kind), target_(&target), object_(&object) {}

bool ArrowIndicator::DisplayedLookRotates() const {
    return displayedOnScreen_ ? config_.onScreenRotates : config_.offScreenRotates;
}

void ArrowIndicator::SetState(bool onScreen) {
    if (onScreen == requestedOnScreen_) return;
    requestedOnScreen_ = onScreen;
    if (config_.transition == IndicatorTransition::None) {
        displayedOnScreen_ = onScreen;
        if (platform::GameObject* shown = object_.Get()) {
            if (Sprite(onScreen)) {
                shown->SetActive(true);
                SetLook(Sprite(onScreen), LookColorOf(onScreen));
            } else {
                shown->SetActive(false);
            }
        }
    } else {
        toOnScreen_ = onScreen;
        toOffScreen_ = !onScreen;
    }
    transitionStart_ = platform::Time::time();
    switched_ = false;
}

void ArrowIndicator::Settle() {
    toOnScreen_ = false;
    toOffScreen_ = false;
}

void ArrowIndicator::UpdateTransition() {
    if (!InTransition()) return;
    platform::GameObject* shown = object_.Get();
    if (!shown) return;
    const float d = config_.transitionDuration;
    float e = platform::Time::time() - transitionStart_;
    // With nothing to hide first, the swap starts at its second half.
    if ((toOnScreen_ && !config_.hasOffScreen) || (toOffScreen_ && !config_.hasOnScreen)) e += d;
    const bool fading = config_.transition == IndicatorTransition::Fading;
    const bool next = requestedOnScreen_;
    if (e < d) {
        const float t = d > 0 ? std::clamp(e / d, 0.0f, 1.0f) : 1.0f;
        const platform::Color now = LookColorOf(displayedOnScreen_);
        if (fading)
            SetLookColor(LerpAlpha(now, now.a, 0, t));
        else
            SetLookScale(1 - t);
    } else if (e < 2 * d) {
        switched_ = true;
        displayedOnScreen_ = next;
        if (!Sprite(next)) {
            shown->SetActive(false);
            Settle();
            return;
        }
        shown->SetActive(true);
        const platform::Color target = LookColorOf(next);
        SetLook(Sprite(next), target);
        const float t = d > 0 ? std::clamp((e - d) / d, 0.0f, 1.0f) : 1.0f;
        if (fading) {
            SetLookColor(LerpAlpha(target, 0, target.a, t));
            SetLookScale(1);
        } else {
            SetLookScale(t);
        }
    } else {
        displayedOnScreen_ = next;
        if (Sprite(next)) {
            shown->SetActive(true);
            SetLook(Sprite(next), LookColorOf(next));
        } else {
            shown->SetActive(false);
        }
        SetLookScale(1);
        Settle();
    }
}

} // namespace game
