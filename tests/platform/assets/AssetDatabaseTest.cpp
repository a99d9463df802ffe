/*
 * Checks how the asset database turns a path and a requested type into one shared object, using
 * files written to a temporary content folder. Paths are relative to content/resources and carry
 * no extension; the type decides which file is meant. Absent assets give a silent null, paths that
 * climb out give a warning, and a malformed file gives an error. The last tests cover the
 * process-wide binding that the static Resources calls go through, which has to be released before
 * another database can take it.
 */
#include "platform/assets/AssetDatabase.h"

#include <gtest/gtest.h>

#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TextAsset.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/WeakRef.h"
#include "tests/platform/assets/AssetFixture.h"

namespace platform {
namespace {

using testing::LogCapture;
using testing::TemporaryTree;

// Each test gets its own tree and database, so no cached object or remembered failure carries over
// from one test to the next.
class AssetDatabaseTest : public ::testing::Test {
protected:
    AssetDatabaseTest() {
        tree.Write("content/resources/Configs/zones.json", R"({"zones": 3})");
        tree.Write("content/resources/readme.txt", "hello");
        tree.Write("content/resources/Texts/bom.txt", "\xEF\xBB\xBFwith mark");
        // The explicit length keeps the zero bytes, which would otherwise end the string early:
        // two bytes of mark, then h and i as little-endian UTF-16, six in all.
        tree.Write("content/resources/Texts/utf16.txt", std::string("\xFF\xFEh\0i\0", 6));
        tree.Write("content/resources/Texts/layout.xml", "<a/>");
        // Starts with a zero byte, so without the length of 3 the file would be empty.
        tree.Write("content/resources/Texts/blob.bytes", std::string("\x00\x01\x02", 3));
        tree.Write("content/resources/Icons/sword.png", testing::PngHeader(64, 32));
        // These two files differ only in extension, so the path "Mixed/thing" alone does not
        // identify one of them.
        tree.Write("content/resources/Mixed/thing.json", "{}");
        tree.Write("content/resources/Mixed/thing.png", testing::PngHeader(8, 8));
    }
    ~AssetDatabaseTest() override { log.ExpectNoErrors(); }

    TemporaryTree tree;
    LogCapture log;
    AssetDatabase database{{tree.Root() / "content", tree.Root() / "data", {}}};
};

TEST_F(AssetDatabaseTest, LoadReturnsTheSameObjectEveryTime) {
    TextAsset* first = database.Load<TextAsset>("Configs/zones");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Text(), R"({"zones": 3})");
    EXPECT_EQ(first->Name(), "zones");
    EXPECT_EQ(database.Load<TextAsset>("Configs/zones"), first);
    // Asking for a base type finds the same object.
    EXPECT_EQ(database.Load<Asset>("Configs/zones"), first);
    EXPECT_EQ(database.Load<Object>("Configs/zones"), first);
}

TEST_F(AssetDatabaseTest, MissingOrWrongKindGivesNullWithoutALogLine) {
    EXPECT_EQ(database.Load<TextAsset>("Configs/absent"), nullptr);
    EXPECT_EQ(database.Load<TextAsset>("NoSuchFolder/zones"), nullptr);
    EXPECT_EQ(database.Load<TextAsset>(""), nullptr);
    EXPECT_EQ(database.Load<Sprite>("Configs/zones"), nullptr);
    // The extension is not part of the path.
    EXPECT_EQ(database.Load<TextAsset>("Configs/zones.json"), nullptr);
    // Covers warnings too: a lookup that finds nothing is an ordinary result, and callers may
    // probe for optional assets without filling the log.
    EXPECT_TRUE(log.Entries().empty());
}

struct PathCase {
    const char* path;
    bool found;
};

class AssetDatabasePathTest : public AssetDatabaseTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(AssetDatabasePathTest, SeparatorsAndCase) {
    const PathCase& c = GetParam();
    TextAsset* asset = database.Load<TextAsset>(c.path);
    EXPECT_EQ(asset != nullptr, c.found) << c.path;
    if (asset) {
        // Compares addresses, not contents. Caching by the raw spelling would create a second
        // object for "Configs//zones" and fail here.
        EXPECT_EQ(asset, database.Load<TextAsset>("Configs/zones")) << "one object whatever the spelling";
    }
    EXPECT_TRUE(log.Entries().empty());
}

// Separators are forgiving but letter case is not: "configs/zones" has to miss even where the file
// system itself ignores case.
INSTANTIATE_TEST_SUITE_P(Table, AssetDatabasePathTest,
                         ::testing::Values(PathCase{"Configs/zones", true}, PathCase{"Configs\\zones", true},
                                           PathCase{"Configs//zones", true}, PathCase{"./Configs/zones", true},
                                           PathCase{"configs/zones", false}, PathCase{"Configs/Zones", false},
                                           PathCase{"Configs/zones/", true}));

class AssetDatabaseEscapeTest : public AssetDatabaseTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AssetDatabaseEscapeTest, PathsLeavingTheFolderAreRefusedWithAWarning) {
    // A real file outside resources/ that the path would reach.
    tree.Write("content/secret.txt", "nope");
    const char* path = GetParam();
    EXPECT_EQ(database.Load<TextAsset>(path), nullptr);
    // The warning quotes the path as the caller wrote it, so "..\secret" is expected with its
    // backslash and not in a normalized form.
    EXPECT_TRUE(log.Sink().Contains(std::string("Path '") + path + "'", LogLevel::Warning)) << path;
}

