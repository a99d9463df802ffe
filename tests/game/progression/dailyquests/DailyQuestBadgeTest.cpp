// The daily quests' badge: what waits to be collected, counted once in the
// frame after the changes that asked, and nothing heard once switched off.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/core/events/NotificationSetEvent.h"
#include "tests/game/progression/dailyquests/DailyQuestWorld.h"

namespace gametest {
namespace {

class DailyQuestBadgeTest : public DailyQuestWorld, public platform::Object {
protected:
    void StartBadge() {
        StartDaily();
        badge = &object->AddComponent<game::DailyQuestNotificationController>();
        game::DailyQuestNotificationController::Links links;
        links.frame = [this] { return frame; };
        links.nextFrame = [this](std::function<void()> action) { queued.push_back(std::move(action)); };
        badge->SetLinks(links);
        badge->SetEventManager(&bus);
        // The controller is not registered with a manager here: hand it over as the manager would.
        badge->Inject();
        badge->SetController(controller);
        badge->Subscribe();
        bus.Subscribe<game::NotificationSetEvent>(this, &DailyQuestBadgeTest::OnBadge);
    }
    // The next frame: the queued recounts run.
    void NextFrame() {
        ++frame;
        std::vector<std::function<void()>> due;
        due.swap(queued);
        for (auto& action : due) action();
    }
public:
    void OnBadge(const game::NotificationSetEvent& e) {
        if (e.Type == game::NotificationType::DailyQuests) published.push_back(e.Value);
    }

protected:
    game::DailyQuestNotificationController* badge = nullptr;
    std::int64_t frame = 1;
    std::vector<std::function<void()>> queued;
    std::vector<std::int32_t> published;
};

TEST_F(DailyQuestBadgeTest, CountsCompletedQuestsAndOpenTiersOnceInTheNextFrame) {
    AddDaily(1, "Easy", 10, true);
    AddDaily(2, "Easy", 10, true);
    AddDaily(3, "Easy", 10, true);
    AddTier(1, 10);
    AddTier(2, 99);
    StartBadge();
    controller->RefreshIfDue();
    Finish(1);
    Finish(2);
    Finish(3);
    ASSERT_TRUE(controller->CollectQuest(3));  // opens tier 1
    EXPECT_TRUE(published.empty()) << "nothing in the frame of the change";
    EXPECT_GE(queued.size(), 3u);
    NextFrame();
    EXPECT_EQ(published, (std::vector<std::int32_t>{3})) << "2 quests + 1 tier, counted once";
    ASSERT_TRUE(controller->CollectReward(1));
    NextFrame();
    EXPECT_EQ(published.back(), 2);
}

TEST_F(DailyQuestBadgeTest, SwitchedOffTheCountIsNoughtAndAnUnsubscribedCounterHearsNothing) {
    AddDaily(1, "Easy", 10, true);
    AddDaily(2, "Easy");
    StartBadge();
    controller->RefreshIfDue();
    Finish(1);
    NextFrame();
    EXPECT_EQ(published.back(), 1);
    controller->SetIsEnabled(false);
    NextFrame();
    EXPECT_EQ(published.back(), 0);

    badge->Unsubscribe();
    published.clear();
    controller->SetIsEnabled(true);
    controller->RefreshIfDue();
    Finish(2);
    NextFrame();
    EXPECT_TRUE(published.empty());
    // Subscribing again attaches once: one recount, not two.
    badge->Subscribe();
    NextFrame();
    EXPECT_EQ(published, (std::vector<std::int32_t>{1}));
}

// A recount still queued when the counter is destroyed reaches nothing.
TEST_F(DailyQuestBadgeTest, AQueuedRecountOutlivesNoCounter) {
    AddDaily(1, "Easy", 10, true);
    StartBadge();
    badge->Refresh();
    platform::DestroyImmediate(*badge);
    NextFrame();
    EXPECT_TRUE(published.empty());
}

} // namespace
} // namespace gametest
