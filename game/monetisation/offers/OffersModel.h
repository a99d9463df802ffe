#pragma once
// The single store of everything about offers: the condition, offer, placement
// and group tables, the saved per-offer history (OffersData) and the runtime
// objects built from both. It answers the offers controller and the placement
// views and makes the state changes of one offer: a display, a purchase, an
// end. It holds no timers and decides nothing about when an offer shows.
//
// The tables are checked when the model initialises; a row that cannot work
// is left out with an error naming the table, the row and the field, and the
// rest loads: a condition with an unknown comparer or a numeric comparer whose
// parameter is not a number; an offer whose placement list is empty or holds
// a part that is not a number (likewise its exclusion list), or that repeats
// an earlier offer's id; a group whose OffersId holds a part that is not a
// number or whose fallback offer is not running. Of two saved records of one
// offer the first counts. Records of offers switched off or gone stay in the
// data untouched.
//
// Availability and cooldowns read the device's local clock, the repush
// cooldown the time service's clock; tests set both. Every state change is
// saved at once (a purchase must never be lost to a crash: the purchase limit
// depends on it), so nothing is left to save when the object goes; the records
// of new offers reach the disk with the game's next save point. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "game/monetisation/offers/OfferCondition.h"
#include "game/monetisation/offers/OfferEntity.h"
#include "game/monetisation/offers/OfferGroup.h"
#include "game/monetisation/offers/OfferRows.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class OffersModel : public framework::SceneModel,
                    public framework::IBalanceHandler<ConditionsConfig>,
                    public framework::IBalanceHandler<OffersConfig>,
                    public framework::IBalanceHandler<PlacementsConfig>,
                    public framework::IBalanceHandler<OfferGroupConfig>,
                    public framework::IDataHandler<OffersData> {
    HF_TYPE_BODY(OffersModel)
public:
    static constexpr const char* kTag = "[Offers]";
    static constexpr const char* kDiagTag = "[OffersDiag]";
    using Clock = std::function<platform::DateTime()>;

    OffersModel();
    ~OffersModel() override;

    void InjectBalance(std::vector<ConditionsConfig> rows) override { conditionRows_ = std::move(rows); }
    void InjectBalance(std::vector<OffersConfig> rows) override { offerRows_ = std::move(rows); }
    // Also logs the placement rows it got.
    void InjectBalance(std::vector<PlacementsConfig> rows) override;
    void InjectBalance(std::vector<OfferGroupConfig> rows) override { groupRows_ = std::move(rows); }
    const OffersData& Data(framework::DataTag<OffersData> = {}) const override { return data_; }
    void InjectData(OffersData data) override { data_ = std::move(data); }
    void StateUpdated() override {}

    // The device's local clock (availability, cooldowns, show history) and the
    // trusted clock (repush cooldown).
    void SetLocalClock(Clock clock) { localNow_ = std::move(clock); }
    void SetTrustedClock(Clock clock) { trustedNow_ = std::move(clock); }
    platform::DateTime LocalNow() const { return localNow_(); }
    platform::DateTime TrustedNow() const { return trustedNow_(); }

    // After Initialize.
    const std::vector<std::unique_ptr<OfferCondition>>& Conditions() const { return conditions_; }
    const std::vector<std::unique_ptr<OfferEntity>>& Offers() const { return offers_; }
    const std::vector<OfferGroup>& Groups() const { return groups_; }
    bool IsInitialized() const { return initialized_; }

    std::size_t PlacementsConfigsCount() const { return placementRows_.size(); }
    // The placement's row, or an empty one (Positions 0, no postfix).
    PlacementsConfig GetPlacementConfig(OfferPlacementId placement) const;
    // The running offer's row; null for an offer that is not running.
    const OffersConfig* GetOfferConfig(std::int32_t offerId) const;
    OfferEntity* FindOffer(std::int32_t offerId) const;
    // The offer's record; 0 for an offer without one.
    std::int32_t GetShownCount(std::int32_t offerId) const;
    bool IsShowLimitReached(std::int32_t offerId) const;
    // Offers with an end time, earliest end first.
    std::vector<OfferEntity*> ActiveOffers() const;
    OfferEntity* FirstActiveOffer() const;
    // The first group holding the offer, or null (an error before Initialize).
    const OfferGroup* GetGroup(const OfferEntity& offer) const;
    const OfferGroup* FindGroup(std::int32_t offerId) const;
    // A group is active while one of its offers is available beyond now.
    bool IsGroupActive(const OfferGroup& group) const;

    // A view of the offer appeared at the placements: starts the availability on
    // the first display (not for a sold-out offer), sets the repush cooldown at a repush placement, records
    // the display; saves. Each state change does nothing for an offer that is not running.
    void OnShown(std::int32_t offerId, const std::vector<std::int32_t>& placements);
    // Books a purchase and starts the rest; saves.
    void OnPurchased(std::int32_t offerId);
    // Ends the offer and starts its rest, whether or not it was active; saves.
    void Deactivate(std::int32_t offerId);
    void SetRepushCooldown(std::int32_t offerId, std::optional<platform::DateTime> moment);
    void ResetShownCount(std::int32_t offerId);

    platform::Event<OffersModel&> OnStateChanged{platform::EventErrorPolicy::LogAndContinue};

    void Initialize() override;

protected:
    void OnDestroyed() override;

private:
    void BuildConditions();
    void BuildOffers();
    void BuildGroups();
    OfferSaveData* Record(std::int32_t offerId);
    const OfferSaveData* Record(std::int32_t offerId) const;
    platform::TimeSpan CooldownOf(const OfferEntity& offer) const;
    void Save();
    void LoadError(const char* table, std::size_t row, const std::string& what) const;

    std::vector<ConditionsConfig> conditionRows_;
    std::vector<OffersConfig> offerRows_;
    std::vector<PlacementsConfig> placementRows_;
    std::vector<OfferGroupConfig> groupRows_;
    OffersData data_;
    std::vector<std::unique_ptr<OfferCondition>> conditions_;
    std::vector<std::unique_ptr<OfferEntity>> offers_;
    std::vector<OfferGroup> groups_;
    std::map<std::int32_t, OffersConfig> runningRows_;
    std::map<std::int32_t, std::size_t> recordIndex_;
    Clock localNow_;
    Clock trustedNow_;
    bool initialized_ = false;
};
HF_TYPE(OffersModel, "Survival.Offers.OffersModel", HF_BASES(framework::SceneModel, framework::ISerializable),
        .module = "Game")

} // namespace game
