// The in-app update on the shipped start-up screen: the desktop has no
// update, so the check ends Success and the game starts; with a store that
// offers one and UsedActionRequired, the popup shows the download size and its
// button runs the update, after which the start goes on.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/device/AppUpdateManager.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/startup/AppUpdateViews.h"
#include "services/core/ServicesManager.h"
#include "services/device/AppUpdateService.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace ui {
namespace {

// Checks the update step of the start-up, first the size label's text by itself and then whole
// runs of the game up to its home scene. InHome tells that a run has got past the start-up. One
// run uses the desktop as it is and expects the service to answer that there is no update. The
// other puts its own service settings, update store and device clock in place before it boots the
// game, then presses the popup's button and follows the update to its end.
bool InHome() { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }

TEST(AppUpdateScene, TheSizeLabelShowsWholeMebibytes) {
    struct Case {
        services::AppUpdateInfoHolder holder;
        const char* text;
    };
    // The size is in bytes and is rounded down to units of 1 << 20: one byte less than 1048576
    // still gives 0. The last size doesn't fit in 32 bits; 5000000000 / 1048576 is 4768.37, shown
    // as 4768. An empty holder gives 0 as well.
    const Case cases[] = {
        {std::nullopt, "0 MB"},
        {platform::AppUpdateInfo{platform::UpdateAvailability::UpdateAvailable, 0, (1 << 20) - 1}, "0 MB"},
        {platform::AppUpdateInfo{platform::UpdateAvailability::UpdateAvailable, 0, 1 << 20}, "1 MB"},
        {platform::AppUpdateInfo{platform::UpdateAvailability::UpdateAvailable, 0, 5'000'000'000}, "4768 MB"},
    };
    for (const Case& c : cases) EXPECT_EQ(AppUpdateSizeLabel::SizeText(c.holder), c.text);
}

TEST(AppUpdateScene, OnTheDesktopTheCheckEndsSuccessWithNoUpdate) {
    // Declared before the game so that it is destroyed after it: the game's data folder lasts as
    // long as the run.
    platform::testing::TemporaryFolder folder;
    gametest::BootedGame run(folder.Path());
    ASSERT_TRUE(run.StartUp());
    ASSERT_TRUE(run.Engine().RunUntil(InHome, 300));
    auto* service = services::ServicesManager::Instance()->Get<services::AppUpdateService>();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->State(), services::ServiceState::Success);
    // "No update" is an answer held in the info, not an empty holder, so the value must be there
    // before its availability is read.
    ASSERT_TRUE(service->Info().has_value());
    EXPECT_EQ(service->Info()->availability, platform::UpdateAvailability::UpdateNotAvailable);
    gametest::ExpectNoErrors(run.log);
}

TEST(AppUpdateScene, AnUpdateThatWaitsForThePlayerShowsThePopupAndItsButtonRunsIt) {
    platform::testing::TemporaryFolder folder;
    std::stringstream shipped;
    shipped << std::ifstream(std::filesystem::path(HF_CONTENT_DIR) / "settings" / "services.json").rdbuf();
    const std::string text =
        std::regex_replace(shipped.str(), std::regex("\"UsedActionRequired\": false"), "\"UsedActionRequired\": true");
    // regex_replace returns its input unchanged when nothing matches. If the setting's spelling or
    // spacing in the shipped file changes, the test stops here instead of running with the flag
    // still false.
    ASSERT_NE(text, shipped.str());
    const auto settings = folder.Path() / "services.update.json";
    std::filesystem::create_directories(folder.Path() / "data");
    std::ofstream(settings) << text;
    game::GameBootstrap::SetServiceSettingsOverride(settings.string());

    // The test keeps its own share of the store, so it can read what was started and completed
    // while the game uses it.
    auto store = std::make_shared<platform::ScriptedAppUpdateManager>();
    store->answerAtOnce = true;
    // 3 << 20 is 3145728 bytes, which the label must show as "3 MB".
    store->info = {platform::UpdateAvailability::UpdateAvailable, 1, 3 << 20};
    platform::ScopedAppUpdateManager scoped(store);
    platform::ScopedDeviceClock clock(platform::TimeSpan::Zero(),
                                      platform::DateTime(2027, 3, 1, 9, 0, 0, platform::DateTimeKind::Utc));
    {
        gametest::BootedGame run(folder.Path() / "data");
        // The search is asked to take in inactive objects too, so finding the popup isn't enough;
        // it must also be active.
        auto popupShown = [] {
            auto* popup = platform::FindObjectOfType<AppUpdatePopup>(true);
            return popup && popup->IsActive();
        };
        ASSERT_TRUE(run.Engine().RunUntil(popupShown, 120));
        auto* label = platform::FindObjectOfType<AppUpdateSizeLabel>(true);
        ASSERT_NE(label, nullptr);
        ASSERT_NE(label->text.Get(), nullptr);
        EXPECT_EQ(label->text.Get()->GetText(), "3 MB");
        // Ten more frames give the start a chance to go on by itself; neither the home scene nor
        // an update may come before the button is pressed.
        run.Engine().StepFrames(10);
        EXPECT_FALSE(InHome()) << "the update holds the start";
        EXPECT_TRUE(store->started.empty());

        auto* button = platform::FindObjectOfType<AppUpdateButton>(true);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->button.Get(), nullptr);
        button->button.Get()->onClick.Invoke();
        EXPECT_FALSE(popupShown()) << "the popup hides once the update runs";
        ASSERT_EQ(store->started.size(), 1u);
        EXPECT_EQ(store->started[0].type, platform::AppUpdateType::Flexible);
        // Each round moves the device clock one second and runs 20 frames, so both clock time and
        // frames pass for the update. The limit of 20 rounds ends the loop if home is never
        // reached.
        for (int i = 0; i < 20 && !InHome(); ++i) {
            platform::DeviceClock::Advance(platform::TimeSpan(0, 0, 1));
            run.Engine().StepFrames(20);
        }
        EXPECT_TRUE(InHome());
        EXPECT_EQ(store->completions, 1);
    }
    game::GameBootstrap::SetServiceSettingsOverride(std::nullopt);
}

}  // namespace
}  // namespace ui
