/*
 * Counts what the player can collect from the daily quests and publishes the number on the bus.
 * Inject finds the controller and fills in the clock and queue, Subscribe connects to the
 * controller's two events, and ResubscribeQuests connects to each current quest. Those signals
 * lead to Refresh, which queues a Recount for the next frame, and Recount reads the live state
 * instead of tracking changes.
 */
#include "game/progression/dailyquests/DailyQuestNotificationController.h"

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/events/NotificationSetEvent.h"
#include "game/progression/dailyquests/DailyQuestController.h"
#include "platform/engine/Time.h"
#include "services/core/GameEngineEventListener.h"

namespace game {

// Links set beforehand are kept, and without a controllers manager the controller given to
// SetController stays.
void DailyQuestNotificationController::Inject() {
    if (framework::ControllersManager* controllers = GetControllersManager())
        controller_ = platform::WeakRef<DailyQuestController>(controllers->Get<DailyQuestController>());
    if (!links_.frame) links_.frame = [] { return static_cast<std::int64_t>(platform::Time::frameCount()); };
    if (!links_.nextFrame)
        links_.nextFrame = [](std::function<void()> action) {
            services::GameEngineEventListener::Enqueue(std::move(action));
        };
}

void DailyQuestNotificationController::SetController(DailyQuestController* controller) {
    controller_ = platform::WeakRef<DailyQuestController>(controller);
}

// A live questsUpdated_ means already subscribed, so a second call adds no second set of handlers.
// Without a controller nothing is connected and a later call can try again.
void DailyQuestNotificationController::Subscribe() {
    DailyQuestController* controller = controller_.Get();
    if (!controller || questsUpdated_.Connected()) return;
    questsUpdated_ = controller->OnQuestsUpdated.Connect([this] { ResubscribeQuests(); });
    rewardsUpdated_ = controller->OnRewardsUpdated.Connect([this] { Refresh(); });
    ResubscribeQuests();
}

// Switched off, it hears nothing more and holds nothing.
void DailyQuestNotificationController::Unsubscribe() {
    questsUpdated_.Disconnect();
    rewardsUpdated_.Disconnect();
    DetachQuests();
}

void DailyQuestNotificationController::DetachQuests() {
    questUpdates_.clear();
    quests_.clear();
}

void DailyQuestNotificationController::ResubscribeQuests() {
    // The old set's connections go first, so handlers do not pile up each time the quests change.
    DetachQuests();
    if (DailyQuestController* controller = controller_.Get())
        for (DailyQuestEntity* quest : controller->DailyQuestEntities()) {
            quests_.emplace_back(quest);
            questUpdates_.push_back(quest->OnUpdate.Connect([this] { Refresh(); }));
        }
    Refresh();
}

void DailyQuestNotificationController::Refresh() {
    platform::WeakRef<DailyQuestNotificationController> self(this);
    links_.nextFrame([self] {
        if (DailyQuestNotificationController* live = self.Get()) live->Recount();
    });
}

void DailyQuestNotificationController::Recount() {
    const std::int64_t frame = links_.frame();
    // Each Refresh queues its own action; the merging happens here. Three requests queued in frame
    // 10 all run in frame 11: the first stores 11 and counts, the other two return.
    if (frame == lastFrame_) return;
    lastFrame_ = frame;
    std::int32_t count = 0;
    for (const auto& weak : quests_)
        if (const DailyQuestEntity* quest = weak.Get()) count += quest->IsCompleted() && !quest->IsCollected();
    if (DailyQuestController* controller = controller_.Get())
        for (const DailyQuestRewardEntity* reward : controller->DailyQuestRewardEntities())
            count += reward->IsEnabled() && !reward->IsCollected();
    // A count of zero is published too, so the badge hears when the last item is collected.
    if (framework::EventManager* bus = GetEventManager())
        bus->Publish(NotificationSetEvent(NotificationType::DailyQuests, count));
}

} // namespace game
