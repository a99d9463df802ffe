#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "services/ServicesTypes.h"
#include "services/core/ApplicationPaths.h"
#include "services/core/ServiceSettingsReader.h"
#include "services/core/ServicesManager.h"
#include "services/time/TimeConversions.h"
#include "services/time/TimeService.h"
#include "platform/runtime/DeviceClock.h"
#include "tests/platform/engine/TestWorld.h"
#include "tests/services/ServicesTestSupport.h"
#include "tests/SourcePaths.h"

namespace services::testing {
namespace {

// The shipped settings on a running engine, with one more necessary service
// that fails twice: the engine's frames drive the retries and the clock.
class StartupTest : public platform::testing::TestWorld {};

TEST_F(StartupTest, ShippedServicesStartFrameByFrameOnTheEngine) {
    platform::ScopedDeviceClock device(platform::TimeSpan(0), platform::DateTime(2026, 12, 30, 8, 0, 0, platform::DateTimeKind::Utc));
    const std::int64_t deviceMs = TimeConversions::ToUnixMs(platform::DateTime(2026, 12, 30, 8, 0, 0));
    platform::TypeRegistry types;
    RegisterServicesTypes(types);
    ConcreteSettingsTypes settingsTypes = ConcreteSettingsTypes::Builtin();
    ServiceSettingsCollection collection =
        ServiceSettingsReader(types, settingsTypes).ReadFile(std::string(HF_CONTENT_DIR) + "/settings/services.json");
    std::vector<int> tries;
    auto flaky = std::make_unique<ScriptedService>("Flaky", true,
                                                   std::vector<Outcome>{Outcome::Fail, Outcome::Fail, Outcome::Succeed},
                                                   nullptr);
    flaky->onInitialize = [&] { tries.push_back(platform::Time::frameCount()); };
    ServiceSettings entry;
    entry.SetReferenceService(std::move(flaky));
    collection.Add(std::move(entry));

    ServicesManager manager(&collection);
    manager.BuildServices();
    platform::Task<void> startup = manager.InitializeServices();
    ASSERT_TRUE(engine.RunUntil([&] { return startup.IsCompleted(); }, 20));
    ASSERT_EQ(tries.size(), 3u);
    EXPECT_LT(tries[0], tries[1]);  // a frame apart at least
    EXPECT_LT(tries[1], tries[2]);
    EXPECT_TRUE(manager.IsInitialzied());

    // Between re-reads of the (frozen) device clock the time moves by the whole
    // milliseconds of each 1/30 s frame; a re-read brings it back to the device.
    std::int64_t before = TimeService::NowMs();
    Step();
    EXPECT_EQ(TimeService::NowMs() - before, 33);
    Step(40);
    std::int64_t sinceDevice = TimeService::NowMs() - deviceMs;
    EXPECT_EQ(sinceDevice % 33, 0);
    EXPECT_LT(sinceDevice, 33 * 31);
}

// The running game's folders sit beside its content pack.
TEST_F(StartupTest, ApplicationPathsFollowTheContentFolder) {
    EXPECT_EQ(ApplicationPaths::LibraryPath(), std::string(HF_CONTENT_DIR) + "/Library");
    EXPECT_EQ(ApplicationPaths::DataPath(), std::string(HF_CONTENT_DIR) + "/Data");
}

} // namespace
} // namespace services::testing
