// The framework's settings assets: the collection hands out the first entry of
// a type, the balance paths are built from their folders, the shipped
// collection loads through the resources manager, and a malformed collection
// file is reported with the entry that is wrong.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "framework/FrameworkTypes.h"
#include "framework/resources/ResourcesManager.h"
#include "framework/settings/BalancePathsSettings.h"
#include "framework/settings/FrameworkSettingsCollection.h"
#include "framework/settings/IntegerSettings.h"
#include "framework/settings/PlatformSettings.h"
#include "framework/settings/TextPairSettings.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/runtime/Log.h"
#include "tests/framework/FrameworkWorld.h"

namespace frameworktest {
namespace {

using framework::BalancePathsSettings;
using framework::FrameworkSettings;
using framework::FrameworkSettingsCollection;
using framework::IntegerSettings;
using framework::TextPairSettings;

// Names a settings type as plain data, so that a table row can describe a collection's entries and
// Make can turn each one into an object.
enum class Kind { Paths, Integer, TextPair };

// Builds one settings object and names it. The switch needs a case for each Kind: a value without
// one would leave the pointer null, and SetName would be called through it.
std::unique_ptr<FrameworkSettings> Make(Kind kind, const std::string& name) {
    std::unique_ptr<FrameworkSettings> made;
    switch (kind) {
        case Kind::Paths: made = std::make_unique<BalancePathsSettings>(); break;
        case Kind::Integer: made = std::make_unique<IntegerSettings>(); break;
        case Kind::TextPair: made = std::make_unique<TextPairSettings>(); break;
    }
    made->SetName(name);
    return made;
}

// The table covers order, skipping, absence, emptiness and the base type. Entries carry distinct
// names, so comparing the found entry's name shows which of them was handed out, even between two
// of one type.
TEST(FrameworkSettingsCollectionTest, GetSettingsGivesTheFirstEntryOfTheRequestedType) {
    using Lookup = std::function<FrameworkSettings*(const FrameworkSettingsCollection&)>;
    // GetSettings takes its type as a template argument, which must be fixed at compile time.
    // Wrapping each call in a lambda of one signature lets a row carry the requested type as a
    // value.
    const Lookup paths = [](const FrameworkSettingsCollection& c) { return c.GetSettings<BalancePathsSettings>(); };
    const Lookup any = [](const FrameworkSettingsCollection& c) { return c.GetSettings<FrameworkSettings>(); };
    struct Case {
        const char* what;
        // Entries are added in this order, and the order decides the answer when several of them
        // match.
        std::vector<std::pair<Kind, std::string>> entries;
        Lookup lookup;
        std::string expected;  // the entry's name; empty for none
    };
    const Case cases[] = {
        {"two of one type: the first", {{Kind::Paths, "first"}, {Kind::Paths, "second"}}, paths, "first"},
        {"entries of other types are passed over", {{Kind::Integer, "number"}, {Kind::Paths, "paths"}}, paths,
         "paths"},
        {"none of a missing type", {{Kind::Integer, "number"}, {Kind::TextPair, "pair"}}, paths, ""},
        {"an empty collection", {}, paths, ""},
        {"the base type matches every entry", {{Kind::TextPair, "pair"}, {Kind::Paths, "paths"}}, any, "pair"},
    };
    for (const Case& c : cases) {
        // A new collection for each row keeps entries of earlier rows from being found first.
        FrameworkSettingsCollection collection;
        for (const auto& [kind, name] : c.entries) collection.Add(Make(kind, name));
        FrameworkSettings* found = c.lookup(collection);
        // A null result is turned into an empty text, which is how a row says that nothing should
        // be found. This works because no entry in the table has an empty name.
        EXPECT_EQ(found ? found->Name() : "", c.expected) << c.what;
    }
}

// ProjectAssetPath puts "Assets/" and the project folder before the sub-path and file name.
// BalanceAssetPath joins the three folders, ends with a slash and has no "Assets/" in front. With
// "Game", "Tables" and "Packed" they give "Assets/Game/b.json" and "Game/Tables/Packed/".
TEST(BalancePathsSettingsTest, PathsAreBuiltFromTheFolders) {
    struct Case {
        const char* project;
        const char* config;
        const char* balance;
        const char* subPath;
        const char* fileName;
        const char* projectAssetPath;
        const char* balanceAssetPath;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "Configs/", "a.json", "Assets/Project/Configs/a.json",
         "Project/Configs/ScriptableBalance/"},
        {"Game", "Tables", "Packed", "", "b.json", "Assets/Game/b.json", "Game/Tables/Packed/"},
        // The sub-path and the file name are joined as they are.
        {nullptr, nullptr, nullptr, "Configs", "a.json", "Assets/Project/Configsa.json",
         "Project/Configs/ScriptableBalance/"},
    };
    for (const Case& c : cases) {
        BalancePathsSettings settings;
        // A null folder leaves the member as it was constructed, so the rows with nulls also pin
        // the defaults: "Project", "Configs" and "ScriptableBalance".
        if (c.project) settings.projectFolder = c.project;
        if (c.config) settings.configFolder = c.config;
        if (c.balance) settings.balanceAssetFolder = c.balance;
        EXPECT_EQ(settings.ProjectAssetPath(c.subPath, c.fileName), c.projectAssetPath);
        EXPECT_EQ(settings.BalanceAssetPath(), c.balanceAssetPath);
    }
}

class ShippedFrameworkSettingsTest : public FrameworkWorld {
protected:
    // The fixture's constructor runs before the test body, so the asset types are registered by
    // the time the resources manager is asked for the collection.
    ShippedFrameworkSettingsTest() {
        StartCore();
        framework::RegisterFrameworkAssetTypes(engine.Assets());
    }
};

TEST_F(ShippedFrameworkSettingsTest, TheShippedCollectionLoadsThroughTheResourcesManager) {
    auto* collection = core->GetResourcesManager()->Get<FrameworkSettingsCollection>();
    ASSERT_NE(collection, nullptr);

    // The asset is loaded as a whole and its entries are then picked out by type. Each pointer is
    // asserted before use, because a missing entry comes back as null.
    const auto* paths = collection->GetSettings<BalancePathsSettings>();
    ASSERT_NE(paths, nullptr);
    EXPECT_EQ(paths->BalanceAssetPath(), "Project/Configs/ScriptableBalance/");
    EXPECT_EQ(paths->ProjectAssetPath("Configs/", "a.json"), "Assets/Project/Configs/a.json");
    EXPECT_EQ(paths->importerFolder, framework::FileBalanceProvider::kDefaultFolder)
        << "the importer writes where the file balance provider reads";

    const auto* pair = collection->GetSettings<TextPairSettings>();
    const auto* number = collection->GetSettings<IntegerSettings>();
    const auto* platformSettings = collection->GetSettings<framework::PlatformSettings>();
    // One assertion guards all three pointers, as the lines after it read through them.
    ASSERT_TRUE(pair && number && platformSettings);
    EXPECT_EQ(pair->First(), "");
    EXPECT_EQ(number->value, 0);
    EXPECT_EQ(platformSettings->platformName, "");
    // Looking an entry up by name must give the same object as looking it up by type, so the
    // pointers are compared and not the contents.
    EXPECT_EQ(collection->Find("BalancePathsSettings"), paths);
}

// A content folder of its own, with one collection file per case.
class MalformedFrameworkSettingsTest : public ::testing::Test {
protected:
    // The folder is named after the running test, so tests of this fixture do not share files. It
    // is emptied first because a run that ended before the destructor may have left files behind.
    MalformedFrameworkSettingsTest()
        : folder_(std::filesystem::path(::testing::TempDir()) /
                  ("framework-settings-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
          captureLog_(log_, true) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "resources");
    }
    ~MalformedFrameworkSettingsTest() override { std::filesystem::remove_all(folder_); }

