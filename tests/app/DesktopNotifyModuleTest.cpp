// The desktop notifications' session-bus back end is a module the game opens
// when a notification is first due: a headless start never loads libdbus, and
// the first due notification opens the module, which then reports a missing
// bus once while the notification is still recorded as shown.

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/GameRun.h"
#include "platform/device/LocalNotificationCentre.h"
#include "platform/device/detail/DesktopNotifyModule.h"
#include "platform/runtime/Log.h"
#include "tests/app/LoadedLibraries.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

using platform::DesktopNotifyModule;
using platform::testing::TemporaryFolder;

bool DbusLoaded() { return hollowfield::testing::IsLoaded("libdbus-1.so.3"); }
bool NotifyModuleLoaded() { return hollowfield::testing::ModuleLoaded(DesktopNotifyModule::kFileName); }

enum ChildStatus { kPassed = 0, kLoadedBefore = 2, kHeadlessFailed, kHeadlessLoaded, kNotLoaded, kNotShown, kNotSaid };

int RunsInChild() {
    if (DbusLoaded()) return kLoadedBefore;
    TemporaryFolder data;
    hollowfield::AppOptions options = apptest::StartOptions();
    options.frames = 1;
    if (hollowfield::RunGame(options, data.Path()) != 0) return kHeadlessFailed;
    if (DbusLoaded() || NotifyModuleLoaded()) return kHeadlessLoaded;

    const std::string address = "unix:path=" + (data / "no-bus").string();
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::LocalNotificationCentre centre(data / "notifications.json",
                                             platform::LocalNotificationCentre::Desktop::Show);
    centre.CreateChannel("reminders", {});
    platform::DeviceNotification due;
    due.fireTime = platform::DateTime(2027, 3, 1, 9, 0, 0);
    due.title = "Energy restored";
    centre.Schedule("reminders", due);
    if (centre.Deliver(platform::DateTime(2027, 3, 1, 9, 0, 0)) != 1 || centre.Shown().size() != 1) return kNotShown;
    if (!DbusLoaded() || !NotifyModuleLoaded()) return kNotLoaded;
    return log.Contains("Desktop notifications are off (no session bus at " + address) ? kPassed : kNotSaid;
}

// In a child process, so that what other tests load does not count.
TEST(DesktopNotifyModule, OnlyADueNotificationLoadsTheSessionBusLibrary) {
    if (NotifyModuleLoaded()) GTEST_SKIP() << "an earlier test in this process showed a notification";
    if (DbusLoaded()) GTEST_SKIP() << "libdbus is already in this program";
    EXPECT_EQ(hollowfield::testing::ExitStatusInChild(RunsInChild), kPassed)
        << "2: loaded before the run, 3: the headless start failed, 4: it loaded libdbus, 5: the notification "
           "was not shown, 6: showing it did not load the module, 7: the missing bus was not logged";
}

}  // namespace
