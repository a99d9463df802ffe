#pragma once
// Shows notifications on the desktop through the notification service on the
// session bus. The bus is reached on the first Show, through the session-bus
// back end (linked in, or its module opened then), at the address in
// DBUS_SESSION_BUS_ADDRESS, else the user's bus in XDG_RUNTIME_DIR. With no
// back end, no bus or a failed send it logs the reason once and shows nothing
// more; a text the bus cannot carry is logged and skipped alone. The caller
// keeps its own record either way. Main thread only.
//
// Log line: "[NotificationCentre] Desktop notifications are off (<reason>);
// notifications are only recorded".

#include <string>

#include "platform/device/detail/DesktopNotifyBackend.h"

namespace platform {

class DesktopNotifier {
public:
    DesktopNotifier() = default;
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    // False when it was not shown.
    bool Show(const std::string& title, const std::string& text);
    bool Off() const { return off_; }

    // The session bus's address from the environment; empty when there is none.
    static std::string SessionBusAddress();

private:
    bool Open();
    void TurnOff(const std::string& reason);

    const desktop_notify::Table* table_ = nullptr;
    desktop_notify::Connection* connection_ = nullptr;
    bool off_ = false;
};

}  // namespace platform