    // Wraps the given text as the value of "settings" in an otherwise well-formed collection
    // asset. The text goes in as it is, which lets a case supply something that is not a list.
    void Write(const std::string& name, const std::string& settings) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the test loads it.
        std::ofstream(folder_ / "resources" / (name + ".asset.json"))
            << R"({"$type": "Architecture.Core.Settings.FrameworkSettingsCollection", "fields": {"settings": )"
            << settings << "}}";
    }

    std::filesystem::path folder_;
    // Declared before captureLog_, which is constructed from it: members are built in this order
    // and destroyed in reverse, so the sink outlives its capture.
    platform::MemoryLogSink log_;
    platform::ScopedLogSink captureLog_;
};

TEST_F(MalformedFrameworkSettingsTest, ABadEntryFailsTheLoadNamingTheEntry) {
    struct Case {
        const char* name;
        const char* settings;
        const char* message;
    };
    // Entries are numbered from 0: the unknown type stands after a good entry and is reported as
    // entry 1. The value 4294967296 is 2^32, which would become 0 if it were cut down to 32 bits,
    // so the range has to be checked before narrowing.
    const Case cases[] = {
        {"UnknownType", R"([{"$type": "Architecture.Core.Settings.IntegerSettings"}, {"$type": "Game.Unknown"}])",
         "settings entry 1: \"Game.Unknown\" is not a settings type"},
        {"NoType", R"([{"fields": {}}])", "settings entry 0 names no \"$type\""},
        {"WrongKind", R"([{"$type": "Architecture.Core.Settings.BalancePathsSettings", "fields": {"projectFolder": 3}}])",
         "settings entry 0: BalancePathsSettings: the field \"projectFolder\" must be a text"},
        {"TooLarge", R"([{"$type": "Architecture.Core.Settings.IntegerSettings", "fields": {"value": 4294967296}}])",
         "settings entry 0: IntegerSettings: the field \"value\" must be a signed 32-bit number"},
        {"NotAList", R"({"a": 1})", "\"settings\" must be a list of entries"},
    };
    platform::AssetDatabaseOptions options;
    options.contentFolder = folder_;
    platform::AssetDatabase database(std::move(options));
    // The collection type is registered before the first load, so that the failures below come
    // from the entries and not from an unknown asset type.
    framework::RegisterFrameworkSettingsAssetType(database);
    for (const Case& c : cases) {
        Write(c.name, c.settings);
        // Clearing the log makes the count of one below belong to this case alone.
        log_.Clear();
        EXPECT_EQ(database.Load<FrameworkSettingsCollection>(c.name), nullptr) << c.name;
        ASSERT_EQ(log_.Errors().size(), 1u) << c.name;
        const std::string message = log_.Errors()[0].message;
        // The message is searched and not compared whole, since it must hold both the reason and
        // the file's name along with whatever else the loader adds.
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        EXPECT_NE(message.find(std::string(c.name) + ".asset.json"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace frameworktest
