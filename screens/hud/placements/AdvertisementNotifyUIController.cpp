/*
 * Turns the ads service's request, finish and failure callbacks into two canvas groups and a
 * countdown label. The callbacks set the starting values; Update then moves the countdown and the
 * fade on frame by frame. Both run on unscaled time, so a slowed game does not hold them up. A new
 * request cancels a fade still running, and a finish or failure ends the countdown.
 */
#include "screens/hud/placements/AdvertisementNotifyUIController.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "services/ads/AdvertisementManager.h"

namespace game::hud {

void AdvertisementNotifyUIController::Awake() {
    Show(noticeGroup.Get(), 0.0f);
    Show(countdownGroup.Get(), 0.0f);
}

void AdvertisementNotifyUIController::Show(platform::CanvasGroup* group, float alpha) {
    if (!group) return;
    group->SetAlpha(alpha);
    group->blocksRaycasts = alpha > 0.0f;
}

void AdvertisementNotifyUIController::SetCountdownText(const std::string& text) {
    if (platform::Text* label = countdownText.Get()) {
        label->SetText(text);
        label->GetGameObject().SetActive(!text.empty());
    }
}

void AdvertisementNotifyUIController::Update() {
    // Retried each frame until the service exists; bound_ then keeps the callbacks from being
    // connected a second time.
    if (!bound_)
        if (services::AdvertisementManager* ads = services::AdvertisementManager::instance()) {
            bound_ = true;
            request_ = ads->ConnectOnRequest([this](const services::AdShowTiming& timing) { OnRequest(timing); });
            finished_ = ads->ConnectOnRequestFinished([this] { OnRequestFinished(); });
            failed_ = ads->ConnectOnFailed([this](const services::AdRequestResult& result) {
                OnFailed(result.FailedReason);
            });
        }
    const float delta = platform::Time::unscaledDeltaTime();
    if (counting_) {
        untilNext_ -= delta;
        // A long frame can cover several seconds: with 5 shown, untilNext_ at 1.0 and a delta of
        // 2.5, the loop runs twice, leaving 3 shown and 0.5 until the next step. Adding 1.0 rather
        // than resetting keeps the remainder, so the countdown does not drift.
        while (counting_ && untilNext_ <= 0.0f) {
            untilNext_ += 1.0f;
            if (--seconds_ <= 0) {
                counting_ = false;
                SetCountdownText("");
            } else {
                SetCountdownText(std::to_string(seconds_));
            }
        }
    }
    if (fadeLeft_ > 0.0f) {
        fadeLeft_ = std::max(0.0f, fadeLeft_ - delta);
        if (platform::CanvasGroup* group = noticeGroup.Get()) {
            // Alpha is the share of the fade still left: 1.5 of 3 seconds gives 0.5.
            group->SetAlpha(fadeLeft_ / kFailFadeSeconds);
            // Undoes the blocking that Show switched on at full alpha, so the fading notice lets
            // input through.
            group->blocksRaycasts = false;
            if (fadeLeft_ <= 0.0f) group->GetGameObject().SetActive(false);
        }
    }
}

void AdvertisementNotifyUIController::OnDestroy() {
    request_.Disconnect();
    finished_.Disconnect();
    failed_.Disconnect();
}

void AdvertisementNotifyUIController::OnRequest(const services::AdShowTiming& timing) {
    // Stops an earlier failure's fade, which would otherwise switch the notice off during the new
    // request.
    fadeLeft_ = 0.0f;
    Show(countdownGroup.Get(), 1.0f);
    if (platform::CanvasGroup* notice = noticeGroup.Get()) notice->GetGameObject().SetActive(true);
    // Any fraction is dropped, so a value below 1 starts no countdown and leaves the label
    // cleared.
    seconds_ = static_cast<int>(timing.timeToShow);
    counting_ = seconds_ > 0;
    untilNext_ = 1.0f;
    SetCountdownText(counting_ ? std::to_string(seconds_) : "");
}

void AdvertisementNotifyUIController::OnRequestFinished() {
    counting_ = false;
    SetCountdownText("");
    if (platform::CanvasGroup* notice = noticeGroup.Get()) notice->GetGameObject().SetActive(false);
    Show(countdownGroup.Get(), 0.0f);
}

const char* AdvertisementNotifyUIController::FailedTerm(services::AdsFailedReason reason) {
    switch (reason) {
    case services::AdsFailedReason::TooOften: return "Advertisments/Failed_TooOften";
    case services::AdsFailedReason::Controller: return "Advertisments/Failed_Controller";
    default: return "Advertisments/Failed_Internal";
    }
}

void AdvertisementNotifyUIController::OnFailed(services::AdsFailedReason reason) {
    // A failed request is over: its countdown must not keep holding the input.
    counting_ = false;
    SetCountdownText("");
    Show(countdownGroup.Get(), 0.0f);
    platform::CanvasGroup* group = noticeGroup.Get();
    if (!group) return;
    group->GetGameObject().SetActive(true);
    Show(group, 1.0f);
    if (platform::Localize* text = noticeText.Get()) text->SetTerm(FailedTerm(reason));
    fadeLeft_ = kFailFadeSeconds;
}

}  // namespace game::hud
