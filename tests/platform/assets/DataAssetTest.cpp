/*
 * Covers data assets: JSON files whose $type names a registered C++ class and whose fields object
 * is handed to a binder for that class. The fixture registers one such class with the database's
 * loaders, and tests then write .asset.json files and load them by path. A good file yields a
 * filled object, while a bad one yields null and a single log line that names the file and the
 * problem.
 */
#include "platform/assets/DataAsset.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/TextAsset.h"
#include "tests/platform/assets/AssetFixture.h"

namespace platform {
namespace {

class WeaponConfig : public DataAsset {
public:
    int damage = 0;
    std::string label;
};

// Unlike the other fixtures it has no log check in a destructor, because many tests here expect
// errors. Tests of good files call ExpectNoErrors themselves.
class DataAssetTest : public ::testing::Test {
protected:
    DataAssetTest() {
        // The string is what files put in $type; it is matched as registered and does not have to
        // follow the C++ name.
        database.Loaders().AddDataType<WeaponConfig>("Scripts.Config.WeaponConfig",
                                                     [](const nlohmann::json& fields, WeaponConfig& config) {
                                                         // value() falls back to its second argument when the
                                                         // key is absent, so a file may leave out any field.
                                                         config.damage = fields.value("damage", 0);
                                                         config.label = fields.value("label", std::string());
                                                         // A binder rejects bad values by throwing; the
                                                         // loader turns that into a log line with the file
                                                         // name and a null result.
                                                         if (config.damage < 0)
                                                             throw FormatError("field 'damage' must not be negative");
                                                     });
    }

    // Returns every error logged so far and not just those of this load, so a test that counts
    // them should call it once.
    std::vector<LogEntry> ErrorsAfterLoading(const std::string& name, const std::string& json) {
        tree.Write("content/resources/Weapons/" + name + ".asset.json", json);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_EQ(database.Load<DataAsset>("Weapons/" + name), nullptr) << json;
        return log.Sink().Errors();
    }

    testing::TemporaryTree tree;
    testing::LogCapture log;
    AssetDatabase database{{tree.Root() / "content", {}, {}}};
};

TEST_F(DataAssetTest, BindsTheRegisteredType) {
    tree.Write("content/resources/Weapons/axe.asset.json",
               R"({"$type": "Scripts.Config.WeaponConfig", "fields": {"damage": 12, "label": "Axe"}})");
    // The path drops the whole ".asset.json", not just ".json", which is also why Name() is "axe".
    auto* axe = database.Load<WeaponConfig>("Weapons/axe");
    ASSERT_NE(axe, nullptr);
    EXPECT_EQ(axe->damage, 12);
    EXPECT_EQ(axe->label, "Axe");
    EXPECT_EQ(axe->Name(), "axe");
    EXPECT_EQ(axe->DataTypeName(), "Scripts.Config.WeaponConfig");
    EXPECT_EQ(database.Load<DataAsset>("Weapons/axe"), axe);
    // A data asset is not a text asset.
    EXPECT_EQ(database.Load<TextAsset>("Weapons/axe"), nullptr);
    log.ExpectNoErrors();
}

TEST_F(DataAssetTest, MissingFieldsObjectMeansDefaults) {
    tree.Write("content/resources/Weapons/stick.asset.json", R"({"$type": "Scripts.Config.WeaponConfig"})");
    // With no fields object the load still succeeds, and the members hold their default values.
    auto* stick = database.Load<WeaponConfig>("Weapons/stick");
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(stick->damage, 0);
    log.ExpectNoErrors();
}

struct BadDataCase {
    const char* json;
    const char* expectedInMessage;
};

class DataAssetErrorTest : public DataAssetTest, public ::testing::WithParamInterface<BadDataCase> {};

TEST_P(DataAssetErrorTest, ReportsFileAndField) {
    const BadDataCase& c = GetParam();
    auto errors = ErrorsAfterLoading("bad", c.json);
    // Exactly one: the problem must not be reported a second time by an outer layer.
    ASSERT_EQ(errors.size(), 1u) << c.json;
    EXPECT_NE(errors[0].message.find("bad.asset.json"), std::string::npos) << errors[0].message;
    EXPECT_NE(errors[0].message.find(c.expectedInMessage), std::string::npos) << errors[0].message;
}

// Syntax errors also name the field being read. In the 1e400 case, a number too large for a
// double, 62 characters come before it, so the reported position is column 63, where the number
// starts.
INSTANTIATE_TEST_SUITE_P(
    Table, DataAssetErrorTest,
    ::testing::Values(BadDataCase{R"({"fields": {}})", "'$type' is missing"},
                      BadDataCase{R"({"$type": 5})", "'$type' must be a string"},
                      BadDataCase{R"({"$type": "Scripts.Unknown"})", "'Scripts.Unknown' is not a registered"},
                      BadDataCase{R"({"$type": "Scripts.Config.WeaponConfig", "fields": []})", "'fields' must be an object"},
                      BadDataCase{R"({"$type": "Scripts.Config.WeaponConfig", "fields": {"damage": -1}})",
                                  "'damage' must not be negative"},
                      BadDataCase{R"({"$type": )", "Invalid JSON field '$type' at line 1"},
                      BadDataCase{R"({"$type": "Scripts.Config.WeaponConfig", "fields": {"damage": 1e400}})",
                                  "Invalid JSON field 'fields.damage' at line 1, column 63"},
                      BadDataCase{R"([1, 2])", "JSON object"}));

} // namespace
} // namespace platform
