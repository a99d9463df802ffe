#pragma once
// The runtime form of one offer: its parsed row, its conditions resolved to the
// model's shared condition objects (in the model's order, unknown ids dropped)
// and its lasting state copied from the saved record. Only OffersModel writes
// the state, and always together with the record.
//
// States: idle (no AvailableUntil; NextAvailableAt unset or past), active
// (AvailableUntil in the future), expired (AvailableUntil past: ended at the
// next frame), resting (NextAvailableAt in the future) and sold out
// (PurchaseCount reached PurchaseLimit). The first display starts the
// availability; an end or a purchase starts the rest.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/monetisation/offers/OfferCondition.h"
#include "game/monetisation/offers/OfferPlacementId.h"
#include "game/monetisation/offers/OfferRows.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"

namespace game {

class OfferEntity {
public:
    // The row's lists must have been checked (OffersModel does): numeric parts of
    // the placement and exclusion lists that do not read as integers are skipped.
    OfferEntity(const OffersConfig& row, const OfferSaveData* record,
                const std::vector<std::unique_ptr<OfferCondition>>& conditions);

    std::int32_t ConfigRepushCooldown() const { return configRepushCooldown_; }
    std::int32_t OfferId() const { return offerId_; }
    const std::vector<OfferCondition*>& Conditions() const { return conditions_; }
    const std::vector<OfferCondition*>& PushConditions() const { return pushConditions_; }
    const std::vector<OfferCondition*>& ForcedCondition() const { return forcedCondition_; }
    bool IsOn() const { return isOn_; }
    bool Notifications() const { return notifications_; }
    std::int32_t RewardId() const { return rewardId_; }
    const std::vector<OfferPlacementId>& PlacementIds() const { return placementIds_; }
    const std::vector<OfferPlacementId>& RepushPlacementIds() const { return repushPlacementIds_; }
    const std::string& LableText() const { return lableText_; }
    const std::vector<std::int32_t>& ExcludedOffers() const { return excludedOffers_; }
    const std::string& ViewPrefabName() const { return viewPrefabName_; }
    platform::TimeSpan Lifetime() const { return lifetime_; }
    platform::TimeSpan Cooldown() const { return cooldown_; }
    std::int32_t PurchaseLimit() const { return purchaseLimit_; }
    std::int32_t ShowLimit() const { return showLimit_; }
    std::int32_t Priority() const { return priority_; }
    const std::optional<platform::DateTime>& AvailableUntil() const { return availableUntil_; }
    const std::optional<platform::DateTime>& NextAvailableAt() const { return nextAvailableAt_; }
    const std::optional<platform::DateTime>& RepushCooldown() const { return repushCooldown_; }
    bool IsExcluded() const { return isExcluded_; }
    std::int32_t PurchaseCount() const { return purchaseCount_; }
    std::int32_t ShownCount() const { return shownCount_; }
    bool IsInStock() const { return purchaseLimit_ == -1 || purchaseCount_ < purchaseLimit_; }
    // The saved record's list once the offer has a record; its own list before.
    const std::vector<platform::DateTime>& ShowHistory() const { return history_ ? *history_ : ownHistory_; }
    const std::string& MiniViewPrefab() const { return miniViewPrefab_; }
    // Where the offer was displayed since it last became active; not saved.
    const std::set<std::int32_t>& ActivatedPlacements() const { return activatedPlacements_; }

    // Splits a list text on ',' or '.'; none, empty or blank gives no parts.
    static std::vector<std::string> SplitList(const std::optional<std::string>& text, bool trim = false);

private:
    friend class OffersModel;

    std::int32_t configRepushCooldown_ = 0;
    std::int32_t offerId_ = 0;
    std::vector<OfferCondition*> conditions_;
    std::vector<OfferCondition*> pushConditions_;
    std::vector<OfferCondition*> forcedCondition_;
    bool isOn_ = false;
    bool notifications_ = false;
    std::int32_t rewardId_ = 0;
    std::vector<OfferPlacementId> placementIds_;
    std::vector<OfferPlacementId> repushPlacementIds_;
    std::string lableText_;
    std::vector<std::int32_t> excludedOffers_;
    std::string viewPrefabName_;
    platform::TimeSpan lifetime_;
    platform::TimeSpan cooldown_;
    std::int32_t purchaseLimit_ = -1;
    std::int32_t showLimit_ = -1;
    std::int32_t priority_ = 0;
    std::optional<platform::DateTime> availableUntil_;
    std::optional<platform::DateTime> nextAvailableAt_;
    std::optional<platform::DateTime> repushCooldown_;
    bool isExcluded_ = false;
    std::int32_t purchaseCount_ = 0;
    std::int32_t shownCount_ = 0;
    // The record's list (shared) or none; the record list lives in the model's data.
    std::vector<platform::DateTime>* history_ = nullptr;
    std::vector<platform::DateTime> ownHistory_;
    std::string miniViewPrefab_;
    std::set<std::int32_t> activatedPlacements_;
};

} // namespace game
