#pragma once
// A small view of one offer on the HUD strip, and the pieces an icon is made
// of: its caption term, its countdown, its reward's items. An icon initialises its nested pieces
// with the same offer; it never lists itself (a scene that does so is
// skipped), so it cannot initialise itself without end. A tap on its button
// goes to whoever holds the icon.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/localization/Localize.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/TimerText.h"
#include "game/monetisation/rewards/views/AbstractRewardsUIElement.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class Localize;
}  // namespace platform

namespace game::hud {
class TimerText;
}
namespace game {
class AbstractRewardsUIElement;
}

namespace game::shop {

class OfferIconView : public platform::Behaviour {
    HF_TYPE_BODY(OfferIconView)
public:
    std::vector<platform::WeakRef<OfferIconView>> nested;
    platform::WeakRef<platform::Button> button;

    virtual void Initialize(std::int32_t offerId);
    std::int32_t OfferId() const { return offerId_; }
    void SetOnTap(std::function<void(std::int32_t)> onTap) { onTap_ = std::move(onTap); }
    void Tap();

    void Awake() override;
    void OnDestroy() override;

private:
    std::int32_t offerId_ = -1;
    std::function<void(std::int32_t)> onTap_;
};
HF_TYPE(OfferIconView, "Survival.Offers.OfferIconView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(OfferIconView, nested, button)

class OfferIconLabelView : public OfferIconView {
    HF_TYPE_BODY(OfferIconLabelView)
public:
    platform::WeakRef<platform::Localize> label;
    std::string termPattern = "Offers_New/Offer_Lable_{0}";

    void Initialize(std::int32_t offerId) override;
};
HF_TYPE(OfferIconLabelView, "Survival.Offers.OfferIconLabelView", HF_BASES(OfferIconView), .module = "Game")
HF_RECORD_DERIVED(OfferIconLabelView, OfferIconView, label, termPattern)

class OfferIconTimerView : public OfferIconView {
    HF_TYPE_BODY(OfferIconTimerView)
public:
    platform::WeakRef<hud::TimerText> timer;

    void Initialize(std::int32_t offerId) override;
};
HF_TYPE(OfferIconTimerView, "Survival.Offers.OfferIconTimerView", HF_BASES(OfferIconView), .module = "Game")
HF_RECORD_DERIVED(OfferIconTimerView, OfferIconView, timer)

// Shows the items of the offer's reward, as its row names them.
class OfferIconRewardView : public OfferIconView {
    HF_TYPE_BODY(OfferIconRewardView)
public:
    platform::WeakRef<AbstractRewardsUIElement> reward;

    void Initialize(std::int32_t offerId) override;
};
HF_TYPE(OfferIconRewardView, "Survival.Offers.OfferIconRewardView", HF_BASES(OfferIconView), .module = "Game")
HF_RECORD_DERIVED(OfferIconRewardView, OfferIconView, reward)

}  // namespace game::shop
