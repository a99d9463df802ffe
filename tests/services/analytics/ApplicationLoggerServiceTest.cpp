// The logger service's crash reporter with the app-platform service started
// before or after it, its level filter, and the logged exception's text.

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "services/analytics/AppPlatformService.h"
#include "services/analytics/logging/ApplicationLoggerService.h"
#include "services/analytics/logging/CrashReporters.h"
#include "services/core/LoggedException.h"
#include "services/core/ServiceSettingsReader.h"
#include "services/core/ServicesManager.h"
#include "tests/services/analytics/AnalyticsTestSupport.h"

namespace services::testing {
namespace {

constexpr const char* kPlatform = R"({"IsEnabled": true, "ServiceTypeName": "Services.Analytics.AppPlatformService, Services"})";
// The Test value is what the reporter later sends as the custom crash key Test=True, which makes
// it the mark by which the tests know the reporter started.
constexpr const char* kLogger = R"({"IsEnabled": true, "ServiceTypeName": "Services.Logger.ApplicationLoggerService, Services",
  "ConcreteSettings": [{"$type": "Services.Logger.AppPlatformCrashReporterSettings", "Test": true}]})";

// Builds its services from JSON text, so the reader and the type names in the entries are
// exercised along with the logger.
class ApplicationLoggerServiceTest : public AnalyticsTest {
protected:
    ServiceSettingsCollection Settings(const std::vector<const char*>& entries) {
        std::string list;
        // Puts a comma before each entry but the first, and the order of the argument becomes the
        // order of the services.
        for (const char* entry : entries) list += (list.empty() ? "" : ",") + std::string(entry);
        return ServiceSettingsReader(types, settingsTypes).Read(R"({"ServiceSettingsList": [)" + list + "]}");
    }
    // Builds and starts everything, then joins the SDK's worker so that no thread is left running
    // when the test looks at the results. Gives false if the start did not finish in the frames
    // allowed.
    bool Run(ServicesManager& manager) {
        manager.BuildServices();
        auto started = manager.InitializeServices();
        const bool done = FramesUntil([&] { return started.IsCompleted(); });
        appPlatform->JoinWorker();
        return done;
    }

    platform::Engine engine;
    // Gives the reader the settings classes that a $type name can stand for.
    ConcreteSettingsTypes settingsTypes = ConcreteSettingsTypes::Builtin();
};

TEST_F(ApplicationLoggerServiceTest, TheCrashReporterTakesPartOnlyAfterTheAppPlatformServiceHasStarted) {
    struct Case {
        const char* name;
        std::vector<const char*> entries;
        bool reporter;
    };
    // The first two cases hold the same entries in a different order, so the order alone decides
    // whether the reporter takes part.
    for (const Case& c : std::vector<Case>{{"platform first", {kPlatform, kLogger}, true},
                                           {"platform later", {kLogger, kPlatform}, false},
                                           {"no platform service", {kLogger}, false}}) {
        SCOPED_TRACE(c.name);
        appPlatform->ClearCalls();
        // Must outlive the manager, which is given its address.
        ServiceSettingsCollection settings = Settings(c.entries);
        ServicesManager manager(&settings, &frames);
        ASSERT_TRUE(Run(manager));
        auto* logger = manager.Get<ApplicationLoggerService>();
        ASSERT_NE(logger, nullptr);
        // The logger succeeds in all three cases; a reporter that cannot take part is left out and
        // does not fail it.
        EXPECT_EQ(logger->State(), ServiceState::Success);
        EXPECT_EQ(logger->Behaviours().size(), c.reporter ? 1u : 0u);
        // The platform service's own start also makes SDK calls, so only the custom key calls are
        // compared.
        const auto keys = Starting(appPlatform->Calls(), "SetCrashCustomKey");
        EXPECT_EQ(keys, c.reporter ? std::vector<std::string>{"SetCrashCustomKey Test=True"} : std::vector<std::string>{});
        if (c.reporter) {
            EXPECT_TRUE(appPlatform->CrashCollectionEnabled());
        }
        // Logs still pass the filter with nobody to hear them.
        ExpectError("after the start");
        platform::Log::Error("after the start");
    }
}

TEST_F(ApplicationLoggerServiceTest, TheDefaultMinimumPassesErrorsAndExceptionsOnly) {
    struct Case {
        platform::LogLevel type;
        LoggerLevel level;
        bool passes;
    };
    // Default constructed, so the minimum tested is the one that applies without settings.
    ApplicationLoggerService service;
    for (const Case& c : std::vector<Case>{{platform::LogLevel::Info, LoggerLevel::Log, false},
                                           {platform::LogLevel::Warning, LoggerLevel::Warning, false},
                                           {platform::LogLevel::Error, LoggerLevel::Error, true},
                                           {platform::LogLevel::Exception, LoggerLevel::Exception, true}}) {
        EXPECT_EQ(ApplicationLoggerService::LevelOf(c.type), c.level);
        // The levels are compared by their order, so the passing of Error and Exception depends on
        // their ranking above Warning and Log.
        EXPECT_EQ(ApplicationLoggerService::LevelOf(c.type) >= service.MinimumLevel, c.passes);
    }
}

TEST_F(ApplicationLoggerServiceTest, ASecondStartDoesNotHearTheLogTwice) {
    ServiceSettingsCollection settings = Settings({kLogger});
    ServicesManager manager(&settings, &frames);
    ASSERT_TRUE(Run(manager));
    auto* logger = manager.Get<ApplicationLoggerService>();
    // Taken after the first start, so the logger's own listener is already counted and an equal
    // count later means none was added.
    const std::size_t listeners = platform::Log::OnMessage().Count();
    // Called on the logger itself, as the manager has already run its start.
    auto again = logger->Initialize();
    ASSERT_TRUE(FramesUntil([&] { return again.IsCompleted(); }));
    EXPECT_EQ(platform::Log::OnMessage().Count(), listeners);
}

// Pins the layout after the message: the module follows with no space, so "lost" and "Game" give
// "lostGame", then comes " Data:" with key:value pairs in the order they were added. Both a null
// pointer and a null text are written as null.
TEST(LoggedException, ToStringEndsWithTheModuleAndTheData) {
    struct Case {
        const char* name;
        std::function<LoggedException()> make;
        std::string ending;
    };
    const std::vector<Case> cases = {
        {"no data", [] { return LoggedException("Groups Not Initialized"); }, ": Groups Not Initialized"},
        {"module, no data", [] { return LoggedException("lost", {}, "Game"); }, ": lostGame"},
        {"a number", [] { return std::move(LoggedException("x").AddData("count", 5)); }, "x Data: count:5"},
        {"two pairs",
         [] { return std::move(LoggedException("y").AddData("slot", 3).AddData("id", std::string("axe"))); },
         "y Data: slot:3 id:axe"},
        {"none is null", [] { return std::move(LoggedException("z").AddData("item", nullptr)); }, "z Data: item:null"},
        {"a null text is null",
         [] { return std::move(LoggedException("w").AddData("name", static_cast<const char*>(nullptr))); },
         "w Data: name:null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = c.make().ToString();
        // Only the beginning and the end of the text are fixed; what stands between them is left
        // open.
        EXPECT_EQ(text.rfind("Services.Core.LoggedException: ", 0), 0u) << text;
        // Keeps the subtraction below from wrapping round on a text shorter than the ending.
        ASSERT_GE(text.size(), c.ending.size());
        EXPECT_EQ(text.substr(text.size() - c.ending.size()), c.ending);
    }
}

}  // namespace
}  // namespace services::testing
