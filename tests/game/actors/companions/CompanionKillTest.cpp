// The drone survives the game being killed. A child process uses a drone
// battery at home, goes through a save point and is killed with SIGKILL. Ten
// minutes later by the trusted clock (served from 127.0.0.1) the drone is back
// at full health with its end time; started again after its end, it leaves at
// the first tick.
#include <gtest/gtest.h>

#include "tests/game/TrustedTimeGame.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "game/GameBootstrap.h"
#include "game/actors/companions/Companion.h"
#include "game/actors/companions/CompanionController.h"
#include "game/actors/companions/CompanionService.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "services/time/TimeService.h"
#include "tests/game/BootedGame.h"
#include "tests/game/KilledChild.h"
#include "tests/game/WallPacedFrames.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/services/ServicesTestSupport.h"

namespace companiontest {
namespace {

constexpr std::uint32_t kDroneBattery = 52;
constexpr std::int64_t kLife = 1'800'000;

using gametest::ServerTime;
using gametest::ServeTrustedTime;
using gametest::ServiceSettingsFor;

// Boots home on trusted time with the companion service up. The endpoint
// answers on its own thread, so frames are paced by the wall clock, at least 5 ms a frame (up to 4000 frames).
game::CompanionService* AtHome(gametest::BootedGame& game) {
    auto ready = [] {
        auto* root = game::GameBootstrap::Instance();
        return root && root->StartupDone() && platform::SceneManager::GetActiveScene().name == "HomeLocation" &&
               services::TimeService::HasTime() && game::CompanionService::Instance() &&
               game::InventoryManager::Current();
    };
    if (!gametest::WallPacedUntil(game.Engine(), ready)) return nullptr;
    return game::CompanionService::Instance();
}

[[noreturn]] void ChildBody(const std::filesystem::path& dataDir, std::time_t testStart, int reportFd) {
    char report = 'E';
    {
        services::testing::ScriptedEndpoint endpoint{"/api/datetime"};
        ServeTrustedTime(endpoint, dataDir.parent_path(), testStart, 0);
        gametest::BootedGame game(dataDir);
        game::CompanionService* service = AtHome(game);
        report = service ? 'H' : 'B';
        game::InventoryManager* inventory = game::InventoryManager::Current();
        if (service && inventory && inventory->AddItem(kDroneBattery, "Test", 1)) {
            if (game::InventoryItemBase* battery = inventory->FindInLootCollections(kDroneBattery)) battery->Use();
            if (service->Companion()) {
                game.Engine().StepFrames(2);
                game.Engine().SetFocus(false);  // going to the background: a save point
                game.Engine().SetPaused(true);
                report = 'R';
            }
        }
        gametest::ReportAndAwaitKill(reportFd, report);
    }
}

using CompanionKill = gametest::TrustedTimeTest;

TEST_F(CompanionKill, TheDroneComesBackWithItsEndTimeAndLeavesOnceThatHasPassed) {
    const std::time_t start = std::time(nullptr);
    const gametest::KilledChild child =
        gametest::RunChildAndKill([&](int reportFd) { ChildBody(data.Path(), start, reportFd); });
    // B: never home on trusted time; H: the battery called no companion.
    ASSERT_EQ(child.report, 'R');
    ASSERT_TRUE(child.killed);

    const std::int64_t activatedNear = static_cast<std::int64_t>(start + 10) * 1000;
    std::int64_t end = 0;
    ServeTrustedTime(endpoint, data.Path().parent_path(), start, 600);
    {
        gametest::BootedGame game(data.Path());
        game::CompanionService* service = AtHome(game);
        ASSERT_NE(service, nullptr);
        ASSERT_NE(service->Companion(), nullptr) << "the drone is back";
        end = service->Companion()->EndTimestamp();
        // The trusted clock runs a few seconds behind its server.
        EXPECT_GE(end - activatedNear, kLife - 10'000);
        EXPECT_LE(end - activatedNear, kLife + 30'000) << "its end time from the first run";
        EXPECT_FLOAT_EQ(service->Companion()->HP(), 80);
        game.Engine().StepFrames(5);
        EXPECT_NE(service->Companion(), nullptr);
        const auto* body = platform::FindObjectOfType<game::CompanionController>();
        if (!body)
            for (const auto& entry : game.log.Entries())
                if (entry.message.find("ompanion") != std::string::npos) ADD_FAILURE() << entry.message;
        ASSERT_NE(body, nullptr) << "its body stands at home";
        EXPECT_EQ(body->Companion(), service->Companion());
        gametest::ExpectNoErrors(game.log);
    }
    endpoint.Stop();
    ServeTrustedTime(endpoint, data.Path().parent_path(), start, 1900);
    gametest::BootedGame late(data.Path());
    game::CompanionService* service = AtHome(late);
    ASSERT_NE(service, nullptr);
    late.Engine().StepFrames(3);
    EXPECT_EQ(service->Companion(), nullptr) << "past its end it leaves at the first tick";
    EXPECT_TRUE(late.log.Contains("[CompanionService] companion 52 left"));
    gametest::ExpectNoErrors(late.log);
}

} // namespace
} // namespace companiontest
