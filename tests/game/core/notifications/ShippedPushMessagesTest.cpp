// The push messages of the shipped game: the start scene's controller polls
// its loader at once and every ten seconds, texts from the messaging bridge
// reach every receiver as one batch, the shipped receiver listens only while
// enabled and alive, and a local push made in the night goes to the shipped
// notification service at ten in the morning.

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/DeviceClock.h"
#include "services/core/ServicesManager.h"
#include "services/notifications/LocalPushCreator.h"
#include "services/notifications/NotificationService.h"
#include "services/notifications/PushController.h"
#include "services/notifications/PushMessageReceiver.h"
#include "tests/game/BootedGame.h"
#include "tests/game/ShippedHome.h"

namespace coretest {
namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;
using services::PushController;
using services::PushMessage;

// Counts into an integer owned by the test. The controller takes ownership of the loader and the
// test later replaces it with null, so a count kept inside the loader could not be relied on
// afterwards.
class CountingLoader : public services::IPushMessageLoader {
public:
    explicit CountingLoader(int& loads) : loads_(loads) {}
    void LoadMessage() override { ++loads_; }

private:
    int& loads_;
};

// The shipped game booted to the home location, on a device clock three hours
// ahead of UTC, frozen on a Monday at 20:00 local time.
class ShippedPushMessages : public gametest::ShippedHome {
protected:
    void SetUp() override {
        ShippedHome::SetUp();
        // A fatal failure in the base set-up returns only from that function, so it is checked
        // here before anything is looked up in a game that may not have booted.
        if (HasFatalFailure()) return;
        const auto controllers = platform::FindObjectsOfType<PushController>();
        ASSERT_EQ(controllers.size(), 1u) << "the start scene places one controller, kept across scenes";
        controller_ = controllers.front();
        receiver_ = platform::FindObjectOfType<services::PushMessageReceiver>();
        ASSERT_NE(receiver_, nullptr);
    }

    // 17:00 UTC plus the offset of three hours is 20:00 local time. As a member it is in place
    // before SetUp boots the game.
    platform::ScopedDeviceClock clock_{TimeSpan(3, 0, 0), DateTime(2027, 3, 1, 17, 0, 0, DateTimeKind::Utc)};
    PushController* controller_ = nullptr;
    services::PushMessageReceiver* receiver_ = nullptr;
};

TEST_F(ShippedPushMessages, BridgeTextsReachEveryReceiverAsOneBatch) {
    ASSERT_NE(controller_->RemoteLoader(), nullptr);
    std::vector<std::vector<PushMessage>> batches;
    auto listening = PushController::OnMessagesReceived().Connect(
        [&](const std::vector<PushMessage>& batch) { batches.push_back(batch); });
    EXPECT_EQ(PushController::OnMessagesReceived().Count(), 2u) << "the shipped receiver and this test";

    auto& loader = *controller_->RemoteLoader();
    // The two prefixed keys become the title and the message. The "from" key is dropped, which is
    // why the received data of this message is empty.
    loader.OnMessage("push.notification.title=Raid, push.notification.body=Zombies at the gate, from=77");
    // A repeated key keeps its last value, so zone is "south". The part without an equals sign is
    // skipped and the rest of the text is still read.
    loader.OnMessage("zone=north,zone=south,broken,reward=50");
    EXPECT_TRUE(batches.empty()) << "held until the bridge says the batch is complete";
    // An empty text closes the batch. The first one delivers both messages together, and the
    // second finds nothing collected and raises no event, so there is still one batch.
    loader.OnMessage("");
    loader.OnMessage("");
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0].size(), 2u);
    EXPECT_EQ(batches[0][0].Title, "Raid");
    EXPECT_EQ(batches[0][0].Message, "Zombies at the gate");
    EXPECT_TRUE(batches[0][0].ReceivedData.empty());
    EXPECT_EQ(batches[0][1].ReceivedData, (std::map<std::string, std::string>{{"reward", "50"}, {"zone", "south"}}));
    EXPECT_TRUE(game_->log.Contains("invoke callback in push controller"));
}

