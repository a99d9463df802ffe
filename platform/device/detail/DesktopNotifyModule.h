#pragma once
// Finds the session-bus back end of the desktop notifications (see
// DesktopNotifyBackend.h): the one linked into the program if there is one,
// else the module, opened on first use where ProgramModule looks and never
// closed.

#include <string>

#include "platform/device/detail/DesktopNotifyBackend.h"

namespace platform {

class DesktopNotifyModule {
public:
    static constexpr const char* kFileName = "hollowfield-desktop-notify.so";

    // The table; null when the module cannot be loaded, with error naming the
    // paths tried. Thread-safe.
    static const desktop_notify::Table* Get(std::string& error);

    // Called before main by a program that links the back end statically.
    static void Link(const desktop_notify::Table* table);
};

}  // namespace platform
