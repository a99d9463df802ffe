#pragma once
// Keeps the global log switch as a test found it. Booting the game switches
// the log off in a release build, as the shipped game does; the suites that
// run after it in the same process must still see their log lines.

#include "platform/runtime/Log.h"

namespace gametest {

class ScopedLogSwitch {
public:
    ScopedLogSwitch() : enabled_(platform::Log::Enabled()) {}
    ~ScopedLogSwitch() { platform::Log::SetEnabled(enabled_); }
    ScopedLogSwitch(const ScopedLogSwitch&) = delete;
    ScopedLogSwitch& operator=(const ScopedLogSwitch&) = delete;

private:
    bool enabled_;
};

}  // namespace gametest
