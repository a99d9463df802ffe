// The shipped start-up scene carries the "_Managers" object with the package's
// managers and their assets, and it survives the scene loads that follow.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "ui/general/GeneralSettingsManager.h"
#include "ui/general/InputManager.h"
#include "ui/general/PlayerManager.h"
#include "ui/general/TriggerManager.h"
#include "ui/general/localization/LocalizationManager.h"

namespace game::general {
namespace {

TEST(ManagersBoot, TheStartUpSceneBringsTheManagersWithTheirAssets) {
    // Declared before the game so that it is destroyed after it; the folder has to exist for as
    // long as the running game uses its path.
    platform::testing::TemporaryFolder data;
    gametest::BootedGame run(data.Path());
    ASSERT_TRUE(run.StartUp(/*waitForGameManager=*/true));

    GeneralSettingsManager* settings = GeneralSettingsManager::instance();
    ASSERT_NE(settings, nullptr);
    // An assertion rather than an expectation, because the next lines dereference the asset and
    // would crash on null.
    ASSERT_NE(settings->settings.Get(), nullptr) << "the GeneralSettings asset of content/resources";
    EXPECT_EQ(settings->settings->triggerUseDistance, 3.0f);
    EXPECT_EQ(settings->settings->audioSourceCount, 8);
    EXPECT_EQ(settings->GetGameObject().Name(), "_Managers");
    // The engine moves objects that survive scene loads into this scene, so its name shows that
    // the managers are kept.
    EXPECT_EQ(settings->GetGameObject().GetScene().name, "DontDestroyOnLoad");

    EXPECT_NE(InputManager::instance(), nullptr);
    EXPECT_NE(PlayerManager::instance(), nullptr);
    EXPECT_NE(TriggerManager::instance(), nullptr);
    ASSERT_NE(LocalizationManager::instance(), nullptr);
    ASSERT_NE(LocalizationManager::DefaultDatabase(), nullptr);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "en-US");
    EXPECT_EQ(LocalizationManager::Languages(), (std::vector<std::string>{"en-US"}));
    // Looking up this key yields an empty message, not the key's own text and not an error.
    EXPECT_EQ(LocalizedString("NO_KEY").message(), "");
}

}  // namespace
}  // namespace game::general
