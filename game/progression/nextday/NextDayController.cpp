/*
 * Carries the next-day reward from the opening quest to the payout. OnQuestCollected mails the
 * first item and asks for the preview, TryShowReward offers the reward and starts a countdown,
 * Update runs that down to the badge, and ClaimReward pays. The flags and the reward time that
 * must survive a restart live in the model's saved data; the countdown fields live only here and
 * are set again by the next offer.
 */
#include "game/progression/nextday/NextDayController.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/NotificationSetEvent.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/manager/RewardGrantRouter.h"
#include "game/progression/quests/QuestEntity.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/rewards/IRewardIdGrants.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {
constexpr const char* kTag = "[NextDayController] ";
}

// Fills only the pointers that are still null, so parts given through Use stay, and a later call
// can pick up what has been registered since. Of several candidates the first is taken.
void NextDayController::Inject() {
    framework::ControllersManager* controllers = GetControllersManager();
    if (!controllers) return;
    if (!rewards_)
        if (const auto all = controllers->GetAll<IRewardIdGrants>(); !all.empty()) rewards_ = all.front();
    if (!mail_)
        if (const auto all = controllers->GetAll<IMailBox>(); !all.empty()) mail_ = all.front();
}

void NextDayController::Initialize() {
    if (NextDayModel* model = GetModel()) model->CopyConfig();
}

void NextDayController::Subscribe() {
    GameCore* core = GameCore::Instance();
    QuestManager* quests = core ? core->FindManager<QuestManager>() : nullptr;
    // The lambda captures this, so the connection must not outlive the controller; Unsubscribe
    // cuts it.
    if (quests) collected_ = quests->OnQuestCollected.Connect([this](IQuestEntity& quest) { OnQuestCollected(quest); });
}

void NextDayController::Unsubscribe() { collected_.Disconnect(); }

void NextDayController::OnQuestCollected(IQuestEntity& quest) {
    NextDayModel* model = GetModel();
    if (!model || !model->GetConfig()) return;
    try {
        // The check also saves QuestCollected, so the collection is remembered even when the mail
        // step below fails.
        if (!model->CheckOpenWindowQuest(quest.Data().Id())) return;
        NextDayRewardData& data = model->Saved();
        if (data.RewardReceived && data.FirstMailItemAdded) return;
        if (!data.FirstMailItemAdded) {
            if (!mail_) Inject();
            // The catch below logs this. The flag stays false and the preview is not asked for, so
            // a later collection tries both again.
            if (!mail_) throw std::runtime_error("no mail box");
            mail_->AddItem(model->GetConfig()->FirstItemId, 1, 0);
            // Marked only after AddItem has returned, then saved, so a repeated collection asks
            // for the preview without mailing a second item.
            data.FirstMailItemAdded = true;
            model->Save();
        }
        EventOpenWindow.Invoke(model->GetConfig()->ShowRewardId);
    } catch (const std::exception& error) {
        platform::Log::Error(std::string(kTag) + "the opening quest's collection failed: " + error.what(), this);
    }
}

void NextDayController::TryShowReward() {
    NextDayModel* model = GetModel();
    if (!model || !model->GetConfig() || model->offered || model->Saved().RewardReceived) return;
    // Tested before GetRewardTime, whose first call fixes and saves the reward time: without a
    // listener the wait does not begin.
    if (OnNextDayItemAdded.Count() == 0) return;  // nothing marked: a later call can offer
    const std::optional<std::int64_t> rewardTime = model->GetRewardTime();
    if (!rewardTime) return;  // no trusted time yet
    OnNextDayItemAdded.Invoke(model->GetConfig()->NextDayRewardId, *rewardTime);
    model->offered = true;
    StartCountdown(*rewardTime);
}

void NextDayController::StartCountdown(std::int64_t rewardTime) {
    // Without a trusted time the difference is zero, and the badge goes on at once, as it does for
    // a reward time already past.
    const std::int64_t left = rewardTime - GetModel()->NowTicks().value_or(rewardTime);
    Badge(0);
    // A tick is 100 ns, so 25,000,000 ticks give 2.5 s. Update takes that to 1.5, 0.5 and -0.5,
    // and the badge goes on after three waits.
    secondsLeft_ = static_cast<float>(static_cast<double>(left) / 1e7);
    waited_ = 0;
    counting_ = true;
    if (secondsLeft_ <= 0) {
        counting_ = false;
        Badge(1);
    }
}

// One wait of a real second per started second left, then the badge goes on.
void NextDayController::Update() {
    if (!counting_) return;
    waited_ += platform::Time::unscaledDeltaTime();
    // A long frame can cover several waits: 2.3 s gathered makes two steps and keeps 0.3 s.
    // Testing counting_ as well ends the loop once the badge is on.
    while (counting_ && waited_ >= 1.0f) {
        waited_ -= 1.0f;
        secondsLeft_ -= 1.0f;
        if (secondsLeft_ <= 0) {
            counting_ = false;
            Badge(1);
        }
    }
}

bool NextDayController::ClaimReward(std::int32_t rewardId) {
    NextDayModel* model = GetModel();
    const NextDayConfig* config = model ? model->GetConfig() : nullptr;
    if (!config) return false;
    // The game's rewards may be registered after this controller's own start.
    if (!rewards_) Inject();
    NextDayRewardData& data = model->Saved();
    const std::optional<std::int64_t> now = model->NowTicks();
    // The first reason that applies is the one logged. A feedingTime of 0 means the reward was
    // never offered, and an unknown time refuses the claim as well.
    const char* refused = data.RewardReceived                   ? "it was claimed already"
                          : rewardId != config->NextDayRewardId ? "it is not the next-day reward"
                          : data.feedingTime == 0 || !now || *now < data.feedingTime ? "its time has not come"
                          : !rewards_ ? "the game's rewards are missing"
                                      : nullptr;
    if (refused) {
        platform::Log::Warning(std::string(kTag) + "reward " + std::to_string(rewardId) + " is not paid: " + refused, this);
        return false;
    }
    // Set and saved before the grant, so a second claim made while the grant or a listener runs is
    // refused.
    data.RewardReceived = true;
    model->Save();
    rewards_->GrantRewardById(rewardId, kGrantSource);
    // A save point writes the claim beside the items it paid (the bag's and the
    // mail's own data), so a kill right after keeps both or neither.
    if (framework::EventManager* bus = GetEventManager()) bus->Publish(SaveRequestedEvent());
    Badge(0);
    // The countdown rounds up to whole seconds and may still be running when the claim is
    // accepted; stopping it keeps Update from turning the badge on again.
    counting_ = false;
    RewardClaimed.Invoke(rewardId);
    return true;
}

void NextDayController::Badge(std::int32_t value) {
    if (framework::EventManager* bus = GetEventManager()) bus->Publish(NotificationSetEvent(NotificationType::NextDayItems, value));
}

}  // namespace game
