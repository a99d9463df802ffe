#pragma once
// Shows the next-day reward when it is offered: a rewards view made from the
// template under this object; taking it claims the reward and removes the view.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/hud/meta/RewardsView.h"

namespace game {
class NextDayController;
}

namespace game::hud {

class NextDayRewardHost : public platform::Behaviour {
    HF_TYPE_BODY(NextDayRewardHost)
public:
    platform::WeakRef<RewardsView> rewardsTemplate;

    // releaseTicks: the UTC moment (DateTime ticks) the reward can be taken.
    void OnRewardOffered(std::int32_t rewardId, std::int64_t releaseTicks);
    void OnTaken(RewardsView& view);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Listen();
    platform::Connection offered_;
};
HF_TYPE(NextDayRewardHost, "Survival.UI.NextDay.NextDayRewardHost", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(NextDayRewardHost, rewardsTemplate)

}  // namespace game::hud
