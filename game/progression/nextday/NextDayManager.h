#pragma once
// The timed next-day event of the game core: a reward that becomes ready at a
// stored time, a start reward, chest rewards, and the events the HUD buttons and
// the next-day window follow. The event never runs in play: its state reports
// itself inactive, so the manager never joins the tick and the views stay
// hidden; Script drives a state for the views' tests.
//
// Its grants go through the bus as RewardGrantEvent with the source "Next
// Day", each followed by a save under "NextDaySave". The start reward and the
// chest rewards are each paid once (a second call only saves). The asset comes
// from the data provider's INextDayDataLoader; without it the grants pay nothing.

#include <cstdint>
#include <string_view>

#include "framework/events/EventManager.h"
#include "game/core/ITickable.h"
#include "game/core/events/IItemAmount.h"
#include "game/core/state/SavedStateManager.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class NextDayData;
struct NextDayRewardTaken;

struct NextDayState {
    std::int64_t RewardTime = 0;  // Unix ms at which the timed reward becomes ready
    bool IsCompleted = false;
    bool IsStarted = false;
    bool IsReady = false;
    bool IsTutorialShown = false;
    bool IsFirstRewardTaken = false;
    bool IsChestRewardTaken = false;

    bool AreRewardsTaken() const { return IsFirstRewardTaken && IsChestRewardTaken; }
};
HF_RECORD(NextDayState, RewardTime, IsCompleted, IsStarted, IsReady, IsTutorialShown, IsFirstRewardTaken,
          IsChestRewardTaken)

// The state as other code reads it.
struct INextDayState {
    bool IsActive = false;
    bool IsReady = false;
    bool IsCompleted = false;
    std::int64_t RewardTime = 0;  // Unix ms
    bool IsStarted = false;
    bool IsTutorialShown = false;
};

class NextDayManager final : public SavedStateManager<NextDayState>, public ITickable {
    HF_TYPE_BODY(NextDayManager)
public:
    static constexpr const char* kSaveKey = "NextDaySave";
    static constexpr const char* kGrantSource = "Next Day";

    ~NextDayManager() override;
    std::string_view SaveKey() const override { return kSaveKey; }
    const INextDayState& State() const { return view_; }
    const NextDayState& Saved() const { return state_; }
    // The loaded asset unless one is set.
    const NextDayData* Data() const { return data_ ? data_ : loaded_; }
    void SetData(const NextDayData* data) { data_ = data; }

    void Tick(std::int64_t now) override;
    // Reward time minus the trusted now; zero without trusted time or once due.
    platform::TimeSpan GetTimeUntilReward() const;
    void MarkTutorialShown();
    void NotifyWindowOpened() {}
    // Every chest reward once, then completes; a later call only saves.
    void ClaimChestRewards();
    // The start reward once; a later call only saves.
    void GrantStartReward();

    platform::Event<> RewardIsActivated;
    platform::Event<> EventIsActivated;
    platform::Event<> EventIsCompleted;

    // Tests of the views: takes a state, active or not, and raises the events its
    // changes call for (completed, else state changed, and became ready).
    void Script(const INextDayState& state);

protected:
    void CreateNewState() override { state_ = {}; }
    void LoadData() override;
    void InternalInit() override;

private:
    void Grant(const IItemAmount& reward);
    void Refresh();
    void OnRewardTaken(const NextDayRewardTaken& e);
    void Save(bool cloud);

    const NextDayData* data_ = nullptr;
    const NextDayData* loaded_ = nullptr;
    bool scriptedActive_ = false;
    bool subscribed_ = false;
    INextDayState view_;
    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(NextDayManager, "Survival.NextDay.NextDayManager", HF_BASES(StateManagerBase), .module = "Game")

}  // namespace game
