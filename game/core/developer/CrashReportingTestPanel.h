#pragma once
// The developer canvas's crash and analytics panel: each action is one
// button, bound in the scene by its message name. The calls go to the
// app-platform SDK of the process (AnalyticsSdks); on desktop builds its
// stand-in writes them down, and ForceCrash is recorded, never performed.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class CrashReportingTestPanel : public platform::Behaviour {
    HF_TYPE_BODY(CrashReportingTestPanel)
public:
    static constexpr const char* kTestEvent = "debug_test_event";

    // "Test <identifier> <version>:<version code>".
    static std::string TestMessage();

    // Switches analytics collection on and logs "debug_test_event" with the
    // local "datetime", "time", "unscaledTime" and "frameCount".
    void TestAnalyticsEvent();
    // Flip a crash setting, logging "<name>:<old>-><new>".
    void ToggleCrashCollection();
    void ToggleFatalUncaughtExceptions();
    // Throws the test message (the UI logs it as uncaught).
    void Throw();
    void LogMessage();
    void LogException();
    // Sets the crash report's key "Test" to "True", then asks for a fatal crash.
    void ForceCrash();

    // The messages the scenes bind the buttons to.
    static void RegisterMessages();
};
HF_TYPE(CrashReportingTestPanel, "Developer.CrashReportingTestPanel", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(CrashReportingTestPanel)

} // namespace game
