#pragma once
// A session bus of the test's own: a bus daemon started on a socket in a
// temporary folder and stopped when the test ends, with the environment
// pointing at it meanwhile, and a stand-in for the desktop's notification
// service on it that records what it is asked to show.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/platform/ScopedVariable.h"

struct DBusConnection;

namespace platform::testing {

class PrivateSessionBus {
public:
    // Whether the bus daemon is installed (on PATH).
    static bool DaemonAvailable();

    // Starts the daemon with a configuration written into folder; Address()
    // is empty when it did not start.
    explicit PrivateSessionBus(const std::filesystem::path& folder);
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    const std::string& Address() const { return address_; }

private:
    pid_t pid_ = -1;
    std::string address_;
    std::unique_ptr<ScopedVariable> environment_;
};

class NotificationListener {
public:
    struct Shown {
        std::string appName, title, body;
    };

    // Owns the notification service's name on the bus at address.
    explicit NotificationListener(const std::string& address);
    ~NotificationListener();
    NotificationListener(const NotificationListener&) = delete;
    NotificationListener& operator=(const NotificationListener&) = delete;

    bool Ready() const { return ready_; }
    // Reads the bus until count notifications came in or timeout passed.
    std::vector<Shown> Receive(std::size_t count, std::chrono::milliseconds timeout);

private:
    DBusConnection* bus_ = nullptr;
    bool ready_ = false;
    std::vector<Shown> shown_;
};

}  // namespace platform::testing
