#pragma once
// Decides when an offer starts, ends and is shown again, and books its
// purchase. Condition events from the bus update the model's conditions; a
// triggering condition re-evaluates the offers that name it (and the groups).
// Every frame, offers that ran out end and active offers whose repush
// conditions hold are re-shown once per repush cooldown. The placements learn
// through OfferShown and OfferRepushed what to show where and report displays
// back through MarkShownAtPlacement, which is what makes an offer active.
//
// Offers only start, end or show on a condition event while the store is
// connected; the per-frame pass runs regardless. A location exit asks it
// whether an offer was pushed to the single overlay placement since the last
// pass. One per game, with the offers model, on the kept shop object.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/core/developer/IOfferDebugHooks.h"
#include "game/core/events/ConditionEvents.h"
#include "game/locations/exits/IExitGuards.h"
#include "game/monetisation/offers/OfferPlacementId.h"
#include "game/monetisation/offers/OfferRecords.h"
#include "game/monetisation/offers/OffersModel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "services/billing/BillingService.h"
#include "services/controllers/SceneServiceController.h"
#include "services/core/Result.h"

namespace game {

class OffersController : public services::SceneServiceController<services::BillingService, OffersModel>,
                         public IExitOffers,
                         public IOfferDebugHooks {
    HF_TYPE_BODY(OffersController)
public:
    // The game's controller, or null.
    static OffersController* Current();

    void Subscribe() override;
    void Unsubscribe() override;
    // The per-frame pass.
    void Update() override;

    // Whether the store is connected; by default the billing service's answer. Tests set it.
    void SetConnectedCheck(std::function<bool()> check) { connected_ = std::move(check); }
    bool IsStoreConnected() const;

    void RefreshPlacement(OfferPlacementId placement);
    void MarkShownAtPlacement(std::int32_t offerId, std::int32_t placement);
    void RequestPurchase(const OfferEntity& offer, const std::string& placement = {});
    void SetPlacementState(OfferPlacementId placement, bool shown);
    // Only offers pushed since the last per-frame pass count.
    bool HasOfferForPlacement(OfferPlacementId placement) const;
    bool IsShownAtPlacement(OfferPlacementId placement) const;
    bool IsOverlayOfferShown() const override { return HasOfferForPlacement(OfferPlacementId::Overlay_Single_Placement); }
    const std::set<OfferPlacementId>& OfferPlacementIds() const { return activePlacements_; }

    bool IsExpired(const OfferEntity& offer) const;
    bool IsActive(const OfferEntity& offer) const;
    bool IsAvailable(const OfferEntity& offer) const;
    bool ConditionsMet(const OfferEntity& offer) const;
    bool ForcedConditionsAllow(const OfferEntity& offer) const;
    bool CanActivate(const OfferEntity& offer) const;

    void OnConditionEvent(const IConditionEventData& event);
    void OnOfferPurchased(const OfferRewardClaimRecord& record);
    void ProcessOffers(const std::vector<OfferEntity*>& offers);
    void ProcessGroups();

    // Developer hooks: show an offer, end an offer (each true when found),
    // process every offer; resetting the offers is not supported.
    bool DebugActivateOffer(std::int32_t offerId);
    bool DebugDeactivateOffer(std::int32_t offerId);
    services::Result DebugResetOffers();
    bool DebugRefresh();
    // The cheat panel's rows: show, reload (ends the offer so that it can
    // start again), reset (logs that it is not supported), show any available.
    bool DebugShowOffer(std::int32_t offerId) override { return DebugActivateOffer(offerId); }
    bool DebugReloadOffer(std::int32_t offerId) override { return DebugDeactivateOffer(offerId); }
    void DebugResetAllOffers() override;
    bool DebugShowAvailableOffer() override { return DebugRefresh(); }

    platform::Event<OfferPlacementId, bool> PlacementStateChanged{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<OfferEntity&> OfferShown{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<OfferEntity&> OfferRepushed{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<std::int32_t> OfferPurchased{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<std::int32_t> OfferDeactivated{platform::EventErrorPolicy::LogAndContinue};

protected:
    void OnCreated() override;
    void OnDestroy() override;

private:
    void Deactivate(std::int32_t offerId);
    void Show(OfferEntity& offer);
    std::vector<OfferEntity*> AllOffers() const;

    std::function<bool()> connected_;
    std::set<OfferPlacementId> activePlacements_;
    std::vector<OfferEntity*> shownThisFrame_;
    std::vector<OfferEntity*> repushedThisFrame_;
    std::vector<OfferEntity*> triggered_;
    bool subscribed_ = false;
};
HF_TYPE(OffersController, "Survival.Offers.OffersController",
        HF_BASES(services::SceneServiceController<services::BillingService, OffersModel>), .module = "Game")

} // namespace game
