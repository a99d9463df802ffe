#pragma once
// A reward offered with a countdown: the reward's items, the time left and a
// take button that calls the owner back.

#include <cstdint>
#include <functional>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/TimerText.h"
#include "game/monetisation/shop/ui/RewardsUIElement.h"

namespace game::hud {

class RewardsView : public platform::Behaviour {
    HF_TYPE_BODY(RewardsView)
public:
    platform::WeakRef<RewardsUIElement> items;
    platform::WeakRef<TimerText> timer;
    platform::WeakRef<platform::Button> takeButton;

    // timer: the time left in ticks.
    void Init(std::int32_t rewardId, std::int64_t timerTicks, std::function<void(RewardsView&)> onClick);
    std::int32_t RewardId() const { return rewardId_; }

    void Awake() override;

private:
    std::int32_t rewardId_ = 0;
    std::function<void(RewardsView&)> onClick_;
};
HF_TYPE(RewardsView, "Survival.UI.Rewards.RewardsView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RewardsView, items, timer, takeButton)

}  // namespace game::hud
