/*
 * Holds what the effect icons share: header text, showing and hiding, the clock, the press event
 * and the subscription lifecycle. Derived icons plug in their own subscriptions and starting
 * state, which Start runs in that order.
 */
#include "screens/hud/effects/TimedEffectIcon.h"

#include "game/core/manager/GameManagerTimeController.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"

namespace game::hud {

std::string TimedEffectIcon::GenerateHeader() const { return platform::LocalizationManager::GetTranslation(kHeaderTerm); }

platform::GameObject& TimedEffectIcon::Body() const { return body.Get() ? *body.Get() : GetGameObject(); }

void TimedEffectIcon::SetActive(bool shown) {
    platform::GameObject& target = Body();
    if (target.ActiveSelf() != shown) target.SetActive(shown);
}

bool TimedEffectIcon::Shown() const { return Body().ActiveInHierarchy(); }

std::int64_t TimedEffectIcon::Now() const {
    return clock ? clock() : GameManagerTimeController::CurrentDateSeconds();
}

float TimedEffectIcon::TimeFill(double start, double end, double now) {
    // An empty span would divide by zero, so it reads as full; otherwise start 100, end 200 and
    // now 150 give 0.5.
    if (end <= start) return 1.0f;
    return static_cast<float>((end - now) / (end - start));
}

void TimedEffectIcon::OnPointerDown(platform::PointerEventData& /*eventData*/) {
    // The icon's own object can stay active while its body is hidden, so a press may still arrive
    // then and is ignored.
    if (Shown()) Clicked.Invoke(*this);
}

void TimedEffectIcon::Start() {
    Subscribe();
    subscribed_ = true;
    Initialize();
}

void TimedEffectIcon::OnDestroy() {
    // An icon destroyed before its Start has not subscribed, so the flag skips Unsubscribe.
    if (subscribed_) Unsubscribe();
    subscribed_ = false;
}

} // namespace game::hud
