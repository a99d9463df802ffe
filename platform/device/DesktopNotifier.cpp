/*
 * Connects to the session bus when first needed and sends each notification over that one
 * connection. Show calls Open, which returns at once when connected, gives up when off_ is set,
 * and otherwise fetches the back end's table, an address and a connection, in that order. A
 * failure at one of these steps, or a bus lost while sending, ends in TurnOff. Nothing here clears
 * off_ again, so later calls return false without another try.
 */
#include "platform/device/DesktopNotifier.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/device/detail/DesktopNotifyModule.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"

namespace platform {

DesktopNotifier::~DesktopNotifier() {
    // A connection is only made through table_, so a non-null connection_ means there is a table
    // to close it with.
    if (connection_) table_->disconnect(connection_);
}

std::string DesktopNotifier::SessionBusAddress() {
    // A variable that is set but empty counts as unset and falls through to the runtime folder.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
    // Read here rather than left to libdbus, which would otherwise try to
    // launch a bus of its own.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
        // With the error code a missing or unreadable path answers false instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_socket(socket, ec)) return "unix:path=" + socket.string();
    }
    return {};
}

void DesktopNotifier::TurnOff(const std::string& reason) {
    off_ = true;
    if (connection_) table_->disconnect(connection_);
    // Cleared so that the destructor does not disconnect the same connection a second time.
    connection_ = nullptr;
    Log::Info("[NotificationCentre] Desktop notifications are off (" + reason + "); notifications are only recorded");
}

bool DesktopNotifier::Open() {
    if (connection_) return true;
    if (off_) return false;
    std::string error;
    table_ = DesktopNotifyModule::Get(error);
    if (!table_) {
        TurnOff(error);
        return false;
    }
    const std::string address = SessionBusAddress();
    if (address.empty()) {
        TurnOff("no session bus");
        return false;
    }
    connection_ = table_->connect(address, error);
    if (!connection_) {
        TurnOff("no session bus at " + address + ": " + error);
        return false;
    }
    return true;
}

bool DesktopNotifier::Show(const std::string& title, const std::string& text) {
    if (!Open()) return false;
    std::string error;
    // The product name is asked for only while an engine exists; without one, or with an empty
    // name, the fixed name below is used.
    std::string appName = Engine::CurrentOrNull() ? Application::productName() : std::string();
    if (appName.empty()) appName = "Hollowfield";
    switch (table_->notify(connection_, appName, title, text, error)) {
    case desktop_notify::Sent::Yes:
        return true;
    // Only this text failed, so connection_ stays open and the next Show uses it again.
    case desktop_notify::Sent::Refused:
        Log::Warning("[NotificationCentre] The notification '" + title + "' was not shown on the desktop: " + error);
        return false;
    case desktop_notify::Sent::BusGone:
        break;
    }
    TurnOff(error);
    return false;
}

}  // namespace platform
