// A notification of the shipped game that falls due while it runs shows on
// the desktop: the game runs on a private session bus whose stand-in
// notification service reads what it is asked to show.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "framework/controllers/ControllersManager.h"
#include "framework/core/ArchitectureCore.h"
#include "game/core/notifications/LocalNotificationsController.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/DateTime.h"
#include "services/core/ServicesManager.h"
#include "services/notifications/NotificationService.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/device/PrivateSessionBus.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace coretest {
namespace {

using platform::testing::NotificationListener;
using platform::testing::PrivateSessionBus;

TEST(ShippedDesktopNotifications, ADueNotificationShowsOnTheSessionBus) {
    // A machine without the daemon reports the test as skipped, not failed.
    if (!PrivateSessionBus::DaemonAvailable()) GTEST_SKIP() << "dbus-daemon is not installed";
    platform::testing::TemporaryFolder busFolder;
    PrivateSessionBus bus(busFolder.Path());
    ASSERT_FALSE(bus.Address().empty()) << "the private bus did not start";
    // The bus comes first, then the listener, and only then the game. The listener has to be ready
    // before the game can send, or the notification could pass unseen.
    NotificationListener listener(bus.Address());
    ASSERT_TRUE(listener.Ready());

    platform::testing::TemporaryFolder data;
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(gametest::ReachHome(game));
    auto* controller =
        framework::ArchitectureCore::Instance()->GetControllersManager()->Get<game::LocalNotificationsController>();
    ASSERT_NE(controller, nullptr);
    // The due time is the present moment, so the single frame stepped below is enough to deliver
    // it. The call passes only a key; the title and body checked at the end come from the game's
    // own data.
    const auto number = controller->Schedule("raid_warning", platform::DateTime::Now());
    ASSERT_TRUE(number.has_value());
    game.Engine().StepFrames(1);

    // The message travels over the bus and may arrive a little later, so the listener waits for
    // one message, for two seconds at the longest.
    const auto shown = listener.Receive(1, std::chrono::seconds(2));
    ASSERT_EQ(shown.size(), 1u);
    const auto& sent = services::ServicesManager::Instance()->Get<services::NotificationService>()->Centre().Shown();
    ASSERT_EQ(sent.size(), 1u);
    // Ties the two ends together: the centre's own list of shown notifications holds the same
    // number that scheduling returned.
    EXPECT_EQ(sent[0].number, *number) << "recorded as delivered too";
    EXPECT_EQ(shown[0].title, "Raid warning");
    EXPECT_EQ(shown[0].body, "Raiders are heading for your base!");
    EXPECT_FALSE(game.log.Contains("Desktop notifications are off"));
    gametest::ExpectNoErrors(game.log);
}

}  // namespace
}  // namespace coretest
