#include "screens/hud/meta/RewardsView.h"

#include "platform/runtime/TimeSpan.h"

namespace game::hud {

void RewardsView::Awake() {
    if (platform::Button* button = takeButton.Get())
        button->onClick.AddListener(std::function<void()>([this] {
            if (auto click = onClick_) click(*this);
        }));
}

void RewardsView::Init(std::int32_t rewardId, std::int64_t timerTicks, std::function<void(RewardsView&)> onClick) {
    rewardId_ = rewardId;
    onClick_ = std::move(onClick);
    if (RewardsUIElement* panel = items.Get()) panel->InitializeReward(rewardId, -1);
    if (TimerText* label = timer.Get()) label->Set(platform::TimeSpan(timerTicks));
}

}  // namespace game::hud
