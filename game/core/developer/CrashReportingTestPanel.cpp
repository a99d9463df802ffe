/*
 * Exercises analytics and crash reporting by hand, one method per test action. RegisterMessages
 * publishes the actions by name, so they can be reached as messages. They keep no state here: the
 * toggles read and flip settings held by the SDK, and TestMessage supplies the text shared by the
 * exception and message tests.
 */
#include "game/core/developer/CrashReportingTestPanel.h"

#include <stdexcept>

#include "platform/device/AnalyticsSdks.h"
#include "platform/device/AppPlatformSdk.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"

namespace game {
namespace {

// Dereferences the pointer directly, so an app platform SDK must be present before any action that
// uses it.
platform::IAppPlatformSdk& Sdk() { return *platform::AnalyticsSdks::AppPlatform(); }

void LogToggle(const char* name, bool before, bool after) {
    platform::Log::Info(std::string(name) + ":" + std::string(platform::BoolToString(before)) + "->" +
                        std::string(platform::BoolToString(after)));
}

}  // namespace

// Identifier "app", version "1.2" and code 34 give "Test app 1.2:34", which ties a report to its
// build.
std::string CrashReportingTestPanel::TestMessage() {
    return "Test " + platform::Application::identifier() + " " + platform::Application::version() + ":" +
           std::to_string(platform::Application::versionCode());
}

void CrashReportingTestPanel::TestAnalyticsEvent() {
    platform::IAppPlatformSdk& sdk = Sdk();
    // Collection is turned on before the event is logged, and stays on afterwards.
    sdk.SetAnalyticsCollectionEnabled(true);
    sdk.LogEvent(kTestEvent, {{"datetime", platform::DeviceClock::Now().ToString()},
                              {"time", platform::FloatToRoundTrip(platform::Time::time())},
                              {"unscaledTime", platform::FloatToRoundTrip(platform::Time::unscaledTime())},
                              {"frameCount", std::to_string(platform::Time::frameCount())}});
}

void CrashReportingTestPanel::ToggleCrashCollection() {
    platform::IAppPlatformSdk& sdk = Sdk();
    const bool before = sdk.CrashCollectionEnabled();
    sdk.SetCrashCollectionEnabled(!before);
    // The value is read back from the SDK instead of printing !before, so the log shows the
    // setting really in force.
    LogToggle("CrashCollectionEnabled", before, sdk.CrashCollectionEnabled());
}

void CrashReportingTestPanel::ToggleFatalUncaughtExceptions() {
    platform::IAppPlatformSdk& sdk = Sdk();
    const bool before = sdk.UncaughtExceptionsFatal();
    sdk.SetUncaughtExceptionsFatal(!before);
    LogToggle("UncaughtExceptionsFatal", before, sdk.UncaughtExceptionsFatal());
}

// Nothing here catches this, so it travels up to the caller; LogException instead hands the same
// text to the SDK without throwing.
void CrashReportingTestPanel::Throw() { throw std::runtime_error(TestMessage()); }

void CrashReportingTestPanel::LogMessage() { Sdk().LogCrashMessage(TestMessage()); }

void CrashReportingTestPanel::LogException() { Sdk().RecordException(TestMessage()); }

void CrashReportingTestPanel::ForceCrash() {
    platform::IAppPlatformSdk& sdk = Sdk();
    // The key has to be set first, as nothing after the crash would run.
    sdk.SetCrashCustomKey("Test", "True");
    sdk.ForceCrash();
}

void CrashReportingTestPanel::RegisterMessages() {
    using P = CrashReportingTestPanel;
    // The entries must share one pair type, so a method added here needs the same signature. Names
    // that already have a receiver are skipped, which keeps a repeated call from registering them
    // twice.
    for (const auto& [name, method] :
         {std::pair{"TestAnalyticsEvent", &P::TestAnalyticsEvent}, std::pair{"ToggleCrashCollection", &P::ToggleCrashCollection},
          std::pair{"ToggleFatalUncaughtExceptions", &P::ToggleFatalUncaughtExceptions}, std::pair{"Throw", &P::Throw},
          std::pair{"LogMessage", &P::LogMessage}, std::pair{"LogException", &P::LogException},
          std::pair{"ForceCrash", &P::ForceCrash}})
        if (platform::ComponentRegistry::Receivers(platform::TypeOf<P>(), name).empty())
            platform::ComponentRegistry::RegisterMessage<P>(name, method);
}

} // namespace game
