#pragma once
// The scene's trader: one barter deal at a time from a crafting category,
// drawn among the category's blueprints that suit the player's level. After a
// deal the trader restocks: for the restock interval its list window shows a
// countdown, then a new offer is drawn. Each trader (category id and unique
// name) keeps its restock time and offer in the preferences store, so several
// traders of one scene keep separate state and a restart goes on where it
// stopped. The list window is the scene's shared one (INpcItemList); only
// the controller that opened it answers its exchange button.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/locations/objects/ContactWindows.h"
#include "game/progression/traders/INpcItemList.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class BlueprintEntity;
class ICraftingCategory;

class TraderController : public platform::Behaviour, public ITraderContact, public INpcExchange {
    HF_TYPE_BODY(TraderController)
public:
    static constexpr const char* kTimerPrefix = "SecondsTimerTrader";
    static constexpr const char* kOfferPrefix = "BlueprintIDTrader";
    static constexpr const char* kTraderCategory = "Trader";

    // Seconds of restocking after a deal.
    std::int32_t restockInterval = 300;

    ~TraderController() override;
    static TraderController* Instance();

    void Load(const std::string& categoryId, const std::string& traderName) override;
    void Exchange() override;
    void ListHidden() override { open_ = false; }
    void HideList();
    // On a change of the player's bags while open: the offer's counts, or the countdown.
    void Refresh();

    static std::string TimerKey(const std::string& categoryId, const std::string& traderName) {
        return kTimerPrefix + categoryId + traderName;
    }
    static std::string OfferKey(const std::string& categoryId, const std::string& traderName) {
        return kOfferPrefix + categoryId + traderName;
    }
    // Offered from its AccessLevel up to its Level.
    static bool IsEligible(const BlueprintEntity& blueprint, std::int32_t playerLevel);

    const BlueprintEntity* CurrentOffer() const;
    bool IsOpen() const { return open_; }
    bool IsWaiting() const { return waiting_; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    const ICraftingCategory* FindCategory(const std::string& categoryId) const;
    void DrawOffer(const ICraftingCategory& category);
    void FindStoredOffer(const ICraftingCategory& category);
    bool IsRestockDue() const;
    void ShowCurrent(INpcItemList& list);
    void ShowIcon(INpcItemList& list, const ICraftingCategory& category);
    void PublishTradeEvents() const;
    void WatchBags();
    void Release();

    std::int32_t offerId_ = -1;
    std::string traderName_;
    std::string categoryId_;
    float nextCheck_ = 2.0f;
    bool open_ = false;
    bool waiting_ = false;
    std::vector<platform::Connection> bagConnections_;
    // The categories whose missing icon was logged already.
    std::set<std::string> missingIcons_;

    // One list every draw clears and refills.
    static inline std::vector<const BlueprintEntity*> candidates_;
};
HF_TYPE(TraderController, "Survival.Trade.TraderController", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TraderController, restockInterval)

} // namespace game
