/*
 * Upgrades the open day's reward while the account reports premium as bought. Inject looks up the
 * two controllers, Initialize checks the day already open, and Subscribe repeats the check on
 * account and day changes. Both routes end in Check, which holds the conditions.
 */
#include "game/progression/dailyreward/DailyRewardPremiumUpgrader.h"

#include "framework/controllers/ControllersManager.h"
#include "game/progression/dailyreward/DailyRewardController.h"
#include "game/progression/premium/PremiumAccountState.h"

namespace game {

void DailyRewardPremiumUpgrader::Inject() {
    framework::ControllersManager* controllers = GetControllersManager();
    if (!controllers) return;
    const auto accounts = controllers->GetAll<PremiumAccountState>();
    const auto rewards = controllers->GetAll<DailyRewardController>();
    Use(accounts.empty() ? nullptr : accounts.front(), rewards.empty() ? nullptr : rewards.front());
}

void DailyRewardPremiumUpgrader::Use(PremiumAccountState* account, DailyRewardController* rewards) {
    account_ = account;
    // The raw pointer is used only after this weak reference shows its object alive; an account
    // that is no platform::Object leaves it empty and counts as absent.
    accountLife_ = platform::WeakRef<platform::Object>(dynamic_cast<platform::Object*>(account));
    rewards_ = platform::WeakRef<DailyRewardController>(rewards);
}

void DailyRewardPremiumUpgrader::Initialize() { CheckActive(); }

void DailyRewardPremiumUpgrader::Subscribe() {
    if (account_ && accountLife_.Get()) changed_ = account_->Changed.Connect([this] { CheckActive(); });
    if (DailyRewardController* rewards = rewards_.Get())
        dayUpdated_ = rewards->DayUpdated.Connect([this](const DailyRewardDayState& day) { Check(&day); });
}

void DailyRewardPremiumUpgrader::Unsubscribe() {
    changed_.Disconnect();
    dayUpdated_.Disconnect();
}

void DailyRewardPremiumUpgrader::CheckActive() {
    if (DailyRewardController* rewards = rewards_.Get()) Check(rewards->GetActiveDay());
}

// The upgrade raises DayUpdated again; the second check finds the day upgraded.
void DailyRewardPremiumUpgrader::Check(const DailyRewardDayState* day) {
    DailyRewardController* rewards = rewards_.Get();
    if (!rewards || !day || day->Status != RewardStatus::Active || !day->UpgradedReward) return;
    if (!account_ || !accountLife_.Get() || !account_->IsPremiumBought()) return;
    // The saved flag is needed besides the comparison: if both rewards are 10 of item 5, they
    // match before any upgrade, yet UpgradeDay must still run once. The index reads the saved days
    // by position, so they must stay in day order.
    if (day->Reward.ItemId == day->UpgradedReward->ItemId && day->Reward.Count == day->UpgradedReward->Count &&
        rewards->State().RewardDays[static_cast<std::size_t>(day->Index)].IsUpgraded)
        return;
    rewards->UpgradeDay(day->Index);
}

}  // namespace game
