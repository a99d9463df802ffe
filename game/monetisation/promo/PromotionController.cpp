/*
 * Keeps a running clock in milliseconds and uses it to end and start the model's promotions. The
 * clock is set from the time service at Initialize and again when that service reports it is
 * initialized; between those, Update advances it by the frame time and calls Process. Process
 * announces each change through PromoEnded and PromoStarted. The remaining methods answer queries
 * from the model, and GetPriceText also asks the store.
 */
#include "game/monetisation/promo/PromotionController.h"

#include <cmath>

#include "game/monetisation/shop/ShopStore.h"
#include "platform/engine/Time.h"
#include "services/time/TimeService.h"

namespace game {

// store_ is initialized from ownStore_, and members are initialized in declaration order, so
// ownStore_ must be declared first.
PromotionController::PromotionController()
    : ownStore_(std::make_unique<BillingShopStore>()), store_(ownStore_.get()) {}

PromotionController::~PromotionController() = default;

// The model must exist, as the pointer is dereferenced unchecked.
PromoModel& PromotionController::Model() const { return *GetModel(); }

void PromotionController::ReadTimeService() { clockMs_ = services::TimeService::NowMs(); }

void PromotionController::Initialize() {
    framework::SceneController<PromoModel>::Initialize();
    ReadTimeService();
    timeInitialized_ = services::TimeService::OnInitialized().Connect([this] { ReadTimeService(); });
}

void PromotionController::Unsubscribe() {
    timeInitialized_.Disconnect();
    framework::SceneController<PromoModel>::Unsubscribe();
}

void PromotionController::Update() {
    if (!GetModel()) return;
    // Unscaled time keeps promotions running at real speed whatever the game's time scale is.
    clockMs_ += static_cast<std::int64_t>(platform::Time::unscaledDeltaTime() * 1000.0f);
    Process();
}

void PromotionController::Process() {
    PromoModel& model = Model();
    // Expired entities are copied out first because Deactivate erases from the map this loop
    // walks, which would invalidate its iterator.
    expired_.clear();
    for (const auto& [lotId, entity] : model.ActiveEntities())
        if (entity.EndTime <= clockMs_) expired_.push_back(entity);
    for (const PromoEntity& entity : expired_) {
        // Removed before the event, so a listener that asks about the lot no longer finds the
        // ended promotion.
        model.Deactivate(entity.LotId);
        PromoEnded.Invoke(entity);
    }
    // Runs after the expiry pass, so a lot freed above can start again in the same call. With
    // window [0, 100) and no pause, a clock of 100 ends it and starts [100, 200).
    for (const auto& [lotId, list] : model.PromoLists()) {
        PromoEntity entity;
        // TryActivate refuses a lot that already has a promotion, so PromoStarted fires once per
        // activation and not on every frame.
        if (model.TryActivate(lotId, clockMs_, entity)) PromoStarted.Invoke(entity);
    }
}

bool PromotionController::TryGetActivePromoConfig(std::int32_t lotId, PromoConfig& config) const {
    if (!GetModel()) {
        config = {};
        return false;
    }
    return Model().TryGetActivePromoConfig(lotId, config);
}

bool PromotionController::TryGetActivePromo(std::int32_t lotId, PromoEntity& entity) const {
    if (!GetModel()) {
        entity = {};
        return false;
    }
    return Model().TryGetActivePromo(lotId, entity);
}

const PromoConfig& PromotionController::GetPromoConfig(std::int32_t promoId) const {
    return Model().GetPromoConfig(promoId);
}

// Refills the caller's buffer and returns that same buffer, so a frequent caller can reuse its
// memory. Without a model it comes back empty.
std::vector<PromotionPair>& PromotionController::GetActivePromos(std::vector<PromotionPair>& buffer) const {
    buffer.clear();
    if (GetModel())
        for (const auto& [lotId, entity] : Model().ActiveEntities()) buffer.push_back({entity.LotId, entity.PromoId});
    return buffer;
}

std::vector<PromotionPair> PromotionController::GetActivePromos() const {
    std::vector<PromotionPair> buffer;
    return GetActivePromos(buffer);
}

std::string PromotionController::GetPriceText(std::int32_t promoConfigId, CurrencyType currency) const {
    // An id that is not configured throws here, even for a currency that has no price text.
    const PromoConfig& config = GetPromoConfig(promoConfigId);
    switch (currency) {
    case CurrencyType::Gold: return std::to_string(config.HardPrice);
    case CurrencyType::Real: {
        // Without a store, or without a product for the bundle, the price text is empty.
        const auto product = store_ ? store_->GetProduct(config.BundleId) : std::nullopt;
        return product ? product->PriceText : std::string();
    }
    default: return {};
    }
}

} // namespace game
