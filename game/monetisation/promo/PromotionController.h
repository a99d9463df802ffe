#pragma once
// Runs the promotions: keeps a millisecond clock (set from the time service at
// initialisation and whenever the time service initialises, advanced by every
// frame's unscaled time), and each frame ends the promotions whose window has
// ended and starts those whose window holds the clock, raising PromoEnded and
// PromoStarted. The purchase controller asks it for a lot's active promotion.
//
// The store it asks for promotion prices is the game's billing service unless
// a test sets another. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "game/monetisation/promo/PromoModel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class IShopStore;

class PromotionController : public framework::SceneController<PromoModel> {
    HF_TYPE_BODY(PromotionController)
public:
    PromotionController();
    ~PromotionController() override;

    void Initialize() override;
    void Unsubscribe() override;
    // One frame: advance the clock by the frame's unscaled time, then Process.
    void Update() override;
    // Ends what has ended and starts what holds the clock.
    void Process();

    std::int64_t ClockMs() const { return clockMs_; }
    void SetClockMs(std::int64_t ms) { clockMs_ = ms; }
    void SetStore(IShopStore* store) { store_ = store; }

    bool TryGetActivePromoConfig(std::int32_t lotId, PromoConfig& config) const;
    bool TryGetActivePromo(std::int32_t lotId, PromoEntity& entity) const;
    const PromoConfig& GetPromoConfig(std::int32_t promoId) const;
    // Clears the buffer and fills it with every active promotion (a new list without one).
    std::vector<PromotionPair>& GetActivePromos(std::vector<PromotionPair>& buffer) const;
    std::vector<PromotionPair> GetActivePromos() const;
    // Gold: the coin price; Real: the store's price text of the promotion's
    // product (empty when the store has none); any other currency: empty.
    std::string GetPriceText(std::int32_t promoConfigId, CurrencyType currency) const;

    platform::Event<const PromoEntity&> PromoStarted{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<const PromoEntity&> PromoEnded{platform::EventErrorPolicy::LogAndContinue};

private:
    void ReadTimeService();
    PromoModel& Model() const;

    std::int64_t clockMs_ = 0;
    std::vector<PromoEntity> expired_;
    std::unique_ptr<IShopStore> ownStore_;
    IShopStore* store_ = nullptr;
    platform::Connection timeInitialized_;
};
HF_TYPE(PromotionController, "Scripts.Shop.Promo.PromotionController",
        HF_BASES(framework::SceneController<PromoModel>), .module = "Game")

} // namespace game
