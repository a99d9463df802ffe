#pragma once
// A reward that becomes claimable at a given time (the next-day reward of the
// mail box): the reward's items, a countdown to the release, and a claim
// button that is enabled only once the time has come and the bag can take
// the whole reward. The cannot-receive object shows while the bag cannot;
// any change of the bag's contents asks again.
//
// A view made from a template stands outside any controller tree: it takes
// the game's rewards controller itself when it is first set up.

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIContainer.h"
#include "game/monetisation/rewards/RewardsController.h"
#include "game/monetisation/shop/ui/RewardsUIElement.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/TimerText.h"

namespace platform {
class GameObject;
}

namespace game::hud {

class RewardsView : public framework::UIContainer, public framework::IControllerHandler<RewardsController> {
    HF_TYPE_BODY(RewardsView)
public:
    using ClaimCallback = std::function<void(RewardsView&)>;

    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        UIContainer::ListControllerHandlers(list);
        list.Add<RewardsController>(*this);
    }

    platform::WeakRef<RewardsUIElement> items;
    platform::WeakRef<TimerText> timer;
    platform::WeakRef<platform::Button> takeButton;
    platform::WeakRef<platform::GameObject> cannotReceiveObject;
    platform::WeakRef<platform::GameObject> timerObject;
    platform::WeakRef<platform::GameObject> readyObject;
    platform::WeakRef<platform::GameObject> waitingObject;

    // releaseTicks: the UTC moment (DateTime ticks) the reward can be claimed.
    void Init(std::int32_t rewardId, std::int64_t releaseTicks, ClaimCallback onClaim);
    // Counts down from the clock's time to the release again.
    void StartTimer();
    void Refresh();

    std::int32_t RewardId() const { return rewardId_; }
    bool CanReceive() const { return canReceive_; }
    bool TimerDone() const { return timerDone_; }
    float RemainingSeconds() const { return remaining_; }

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    static constexpr float kTick = 1.0f;

    void BindIfLoose();
    void OnClaim();
    void ListenToBag();
    platform::Routine Countdown();
    // Waiting: the button stays off; released: it follows can-receive.
    void ShowWaiting();
    void ShowReleased();

    std::int32_t rewardId_ = -1;
    std::int64_t releaseTicks_ = 0;
    float remaining_ = 0;
    ClaimCallback onClaim_;
    bool canReceive_ = false;
    bool timerDone_ = false;
    bool timerStarted_ = false;
    platform::RoutineHandle routine_;
    platform::WeakRef<platform::Button> listenedButton_;
    std::vector<platform::Connection> bag_;
};
HF_TYPE(RewardsView, "Survival.UI.Rewards.RewardsView", HF_BASES(framework::UIContainer), .module = "Game")
HF_RECORD_DERIVED(RewardsView, framework::UIContainer, items, timer, takeButton, cannotReceiveObject, timerObject,
                  readyObject, waitingObject)

}  // namespace game::hud
