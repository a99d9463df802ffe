/*
 * Tests the table that maps file extensions to loader functions and how the database uses it. A
 * loader is registered for a type with a list of extensions; on a load the database finds the
 * matching file and calls the loader with a context holding the name, path and extension. The
 * tests add a small Level type to check matching, registration through the bound database, and
 * loaders that return nothing or load recursively.
 */
#include "platform/assets/ResourceLoaders.h"

#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TextAsset.h"
#include "platform/runtime/Errors.h"
#include "tests/platform/assets/AssetFixture.h"

namespace platform {
namespace {

class Level : public Asset {
public:
    using Asset::Asset;
    // Filled by a loader with what it received, so a test can inspect the context afterwards.
    std::string source;
};

class ResourceLoadersTest : public ::testing::Test {
protected:
    ~ResourceLoadersTest() override { log.ExpectNoErrors(); }
    testing::TemporaryTree tree;
    testing::LogCapture log;
    AssetDatabase database{{tree.Root() / "content", {}, {}}};
};

struct ExtensionCase {
    const char* fileName;
    const char* expectedExtension;  // nullptr: no loader
};

class ResourceLoadersFindTest : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(ResourceLoadersFindTest, LongestRegisteredExtensionIgnoringCase) {
    // Needs no database: a new table already knows the built-in extensions, and the test adds just
    // .level.json.
    ResourceLoaders loaders;
    loaders.Add<Level>({".level.json"}, [](const AssetLoadContext& c) { return std::make_unique<Level>(c.name); });
    // Receives the extension as registered, so "ICON.PNG" reports ".png".
    std::string matched;
    const AssetLoader* loader = loaders.Find(GetParam().fileName, &matched);
    if (GetParam().expectedExtension == nullptr) {
        EXPECT_EQ(loader, nullptr) << GetParam().fileName;
    } else {
        ASSERT_NE(loader, nullptr) << GetParam().fileName;
        EXPECT_EQ(matched, GetParam().expectedExtension);
    }
}

// "a.level.json" ends in both .json and .level.json, and the longer one wins; "a.other.json" falls
// back to .json. A name that is nothing but an extension, such as ".json", matches no loader
// because no stem is left.
INSTANTIATE_TEST_SUITE_P(Table, ResourceLoadersFindTest,
                         ::testing::Values(ExtensionCase{"a.json", ".json"}, ExtensionCase{"a.level.json", ".level.json"},
                                           ExtensionCase{"a.asset.json", ".asset.json"},
                                           ExtensionCase{"a.sprite.json", ".sprite.json"},
                                           ExtensionCase{"ICON.PNG", ".png"}, ExtensionCase{"v1.2 notes.txt", ".txt"},
                                           ExtensionCase{"a.other.json", ".json"}, ExtensionCase{"a.wav", nullptr},
                                           ExtensionCase{"json", nullptr}, ExtensionCase{".json", nullptr}));

TEST_F(ResourceLoadersTest, RegisteredKindLoadsByStem) {
    // Both files have the stem farm, so the requested type has to pick between them.
    tree.Write("content/resources/Levels/farm.level.json", "{}");
    tree.Write("content/resources/Levels/farm.json", "{}");
    database.Loaders().Add<Level>({".level.json"}, [](const AssetLoadContext& context) {
        auto level = std::make_unique<Level>(context.name);
        // The context's path is relative to resources and already stripped of the extension, which
        // is passed separately.
        level->source = context.path + " " + context.extension;
        return level;
    });
    Level* level = database.Load<Level>("Levels/farm");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Name(), "farm");
    EXPECT_EQ(level->source, "Levels/farm .level.json");
    // The plain .json beside it is still a text asset.
    EXPECT_NE(database.Load<TextAsset>("Levels/farm"), nullptr);
}

TEST_F(ResourceLoadersTest, StaticRegisterNeedsABoundDatabase) {
    auto loader = [](const AssetLoadContext& context) { return std::make_unique<Level>(context.name); };
    try {
        // Without a bound database there is no table to add to, so the call throws instead of
        // dropping the loader.
        ResourceLoaders::Register<Level>({".level"}, loader);
        FAIL() << "registered without a database";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "No asset database is bound");
    }
    database.Bind();
    ResourceLoaders::Register<Level>({".level"}, loader);
    // The loader belongs to the database and not to the binding, so it still works for the load
    // below.
    database.Unbind();
    tree.Write("content/resources/x.level", "");
    EXPECT_NE(database.Load<Level>("x"), nullptr);
}

TEST_F(ResourceLoadersTest, ExtensionsMustStartWithADot) {
    // Rejected on registration, where the mistake is made, instead of showing up later as a file
    // that is not found.
    EXPECT_THROW(database.Loaders().Add<Level>({"level"}, [](const AssetLoadContext&) { return std::unique_ptr<Level>(); }),
                 ArgumentError);
}

TEST_F(ResourceLoadersTest, LoaderAskingForItsOwnFileGetsNullInsteadOfRecursing) {
    tree.Write("content/resources/self.level", "");
    // A marker that is not null: seen can end up null only if the loader ran and its inner load
    // returned null.
    Object* seen = reinterpret_cast<Object*>(1);
    database.Loaders().Add<Level>({".level"}, [&seen](const AssetLoadContext& context) {
        // Asks for the very file being loaded. The inner call has to return null at once, or the
        // two would call each other until the stack ran out.
        seen = context.database.Load<Level>(context.path);
        return std::make_unique<Level>(context.name);
    });
    EXPECT_NE(database.Load<Level>("self"), nullptr);
    EXPECT_EQ(seen, nullptr);
}

TEST_F(ResourceLoadersTest, LoaderReturningNothingCountsAsMissing) {
    tree.Write("content/resources/empty.level", "");
    // A loader may decline a file by returning an empty pointer; this gives null like a missing
    // asset, with no log line.
    database.Loaders().Add<Level>({".level"}, [](const AssetLoadContext&) { return std::unique_ptr<Level>(); });
    EXPECT_EQ(database.Load<Level>("empty"), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

} // namespace
} // namespace platform
