// The small scene scripts of the tutorial bunker: the exit beacon's timer and
// turn, and the message volumes of the broken generator and the door without
// power.
#include <gtest/gtest.h>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/locations/scripts/EffectTime.h"
#include "game/locations/scripts/RotateObj.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace locationstest {
namespace {

class MessageLog : public platform::Object {
    HF_TYPE_BODY(MessageLog)
public:
    std::vector<std::string> messages;
    void On(const game::MessageEvent& e) { messages.push_back(e.Message); }
};
HF_TYPE(MessageLog, "Tests.Scripts.MessageLog", HF_BASES(platform::Object))

class TutorialBunker : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.StartUp(true));
        game.Engine().StepFrames(60);
        platform::SceneManager::LoadScene("bunker_tutorial");
        ASSERT_TRUE(game.Engine().RunUntil(
            [] {
                auto* saves = game::LocationSaveManager::Instance();
                return platform::SceneManager::GetActiveScene().name == "bunker_tutorial" &&
                       game::LocationSettings::Instance() && (!saves || saves->IsLoaded());
            },
            300));
        game.Engine().StepFrames(3);
    }
    void Put(platform::Vector3 at, int frames) {
        game::PlayerMainCharacterController* player = game::PlayerMainCharacterController::Instance();
        if (auto* agent = player->GetComponent<platform::NavMeshAgent>()) agent->Warp(at);
        player->GetTransform().SetPosition(at);
        game.Engine().StepFrames(frames);
    }
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game{data.Path()};
};

TEST_F(TutorialBunker, TheBeaconTimerShowsItsGlowForItsTimeAndRestarts) {
    platform::GameObject* beacon = platform::GameObject::Find("ExitBeacon");
    ASSERT_NE(beacon, nullptr);
    game::EffectTime& timer = *beacon->GetComponent<game::EffectTime>();
    platform::GameObject& glow = *timer.shownObject.Get();
    ASSERT_FALSE(glow.ActiveSelf());

    timer.StartTimer(0);
    EXPECT_TRUE(glow.ActiveSelf());
    game.Engine().Step();
    EXPECT_FALSE(glow.ActiveSelf()) << "a time of 0 shows the glow for one frame";
    EXPECT_FALSE(timer.Counting());

    const float frame = platform::Time::deltaTime();
    ASSERT_GT(frame, 0);
    const int framesPerSecond = static_cast<int>(1.0f / frame);
    timer.StartTimer(1);
    game.Engine().StepFrames(framesPerSecond / 2);
    timer.StartTimer(1);  // restarts the count with the new time
    game.Engine().StepFrames(framesPerSecond * 3 / 4);
    EXPECT_TRUE(glow.ActiveSelf()) << "the restart counts a full second again";
    game.Engine().StepFrames(framesPerSecond / 2);
    EXPECT_FALSE(glow.ActiveSelf());

    // The beacon turns about its own upright axis.
    const platform::Vector3 before = beacon->GetTransform().LocalEulerAngles();
    game.Engine().StepFrames(10);
    EXPECT_NE(beacon->GetTransform().LocalEulerAngles().y, before.y);
}

TEST_F(TutorialBunker, TheGeneratorAndTheDoorWithoutPowerSayWhyOnEntry) {
    MessageLog log;
    framework::EventManager& bus = *game::GameManager::Instance()->Bus();
    bus.Subscribe<game::MessageEvent>(&log, &MessageLog::On);
    Put(platform::Vector3(10, 0, 10), 5);
    Put(platform::Vector3(0, 0, 0), 5);
    Put(platform::Vector3(10, 0, -10), 5);
    bus.Unsubscribe<game::MessageEvent>(&log, &MessageLog::On);
    EXPECT_EQ(log.messages, (std::vector<std::string>{"This generator cannot be repaired.", "The door has no power."}));
}

} // namespace
} // namespace locationstest
