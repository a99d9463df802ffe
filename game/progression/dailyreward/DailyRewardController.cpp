#include "game/progression/dailyreward/DailyRewardController.h"

#include <exception>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/RewardEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/items/ItemController.h"
#include "game/map/scenes/SceneEvents.h"
#include "game/items/grants/ItemGrantService.h"
#include "game/progression/dailyreward/DailyRewardCalendar.h"
#include "game/progression/dailyreward/DailyRewardEvents.h"
#include "platform/assets/Resources.h"
#include "platform/codec/JsonRecord.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "services/time/TimeService.h"

HF_JSON_INSTANTIATE(game::DailyRewardSave);

namespace game {
namespace {
constexpr std::int32_t kGold = 3;
constexpr std::int32_t kReanimators = 279;

DailyRewardInfo Info(std::int32_t item, std::int32_t count) {
    ItemController* items = ItemController::Controller();
    return {item, items && item >= 0 ? items->TryGetItemConfig(static_cast<std::uint32_t>(item)) : nullptr, count};
}
}  // namespace

std::int64_t DailyRewardController::Now() const { return clock_ ? clock_() : services::TimeService::NowMs(); }

bool DailyRewardController::HasTime() const { return clock_ || services::TimeService::HasTime(); }

std::int64_t DailyRewardController::NextBoundary() const {
    const std::int64_t now = Now();
    return now < save_.NextDayUpdated ? save_.NextDayUpdated : now + kDayMs;
}

void DailyRewardController::Publish(const framework::IEvent& e) {
    if (GameCore* core = GameCore::Instance(); core && core->Bus()) core->Bus()->Publish(e);
}

void DailyRewardController::BuildDays() {
    const DailyRewardCalendar* calendar =
        calendar_ ? calendar_ : platform::Resources::Load<DailyRewardCalendar>(DailyRewardCalendar::kResource);
    days_.clear();
    if (!calendar) {
        platform::Log::Warning("[DailyRewardController] no DailyRewardCalendar: there are no reward days");
        return;
    }
    for (std::size_t i = 0; i < calendar->days.size(); ++i) {
        const DailyRewardCalendarDay& row = calendar->days[i];
        DailyRewardDayState day;
        day.Index = static_cast<std::int32_t>(i);
        day.Rewards = {Info(row.Item, row.Count)};
        if (row.UpgradeItem > 0 && row.UpgradeCount > 0) day.Rewards.push_back(Info(row.UpgradeItem, row.UpgradeCount));
        days_.push_back(std::move(day));
    }
}

// The days' look from the saved records.
void DailyRewardController::Apply() {
    for (DailyRewardDayState& day : days_) {
        const DailyRewardDayRecord& record = save_.RewardDays[static_cast<std::size_t>(day.Index)];
        day.Status = static_cast<RewardStatus>(record.Status);
        if (day.Rewards.size() > 1) day.UpgradedReward = day.Rewards[1];
        day.Reward = record.IsUpgraded && day.UpgradedReward ? *day.UpgradedReward : day.Rewards[0];
    }
}

bool DailyRewardController::EnsureLoaded() {
    if (loaded_) return true;
    if (!HasTime()) return false;
    loaded_ = true;
    BuildDays();
    const std::int64_t now = Now();
    bool restored = false;
    if (PrefsStore::HasKey(kSaveKey)) {
        const std::string text = PrefsStore::GetString(kSaveKey);
        try {
            DailyRewardSave loaded;
            platform::Json::ReadInto(text, loaded);
            if (loaded.RewardDays.size() != days_.size()) throw std::runtime_error("the streak's length changed");
            for (std::size_t i = 0; i < loaded.RewardDays.size(); ++i) {
                const std::int32_t status = loaded.RewardDays[i].Status;
                if (status < 0 || status > 3) throw std::runtime_error("day " + std::to_string(i) + " has status " +
                                                                       std::to_string(status));
                loaded.RewardDays[i].Id = static_cast<std::int32_t>(i);
            }
            save_ = std::move(loaded);
            restored = true;
        } catch (const std::exception& error) {
            const std::string side = PrefsStore::KeepUnreadable(kSaveKey, text);
            platform::Log::Warning(std::string("[DailyRewardController] the saved streak does not read (") +
                                   error.what() + "); it is kept under '" + side + "' and a new streak begins");
        }
    }
    if (!restored) {
        save_ = {};
        for (std::size_t i = 0; i < days_.size(); ++i) save_.RewardDays.push_back({0, static_cast<std::int32_t>(i), false});
        save_.LastCollectDate = CollectDayStart(now);
        Apply();
        UpdateState(1);
    } else {
        Apply();
        UpdateState((CollectDayStart(now) - save_.LastCollectDate) / kDayMs);
    }
    save_.NextDayUpdated = NextBoundary();
    return true;
}

void DailyRewardController::UpdateState(std::int64_t days) {
    DailyRewardDayState* first = nullptr;
    for (DailyRewardDayState& day : days_)
        if (day.Status != RewardStatus::Recieved) {
            first = &day;
            break;
        }
    if (!first) {
        if (days_.empty()) return;
        for (auto& record : save_.RewardDays) record = {0, record.Id, false};
        Apply();
        Publish(DailyRewardCycleRestartedEvent());
        UpdateState(days);
        return;
    }
    if (days >= 1 && first->Status == RewardStatus::Disabled) {
        first->Status = RewardStatus::Active;
        save_.RewardDays[static_cast<std::size_t>(first->Index)].Status = static_cast<std::int32_t>(RewardStatus::Active);
    }
}

const std::vector<DailyRewardDayState>& DailyRewardController::Days() {
    EnsureLoaded();
    return days_;
}

bool DailyRewardController::HasClaimableDay() { return TryGetClaimableDay() != nullptr; }

std::string DailyRewardController::SceneName() const {
    return sceneName_.empty() ? platform::SceneManager::GetActiveScene().name : sceneName_;
}

const DailyRewardDayState* DailyRewardController::TryGetClaimableDay() {
    for (const DailyRewardDayState& day : Days())
        if (day.Status == RewardStatus::Active) return &day;
    return nullptr;
}

const DailyRewardDayState* DailyRewardController::TryGetUpcomingDay() {
    for (const DailyRewardDayState& day : Days())
        if (day.Status == RewardStatus::Disabled) return &day;
    return nullptr;
}

platform::TimeSpan DailyRewardController::GetTimeUntilNextDay() {
    if (!EnsureLoaded()) return {};
    const std::int64_t left = save_.NextDayUpdated - Now();
    return platform::TimeSpan(left > 0 ? left * 10000 : 0);
}

const DailyRewardDayState* DailyRewardController::UpgradeDay(std::int32_t dayIndex) {
    if (!EnsureLoaded() || dayIndex < 0 || static_cast<std::size_t>(dayIndex) >= days_.size()) return nullptr;
    DailyRewardDayState& day = days_[static_cast<std::size_t>(dayIndex)];
    if (day.Status != RewardStatus::Active || !day.UpgradedReward) {
        platform::Log::Warning("[DailyRewardController] day " + std::to_string(dayIndex + 1) +
                               " is not open or has no upgrade; it is not upgraded");
        return nullptr;
    }
    day.Reward = *day.UpgradedReward;
    save_.RewardDays[static_cast<std::size_t>(dayIndex)].IsUpgraded = true;
    return &day;
}

void DailyRewardController::AdvanceDay() {
    if (!EnsureLoaded()) return;
    save_.NextDayUpdated = NextBoundary();
    UpdateState(1);
    Publish(DailyRewardAppearedEvent());
}

void DailyRewardController::Grant(DailyRewardDayState& day, bool& toMail) {
    toMail = false;
    const DailyRewardInfo& reward = day.Reward;
    if (reward.ItemId <= 0 || reward.Count <= 0) return;
    if (reward.ItemId != kGold && reward.ItemId != kReanimators) {
        ItemGrantService* bag = ItemGrantService::Instance();
        const auto id = static_cast<std::uint32_t>(reward.ItemId);
        const auto count = static_cast<std::uint32_t>(reward.Count);
        if (bag && bag->CanAddItems(id, count) &&
            bag->AddItems(id, count, ItemGrantRewardType::NoMultiplierWithPremium, kGrantSource) == count)
            return;
        toMail = true;
    }
    // The purse takes gold and reanimators; any other item goes to the mail.
    Publish(RewardGrantEvent(reward.ItemId, reward.Count, kGrantSource));
}

bool DailyRewardController::ClaimDay(const DailyRewardDayState& claimed) {
    if (!EnsureLoaded()) return false;
    if (claimed.Index < 0 || static_cast<std::size_t>(claimed.Index) >= days_.size() ||
        days_[static_cast<std::size_t>(claimed.Index)].Status != RewardStatus::Active) {
        platform::Log::Warning("[DailyRewardController] day " + std::to_string(claimed.Index + 1) +
                               " is not open; nothing is claimed");
        return false;
    }
    DailyRewardDayState& day = days_[static_cast<std::size_t>(claimed.Index)];
    day.Status = RewardStatus::Recieved;
    save_.RewardDays[static_cast<std::size_t>(day.Index)].Status = static_cast<std::int32_t>(RewardStatus::Recieved);
    save_.LastCollectDate = CollectDayStart(Now());
    bool toMail = false;
    Grant(day, toMail);
    Publish(DailyRewardClaimedEvent(day.Index, toMail));
    bool all = true;
    for (const DailyRewardDayState& d : days_) all = all && d.Status == RewardStatus::Recieved;
    if (all) UpdateState(0);
    return true;
}

void DailyRewardController::Subscribe() {
    if (framework::EventManager* bus = GetEventManager())
        bus->Subscribe<LocationChangedEvent>(this, &DailyRewardController::OnLocationChanged);
}

void DailyRewardController::Unsubscribe() {
    if (framework::EventManager* bus = GetEventManager())
        bus->Unsubscribe<LocationChangedEvent>(this, &DailyRewardController::OnLocationChanged);
}

void DailyRewardController::OnLocationChanged(const LocationChangedEvent& e) { sceneName_ = e.CurrentLocation; }

void DailyRewardController::Save() {
    if (!loaded_) return;
    PrefsStore::SetString(kSaveKey, platform::Json::Write(save_));
    PrefsStore::Save();
}

void DailyRewardController::Update() {
    if (!loaded_ || !HasTime()) return;
    if (Now() < save_.NextDayUpdated || announced_ == save_.NextDayUpdated) return;
    announced_ = save_.NextDayUpdated;
    UpdateState(1);
    Publish(DailyRewardAppearedEvent());
}

}  // namespace game
