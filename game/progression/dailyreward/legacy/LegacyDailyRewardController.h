#pragma once
// The older daily reward's streak: how many days in a row the player came
// back, kept in the preferences under "StraightDays" (0 when never written).
//
// One per run. Instance() makes it when there is none: on the game manager's
// object when a game manager exists, else on a new object "Offer Controller"
// that survives scene loads. It leaves the engine's slot when destroyed, so
// the next Instance() makes a new one.

#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class LegacyDailyRewardController : public platform::Behaviour {
    HF_TYPE_BODY(LegacyDailyRewardController)
public:
    static constexpr const char* kStraightDaysKey = "StraightDays";
    static constexpr const char* kHolderName = "Offer Controller";

    static LegacyDailyRewardController& Instance();
    // The live one, without making any.
    static LegacyDailyRewardController* Existing();

    std::int32_t StraightDays() const;
    void SetStraightDays(std::int32_t days);

protected:
    void OnDestroy() override;
};
HF_TYPE(LegacyDailyRewardController, "Survival.DailyReward.LegacyDailyRewardController", HF_BASES(platform::Behaviour),
        .module = "Game")

}  // namespace game
