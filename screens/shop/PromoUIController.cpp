/*
 * Runs the countdowns of bound lot cells. Bind files a timer under a key and makes it active if
 * its lot has a promotion; promotion signals later move timers in and out of the active set, and
 * Tick rewrites the labels of the active ones. The active map points into the timer map, so an
 * entry must leave it before its timer is erased.
 */
#include "screens/shop/PromoUIController.h"

#include <cmath>
#include <vector>

#include "game/monetisation/shop/LotEntity.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/TimeSpan.h"
#include "screens/shop/PromoUIElement.h"
#include "services/time/TimeService.h"

namespace game::shop {

void PromoUIController::ReadClock() { nowMs_ = services::TimeService::NowMs(); }

int PromoUIController::Bind(framework::UIContainer& container, const LotEntity& lot) {
    PromoUIElement* label = container.FindPanel<PromoUIElement>();
    if (!label) return -1;
    const int key = keys_.Acquire();
    keys_.File(key, lot.LotId());
    Timer& timer = timers_[key] = Timer{lot.LotId(), platform::WeakRef<PromoUIElement>(label), 0};
    active_.erase(key);
    PromoEntity promo;
    const PromotionController* promotions = IControllerHandler<PromotionController>::GetController();
    if (promotions && promotions->TryGetActivePromo(lot.LotId(), promo)) {
        timer.endMs = promo.EndTime;
        label->SetActive(true);
        // Storing the address works because std::map does not move its elements when others are
        // added or erased.
        active_[key] = &timer;
    } else {
        label->SetActive(false);
    }
    return key;
}

// Only a key handed out and not yet released goes back: releasing any other
// would let the allocator hand one key to two cells.
void PromoUIController::Unbind(int key) {
    const auto found = timers_.find(key);
    if (key < 0 || found == timers_.end()) return;
    if (PromoUIElement* label = found->second.label.Get()) label->SetActive(false);
    active_.erase(key);
    // Copied first, because erasing the timer invalidates the iterator and the key index still
    // needs the lot id.
    const std::int32_t lotId = found->second.lotId;
    timers_.erase(found);
    keys_.Remove(key, lotId);
}

// The time left is measured from the cached clock: an end of 90000 ms against a clock of 30000 ms
// gives 60 seconds.
void PromoUIController::Write(const Timer& timer) const {
    if (PromoUIElement* label = timer.label.Get())
        label->Set(platform::TimeSpan::FromMilliseconds(static_cast<double>(timer.endMs - nowMs_)));
}

void PromoUIController::Update() { Tick(platform::Time::unscaledDeltaTime()); }

void PromoUIController::Tick(float unscaledSeconds) {
    // A NaN or infinite frame time would stay in the sum for good, so only finite, positive values
    // are added.
    if (std::isfinite(unscaledSeconds) && unscaledSeconds > 0.0f) accumulated_ += unscaledSeconds;
    if (accumulated_ <= 1.0f) return;
    // A sum of 1.02 advances the clock by 1000 ms and a single long frame of 2.6 by 3000 ms. The
    // rounding difference is dropped with the reset, and the next ReadClock sets the clock right.
    const auto seconds = static_cast<std::int64_t>(std::nearbyint(accumulated_));
    accumulated_ = 0.0f;
    nowMs_ += seconds * 1000;
    for (const auto& [key, timer] : active_) Write(*timer);
}

void PromoUIController::OnPromoStarted(const PromoEntity& promo) {
    ReadClock();
    // The keys are copied so that the loop does not rely on the index staying unchanged while
    // labels are activated.
    const std::vector<int> keys(keys_.KeysOf(promo.LotId).begin(), keys_.KeysOf(promo.LotId).end());
    for (int key : keys) {
        const auto found = timers_.find(key);
        if (found == timers_.end()) continue;
        Timer& timer = found->second;
        timer.endMs = promo.EndTime;
        if (PromoUIElement* label = timer.label.Get()) label->SetActive(true);
        Write(timer);
        // For a cell already counting this stores the same pointer again, and only its end time
        // has changed.
        active_[key] = &timer;
    }
}

void PromoUIController::OnPromoEnded(const PromoEntity& promo) {
    // The timers stay filed, so a later promotion of the same lot can start them again through
    // OnPromoStarted.
    for (int key : keys_.KeysOf(promo.LotId)) active_.erase(key);
}

void PromoUIController::Listen() {
    if (!timeInitialized_.Connected())
        timeInitialized_ = services::TimeService::OnInitialized().Connect([this] { ReadClock(); });
    // The start and end signals are connected together, so checking one covers both. The clock
    // connection above does not depend on the promotion controller being there.
    if (started_.Connected()) return;
    PromotionController* promotions = IControllerHandler<PromotionController>::GetController();
    if (!promotions) return;
    started_ = promotions->PromoStarted.Connect([this](const PromoEntity& promo) { OnPromoStarted(promo); });
    ended_ = promotions->PromoEnded.Connect([this](const PromoEntity& promo) { OnPromoEnded(promo); });
}

void PromoUIController::StopListening() {
    started_.Disconnect();
    ended_.Disconnect();
    timeInitialized_.Disconnect();
}

void PromoUIController::Subscribe() {
    framework::UIPanel::Subscribe();
    Listen();
    ReadClock();
}

void PromoUIController::Unsubscribe() {
    StopListening();
    ReadClock();
    framework::UIPanel::Unsubscribe();
}

void PromoUIController::OnDestroy() {
    StopListening();
    // Cleared before the timers, since its pointers lead into them.
    active_.clear();
    timers_.clear();
}

}  // namespace game::shop
