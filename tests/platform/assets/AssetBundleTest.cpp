/*
 * Exercises loading, reading and unloading of asset bundles against real files in a temporary
 * folder. The fixture writes one bundle, zone2, and a decoy file outside the bundles folder, then
 * points a database at that tree. Tests ask the database for a bundle, ask the bundle for assets,
 * and check the returned pointers along with the captured log lines. Refused paths are expected to
 * give null plus a warning, while a second load of the same bundle is an error.
 */
#include "platform/assets/AssetBundle.h"

#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TextAsset.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/WeakRef.h"
#include "tests/platform/assets/AssetFixture.h"

namespace platform {
namespace {

// Member order matters: the database is built from the tree's root, so the tree comes first and is
// deleted last, after the database is gone.
class AssetBundleTest : public ::testing::Test {
protected:
    AssetBundleTest() {
        tree.MakeFolder("content/resources");
        tree.Write("data/bundles/zone2/Boss.json", R"({"hp": 900})");
        tree.Write("data/bundles/zone2/Icons/boss.png", testing::PngHeader(16, 16));
        tree.Write("data/outside/Boss.json", "{}");
    }
    // Runs after the test body, so a test that provokes an error on purpose has to clear the sink
    // first. Warnings may stay.
    ~AssetBundleTest() override { log.ExpectNoErrors(); }

    testing::TemporaryTree tree;
    testing::LogCapture log;
    AssetDatabase database{{tree.Root() / "content", tree.Root() / "data", {}}};
};

TEST_F(AssetBundleTest, LoadsAssetsFromItsFolder) {
    AssetBundle* bundle = database.LoadBundle("zone2");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Name(), "zone2");
    TextAsset* boss = bundle->LoadAsset<TextAsset>("Boss");
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->Text(), R"({"hp": 900})");
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Boss.json"), boss) << "a name may carry its extension";
    // Backslashes work as separators in asset names, and the width of 16 comes from the PNG header
    // written by the fixture.
    EXPECT_EQ(bundle->LoadAsset<Sprite>("Icons\\boss")->Width(), 16.0f);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Nothing"), nullptr);
    EXPECT_TRUE(bundle->Contains("Icons/boss"));
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"Boss", "Icons/boss"}));
    EXPECT_EQ(bundle->LoadAllAssets<Asset>().size(), 2u);
    EXPECT_EQ(database.LoadedBundles(), std::vector<AssetBundle*>{bundle});
    // Bundle contents are not resources.
    EXPECT_EQ(database.Load<TextAsset>("Boss"), nullptr);
}

TEST_F(AssetBundleTest, AbsolutePathInsideTheBundlesFolderIsAccepted) {
    // LoadFromFile is static and takes no database, so one has to be bound before the call.
    database.Bind();
    AssetBundle* bundle = AssetBundle::LoadFromFile((tree.Root() / "data" / "bundles" / "zone2").string());
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Name(), "zone2");
    database.Unbind();
}

class AssetBundleRefusalTest : public AssetBundleTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(AssetBundleRefusalTest, PathsLeavingTheBundlesFolderWarn) {
    std::string path = GetParam();
    // Parameters are created before any tree exists, so ROOT stands in for its path:
    // "ROOT/data/outside" loses four characters and becomes the tree's root followed by
    // "/data/outside".
    if (path.rfind("ROOT", 0) == 0) path = tree.Root().string() + path.substr(4);
    EXPECT_EQ(database.LoadBundle(path), nullptr);
    EXPECT_TRUE(log.Sink().Contains("'" + path + "'", LogLevel::Warning)) << path;
    EXPECT_TRUE(database.LoadedBundles().empty());
}

// data/outside really exists, so a null result for it comes from the path check and not from a
// missing folder. The bundles folder itself is not accepted as a bundle either.
INSTANTIATE_TEST_SUITE_P(Table, AssetBundleRefusalTest,
                         ::testing::Values("../outside", "zone2/../../outside", "ROOT/data/outside", "/etc", "",
                                           "ROOT/data/bundles"));

TEST_F(AssetBundleTest, MissingBundleWarnsAndAssetNamesCannotEscape) {
    EXPECT_EQ(database.LoadBundle("zone9"), nullptr);
    EXPECT_TRUE(log.Sink().Contains("zone9", LogLevel::Warning));
    AssetBundle* bundle = database.LoadBundle("zone2");
    ASSERT_NE(bundle, nullptr);
    // Two steps up from data/bundles/zone2 is data, so this name would reach the real file
    // data/outside/Boss.json.
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("../../outside/Boss"), nullptr);
    EXPECT_TRUE(log.Sink().Contains("'../../outside/Boss'", LogLevel::Warning));
}

TEST_F(AssetBundleTest, LoadingTwiceIsAnError) {
    ASSERT_NE(database.LoadBundle("zone2"), nullptr);
    // The trailing slash must not make this look like a different bundle.
    EXPECT_EQ(database.LoadBundle("zone2/"), nullptr);
    EXPECT_TRUE(log.Sink().Contains("already loaded", LogLevel::Error));
    log.Sink().Clear();
}

TEST_F(AssetBundleTest, UnloadWithAndWithoutItsAssets) {
    AssetBundle* bundle = database.LoadBundle("zone2");
    WeakRef<AssetBundle> bundleHandle(bundle);
    WeakRef<TextAsset> kept(bundle->LoadAsset<TextAsset>("Boss"));
    bundle->Unload(false);
    EXPECT_FALSE(bundleHandle);
    EXPECT_TRUE(kept) << "assets outlive the bundle unless asked";
    EXPECT_TRUE(database.LoadedBundles().empty());
    EXPECT_THROW(bundle->LoadAsset<TextAsset>("Boss"), InvalidOperationError);

    AssetBundle* again = database.LoadBundle("zone2");
    ASSERT_NE(again, nullptr) << "an unloaded bundle can be loaded again";
    WeakRef<TextAsset> dropped(again->LoadAsset<TextAsset>("Boss"));
    // The second bundle creates its own object instead of picking up the survivor of the first,
    // which is why Unload(true) below destroys one and leaves the other.
    EXPECT_NE(dropped.Get(), kept.Get());
    again->Unload(true);
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(kept);
}

TEST(AssetBundleWithoutDataFolderTest, Warns) {
    testing::TemporaryTree tree;
    testing::LogCapture log;
    AssetDatabase database({tree.Root(), {}, {}});
    EXPECT_EQ(database.LoadBundle("zone2"), nullptr);
    EXPECT_TRUE(log.Sink().Contains("zone2", LogLevel::Warning));
}

} // namespace
} // namespace platform
