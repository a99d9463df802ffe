#pragma once
// The first-purchase reward has two flows that hear the same purchase; with
// both in play a first purchase would pay reward 1000 twice. The first flow
// to start claims the reward; a second live one (another flow, or a copy
// brought by a reload of the start scene) is refused with a warning and
// pays nothing. The claim ends with the object that holds it.

#include <string>

#include "platform/runtime/Object.h"

namespace game {
class RewardsController;
struct RewardConfig;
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

} // namespace game::first_purchase
