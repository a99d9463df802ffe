#include <memory>

#include "ui/general/CursorIcon.h"
#include "ui/general/GeneralSettingsManager.h"
#include "ui/general/MultiLangString.h"
#include "ui/general/TessaryLogger.h"
#include "platform/engine/ObjectApi.h"
#include "platform/input/Cursor.h"
#include "tests/platform/engine/TestWorld.h"

namespace game::general {
namespace {

using Level = TessaryLogger::LogLevel;

class GeneralSettingsTest : public platform::testing::TestWorld {
protected:
    // Writes one line of each kind and returns which were written.
    std::string Written() {
        log.Clear();
        TessaryLogger::LogVerbose("v");
        TessaryLogger::Log("l");
        TessaryLogger::LogWarning("w");
        TessaryLogger::LogError("e");
        std::string out;
        for (const auto& entry : log.Entries()) out += entry.message;
        return out;
    }
};

TEST_F(GeneralSettingsTest, EachLevelWritesItsOwnKindAndThoseAbove) {
    ExpectError("e");
    EXPECT_EQ(Written(), "vlwe") << "before the settings are applied everything is written";
    const std::vector<std::pair<Level, std::string>> cases = {
        {Level::LogVerbose, "vlwe"}, {Level::Log, "lwe"}, {Level::Warning, "we"}, {Level::Error, "e"}};
    for (const auto& [level, expected] : cases) {
        TessaryLogger::SetLogLevel(level);
        EXPECT_EQ(Written(), expected) << static_cast<int>(level);
    }
}

TEST_F(GeneralSettingsTest, TheManagerAppliesItsSettingsWhenItWakes) {
    EXPECT_EQ(GeneralSettingsManager::Current().triggerUseDistance, 10.0f) << "a fresh asset's default";
    GeneralSettings settings;
    settings.logLevel = Level::Warning;
    settings.raiseAssertExceptions = true;
    settings.defaultCursor.hotspot = {3, 4};
    platform::GameObject& managers = platform::GameObject::Create("_Managers");
    managers.SetActive(false);
    managers.AddComponent<GeneralSettingsManager>().settings = &settings;
    managers.SetActive(true);

    EXPECT_EQ(TessaryLogger::logLevel(), Level::Warning);
    EXPECT_TRUE(GeneralSettingsManager::RaiseAssertExceptions());
    EXPECT_EQ(platform::Cursor::Hotspot().x, 3.0f);
    EXPECT_EQ(&GeneralSettingsManager::Current(), &settings);
    platform::DestroyImmediate(managers);
}

TEST_F(GeneralSettingsTest, AnIconIsSetOnceAndAgainForAHotspotMovedByAThousandthOfAPixel) {
    const CursorIcon icon(nullptr, {1, 1});
    icon.Enable();
    EXPECT_EQ(platform::Cursor::Hotspot().y, 1.0f);
    platform::Cursor::SetCursor(nullptr, {9, 9});  // someone else moved the cursor
    icon.Enable();
    EXPECT_EQ(platform::Cursor::Hotspot().y, 9.0f) << "the same icon is not set again";

    const CursorIcon moved(nullptr, {1, 1.001f});
    moved.Enable();
    EXPECT_FLOAT_EQ(platform::Cursor::Hotspot().y, 1.001f);
    EXPECT_TRUE(CursorIcon::Current() == moved);
}

TEST_F(GeneralSettingsTest, AFormatThatDoesNotMatchIsLoggedAndReturnedAsItStands) {
    const platform::FormatArg one[] = {platform::FormatArg(7)};
    EXPECT_EQ(MultiLangString::ToString("{1}", one), "{1}");
    EXPECT_TRUE(log.Contains("Invalid string.Format :: {1}", platform::LogLevel::Warning));
    EXPECT_EQ(MultiLangString::ToString("{0} left", one), "7 left");
    EXPECT_EQ((MultiLangString{"t{0}", "m"}).FormatTitle(one), "t7");
}

}  // namespace
}  // namespace game::general
