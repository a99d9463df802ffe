// The shipped start scene with the shipped services: the first run uploads
// the local state and connects, the first gameplay scene is requested only
// after the sync has finished, and a pause commits the connection and the
// change time to the preferences store.

#include <gtest/gtest.h>

#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/cloud/CloudController.h"
#include "services/cloud/CloudEvents.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "ui/startup/CloudInitialSceneLoader.h"

namespace ui {
namespace {

// Notes, at each scene request, whether the sync had finished by then.
class Order : public platform::Object {
    HF_TYPE_BODY(Order)
public:
    int finished = 0;
    int requests = 0;
    int finishedAtFirstRequest = -1;
    void OnFinished(const services::CloudSyncFinishedEvent&) { ++finished; }
    void OnRequest(const game::SceneLoadRequest&) {
        if (requests++ == 0) finishedAtFirstRequest = finished;
    }
};
HF_TYPE(Order, "Tests.Ui.Startup.Order", HF_BASES(platform::Object))

TEST(CloudStartScene, TheFirstSceneWaitsForTheSyncAndAPauseCommitsTheConnection) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame run(data.Path());
    Order order;
    auto& bus = *framework::ArchitectureCore::Instance()->GetEventManager();
    bus.Subscribe<services::CloudSyncFinishedEvent>(&order, &Order::OnFinished);
    bus.Subscribe<game::SceneLoadRequest>(&order, &Order::OnRequest);
    ASSERT_TRUE(run.StartUp());
    ASSERT_TRUE(run.Engine().RunUntil([&] { return order.requests > 0; }, 300));
    EXPECT_EQ(order.finishedAtFirstRequest, 1);
    EXPECT_EQ(order.requests, 1);
    ASSERT_TRUE(run.Engine().RunUntil(
        [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 300));

    auto* cloud = platform::FindObjectOfType<services::CloudController>();
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->Model()->State(), services::CloudConnectionState::Connected);
    ASSERT_TRUE(cloud->LoadedSnapshot.has_value());
    EXPECT_EQ(cloud->LoadedSnapshot->Key, "main");

    run.Engine().SetPaused(true);
    run.Engine().Step();
    EXPECT_FALSE(run.Engine().Preferences().HasUnsavedChanges());
    EXPECT_EQ(platform::PlayerPrefs::GetInt(services::CloudModel::kStateKey), 1);
    EXPECT_NE(platform::PlayerPrefs::GetString(services::CloudModel::kTimeKey), "");
    bus.Unsubscribe<services::CloudSyncFinishedEvent>(&order, &Order::OnFinished);
    bus.Unsubscribe<game::SceneLoadRequest>(&order, &Order::OnRequest);
    run.Engine().Quit();
}

} // namespace
} // namespace ui