// From content/resources, both "../secret" and "Configs/../../secret" lead to content/secret.txt.
// The drive path has to be refused on systems without drive letters as well.
INSTANTIATE_TEST_SUITE_P(Table, AssetDatabaseEscapeTest,
                         ::testing::Values("../secret", "Configs/../../secret", "..\\secret", "/etc/passwd",
                                           "C:/Windows/win"));

TEST_F(AssetDatabaseTest, TextKindsAndByteOrderMarks) {
    TextAsset* bom = database.Load<TextAsset>("Texts/bom");
    ASSERT_NE(bom, nullptr);
    EXPECT_EQ(bom->Text(), "with mark");
    // Three bytes of mark plus the nine of "with mark" make 12, so the mark is dropped from Text()
    // only.
    EXPECT_EQ(bom->Bytes().size(), 12u) << "bytes stay as stored";
    TextAsset* utf16 = database.Load<TextAsset>("Texts/utf16");
    ASSERT_NE(utf16, nullptr);
    // Decoded from UTF-16: the six stored bytes become two characters.
    EXPECT_EQ(utf16->Text(), "hi");
    ASSERT_NE(database.Load<TextAsset>("Texts/layout"), nullptr);
    TextAsset* blob = database.Load<TextAsset>("Texts/blob");
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->Bytes().size(), 3u);
    EXPECT_EQ(blob->Bytes()[2], std::byte{2});
}

TEST_F(AssetDatabaseTest, FilesSharingANameAreChosenByKind) {
    EXPECT_NE(database.Load<TextAsset>("Mixed/thing"), nullptr);
    Sprite* sprite = database.Load<Sprite>("Mixed/thing");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Size(), Vector2(8, 8));
}

TEST_F(AssetDatabaseTest, LoadAllWalksTheFolderInPathOrder) {
    // All four files in Texts count as text assets, including .xml and .bytes, and they come back
    // sorted by path whatever order the file system lists them in.
    auto texts = database.LoadAll<TextAsset>("Texts");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0]->Name(), "blob");
    EXPECT_EQ(texts[1]->Name(), "bom");
    EXPECT_EQ(texts[2]->Name(), "layout");
    EXPECT_EQ(texts[3]->Name(), "utf16");
    // The two sprites are Icons/sword and Mixed/thing, so the walk has to descend into subfolders.
    EXPECT_EQ(database.LoadAll<Sprite>("").size(), 2u);
    // LoadAll and Load share the same objects, so mixing the two does not duplicate an asset.
    EXPECT_EQ(texts[1], database.Load<TextAsset>("Texts/bom"));
}

TEST_F(AssetDatabaseTest, AssetsDieWithTheDatabase) {
    // Declared outside the inner scope so that it outlives the database and can show that the
    // asset went with it.
    WeakRef<TextAsset> handle;
    {
        AssetDatabase other({tree.Root() / "content", {}, {}});
        handle = other.Load<TextAsset>("readme");
        ASSERT_TRUE(handle);
    }
    EXPECT_FALSE(handle);
}

TEST_F(AssetDatabaseTest, MalformedFileLogsOnceNamingIt) {
    tree.Write("content/resources/Icons/broken.png", "not a png at all, just text");
    EXPECT_EQ(database.Load<Sprite>("Icons/broken"), nullptr);
    // The failure is remembered: the repeated load returns null again but adds no second log line,
    // which keeps a load retried every frame from flooding the log.
    EXPECT_EQ(database.Load<Sprite>("Icons/broken"), nullptr);
    auto errors = log.Sink().Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("broken.png"), std::string::npos) << errors[0].message;
    // The error was expected; left in the sink, it would fail the test in the fixture's
    // destructor.
    log.Sink().Clear();
}

class ResourcesFacadeTest : public AssetDatabaseTest {};

TEST_F(ResourcesFacadeTest, ForwardsToTheBoundDatabase) {
    // With nothing bound the facade throws instead of returning null, so a missing setup step
    // cannot be mistaken for a missing asset.
    EXPECT_THROW(Resources::Load<TextAsset>("readme"), InvalidOperationError);
    database.Bind();
    EXPECT_EQ(AssetDatabase::Current(), &database);
    EXPECT_EQ(Resources::Load<TextAsset>("readme"), database.Load<TextAsset>("readme"));
    EXPECT_EQ(Resources::LoadObject("readme", &TypeOf<TextAsset>()), database.Load<TextAsset>("readme"));
    // LoadObject takes the type as a run-time value and filters by it just as the template does:
    // the same path gives null when a Sprite is asked for.
    EXPECT_EQ(Resources::LoadObject("readme", &TypeOf<Sprite>()), nullptr);
    {
        AssetDatabase other({tree.Root() / "content", {}, {}});
        try {
            // Binding does not replace the current database; the first one has to be unbound
            // before another can bind.
            other.Bind();
            FAIL() << "a second database bound";
        } catch (const InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), "Another asset database is bound");
        }
    }
    database.Unbind();
    EXPECT_EQ(AssetDatabase::Current(), nullptr);
}

TEST_F(ResourcesFacadeTest, DestroyingTheBoundDatabaseUnbindsIt) {
    {
        AssetDatabase scoped({tree.Root() / "content", {}, {}});
        // Deliberately left bound: the destructor has to clear the binding, or Current() would
        // point to a destroyed object.
        scoped.Bind();
    }
    EXPECT_EQ(AssetDatabase::Current(), nullptr);
}

} // namespace
} // namespace platform
