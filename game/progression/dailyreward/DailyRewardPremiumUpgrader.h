#pragma once
// Gives a premium player the improved reward of the open daily reward day: at
// start, when the premium account changes and whenever a day opens. A day is
// upgraded once; without a premium account nothing is upgraded.

#include "framework/controllers/ModellessController.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class DailyRewardController;
class PremiumAccountState;
struct DailyRewardDayState;

class DailyRewardPremiumUpgrader : public framework::ModellessSceneController {
    HF_TYPE_BODY(DailyRewardPremiumUpgrader)
public:
    void Inject() override;
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

    // Tests: the account and the controller of their own.
    void Use(PremiumAccountState* account, DailyRewardController* rewards);
    void Check(const DailyRewardDayState* day);

private:
    void CheckActive();

    PremiumAccountState* account_ = nullptr;
    platform::WeakRef<platform::Object> accountLife_;
    platform::WeakRef<DailyRewardController> rewards_;
    platform::Connection changed_;
    platform::Connection dayUpdated_;
};
HF_TYPE(DailyRewardPremiumUpgrader, "Survival.DailyReward.DailyRewardPremiumUpgrader",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

}  // namespace game
