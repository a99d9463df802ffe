/*
 * Sends desktop notifications as D-Bus method calls, reached through a table of three functions.
 * Connect opens a connection and hands its ownership to the caller, Notify builds one message,
 * queues it and flushes, and Disconnect closes and frees the connection. The pointer must not be
 * used after Disconnect. Failures come back as null or a Sent value, with the reason in error.
 */
#include "platform/device/sessionbus/SessionBusNotify.h"

#include <dbus/dbus.h>

#include <cstdint>

namespace platform::desktop_notify {
// The back end's connection is libdbus's own.
struct Connection {
    DBusConnection* bus = nullptr;
};
}  // namespace platform::desktop_notify

namespace platform::detail {

namespace {

using desktop_notify::Connection;

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";

std::string TakeError(DBusError& error, const char* fallback) {
    // The text is copied before dbus_error_free releases it. An error that was never set yields
    // the fallback.
    std::string text = dbus_error_is_set(&error) ? std::string(error.message ? error.message : error.name) : fallback;
    dbus_error_free(&error);
    return text;
}

Connection* Connect(const std::string& address, std::string& error) {
    dbus_threads_init_default();
    DBusError failure;
    dbus_error_init(&failure);
    // A shared connection could also be in use by other code in the process and must not be closed
    // by one user; a private one is ours to close.
    DBusConnection* bus = dbus_connection_open_private(address.c_str(), &failure);
    if (!bus) {
        error = TakeError(failure, "cannot open the bus");
        return nullptr;
    }
    // A lost bus must not end the game.
    dbus_connection_set_exit_on_disconnect(bus, FALSE);
    // The bus accepts no method calls from a connection that has not registered.
    if (!dbus_bus_register(bus, &failure)) {
        error = TakeError(failure, "cannot register on the bus");
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
        return nullptr;
    }
    return new Connection{bus};
}

bool Append(DBusMessageIter& args, const std::string& text, const char* what, std::string& error) {
    // libdbus aborts the program on a string that is not UTF-8, so it is checked first.
    if (!dbus_validate_utf8(text.c_str(), nullptr) || text.find('\0') != std::string::npos) {
        error = std::string("the ") + what + " is not UTF-8 text";
        return false;
    }
    const char* value = text.c_str();
    // libdbus takes the address of the value, which for a string is a pointer to the char pointer.
    // It copies the text into the message.
    if (!dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &value)) {
        error = "out of memory";
        return false;
    }
    return true;
}

desktop_notify::Sent Notify(Connection* connection, const std::string& appName, const std::string& title,
                            const std::string& body, std::string& error) {
    using desktop_notify::Sent;
    if (!connection || !dbus_connection_get_is_connected(connection->bus)) {
        error = "the session bus is gone";
        return Sent::BusGone;
    }
    DBusMessage* message = dbus_message_new_method_call(kService, kPath, kInterface, "Notify");
    if (!message) {
        error = "out of memory";
        return Sent::Refused;
    }
    // The answer (the notification's number on the desktop) is not needed.
    dbus_message_set_no_reply(message, TRUE);
    DBusMessageIter args;
    dbus_message_iter_init_append(message, &args);
    // Zero asks for a new notification instead of replacing one already shown.
    const std::uint32_t replacesId = 0;
    const std::int32_t expireTimeout = -1;  // the desktop's default
    bool ok = Append(args, appName, "application name", error) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replacesId) && Append(args, "", "icon", error) &&
              Append(args, title, "title", error) && Append(args, body, "text", error);
    if (ok) {
        DBusMessageIter actions, hints;
        // The actions and hints are empty, but both arrays must still be in the message: the
        // service expects the arguments in the order susssasa{sv}i.
        ok = dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, DBUS_TYPE_STRING_AS_STRING, &actions) &&
             dbus_message_iter_close_container(&args, &actions) &&
             dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
             dbus_message_iter_close_container(&args, &hints) &&
             dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &expireTimeout);
        if (!ok && error.empty()) error = "out of memory";
    }
    if (ok && !dbus_connection_send(connection->bus, message, nullptr)) {
        error = "out of memory";
        ok = false;
    }
    // A queued message is kept alive by the connection's own reference, so ours is dropped whether
    // or not sending worked.
    dbus_message_unref(message);
    if (!ok) return Sent::Refused;
    // Sending only queues the message; the flush blocks until the queue is written out.
    dbus_connection_flush(connection->bus);
    return Sent::Yes;
}

void Disconnect(Connection* connection) {
    if (!connection) return;
    // libdbus requires a private connection to be closed before its last reference is dropped.
    dbus_connection_close(connection->bus);
    dbus_connection_unref(connection->bus);
    delete connection;
}

}  // namespace

const desktop_notify::Table& SessionBusNotifyBackend() {
    static const desktop_notify::Table table{desktop_notify::kVersion, &Connect, &Notify, &Disconnect};
    return table;
}

}  // namespace platform::detail
