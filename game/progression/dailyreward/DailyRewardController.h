#pragma once
// The daily reward cycle behind the daily reward window: which day can be
// claimed, what each day gives, when the next day opens, and the claim.
//
// The days come from the DailyRewardConfigs rows of its model: one day per
// distinct Day (1, 2, ... without a gap), each with its options; every cycle
// draws one option per day. The state is kept as JSON under "DailyRewardSave"
// in PrefsStore and committed by Save. The first start opens day 1 at once with
// the next boundary 24 hours ahead; a start on a later UTC day than the last
// claim, or the running game reaching the boundary, opens the next day (at most
// one at a time; the boundary is announced once). After the last day's claim a
// new cycle is drawn, its days closed until the next boundary or collect day.
//
// Faults of the table or the save are logged and kept from doing harm: a row
// naming no item is left out, days stop at the first gap, no day at all makes
// the feature do nothing, saved days the table no longer has are dropped and
// the cycle rebuilt. A day is claimed once: ClaimDay and UpgradeDay of a day
// that is not open change nothing. A reward goes to the bag when it fits, else
// to the mail (gold and reanimators to the purse). Nothing opens or is stored
// before the time service has a trusted time.

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "framework/events/IEvent.h"
#include "game/core/ITickable.h"
#include "game/progression/dailyreward/DailyRewardConfigs.h"
#include "game/progression/dailyreward/DailyRewardModel.h"
#include "game/progression/dailyreward/DailyRewardTypes.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct LocationChangedEvent;

struct DailyRewardDayRecord {
    std::int32_t Status = 0;
    std::int32_t Id = 0;        // the day's index
    std::int32_t RewardID = 0;  // the option drawn for this cycle
    bool IsUpgraded = false;
};
HF_RECORD(DailyRewardDayRecord, Status, Id, RewardID, IsUpgraded)

struct DailyRewardData {
    std::vector<DailyRewardDayRecord> RewardDays;
    std::int64_t NextDayUpdated = 0;   // Unix ms, UTC
    bool IsWindowTutorialComplete = false;
    bool IsMapTutorialComplete = false;
    std::int64_t LastCollectDate = 0;  // Unix ms, UTC: midnight of the last claim's day
};
HF_RECORD(DailyRewardData, RewardDays, NextDayUpdated, IsWindowTutorialComplete, IsMapTutorialComplete,
          LastCollectDate)

class DailyRewardController : public framework::SceneController<DailyRewardModel>, public ITickable {
    HF_TYPE_BODY(DailyRewardController)
public:
    static constexpr const char* kSaveKey = "DailyRewardSave";
    static constexpr const char* kGrantSource = "DailyReward";
    static constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;

    // One state per day, in day order; stable addresses for the controller's life.
    const std::vector<DailyRewardDayState>& Days();
    bool HasActiveReward() { return TryGetClaimableDay() != nullptr; }
    bool HasClaimableDay() { return HasActiveReward(); }
    // The scene the player is in: the one the last location change went to
    // (known while its objects enable), else the active scene's.
    std::string SceneName() const;
    const std::string& PreviousLocation() const { return previousLocation_; }
    // Keeps a scene name as a location change does (tests).
    void SetSceneName(std::string name) { sceneName_ = std::move(name); }
    // The first open day, or null.
    const DailyRewardDayState* TryGetClaimableDay();
    const DailyRewardDayState* GetActiveDay() { return TryGetClaimableDay(); }
    // The first day not yet open, or null.
    const DailyRewardDayState* TryGetUpcomingDay();
    // To the next day boundary; zero once passed or without trusted time.
    platform::TimeSpan GetTimeUntilNextDay();
    // The open day at that index now gives its upgraded reward; null (logged)
    // for a day that is not open.
    const DailyRewardDayState* UpgradeDay(std::int32_t dayIndex);
    // Moves the boundary on once passed, opens the next day when none is open
    // and announces it.
    void AdvanceDay();
    // Marks the open day received and grants its reward; false (logged, nothing
    // changed) for a day that is not open.
    bool ClaimDay(const DailyRewardDayState& day);
    // Commits the state to the preferences store.
    void Save();

    // A day opened or was upgraded.
    platform::Event<const DailyRewardDayState&> DayUpdated{platform::EventErrorPolicy::LogAndContinue};

    // Tests and benchmarks: rows of their own instead of the model's, set before the first use.
    void SetConfigs(std::vector<DailyRewardConfigs> rows) {
        rows_ = std::move(rows);
        ownRows_ = true;
    }
    // Tests: Unix ms of their own instead of the time service's (no reading while it returns a negative).
    void SetClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }
    void SetSeed(std::uint32_t seed) { random_.seed(seed); }
    const DailyRewardData& State() const { return save_; }

    void Initialize() override;
    void Update() override;
    void Tick(std::int64_t now) override;
    void Subscribe() override;
    void Unsubscribe() override;

protected:
    void OnDestroy() override;

private:
    bool EnsureLoaded();
    void BuildDays();
    bool Restore(std::int64_t now);
    std::vector<DailyRewardDayRecord> BuildRewardDays();
    const RewardOption& Draw(const DailyRewardDayState& day);
    void Show(DailyRewardDayState& day, const DailyRewardDayRecord& record);
    void UpdateState(std::int64_t days, int depth = 0);
    void Grant(const DailyRewardInfo& reward, bool& toMail);
    std::int64_t Now() const;
    bool HasTime() const;
    std::int64_t NextBoundary() const;
    static std::int64_t CollectDayStart(std::int64_t ms) { return ms - ((ms % kDayMs) + kDayMs) % kDayMs; }
    void Publish(const framework::IEvent& e);
    void OnLocationChanged(const LocationChangedEvent& e);

    std::vector<DailyRewardConfigs> rows_;
    bool ownRows_ = false;
    std::function<std::int64_t()> clock_;
    std::mt19937 random_{std::random_device{}()};
    std::vector<DailyRewardDayState> days_;
    DailyRewardData save_;
    bool loaded_ = false;
    bool tickJoined_ = false;
    std::string sceneName_;
    std::string previousLocation_;
    // The boundary already announced by the frame check, so it is announced once.
    std::int64_t announced_ = 0;
};
HF_TYPE(DailyRewardController, "Survival.DailyReward.DailyRewardController",
        HF_BASES(framework::SceneController<DailyRewardModel>), .module = "Game")

}  // namespace game
