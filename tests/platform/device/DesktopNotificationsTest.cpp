// The desktop centre hands what is due to the notification service on the
// session bus: on a private bus a stand-in service reads title and text; a
// text the bus cannot carry is skipped alone; without a bus the centre says so
// once and still records every notification as delivered, also after a restart.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "platform/device/LocalNotificationCentre.h"
#include "platform/runtime/Log.h"
#include "tests/platform/ScopedVariable.h"
#include "tests/platform/assets/AssetFixture.h"
#include "tests/platform/device/PrivateSessionBus.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace platform {
namespace {

using testing::LogCapture;
using testing::NotificationListener;
using testing::PrivateSessionBus;
using testing::ScopedVariable;
using testing::TemporaryFolder;

constexpr const char* kOffLine = "[NotificationCentre] Desktop notifications are off";

DeviceNotification Due(const char* title, const char* text) {
    DeviceNotification notification;
    notification.fireTime = DateTime(2027, 3, 1, 9, 0, 0);
    notification.title = title;
    notification.text = text;
    return notification;
}

const DateTime kNow(2027, 3, 1, 9, 0, 0);

std::size_t CountLines(const LogCapture& log, std::string_view text) {
    const auto entries = log.Entries();
    return std::count_if(entries.begin(), entries.end(),
                         [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

TEST(DesktopNotifications, ADueNotificationReachesTheServiceOnTheSessionBus) {
    if (!PrivateSessionBus::DaemonAvailable()) GTEST_SKIP() << "dbus-daemon is not installed";
    TemporaryFolder folder;
    PrivateSessionBus bus(folder.Path());
    ASSERT_FALSE(bus.Address().empty()) << "the private bus did not start";
    NotificationListener listener(bus.Address());
    ASSERT_TRUE(listener.Ready());

    LogCapture log;
    LocalNotificationCentre centre(folder / "notifications.json", LocalNotificationCentre::Desktop::Show);
    centre.CreateChannel("raids", {});
    const std::int32_t first = centre.Schedule("raids", Due("Raid warning", "Raiders are closing in on your base."));
    // libdbus would end the program on a string that is not UTF-8.
    centre.Schedule("raids", Due("Broken \xff title", "dropped"));
    centre.Schedule("raids", Due("Energy restored", "Time to head out!"));
    EXPECT_EQ(centre.Deliver(kNow), 3);

    const auto shown = listener.Receive(2, std::chrono::seconds(2));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "Raid warning");
    EXPECT_EQ(shown[0].body, "Raiders are closing in on your base.");
    EXPECT_FALSE(shown[0].appName.empty());
    EXPECT_EQ(shown[1].title, "Energy restored");
    EXPECT_EQ(shown[1].body, "Time to head out!");
    EXPECT_TRUE(log.Sink().Contains("was not shown on the desktop: the title is not UTF-8 text", LogLevel::Warning));
    EXPECT_EQ(CountLines(log, kOffLine), 0u);
    EXPECT_EQ(centre.Shown().size(), 3u) << "recorded as delivered whether or not the desktop took it";
    EXPECT_EQ(centre.Status(first), NotificationStatus::Delivered);
}

TEST(DesktopNotifications, WithoutASessionBusTheCentreSaysSoOnceAndRecordsEveryNotification) {
    TemporaryFolder folder;
    const std::string missing = "unix:path=" + (folder / "no-bus").string();
    struct Case {
        const char* name;
        const char* address;
        const char* runtimeDir;
        const char* reason;
    };
    const std::string runtimeDir = folder.Path().string();
    const Case cases[] = {
        {"no address and no user bus", nullptr, runtimeDir.c_str(), "no session bus"},
        {"an empty address", "", nullptr, "no session bus"},
        {"an address where no bus listens", missing.c_str(), nullptr, "no session bus at unix:path="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedVariable address("DBUS_SESSION_BUS_ADDRESS", c.address);
        ScopedVariable runtime("XDG_RUNTIME_DIR", c.runtimeDir);
        const auto file = folder / (std::string(c.name) + ".json");
        LogCapture log;
        std::int32_t first = 0, second = 0;
        {
            LocalNotificationCentre centre(file, LocalNotificationCentre::Desktop::Show);
            centre.CreateChannel("reminders", {});
            first = centre.Schedule("reminders", Due("One", "first"));
            EXPECT_EQ(centre.Deliver(kNow), 1);
            second = centre.Schedule("reminders", Due("Two", "second"));
            EXPECT_EQ(centre.Deliver(kNow), 1);
        }
        EXPECT_EQ(CountLines(log, kOffLine), 1u);
        EXPECT_TRUE(log.Sink().Contains(c.reason));
        log.ExpectNoErrors();
        LocalNotificationCentre restarted(file, LocalNotificationCentre::Desktop::Show);
        EXPECT_EQ(restarted.Status(first), NotificationStatus::Delivered);
        EXPECT_EQ(restarted.Status(second), NotificationStatus::Delivered);
    }
}

}  // namespace
}  // namespace platform
