// The desktop notification back end's module: hands the program the table
// through which it reaches the session bus. Built as
// hollowfield-desktop-notify.so and opened by DesktopNotifyModule when a
// notification is first due.

#include "platform/device/sessionbus/SessionBusNotify.h"

extern "C" __attribute__((visibility("default"))) const platform::desktop_notify::Table*
hollowfield_desktop_notify_backend() {
    return &platform::detail::SessionBusNotifyBackend();
}
