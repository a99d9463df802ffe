#pragma once
// The one-time next-day reward. Collecting the opening quest mails the first
// item (once) and asks for the preview window; at every game start until it
// is claimed the reward is offered to the mail box's next-day view with its
// reward time (fixed by the first offer), and its badge goes off while the
// countdown runs and on when it ends. The claim grants the reward once,
// through the rewards of the game, and not before the reward time; a save
// point follows it.
//
// Without a config row, or before the trusted time, nothing is offered, mailed
// or stored. Main thread only.

#include <cstdint>

#include "framework/controllers/SceneController.h"
#include "game/progression/nextday/NextDayModel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class IQuestEntity;
class IRewardIdGrants;
class IMailBox;

class NextDayController : public framework::SceneController<NextDayModel> {
    HF_TYPE_BODY(NextDayController)
public:
    static constexpr const char* kGrantSource = "NextDay";

    platform::Event<> RewardIsActivated;  // declared for the views; never raised
    platform::Event<> EventIsActivated;   // likewise
    // The next-day mail item: its reward id and reward time (date-time ticks).
    platform::Event<std::int32_t, std::int64_t> OnNextDayItemAdded;
    // The preview window is to open with this reward.
    platform::Event<std::int32_t> EventOpenWindow;
    // A claim was paid.
    platform::Event<std::int32_t> RewardClaimed;

    void Inject() override;
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Update() override;

    void TryShowReward();
    // True when the reward was paid now; false (logged) once paid, before its
    // time, for another reward id, or with the feature off.
    bool ClaimReward(std::int32_t rewardId);
    void OnQuestCollected(IQuestEntity& quest);
    bool Counting() const { return counting_; }

    // Tests: the parts of their own.
    void Use(IRewardIdGrants* rewards, IMailBox* mail) {
        rewards_ = rewards;
        mail_ = mail;
    }

private:
    void StartCountdown(std::int64_t rewardTime);
    void Badge(std::int32_t value);

    IRewardIdGrants* rewards_ = nullptr;
    IMailBox* mail_ = nullptr;
    platform::Connection collected_;
    bool counting_ = false;
    float secondsLeft_ = 0;
    float waited_ = 0;
};
HF_TYPE(NextDayController, "Survival.NextDay.NextDayController", HF_BASES(framework::SceneController<NextDayModel>),
        .module = "Game")

}  // namespace game
