#include "game/progression/nextday/NextDayManager.h"

#include "game/core/GameCore.h"
#include "game/core/events/RewardEvents.h"
#include "game/progression/nextday/NextDayData.h"
#include "platform/assets/Resources.h"
#include "platform/codec/JsonRecord.h"
#include "services/time/TimeService.h"

HF_JSON_INSTANTIATE(game::NextDayState);

namespace game {

void NextDayManager::InternalInit() {
    if (GameCore* core = GameCore::Instance()) bus_ = core->Bus();
}

const NextDayData* NextDayManager::Data() const {
    return data_ ? data_ : platform::Resources::Load<NextDayData>(NextDayData::kResource);
}

platform::TimeSpan NextDayManager::GetTimeUntilReward() const {
    if (!services::TimeService::HasTime()) return {};
    const std::int64_t left = state_.RewardTime - services::TimeService::UtcNow().Ticks();
    return platform::TimeSpan(left > 0 ? left : 0);
}

void NextDayManager::Grant(const IItemAmount& reward) {
    if (framework::EventManager* bus = bus_.Get()) bus->Publish(RewardGrantEvent(&reward, kGrantSource));
}

void NextDayManager::ClaimChestRewards() {
    if (const NextDayData* data = Data())
        for (const ItemAmountRecord& reward : data->Rewards()) Grant(reward);
    Serialize(true);
}

void NextDayManager::GrantStartReward() {
    if (const NextDayData* data = Data()) Grant(data->MainReward());
    Serialize(true);
}

void NextDayManager::Script(const NextDayState& state) {
    const NextDayState before = state_;
    state_ = state;
    if (state.IsCompleted && !before.IsCompleted)
        EventIsCompleted.Invoke();
    else if (state.IsActive != before.IsActive)
        EventIsActivated.Invoke();
    if (state.IsReady && !before.IsReady) RewardIsActivated.Invoke();
}

}  // namespace game
