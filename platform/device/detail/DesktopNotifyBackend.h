#pragma once
// The narrow interface through which the desktop notification centre reaches
// the session bus (libdbus-1). As for the navigation (nav/detail/NavBackend.h),
// it is compiled into a static library that test programs link, handing its
// table to DesktopNotifyModule before main, and into a module of its own
// (hollowfield-desktop-notify.so) that the game opens when a notification is
// first due, so that a run that shows none never loads libdbus. Only ever built
// in the same tree with the same compiler; kVersion is bumped whenever anything
// here changes.

#include <string>

namespace platform::desktop_notify {

inline constexpr int kVersion = 1;
inline constexpr const char* kEntryName = "hollowfield_desktop_notify_backend";

struct Connection;

// What notify answers.
enum class Sent : int { Yes = 0, Refused = 1, BusGone = 2 };

struct Table {
    int version = kVersion;
    // A private connection to the bus at address, registered on it; null with
    // error when there is no bus there.
    Connection* (*connect)(const std::string& address, std::string& error);
    // Hands one notification to the desktop's notification service, without
    // waiting for its answer. Refused (with error) when this one cannot be
    // sent, such as a text that is not UTF-8; BusGone when none can be.
    Sent (*notify)(Connection* connection, const std::string& appName, const std::string& title,
                   const std::string& body, std::string& error);
    void (*disconnect)(Connection* connection);
};

}  // namespace platform::desktop_notify
