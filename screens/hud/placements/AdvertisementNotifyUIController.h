#pragma once
// The rewarded ad's notice: when the ads service asks for an ad it shows the
// countdown group and the notice with the whole seconds left, counting down
// once a real second until 0, when both timer labels clear; a finished
// request hides the countdown again and lets input through, and so does a
// failed one, which also shows the notice group with the reason (a term per
// reason) and fades it out over 3 seconds. Both groups start transparent and
// let input through. It binds to the running ads service as soon as there is
// one and lets go when it is destroyed.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/localization/Localize.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/widgets/Text.h"
#include "services/ads/AdsTypes.h"

namespace game::hud {

class AdvertisementNotifyUIController : public platform::Behaviour {
    HF_TYPE_BODY(AdvertisementNotifyUIController)
public:
    static constexpr float kFailFadeSeconds = 3.0f;

    platform::WeakRef<platform::CanvasGroup> noticeGroup;
    platform::WeakRef<platform::Localize> noticeText;
    platform::WeakRef<platform::CanvasGroup> countdownGroup;
    platform::WeakRef<platform::Text> countdownText;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OnRequest(const services::AdShowTiming& timing);
    void OnRequestFinished();
    void OnFailed(services::AdsFailedReason reason);
    // The notice's term of a failure.
    static const char* FailedTerm(services::AdsFailedReason reason);
    // The seconds shown; 0 once the countdown ended or none runs.
    int SecondsShown() const { return counting_ ? seconds_ : 0; }

private:
    void Show(platform::CanvasGroup* group, float alpha);
    void SetCountdownText(const std::string& text);

    platform::Connection request_;
    platform::Connection finished_;
    platform::Connection failed_;
    bool bound_ = false;
    bool counting_ = false;
    int seconds_ = 0;
    float untilNext_ = 0.0f;
    float fadeLeft_ = 0.0f;
};
HF_TYPE(AdvertisementNotifyUIController, "Scripts.Ads.AdvertisementNotifyUIController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(AdvertisementNotifyUIController, noticeGroup, noticeText, countdownGroup, countdownText)

}  // namespace game::hud
