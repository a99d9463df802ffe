#pragma once
// The daily reward streak behind the daily reward window: which day can be
// claimed, what each day gives, when the next day opens, and the claim.
//
// Until the streak's own feature ships this is its least stand-in: the days
// come from the DailyRewardCalendar asset, the state is kept as JSON under
// "DailyRewardSave" in PrefsStore and committed by Save. The first start opens
// day 1 at once with the next boundary 24 hours ahead; a start on a later UTC
// day than the last claim, or the running game reaching the boundary, opens
// the next day (at most one at a time). After the last day a new streak begins.
//
// A day is claimed once: ClaimDay and UpgradeDay of a day that is not open
// change nothing and log it. A reward goes to the bag when it fits, else to
// the mail (gold and reanimators to the purse). Nothing happens before the
// time service has a trusted time.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/controllers/ModellessController.h"
#include "framework/events/IEvent.h"
#include "game/progression/dailyreward/DailyRewardTypes.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class DailyRewardCalendar;
struct LocationChangedEvent;

struct DailyRewardDayRecord {
    std::int32_t Status = 0;
    std::int32_t Id = 0;
    bool IsUpgraded = false;
};
HF_RECORD(DailyRewardDayRecord, Status, Id, IsUpgraded)

struct DailyRewardSave {
    std::vector<DailyRewardDayRecord> RewardDays;
    std::int64_t NextDayUpdated = 0;   // Unix ms, UTC
    std::int64_t LastCollectDate = 0;  // Unix ms, UTC: midnight of the last claim's day
};
HF_RECORD(DailyRewardSave, RewardDays, NextDayUpdated, LastCollectDate)

class DailyRewardController : public framework::ModellessSceneController {
    HF_TYPE_BODY(DailyRewardController)
public:
    static constexpr const char* kSaveKey = "DailyRewardSave";
    static constexpr const char* kGrantSource = "DailyReward";
    static constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;

    // One state per day, in day order; stable addresses for the controller's life.
    const std::vector<DailyRewardDayState>& Days();
    bool HasClaimableDay();
    // The scene the player is in: the one the last location change went to
    // (known while its objects enable), else the active scene's.
    std::string SceneName() const;
    // Keeps a scene name as a location change does (tests).
    void SetSceneName(std::string name) { sceneName_ = std::move(name); }
    // The first open day, or null.
    const DailyRewardDayState* TryGetClaimableDay();
    // The first day not yet open, or null.
    const DailyRewardDayState* TryGetUpcomingDay();
    // To the next day boundary; zero once passed or without trusted time.
    platform::TimeSpan GetTimeUntilNextDay();
    // The open day at that index now gives its upgraded reward; null (logged)
    // for a day that is not open or has no upgrade.
    const DailyRewardDayState* UpgradeDay(std::int32_t dayIndex);
    // Moves the boundary on once passed, opens the next day when none is open
    // and announces it.
    void AdvanceDay();
    // Marks the open day received and grants its reward; false (logged, nothing
    // changed) for a day that is not open.
    bool ClaimDay(const DailyRewardDayState& day);
    // Commits the state to the preferences store.
    void Save();

    // Tests; the shipped asset otherwise. Set before the first use.
    void SetCalendar(const DailyRewardCalendar* calendar) { calendar_ = calendar; }
    // Tests: Unix ms of their own instead of the time service's.
    void SetClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }
    const DailyRewardSave& State() const { return save_; }

    void Update() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    bool EnsureLoaded();
    void BuildDays();
    void Apply();
    void UpdateState(std::int64_t days);
    void Grant(DailyRewardDayState& day, bool& toMail);
    std::int64_t Now() const;
    bool HasTime() const;
    std::int64_t NextBoundary() const;
    static std::int64_t CollectDayStart(std::int64_t ms) { return ms - ((ms % kDayMs) + kDayMs) % kDayMs; }
    void Publish(const framework::IEvent& e);
    void OnLocationChanged(const LocationChangedEvent& e);

    const DailyRewardCalendar* calendar_ = nullptr;
    std::function<std::int64_t()> clock_;
    std::vector<DailyRewardDayState> days_;
    DailyRewardSave save_;
    bool loaded_ = false;
    std::string sceneName_;
    // The boundary already announced by the frame check, so it is announced once.
    std::int64_t announced_ = 0;
};
HF_TYPE(DailyRewardController, "Survival.DailyReward.DailyRewardController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

}  // namespace game
