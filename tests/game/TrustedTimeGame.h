#pragma once
// A test that boots the shipped game on trusted time from its own endpoint:
// the endpoint started and answering, the service settings pointed at it, and
// both undone when the test ends.

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <optional>

#include "game/GameBootstrap.h"
#include "tests/game/TrustedTimeSettings.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/services/ServicesTestSupport.h"

namespace gametest {

// Each process serves its own endpoint, started after a fork: a child forked
// while the parent's server thread runs may inherit a lock it can never take.
inline void ServeTrustedTime(services::testing::ScriptedEndpoint& endpoint, const std::filesystem::path& folder,
                             std::time_t testStart, int secondsAfterStart) {
    endpoint.Start();
    endpoint.Answer(200, ServerTime(testStart, secondsAfterStart));
    game::GameBootstrap::SetServiceSettingsOverride(ServiceSettingsFor(folder, endpoint.Url()).string());
}

class TrustedTimeTest : public ::testing::Test {
protected:
    void TearDown() override {
        game::GameBootstrap::SetServiceSettingsOverride(std::nullopt);
        endpoint.Stop();
    }

    services::testing::ScriptedEndpoint endpoint{"/api/datetime"};
    platform::testing::TemporaryFolder data;
};

}  // namespace gametest
