/*
 * Starts the game's composition root in a small test world and checks what it publishes and which
 * providers it picks. The tests build their root through the fixture's Root(), then read the root
 * itself or the process-wide instances it sets. With the default settings path the start is
 * stepped over frames, while an empty path gives a start that is already done when Root() returns.
 */
#include <gtest/gtest.h>

#include <filesystem>  // before the balance headers, which use it
#include <stdexcept>

#include "framework/balance/BalanceAssetProvider.h"
#include "framework/balance/IBalanceProvider.h"
#include "framework/core/ArchitectureCore.h"
#include "game/GameBootstrap.h"
#include "game/core/GameClock.h"
#include "platform/engine/GameObject.h"
#include "services/core/ServicesManager.h"
#include "services/core/SmartPath.h"
#include "tests/game/ScopedLogSwitch.h"
#include "tests/platform/engine/TestWorld.h"

namespace gametest {
namespace {

// Only this provider's address matters to the test; a table look-up would throw instead of passing
// unnoticed.
class NoTables : public framework::BalanceProviderBase<void> {
public:
    std::unique_ptr<framework::BalanceTable> GetBalance(const framework::BalanceRowType&) override {
        throw std::logic_error("no tables here");
    }
};

class GameBootstrapTest : public platform::testing::TestWorld {
protected:
    // The override is static and outlives the test, whose provider is a local of the test body, so
    // it is cleared before another test builds a root.
    ~GameBootstrapTest() override { game::GameBootstrap::SetBalanceProviderOverride(nullptr); }

    game::GameBootstrap& Root(const std::string& serviceSettings = "settings/services.json") {
        auto& go = platform::GameObject::Create("GameBootstrap");
        // The object stays inactive while the component is added, so that serviceSettings is in
        // place before activation starts the root.
        go.SetActive(false);
        auto& root = go.AddComponent<game::GameBootstrap>();
        root.serviceSettings = serviceSettings;
        go.SetActive(true);
        return root;
    }

    // The root switches the log off in a release build.
    gametest::ScopedLogSwitch logSwitch_;
};

TEST_F(GameBootstrapTest, RootIsTheCoreAndOwnsTheServicesTheyKnow) {
    game::GameBootstrap& root = Root();
    EXPECT_EQ(game::GameBootstrap::Instance(), &root);
    EXPECT_EQ(framework::ArchitectureCore::Instance(), &root);
    ASSERT_NE(root.Services(), nullptr);
    EXPECT_EQ(root.Services(), services::ServicesManager::Instance());
    ASSERT_TRUE(engine.RunUntil([&] { return root.StartupDone(); }, 30));
    EXPECT_GT(game::GameClock::NowStatic(), 0);
}

TEST_F(GameBootstrapTest, WithoutServicesTheStartEndsInTheCreationStep) {
    game::GameBootstrap& root = Root("");
    // No frame is stepped between creation and this check.
    EXPECT_TRUE(root.StartupDone());
}

TEST_F(GameBootstrapTest, ConfiguredBalanceProviderIsUsedDirectly) {
    NoTables configured;
    game::GameBootstrap::SetBalanceProviderOverride(&configured);
    EXPECT_EQ(Root("").BalanceProvider(), &configured);
}

TEST_F(GameBootstrapTest, OtherwiseThePackagedTablesAreUsed) {
    EXPECT_NE(dynamic_cast<framework::BalanceAssetProvider*>(Root("").BalanceProvider()), nullptr);
}

// A path template naming a class of the program that registered no values keeps
// its placeholder quietly; only a class the program lacks is reported.
TEST_F(GameBootstrapTest, PathTemplatesKnowEveryClassOfTheProgram) {
    Root("");
    ExpectError("Missing type No.Such");
    EXPECT_EQ(services::SmartPath::Resolve("logs/{Survival.CoreLogic.SaveController.Channel}"),
              "logs/{Survival.CoreLogic.SaveController.Channel}");
    // Both paths come back unchanged, so only the log tells the cases apart: still empty here, one
    // entry after the unknown class.
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(services::SmartPath::Resolve("logs/{No.Such.Channel}"), "logs/{No.Such.Channel}");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0].message, "Missing type No.Such");
}

} // namespace
} // namespace gametest
