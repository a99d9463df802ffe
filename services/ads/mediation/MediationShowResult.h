#pragma once
// What showing a mediation ad came to: the reward it earned, if any, and
// whether the player clicked it. A reward counts when its label is not empty
// and its amount is above 0.

#include <optional>

#include "platform/device/MediationSdk.h"

namespace services {

struct MediationShowResult {
    std::optional<platform::MediationReward> Reward;
    bool Clicked = false;

    MediationShowResult() = default;
    MediationShowResult(platform::MediationReward reward, bool clicked) : Reward(std::move(reward)), Clicked(clicked) {}

    static bool IsValid(const platform::MediationReward& reward) { return !reward.Label.empty() && reward.Amount > 0; }
    bool HasValidReward() const { return Reward && IsValid(*Reward); }
};

}  // namespace services
