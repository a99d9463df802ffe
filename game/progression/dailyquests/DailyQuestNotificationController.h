#pragma once
// Keeps the daily quests' badge up to date: the quests completed and not yet
// collected plus the reward tiers that can be collected, published as the
// DailyQuests badge. Every change asks for a recount; the recount runs once in
// the next frame however many changes asked, so a collection (which raises
// entity, points and set events at once) costs one count.
//
// It listens to the controller and to the current quests only while it is
// subscribed, and the queued recount holds it weakly, so nothing reaches it
// once it is gone.

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/controllers/ModellessController.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class DailyQuestController;
class DailyQuestEntity;

class DailyQuestNotificationController : public framework::ModellessSceneController {
    HF_TYPE_BODY(DailyQuestNotificationController)
public:
    // The frame clock and the next-frame queue; the engine's when empty (tests set their own).
    struct Links {
        std::function<std::int64_t()> frame;
        std::function<void(std::function<void()>)> nextFrame;
    };
    void SetLinks(Links links) { links_ = std::move(links); }
    // The controller it counts for, when no controllers manager hands it over.
    void SetController(DailyQuestController* controller);

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;
    // Asks for a recount in the next frame.
    void Refresh();

private:
    void ResubscribeQuests();
    void DetachQuests();
    void Recount();

    Links links_;
    platform::WeakRef<DailyQuestController> controller_;
    std::vector<platform::WeakRef<DailyQuestEntity>> quests_;
    std::vector<platform::Connection> questUpdates_;
    platform::Connection questsUpdated_;
    platform::Connection rewardsUpdated_;
    std::int64_t lastFrame_ = 0;
};
HF_TYPE(DailyQuestNotificationController, "Survival.DailyQuests.DailyQuestNotificationController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

} // namespace game
