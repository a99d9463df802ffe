#pragma once
// The player's statistics for offers and quests: sessions, purchases, money
// paid in the accounting currency, revives, the start of the session and the
// day of registration (UserStatisticData gives the keys), with the item values
// and currency rates to weigh them.
//
// Each value reads and writes its platform-store key on every access. A key
// whose text is not a number (or, for the session start and the registration,
// a moment before any clock gives) reads as its default, with an error naming
// the key, and the text is kept under the key + "_Unreadable"; so is such a
// text that the saved record's values are about to replace.
//
// Mended rules: a currency without a rate converts to 0 (logged), not 1; an
// item without a value is worth 0 (logged), not -1, so no total turns negative.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/Model.h"
#include "framework/state/IDataHandler.h"
#include "game/core/statistics/UserStatisticData.h"
#include "game/core/statistics/UserStatisticsRows.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class UserStatisticsModel : public framework::Model,
                            public framework::IDataHandler<UserStatisticData>,
                            public framework::IBalanceHandler<ItemValueBalance>,
                            public framework::IBalanceHandler<CurrencyRates> {
    HF_TYPE_BODY(UserStatisticsModel)
public:
    static constexpr const char* kTag = "[UserStatistics] ";

    // The framework's saved copy: read from the keys at every call.
    const UserStatisticData& Data(framework::DataTag<UserStatisticData> = {}) const override;
    void InjectData(UserStatisticData data) override;
    void StateUpdated() override {}
    void InjectBalance(std::vector<ItemValueBalance> rows) override { itemValues_ = std::move(rows); }
    void InjectBalance(std::vector<CurrencyRates> rows) override;

    std::int32_t QuantitySessions() const;
    void SetQuantitySessions(std::int32_t value);
    std::int32_t QuantityPayment() const;
    void SetQuantityPayment(std::int32_t value);
    float QuantityUserPaid() const;
    void SetQuantityUserPaid(float value);
    std::int32_t QuantityResurrectionDrone() const;
    void SetQuantityResurrectionDrone(std::int32_t value);
    std::int64_t DayRegistration() const;
    void SetDayRegistration(std::int64_t value);
    std::int64_t SessionStart() const;

    // SessionStart = the local clock's whole seconds since year 1.
    void MarkSessionStart();
    // The local clock's seconds now minus SessionStart.
    std::int64_t SessionSeconds() const;

    // value / the rate of `iso`; 0 and a logged error without one.
    float ConvertPrice(const std::string& iso, float value) const;
    // The value of one unit of the item; 0 and a logged error without a row.
    std::int32_t GetItemValue(std::int32_t itemId) const;

    // The local clock's whole seconds since year 1.
    static std::int64_t LocalSecondsNow();

private:
    std::vector<ItemValueBalance> itemValues_;
    std::map<std::string, CurrencyRates> rates_;
    mutable UserStatisticData copy_;
};
HF_TYPE(UserStatisticsModel, "Survival.Statistics.UserStatisticsModel",
        HF_BASES(framework::Model, framework::ISerializable), .module = "Game")

} // namespace game
