#pragma once
// The first-purchase reward has two flows that hear the same purchase; with
// both in play a first purchase would pay reward 1000 twice. The first flow
// to start claims the reward; a second live one (another flow, or a copy
// brought by a reload of the start scene) is refused with a warning and
// pays nothing. The claim ends with the object that holds it.
//
// FirstPurchaseHookup is what both flows share: the claim and the rewards
// controller taken at injection, the billing connection, and the grant.

#include <functional>
#include <optional>
#include <string>

#include "game/items/RewardRows.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/WeakRef.h"

namespace framework {
class ControllersManager;
}
namespace services {
class BillingService;
}

namespace game {
class RewardsController;
}  // namespace game

namespace game::first_purchase {

inline constexpr int kRewardId = 1000;
inline constexpr const char* kSource = "FirstPurchaseReward";
inline constexpr const char* kTag = "[FirstPurchase]";

// False (logged) when another live flow holds the claim.
bool Claim(platform::Object& flow, const std::string& name);

// Pays reward 1000 for the purchase of productId; false, logged as still
// owed, when the table has no such reward or no rewards controller runs.
bool Pay(const RewardConfig* reward, RewardsController* rewards, const std::string& productId,
         const platform::Object& flow);

class FirstPurchaseHookup {
public:
    // At injection: takes the rewards controller and claims the reward for flow.
    void Inject(platform::Object& flow, framework::ControllersManager* controllers, const std::string& name);
    // Follows the billing's valid purchases, once; nothing when refused.
    void Subscribe(services::BillingService* billing, std::function<void(const std::string&)> onPurchase);
    void Unsubscribe() { purchases_.Disconnect(); }

    // Pays a copy of reward (the grant may reload the table it lies in); the
    // copy when paid, none when it stays owed.
    std::optional<RewardConfig> Grant(const RewardConfig* reward, const std::string& productId,
                                      const platform::Object& flow) const;

    bool IsRefused() const { return refused_; }
    void UseRewards(RewardsController* rewards);

private:
    platform::WeakRef<platform::Object> rewards_;
    platform::Connection purchases_;
    bool refused_ = false;
};

} // namespace game::first_purchase
