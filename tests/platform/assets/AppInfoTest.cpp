/*
 * Checks how an AppInfo is read from JSON text and from a file. Parse takes the text and a name to
 * use in its messages; Load takes a path and gives defaults where no file exists. A bad value
 * raises FormatError, while an unknown field leaves a warning in the log. A LogCapture therefore
 * has to be created before the call whose messages it should hold.
 */
#include "platform/assets/AppInfo.h"

#include <gtest/gtest.h>

#include "platform/runtime/Errors.h"
#include "tests/platform/assets/AssetFixture.h"
#include "tests/SourcePaths.h"

namespace platform {
namespace {

TEST(AppInfoTest, ReadsTheFieldsAndKeepsPlatformFacts) {
    AppInfo info = AppInfo::Parse(
        R"({"identifier": "com.example.zombies", "version": "2.3.1", "versionCode": 231, "productName": "Z", "companyName": "Co",
            "systemLanguage": "German", "culture": "de-DE"})",
        "app.json");
    EXPECT_EQ(info.identifier, "com.example.zombies");
    EXPECT_EQ(info.version, "2.3.1");
    EXPECT_EQ(info.versionCode, 231);
    EXPECT_EQ(info.productName, "Z");
    EXPECT_EQ(info.companyName, "Co");
    EXPECT_EQ(info.systemLanguage, "German");
    EXPECT_EQ(info.culture, "de-DE");
    // The text names no platform, so these three values come from AppInfo itself.
    EXPECT_EQ(info.platform, "Linux");
    EXPECT_FALSE(info.isEditor);
    EXPECT_FALSE(info.isMobilePlatform);
}

TEST(AppInfoTest, MissingFileAndMissingFieldsGiveDefaults) {
    testing::TemporaryTree tree;
    AppInfo defaults;
    // Nothing has been written to the tree yet, so this path does not exist. Load must return
    // defaults and not throw.
    AppInfo fromNothing = AppInfo::Load(tree.Root() / "settings/app.json");
    EXPECT_EQ(fromNothing.identifier, defaults.identifier);
    EXPECT_EQ(fromNothing.versionCode, defaults.versionCode);
    // Starts with a UTF-8 byte order mark, which Load has to skip before the JSON begins.
    tree.Write("settings/app.json", "\xEF\xBB\xBF{\"version\": \"9.9\"}");
    AppInfo partial = AppInfo::Load(tree.Root() / "settings/app.json");
    EXPECT_EQ(partial.version, "9.9");
    EXPECT_EQ(partial.productName, defaults.productName);
}

// field is a piece of the expected message, not always a field name: the last row looks for "JSON
// object".
struct BadAppCase {
    const char* json;
    const char* field;
};

class AppInfoErrorTest : public ::testing::TestWithParam<BadAppCase> {};

TEST_P(AppInfoErrorTest, NamesTheFileAndField) {
    try {
        AppInfo::Parse(GetParam().json, "settings/app.json");
        // Reached only if Parse accepted the text. An exception other than FormatError is not
        // caught here and fails the test as well.
        FAIL() << GetParam().json;
    } catch (const FormatError& error) {
        std::string message = error.what();
        EXPECT_NE(message.find("'settings/app.json'"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().field), std::string::npos) << message;
    }
}

// The versionCode rows cover a string, a fraction, a negative number and 99999999999, which does
// not fit in 32 bits. Text that breaks off and the number 1e400, too large for a double, must also
// report the line.
INSTANTIATE_TEST_SUITE_P(Table, AppInfoErrorTest,
                         ::testing::Values(BadAppCase{R"({"versionCode": "12"})", "field 'versionCode'"},
                                           BadAppCase{R"({"versionCode": 1.5})", "field 'versionCode'"},
                                           BadAppCase{R"({"versionCode": -1})", "field 'versionCode'"},
                                           BadAppCase{R"({"versionCode": 99999999999})", "field 'versionCode'"},
                                           BadAppCase{R"({"identifier": ""})", "field 'identifier'"},
                                           BadAppCase{R"({"version": 2})", "field 'version'"},
                                           BadAppCase{R"({"productName": null})", "field 'productName'"},
                                           BadAppCase{R"({"systemLanguage": ""})", "field 'systemLanguage'"},
                                           BadAppCase{R"({"culture": 7})", "field 'culture'"},
                                           BadAppCase{R"({"version": )", "Invalid JSON field 'version' at line 1"},
                                           BadAppCase{R"({"versionCode": 1e400})", "field 'versionCode' at line 1"},
                                           BadAppCase{R"("just text")", "JSON object"}));

TEST(AppInfoTest, UnknownFieldWarns) {
    testing::LogCapture log;
    // A misspelt name is no error: Parse returns, and the warning is the one sign that the value
    // was not used.
    AppInfo::Parse(R"({"versoin": "1"})", "app.json");
    EXPECT_TRUE(log.Sink().Contains("Unknown field 'versoin' in 'app.json'", LogLevel::Warning));
}

TEST(AppInfoTest, TheShippedFileLoads) {
    testing::LogCapture log;
    AppInfo info = AppInfo::Load(std::filesystem::path(HF_CONTENT_DIR) / "settings/app.json");
    EXPECT_FALSE(info.identifier.empty());
    EXPECT_GE(info.versionCode, 1);
    // An empty log also rules out unknown fields in the shipped file, since each would have left a
    // warning.
    EXPECT_TRUE(log.Entries().empty());
}

} // namespace
} // namespace platform
