/*
 * Keeps the next-day event's saved state and pays its rewards over the bus. Grants go out as
 * events, and NextDayRewardTaken comes back to move the tutorial forward and mark what was taken.
 * Readers see view_, a copy built by Refresh from the saved state and the scripted active flag, so
 * a change to state_ shows there only after a Refresh, which Save includes.
 */
#include "game/progression/nextday/NextDayManager.h"

#include "game/core/GameCore.h"
#include "game/core/events/RewardEvents.h"
#include "game/progression/nextday/INextDayDataLoader.h"
#include "game/progression/nextday/NextDayData.h"
#include "game/progression/nextday/NextDayEvents.h"
#include "platform/codec/JsonRecord.h"
#include "services/time/TimeService.h"

HF_JSON_INSTANTIATE(game::NextDayState);

namespace game {

NextDayManager::~NextDayManager() {
    // The bus is held weakly because it may be gone first; while it lives, it must not keep a
    // handler on a destroyed manager.
    if (framework::EventManager* bus = bus_.Get(); bus && subscribed_)
        bus->Unsubscribe<NextDayRewardTaken>(this, &NextDayManager::OnRewardTaken);
}

void NextDayManager::LoadData() {
    try {
        loaded_ = GetLoader<INextDayDataLoader>().GetData();
    } catch (const MissingLoaderError& error) {
        // loaded_ stays null here, so Data() gives only what SetData supplied.
        LogError(std::string("[NextDayManager] ") + error.what() + ": the next-day rewards pay nothing");
    }
}

void NextDayManager::InternalInit() {
    if (GameCore* core = GameCore::Instance()) bus_ = core->Bus();
    // Has to precede the IsActive test below, which reads view_.
    Refresh();
    // The event never runs in play, so the manager joins no tick.
    if (view_.IsActive)
        if (framework::EventManager* bus = bus_.Get()) bus->Publish(RegisterTickableEvent(this));
    if (!state_.AreRewardsTaken())
        if (framework::EventManager* bus = bus_.Get()) {
            bus->Subscribe<NextDayRewardTaken>(this, &NextDayManager::OnRewardTaken);
            subscribed_ = true;
        }
}

void NextDayManager::Refresh() {
    // The values are matched by position with INextDayState. Most are bools, so a swapped pair
    // would still compile.
    view_ = {scriptedActive_, state_.IsReady,    state_.IsCompleted,
             state_.RewardTime, state_.IsStarted, state_.IsTutorialShown};
}

void NextDayManager::Save(bool cloud) {
    Serialize(cloud);
    Refresh();
}

void NextDayManager::Tick(std::int64_t now) {
    // IsReady latches, so the activation is raised and saved once, on the first tick at or after
    // RewardTime.
    if (!view_.IsActive || state_.IsReady || now < state_.RewardTime) return;
    state_.IsReady = true;
    RewardIsActivated.Invoke();
    Save(true);
}

platform::TimeSpan NextDayManager::GetTimeUntilReward() const {
    if (!services::TimeService::HasTime()) return {};
    const std::int64_t left = state_.RewardTime - services::TimeService::NowMs();
    // Milliseconds become 100 ns ticks: 1,500 ms left gives 15,000,000. A time already past is
    // held at zero.
    return platform::TimeSpan(left > 0 ? left * 10000 : 0);
}

void NextDayManager::MarkTutorialShown() {
    state_.IsTutorialShown = true;
    Save(true);
}

void NextDayManager::Grant(const IItemAmount& reward) {
    // The event carries the reward's address, not a copy, so the reward must stay alive while it
    // is handled; the callers pass items owned by the asset.
    if (framework::EventManager* bus = bus_.Get()) bus->Publish(RewardGrantEvent(&reward, kGrantSource));
}

void NextDayManager::ClaimChestRewards() {
    if (!state_.IsCompleted) {
        if (const NextDayData* data = Data())
            for (const ItemAmountRecord& reward : data->ChestRewards()) Grant(reward);
        state_.IsCompleted = true;
        // Refreshed before the event, so that a listener reading State() already sees the
        // completion.
        Refresh();
        EventIsCompleted.Invoke();
    } else {
        LogWarning("[NextDayManager] the chest rewards were claimed already; nothing is paid again");
    }
    Save(true);
}

void NextDayManager::GrantStartReward() {
    if (!state_.IsFirstRewardTaken) {
        if (const NextDayData* data = Data()) Grant(data->StartReward());
        // Set after the grant: if NextDayRewardTaken arrives while the grant runs, OnRewardTaken
        // must still find the flag clear to publish step 4.
        state_.IsFirstRewardTaken = true;
    } else {
        LogWarning("[NextDayManager] the start reward was taken already; nothing is paid again");
    }
    Save(true);
}

void NextDayManager::OnRewardTaken(const NextDayRewardTaken& e) {
    const NextDayData* data = Data();
    framework::EventManager* bus = bus_.Get();
    if (!data || !bus) return;
    // One event advances at most one stage, and the start reward comes first. With start item 10
    // and chest items 20 and 30, a 20 is ignored until 10 has been taken; after that either chest
    // item publishes step 5 and ends the second stage.
    if (!state_.IsFirstRewardTaken) {
        if (e.RewardName == data->StartReward().ItemId()) {
            bus->Publish(NextDayEventTutorial(4));
            state_.IsFirstRewardTaken = true;
            Save(false);
        }
    } else if (!state_.IsChestRewardTaken) {
        for (const ItemAmountRecord& reward : data->ChestRewards())
            if (reward.ItemId() == e.RewardName) {
                bus->Publish(NextDayEventTutorial(5));
                state_.IsChestRewardTaken = true;
                Save(false);
                break;
            }
    }
    // With both flags set there is nothing left to follow, so the handler leaves the bus;
    // subscribed_ keeps the destructor from removing it again.
    if (state_.AreRewardsTaken() && subscribed_) {
        bus->Unsubscribe<NextDayRewardTaken>(this, &NextDayManager::OnRewardTaken);
        subscribed_ = false;
    }
}

void NextDayManager::Script(const INextDayState& state) {
    // A copy, since Refresh overwrites view_ and the changes are judged against the old values.
    const INextDayState before = view_;
    scriptedActive_ = state.IsActive;
    state_.IsReady = state.IsReady;
    state_.IsCompleted = state.IsCompleted;
    state_.RewardTime = state.RewardTime;
    Refresh();
    // Completion hides a change of activity: going from idle to active, completed and ready raises
    // EventIsCompleted and RewardIsActivated, but not EventIsActivated. That last one is also
    // raised when the state turns inactive.
    if (state.IsCompleted && !before.IsCompleted)
        EventIsCompleted.Invoke();
    else if (state.IsActive != before.IsActive)
        EventIsActivated.Invoke();
    if (state.IsReady && !before.IsReady) RewardIsActivated.Invoke();
}

}  // namespace game
