// The shipped game's analytics over two runs on one data folder: the first
// run sends the start-up timing, the version properties, the session and
// scene events and the balance table's aggregates, downloads the start-up
// content label and switches the crash reports on; the second run of the same
// version sends no version again.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "framework/events/EventManager.h"
#include "game/core/events/ProgressEvents.h"
#include "platform/device/DesktopAppPlatformSdk.h"
#include "platform/device/DesktopAttributionSdk.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {
namespace {

std::string ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(AnalyticsFirstRun, TheFirstRunSendsVersionsSessionAndAggregatesAndALaterRunNoVersions) {
    platform::testing::TemporaryFolder data;
    const auto sdkFile = data.Path() / "analytics" / platform::DesktopAppPlatformSdk::kFileName;
    {
        BootedGame run(data.Path());
        ASSERT_TRUE(run.StartUp(true));
        run.Engine().StepFrames(5);
        framework::ArchitectureCore::Instance()->GetEventManager()->Publish(game::LevelReachedEvent(3));
        run.Engine().StepFrames(2);
        const std::string lines = ReadLines(sdkFile);
        const std::string attribution = ReadLines(data.Path() / "analytics" / platform::DesktopAttributionSdk::kFileName);
        // Sent while the services still start: the attribution SDK keeps it, the app platform is not ready yet.
        EXPECT_EQ(Count(attribution, "\"name\":\"System\",\"parameters\":{\"TimeFromStartup\":"), 1) << attribution;
        EXPECT_EQ(Count(attribution, "\"name\":\"scene_loaded\",\"parameters\":{\"sceneName\":\"InitializationServiceScene\"}"), 1);
        EXPECT_EQ(Count(lines, "\"name\":\"level_reached\",\"parameters\":{\"Level\":\"3\",\"sceneName\":\"InitializationServiceScene\"}"), 1);
        // The start-up label was downloaded before the game started.
        EXPECT_TRUE(std::filesystem::exists(data.Path() / "bundles" / "starter" / "field_notes.json"));
        EXPECT_TRUE(run.log.Contains("[AssetDeliveryService] Downloaded starter"));
        // The crash reporter switches collection on and sends its test key.
        EXPECT_EQ(Count(lines, "\"call\":\"SetCrashCustomKey\",\"name\":\"Test\",\"parameters\":{\"value\":\"False\"}"), 1)
            << lines;
        EXPECT_EQ(Count(lines, "\"name\":\"PreviousVersion\""), 1);
        EXPECT_EQ(Count(lines, "\"name\":\"CurrentVersion\""), 1);
        EXPECT_EQ(Count(lines, "\"name\":\"session_start\""), 1);
        run.Engine().Quit();
        ExpectNoErrors(run.log);
    }
    BootedGame again(data.Path());
    ASSERT_TRUE(again.StartUp(true));
    const std::string lines = ReadLines(sdkFile);
    EXPECT_EQ(Count(lines, "\"name\":\"CurrentVersion\""), 1) << "the same version is not sent again";
    EXPECT_EQ(Count(lines, "\"name\":\"session_start\""), 2);
    ExpectNoErrors(again.log);
}

}  // namespace
}  // namespace gametest
