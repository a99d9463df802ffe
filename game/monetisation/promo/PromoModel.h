#pragma once
// The promotions: the PromoBalance rows kept per promotion (PromoConfig), for
// every lot the promotions that name it in table order, and the promotion
// active for each lot right now (one at most). Nothing here is saved.
//
// A promotion's windows are [start + n*cycle, end + n*cycle) for n = 0, 1, ...
// with cycle = (end - start) + pause; a time in the pause after a window, or
// before the first start, is in no window. Activating a lot's promotion leaves
// its list as it is, so after a window ends the lot gets its next window.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "game/monetisation/shop/ShopRows.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// A promotion row without its lot ids.
struct PromoConfig {
    std::int32_t PromoId = 0;
    float Discount = 0.0f;
    std::string BundleId;
    std::int32_t HardPrice = 0;
    platform::DateTime StartTime;
    platform::DateTime ExpiredTime;
    std::int32_t Period = 0;
    // The first window in Unix milliseconds, converted once when the row is read.
    std::int64_t StartMs = 0;
    std::int64_t EndMs = 0;
};

// An active promotion of a lot; times in Unix milliseconds (UTC).
struct PromoEntity {
    std::int32_t LotId = 0;
    std::int32_t PromoId = 0;
    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;
    friend bool operator==(const PromoEntity&, const PromoEntity&) = default;
};

struct PromotionPair {
    std::int32_t LotId = 0;
    std::int32_t PromoId = 0;
    friend bool operator==(const PromotionPair&, const PromotionPair&) = default;
};

struct PromoWindow {
    bool Active = false;
    std::int64_t Start = 0;
    std::int64_t End = 0;
};

class PromoModel : public framework::SceneModel, public framework::IBalanceHandler<PromoBalance> {
    HF_TYPE_BODY(PromoModel)
public:
    // Rows with blank Ids are left out; a later row of one PromoId replaces the
    // config (its lots are added to the lists all the same).
    void InjectBalance(std::vector<PromoBalance> rows) override;

    bool TryGetActivePromo(std::int32_t lotId, PromoEntity& entity) const;
    bool TryGetActivePromoConfig(std::int32_t lotId, PromoConfig& config) const;
    bool HasActivePromo(std::int32_t lotId) const { return active_.contains(lotId); }
    const std::map<std::int32_t, PromoEntity>& ActiveEntities() const { return active_; }
    // KeyNotFoundError for an id that is not configured.
    const PromoConfig& GetPromoConfig(std::int32_t promoId) const;
    const std::map<std::int32_t, PromoConfig>& PromoConfigs() const { return configs_; }
    // Lot id -> its promotion ids, in table order.
    const std::map<std::int32_t, std::vector<std::int32_t>>& PromoLists() const { return lists_; }

    // Activates the first promotion of the lot's list whose window holds now;
    // false when the lot already has one or none holds now.
    bool TryActivate(std::int32_t lotId, std::int64_t nowMs, PromoEntity& entity);
    // The lot's active promotion must exist.
    void Deactivate(std::int32_t lotId);

    // The window of [start, end) repeated after periodMs of pause that holds now.
    static PromoWindow GetWindow(std::int64_t start, std::int64_t end, std::int64_t now, std::int64_t periodMs);
    static std::int64_t WindowIndex(std::int64_t start, std::int64_t end, std::int64_t time, std::int64_t periodMs);
    static std::int64_t WindowStart(std::int64_t start, std::int64_t end, std::int64_t index, std::int64_t periodMs);
    static std::int64_t WindowEnd(std::int64_t start, std::int64_t end, std::int64_t index, std::int64_t periodMs);

private:
    std::map<std::int32_t, PromoConfig> configs_;
    std::map<std::int32_t, std::vector<std::int32_t>> lists_;
    std::map<std::int32_t, PromoEntity> active_;
};
HF_TYPE(PromoModel, "Scripts.Shop.Promo.PromoModel", HF_BASES(framework::SceneModel), .module = "Game")

} // namespace game