TEST_F(ShippedPushMessages, TheLoaderIsAskedAtOnceAndEveryTenSeconds) {
    // A fresh controller on the same clock as the shipped one.
    auto& object = platform::GameObject::Create("PushProbe");
    auto& probe = object.AddComponent<PushController>();
    int loads = 0;
    probe.SetLoader(std::make_unique<CountingLoader>(loads));
    // Adding the component does not load anything by itself; this short step starts the controller
    // and brings the first load.
    game_->Engine().Step(0.1f);
    EXPECT_EQ(loads, 1) << "the first load comes when the controller starts";
    // The clock of the engine reaches about 25 seconds, past the polls at 10 and 20 but short of
    // the one at 30, so the count goes from one to three.
    for (int second = 0; second < 25; ++second) game_->Engine().Step(1.0f);
    EXPECT_EQ(loads, 3) << "then at ten and twenty seconds";
    probe.SetLoader(nullptr);
    // These steps run on to about 35 seconds and so cross the poll due at 30, which has to cope
    // with a null loader.
    for (int second = 0; second < 10; ++second) game_->Engine().Step(1.0f);
    EXPECT_EQ(loads, 3) << "without a loader the poll does nothing";
    platform::DestroyImmediate(object);
}

TEST_F(ShippedPushMessages, TheShippedReceiverListensWhileEnabledAndAlive) {
    auto& event = PushController::OnMessagesReceived();
    EXPECT_TRUE(event.Contains({receiver_, &services::PushMessageReceiver::OnMessagesReceived}));
    EXPECT_TRUE(receiver_->Filters().empty());
    // Several rounds show that switching off and on neither adds a second subscription nor loses
    // the only one.
    for (int round = 0; round < 3; ++round) {
        receiver_->SetEnabled(false);
        EXPECT_EQ(event.Count(), 0u);
        receiver_->SetEnabled(true);
        EXPECT_EQ(event.Count(), 1u);
    }
    // The receiver is destroyed while enabled, so destruction alone has to end the subscription.
    // The fixture's pointer must not be used after this.
    platform::DestroyImmediate(*receiver_);
    EXPECT_EQ(event.Count(), 0u);
    controller_->RemoteLoader()->OnMessage("reward=1");
    controller_->RemoteLoader()->OnMessage("");  // nobody left to hear it, and nothing breaks
    EXPECT_TRUE(game_->log.Contains("invoke callback in push controller"));
}

TEST_F(ShippedPushMessages, ALocalPushInTheNightIsScheduledForTenInTheMorning) {
    auto* service = services::ServicesManager::Instance()->Get<services::NotificationService>();
    ASSERT_NE(service, nullptr);
    // Turns a local wall time into UTC with the device's offset: 23:30 on the 1st becomes 20:30
    // UTC.
    auto local = [](int day, int hour, int minute) {
        return DateTime(2027, 3, day, hour, minute, 0, DateTimeKind::Local).ToUniversalTime();
    };
    struct Case {
        const char* name;
        DateTime fire, planned;
    };
    // The last two rows are the edges: exactly 23:00 and exactly 10:00 are left alone, and only
    // times between them through the night move to the next 10:00. All four lie after the frozen
    // 20:00.
    const Case cases[] = {
        {"23:30 to ten tomorrow", local(1, 23, 30), local(2, 10, 0)},
        {"07:00 to ten the same day", local(2, 7, 0), local(2, 10, 0)},
        {"23:00 stays", local(1, 23, 0), local(1, 23, 0)},
        {"10:00 stays", local(2, 10, 0), local(2, 10, 0)},
    };
    services::LocalPushCreator creator("reminders");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto number = creator.CreatePush("Come back", "Your base needs you", c.fire);
        ASSERT_TRUE(number.has_value());
        // The delay runs to the moved time, not the requested one. For 23:30 that is from 17:00
        // UTC to 07:00 UTC the next day, 14 hours. The equality is exact because the clock stands
        // still.
        EXPECT_EQ(creator.LastDelay(), c.planned - DateTime::UtcNow());
        // The newest notification is last in the pending list, so this is the one just created.
        const auto& sent = service->Centre().Pending().back();
        EXPECT_EQ(sent.number, *number);
        EXPECT_EQ(sent.channelId, "reminders");
        EXPECT_EQ(sent.notification.title, "Come back");
        EXPECT_EQ(sent.notification.text, "Your base needs you");
        EXPECT_EQ(sent.notification.fireTime.ToUniversalTime().Ticks(), c.planned.Ticks());
    }
    // 19:00 is an hour before the frozen local time and outside the night, so nothing moves it
    // forward and no number is returned.
    EXPECT_EQ(creator.CreatePush("Late", "gone", local(1, 19, 0)), std::nullopt) << "a time already past";
}

}  // namespace
}  // namespace coretest
