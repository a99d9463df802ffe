#pragma once
// The player's currencies: gold, research points, reputation, reanimators and
// provisions. Gold, points, reputation and reanimators live in PrefsStore;
// provisions in the saved CurrencyData record the data handler keeps.
//
// Gold and reanimator changes publish their bus events (CurrencyChangedEvent,
// PlayerDronesEvent) before the new value is stored, then raise the change
// event. Amounts outside an operation's range do nothing and report nothing:
// AddGold and AddReanimators take > 0, SpendGold >= 0 within the balance,
// SpendReanimators >= 1 within the count. So gold and reanimators never go below
// 0 through these operations; points and reputation are floored at 0. Gold,
// reanimators and points stop at the largest 32-bit value, with a warning,
// rather than wrap; a negative stored balance reads as 0.
#include <cstdint>
#include <string>

#include "game/core/events/ConditionEvents.h"
#include "game/core/manager/ISaveSection.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class IBalanceConstants;
class IGoldShop;

struct CurrencyData {
    std::int32_t Provisions = 5;
};
HF_RECORD(CurrencyData, Provisions)
HF_TYPE(CurrencyData, "Survival.CoreLogic.CurrencyData", HF_NO_BASES, .module = "Game")

// Keeps the loaded CurrencyData; provisions reach the store only when all
// records are saved at a save point, so a state update does nothing.
class CurrencyDataHandler {
public:
    CurrencyData& Data() { return data_; }
    void InjectData(const CurrencyData& data) { data_ = data; }
    void StateUpdated() {}
    std::int32_t Provisions() const { return data_.Provisions; }
    void SetProvisions(std::int32_t value) { data_.Provisions = value; }

private:
    CurrencyData data_;
};

class GameManagerCurrencyController : public SaveSection {
public:
    static constexpr const char* kGoldKey = "Gold";
    static constexpr const char* kPointsKey = "Points";
    static constexpr const char* kReputationKey = "Reputation";
    static constexpr const char* kReanimatorKey = "Reanimator";
    static constexpr const char* kStartDronesConstant = "PlayerStartDrones";
    static constexpr const char* kStartupSource = "Startup";
    static constexpr const char* kGoldName = "Gold";
    static constexpr std::int32_t kDefaultPoints = 50;
    static constexpr std::int32_t kGoldShopOffer = 155;

    GameManagerCurrencyController(GameManager* manager, framework::EventManager* bus,
                                  const IBalanceConstants* constants = nullptr, IGoldShop* shop = nullptr);

    // Reads the stored reanimators (or the start constant, or 1) and gold, and
    // announces both with source "Startup" and change 0.
    void Init() override;

    std::int32_t Gold() const { return gold_; }
    void AddGold(std::int32_t value, const std::string& source);
    void SpendGold(std::int32_t value, const std::string& source);
    bool HasGold(std::int32_t value) const { return gold_ >= value; }

    std::int32_t ReanimatorsCount() const { return reanimators_; }
    void AddReanimators(std::int32_t value, const std::string& source);
    void SpendReanimators(std::int32_t value, const std::string& source);

    std::int32_t Points() const;
    void AddPoints(std::int32_t pointsAddOrSub);
    std::int32_t Reputation() const;
    void SetReputation(std::int32_t value);
    std::int32_t Provisions() const { return data_.Provisions(); }
    void SetProvisions(std::int32_t value);
    CurrencyDataHandler& DataHandler() { return data_; }

    void OpenGoldShop();
    // The shop sets itself while it exists; it outlives no scene it was set in.
    void SetGoldShop(IGoldShop* shop) { shop_ = shop; }
    IGoldShop* GoldShop() const { return shop_; }

    platform::Event<std::int32_t> OnGoldUpdated;
    platform::Event<std::int32_t> OnReanimatorsChanged;
    platform::Event<std::int32_t> OnProvisionsChange;

private:
    void ChangeGold(std::int32_t value, const std::string& source, CurrencyChangeType type);
    void ChangeReanimators(std::int32_t value, const std::string& source);
    void StoreReanimators(std::int32_t value);

    const IBalanceConstants* constants_;
    IGoldShop* shop_;
    CurrencyDataHandler data_;
    std::int32_t gold_ = 0;
    std::int32_t reanimators_ = 1;
};

} // namespace game
