#pragma once
// The timed Next Day event as the HUD reads it: whether it runs, whether its
// reward can be taken, the time left, and the grants of its rewards.
//
// Until the event itself ships this is its least stand-in: the saved state
// (under "NextDaySave") starts and stays inactive in play, so the Next Day
// views stay hidden; Script drives a state for the views' tests and raises the
// events a real change would. Grants go through the bus as RewardGrantEvent with
// the source "Next Day", and each grant saves.

#include <cstdint>
#include <string_view>

#include "framework/events/EventManager.h"
#include "game/core/events/IItemAmount.h"
#include "game/core/state/SavedStateManager.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class NextDayData;

struct NextDayState {
    bool IsActive = false;
    bool IsReady = false;
    bool IsCompleted = false;
    std::int64_t RewardTime = 0;  // UTC ticks at which the reward becomes ready
};
HF_RECORD(NextDayState, IsActive, IsReady, IsCompleted, RewardTime)

class NextDayManager final : public SavedStateManager<NextDayState> {
    HF_TYPE_BODY(NextDayManager)
public:
    static constexpr const char* kSaveKey = "NextDaySave";
    static constexpr const char* kGrantSource = "Next Day";

    std::string_view SaveKey() const override { return kSaveKey; }
    const NextDayState& State() const { return state_; }
    // The shipped asset unless one is set.
    const NextDayData* Data() const;
    void SetData(const NextDayData* data) { data_ = data; }

    // Reward time minus the trusted now; zero without trusted time or once due.
    platform::TimeSpan GetTimeUntilReward() const;
    // One grant per listed reward, then saved.
    void ClaimChestRewards();
    // The main reward, then saved.
    void GrantStartReward();

    // State changed, the event completed, its reward became ready.
    platform::Event<> EventIsActivated;
    platform::Event<> EventIsCompleted;
    platform::Event<> RewardIsActivated;

    // The stand-in's only way to a live state: takes it and raises the events
    // its changes call for (completed, else state changed, and became ready).
    void Script(const NextDayState& state);

protected:
    void CreateNewState() override { state_ = {}; }
    void InternalInit() override;

private:
    void Grant(const IItemAmount& reward);
    const NextDayData* data_ = nullptr;
    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(NextDayManager, "Survival.NextDay.NextDayManager", HF_BASES(StateManagerBase), .module = "Game")

}  // namespace game
