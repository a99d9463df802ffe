// The desktop SDK stand-ins' call records: one JSON line per call in the data
// folder's analytics folder, a capped file, and a folder that cannot be written.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "platform/device/DesktopAppPlatformSdk.h"
#include "platform/device/DesktopAttributionSdk.h"
#include "platform/device/SdkCallLog.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace platform::testing {
namespace {

std::vector<nlohmann::ordered_json> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<nlohmann::ordered_json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

class SdkCallLogTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    MemoryLogSink log;
    ScopedLogSink capture{log, true};
};

TEST_F(SdkCallLogTest, EachDesktopSdkCallIsOneJsonLineInTheEnginesAnalyticsFolder) {
    EngineOptions options;
    options.dataDir = folder.Path();
    Engine engine(std::move(options));
    DesktopAppPlatformSdk platformSdk;
    DesktopAttributionSdk attributionSdk;
    platformSdk.LogEvent("level_up", {SdkParameter{"level", std::int64_t{3}}, SdkParameter{"value", 0.5},
                                      SdkParameter{"name", std::string("axe")}, SdkParameter{"gone", {}}});
    platformSdk.SetUserProperty("Payer", "True");
    attributionSdk.Initialize("secret-developer-key", "com.hollowfield.game");
    attributionSdk.SendEvent("LevelUp", {{"af_level", "3"}});
    attributionSdk.LogAdRevenue({"net", "mediation", "USD", 0.25}, {{"placement", ""}});

    const auto platformLines = Lines(folder / "analytics" / DesktopAppPlatformSdk::kFileName);
    ASSERT_EQ(platformLines.size(), 2u);
    EXPECT_EQ(platformLines[0]["call"], "LogEvent");
    EXPECT_EQ(platformLines[0]["name"], "level_up");
    EXPECT_EQ(platformLines[0]["parameters"].dump(), R"({"level":3,"value":0.5,"name":"axe","gone":null})");
    EXPECT_TRUE(platformLines[0]["time"].is_string());
    EXPECT_EQ(platformLines[1]["parameters"]["value"], "True");

    const auto attributionLines = Lines(folder / "analytics" / DesktopAttributionSdk::kFileName);
    ASSERT_EQ(attributionLines.size(), 3u);
    EXPECT_EQ(attributionLines[0]["name"], "com.hollowfield.game");
    EXPECT_EQ(attributionLines[0].dump().find("secret-developer-key"), std::string::npos);
    EXPECT_EQ(attributionLines[1]["parameters"].dump(), R"({"af_level":"3"})");
    EXPECT_EQ(attributionLines[2]["parameters"]["revenue"], 0.25);
    EXPECT_EQ(attributionLines[2]["parameters"]["parameters"].dump(), R"({"placement":""})");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SdkCallLogTest, AFullFileMakesWayForANewOneAndKeepsOnlyTheLastOld) {
    SdkCallLog calls("calls.jsonl", folder.Path(), 300);
    for (int i = 0; i < 20; ++i) calls.Write("Call", "n" + std::to_string(i));
    const auto current = std::filesystem::file_size(folder / "calls.jsonl");
    const auto old = std::filesystem::file_size(folder / "calls.jsonl.old");
    EXPECT_LE(current, 300u + 120u);
    EXPECT_LE(old, 300u + 120u);
    const auto last = Lines(folder / "calls.jsonl");
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back()["name"], "n19");
}

TEST_F(SdkCallLogTest, AFolderThatCannotBeWrittenIsLoggedOnceAndTheCallsGoOn) {
    std::ofstream(folder / "blocked") << "a file where the folder should be";
    SdkCallLog calls("calls.jsonl", folder / "blocked" / "analytics");
    for (int i = 0; i < 5; ++i) EXPECT_NO_THROW(calls.Write("Call", "n"));
    int warnings = 0;
    for (const auto& entry : log.Entries())
        warnings += entry.level == LogLevel::Warning && entry.message.find("[SdkCallLog] Cannot write") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(log.Errors().empty());

    // Without a folder and without an engine, nothing is written and nothing logged.
    SdkCallLog nowhere("calls.jsonl");
    nowhere.Write("Call", "n");
    EXPECT_TRUE(nowhere.FilePath().empty());
    EXPECT_EQ(log.Entries().size(), 1u);
}

}  // namespace
}  // namespace platform::testing
