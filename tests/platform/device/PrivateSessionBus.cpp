#include "tests/platform/device/PrivateSessionBus.h"

#include <dbus/dbus.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace platform::testing {

namespace {
constexpr const char* kService = "org.freedesktop.Notifications";
}

bool PrivateSessionBus::DaemonAvailable() {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && access((std::filesystem::path(folder) / "dbus-daemon").c_str(), X_OK) == 0) return true;
    return false;
}

PrivateSessionBus::PrivateSessionBus(const std::filesystem::path& folder) {
    const std::filesystem::path config = folder / "bus.conf";
    std::ofstream(config) << "<busconfig>\n"
                             "  <type>session</type>\n"
                             "  <listen>unix:dir=" << folder.string() << "</listen>\n"
                             "  <auth>EXTERNAL</auth>\n"
                             "  <policy context=\"default\">\n"
                             "    <allow user=\"*\"/>\n"
                             "    <allow send_destination=\"*\"/>\n"
                             "    <allow receive_sender=\"*\"/>\n"
                             "    <allow own=\"*\"/>\n"
                             "  </policy>\n"
                             "</busconfig>\n";
    // The daemon writes its address to a descriptor of its own once it
    // listens; both ends close on exec, only the copy made for it stays open.
    constexpr int kAddressFd = 100;
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], kAddressFd);
    const std::string configArg = "--config-file=" + config.string();
    const std::string addressArg = "--print-address=" + std::to_string(kAddressFd);
    char* argv[] = {const_cast<char*>("dbus-daemon"), const_cast<char*>(configArg.c_str()),
                    const_cast<char*>("--nofork"), const_cast<char*>(addressArg.c_str()), nullptr};
    const int failed = posix_spawnp(&pid_, "dbus-daemon", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (failed != 0) {
        pid_ = -1;
        close(pipeFds[0]);
        return;
    }
    std::string line;
    char c;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n') line += c;
    close(pipeFds[0]);
    address_ = line;
    if (!address_.empty())
        environment_ = std::make_unique<ScopedVariable>("DBUS_SESSION_BUS_ADDRESS", address_.c_str());
}

PrivateSessionBus::~PrivateSessionBus() {
    environment_.reset();
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

NotificationListener::NotificationListener(const std::string& address) {
    DBusError error;
    dbus_error_init(&error);
    bus_ = dbus_connection_open_private(address.c_str(), &error);
    if (!bus_) {
        dbus_error_free(&error);
        return;
    }
    dbus_connection_set_exit_on_disconnect(bus_, FALSE);
    ready_ = dbus_bus_register(bus_, &error) &&
             dbus_bus_request_name(bus_, kService, DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) ==
                 DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER;
    dbus_error_free(&error);
}

NotificationListener::~NotificationListener() {
    if (!bus_) return;
    dbus_connection_close(bus_);
    dbus_connection_unref(bus_);
}

std::vector<NotificationListener::Shown> NotificationListener::Receive(std::size_t count,
                                                                       std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (bus_ && shown_.size() < count && std::chrono::steady_clock::now() < deadline) {
        dbus_connection_read_write(bus_, 20);
        while (DBusMessage* message = dbus_connection_pop_message(bus_)) {
            if (dbus_message_is_method_call(message, kService, "Notify")) {
                const char* appName = "";
                dbus_uint32_t replaces = 0;
                const char* icon = "";
                const char* title = "";
                const char* body = "";
                DBusError error;
                dbus_error_init(&error);
                if (dbus_message_get_args(message, &error, DBUS_TYPE_STRING, &appName, DBUS_TYPE_UINT32, &replaces,
                                          DBUS_TYPE_STRING, &icon, DBUS_TYPE_STRING, &title, DBUS_TYPE_STRING, &body,
                                          DBUS_TYPE_INVALID))
                    shown_.push_back({appName, title, body});
                else
                    shown_.push_back({"<unreadable call>", error.message ? error.message : "", ""});
                dbus_error_free(&error);
            }
            dbus_message_unref(message);
        }
    }
    return shown_;
}

}  // namespace platform::testing
