/*
 * Checks the values that Screen and Application report, first as the engine set them up and then
 * after a test has replaced them. Screen starts from the engine's options, while most Application
 * facts come from an AppInfo that can be swapped as a whole. Both are reached through static
 * calls, so each test reads the state left by its own earlier lines and the order of statements
 * matters.
 */
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "tests/platform/engine/TestWorld.h"

namespace platform::testing {
namespace {

class ScreenTest : public TestWorld {};

TEST_F(ScreenTest, SizeComesFromTheEngineOptionsAndSafeAreaDefaultsToIt) {
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    // Until a safe area is set, it follows the resolution, so it changes along with it two lines
    // further down.
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1920, 1080));
    Screen::SetResolution(1080, 2340);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 2340));
    // Leaves 100 pixels free at each end of the height: 100 + 2140 + 100 = 2340. From here on the
    // explicit area is reported in place of the full screen.
    Screen::SetSafeArea(Rect(0, 100, 1080, 2140));
    EXPECT_EQ(Screen::safeArea(), Rect(0, 100, 1080, 2140));
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    Screen::SetAutorotateToPortraitUpsideDown(false);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::AutoRotation);
    EXPECT_FALSE(Screen::autorotateToPortraitUpsideDown());
    // Turning off the upside-down position leaves the setting for upright portrait as it was.
    EXPECT_TRUE(Screen::autorotateToPortrait());
    EXPECT_EQ(Screen::deviceOrientation(), DeviceOrientation::Unknown);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_EQ(Screen::sleepTimeout(), -1);
}

class ApplicationTest : public TestWorld {};

TEST_F(ApplicationTest, FactsComeFromTheContentPacksAppInfo) {
    EXPECT_EQ(Application::identifier(), "com.hollowfield.game");
    EXPECT_EQ(Application::version(), "0.1.0");
    EXPECT_EQ(Application::versionCode(), 1);
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::isMobilePlatform());
    AppInfo phone;
    phone.platform = "Android";
    phone.isMobilePlatform = true;
    phone.version = "2.3.4";
    // Replaces the whole set of facts. The platform is given as text and read back as an enum
    // value, while the data path keeps coming from the engine's options.
    Application::SetInfo(phone);
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    EXPECT_TRUE(Application::isMobilePlatform());
    EXPECT_EQ(Application::version(), "2.3.4");
    EXPECT_EQ(Application::persistentDataPath(), engine.Options().dataDir);
}

TEST_F(ApplicationTest, DeviceLanguageAndCultureComeFromTheAppInfo) {
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
    EXPECT_EQ(Application::cultureName(), "en-US");
    struct Case {
        const char* name;
        SystemLanguage language;
    };
    // Language names have to match exactly, including case: "German" is recognised and "german" is
    // not. A name without an enum value, such as "Hindi", gives Unknown. The culture is passed
    // through as written, whatever the language turns out to be.
    for (const Case& c : {Case{"German", SystemLanguage::German}, Case{"ChineseTraditional", SystemLanguage::ChineseTraditional},
                          Case{"Hindi", SystemLanguage::Unknown}, Case{"german", SystemLanguage::Unknown}}) {
        AppInfo device;
        device.systemLanguage = c.name;
        device.culture = "hi-IN";
        Application::SetInfo(device);
        EXPECT_EQ(Application::systemLanguage(), c.language) << c.name;
        EXPECT_EQ(Application::cultureName(), "hi-IN");
    }
    EXPECT_EQ(SystemLanguageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
}

TEST_F(ApplicationTest, ReachabilityAndAddressesAreSettableAndRecorded) {
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_TRUE(Application::OpenURL("https://example.org/help"));
    EXPECT_TRUE(Application::OpenURL("mailto:support@example.org"));
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(Application::OpenURL("javascript:alert(1)"));
    // The two accepted addresses are recorded in the order they were opened; the refused file and
    // javascript ones leave no entry.
    EXPECT_EQ(Application::OpenedURLs(),
              (std::vector<std::string>{"https://example.org/help", "mailto:support@example.org"}));
}

}  // namespace
}  // namespace platform::testing
