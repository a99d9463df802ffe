#include "platform/assets/StreamingAssets.h"

#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "tests/platform/assets/AssetFixture.h"

namespace platform {
namespace {

TEST(StreamingAssetsTest, ReadsFilesUnderTheStreamingFolder) {
    testing::TemporaryTree tree;
    testing::LogCapture log;
    tree.Write("content/streaming/maps/level1.dat", "\xEF\xBB\xBFmap");
    tree.Write("content/secret.txt", "no");
    AssetDatabase database({tree.Root() / "content", {}, {}});
    StreamingAssets& streaming = database.Streaming();
    EXPECT_EQ(streaming.Root(), tree.Root() / "content/streaming");
    EXPECT_EQ(streaming.PathOf("maps\\level1.dat"), tree.Root() / "content/streaming/maps/level1.dat");
    EXPECT_TRUE(streaming.Exists("maps/level1.dat"));
    EXPECT_EQ(streaming.ReadAllText("maps/level1.dat"), "map");
    EXPECT_EQ(streaming.ReadAllBytes("maps/level1.dat")->size(), 6u);
    EXPECT_EQ(streaming.ReadAllBytes("maps/missing.dat"), std::nullopt);
    EXPECT_TRUE(log.Entries().empty());

    EXPECT_EQ(streaming.ReadAllText("../secret.txt"), std::nullopt);
    EXPECT_TRUE(log.Sink().Contains("'../secret.txt'", LogLevel::Warning));
    EXPECT_FALSE(streaming.Exists("/etc/passwd"));
    EXPECT_TRUE(log.Sink().Errors().empty());
}

} // namespace
} // namespace platform
