// The shipped services on a running engine: the game services are activated,
// the local player is signed in and the cloud service is ready.

#include <gtest/gtest.h>

#include <vector>

#include "services/ServicesTypes.h"
#include "services/cloud/GameServicesSettings.h"
#include "services/core/ServiceSettingsReader.h"
#include "tests/platform/engine/TestWorld.h"
#include "tests/services/cloud/CloudTestSupport.h"
#include "tests/SourcePaths.h"

namespace services::testing {
namespace {

class ShippedCloudStartupTest : public platform::testing::TestWorld {
protected:
    void SetUp() override { ResetDeviceStandIns(); }
    void TearDown() override {
        ResetDeviceStandIns();
        TestWorld::TearDown();
    }
};

TEST_F(ShippedCloudStartupTest, TheCloudServiceIsReadyWithThePlayerSignedIn) {
    platform::TypeRegistry types;
    RegisterServicesTypes(types);
    const ConcreteSettingsTypes settingsTypes = ConcreteSettingsTypes::Builtin();
    ServiceSettingsCollection collection =
        ServiceSettingsReader(types, settingsTypes).ReadFile(std::string(HF_CONTENT_DIR) + "/settings/services.json");
    ASSERT_NE(collection.GetSettings<GameServicesProbeSettings>(), nullptr);
    ASSERT_NE(collection.GetSettings<GameServicesStandInSettings>(), nullptr);
    EXPECT_FALSE(collection.GetSettings<GameServicesStandInSettings>()->SavedGamesFolder.empty());

    ServicesManager manager(&collection);
    manager.BuildServices();
    platform::Task<void> startup = manager.InitializeServices();
    // The stand-ins answer after their short delays, a few frames of 1/30 s.
    ASSERT_TRUE(engine.RunUntil([&] { return startup.IsCompleted(); }, 120));

    ASSERT_NE(manager.Get<GameServicesService>(), nullptr);
    EXPECT_EQ(manager.Get<GameServicesService>()->State(), ServiceState::Success);
    ASSERT_NE(manager.Get<AuthenticationService>(), nullptr);
    EXPECT_TRUE(manager.Get<AuthenticationService>()->IsAuthenticated());
    ASSERT_NE(manager.Get<CloudService>(), nullptr);
    EXPECT_EQ(manager.Get<CloudService>()->State(), ServiceState::Success);
    EXPECT_EQ(platform::PingScript::Sent(), std::vector<std::string>{"1.1.1.1"});
}

// The shipped stand-ins answer after short delays, as a device's services do,
// and the delays run on the engine's clock: on the headless frame clock a
// start-up takes the same frames in every run.
TEST_F(ShippedCloudStartupTest, TheShippedStandInsAnswerAfterTheirDelaysInTheSameFramesEveryRun) {
    platform::TypeRegistry types;
    RegisterServicesTypes(types);
    const ConcreteSettingsTypes settingsTypes = ConcreteSettingsTypes::Builtin();
    std::vector<int> frames;
    for (int run = 0; run < 2; ++run) {
        ResetDeviceStandIns();
        ServiceSettingsCollection collection =
            ServiceSettingsReader(types, settingsTypes).ReadFile(std::string(HF_CONTENT_DIR) + "/settings/services.json");
        const auto* standIn = collection.GetSettings<GameServicesStandInSettings>();
        ASSERT_NE(standIn, nullptr);
        EXPECT_GT(standIn->SignInLatencyMs, 0);
        EXPECT_GT(standIn->PingLatencyMs, 0);
        EXPECT_GT(standIn->SavedGamesLatencyMs, 0);
        ServicesManager manager(&collection);
        manager.BuildServices();
        platform::Task<void> startup = manager.InitializeServices();
        int stepped = 0;
        while (!startup.IsCompleted() && stepped < 120) {
            Step();
            ++stepped;
        }
        ASSERT_TRUE(startup.IsCompleted());
        ASSERT_NE(manager.Get<AuthenticationService>(), nullptr);
        EXPECT_TRUE(manager.Get<AuthenticationService>()->IsAuthenticated());
        // Not before the sign-in's delay has passed on the frame clock.
        EXPECT_GE(stepped * 1000, standIn->SignInLatencyMs * 30) << stepped << " frames";
        frames.push_back(stepped);
    }
    EXPECT_EQ(frames[0], frames[1]) << "the same frames in both runs";
}

// Each data folder keeps its own saved games: two data folders under one
// parent (two test runs, two players on one machine) never read each other's.
TEST_F(ShippedCloudStartupTest, TheSavedGamesAreKeptInsideTheDataFolder) {
    platform::TypeRegistry types;
    RegisterServicesTypes(types);
    const ConcreteSettingsTypes settingsTypes = ConcreteSettingsTypes::Builtin();
    for (const char* file : {"/settings/services.json", "/settings/services.composite.json",
                             "/settings/services.mediation.json"}) {
        SCOPED_TRACE(file);
        ServiceSettingsCollection collection =
            ServiceSettingsReader(types, settingsTypes).ReadFile(std::string(HF_CONTENT_DIR) + file);
        const auto* standIn = collection.GetSettings<GameServicesStandInSettings>();
        ASSERT_NE(standIn, nullptr);
        const std::filesystem::path one = standIn->SavedGamesPath("/games/one");
        const std::filesystem::path two = standIn->SavedGamesPath("/games/two/");
        EXPECT_EQ(one.parent_path(), std::filesystem::path("/games/one"));
        EXPECT_EQ(two.parent_path(), std::filesystem::path("/games/two"));
        EXPECT_NE(one, two);
    }
}

} // namespace
} // namespace services::testing
