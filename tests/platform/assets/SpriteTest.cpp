#include "platform/assets/Sprite.h"

#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "tests/platform/assets/AssetFixture.h"

namespace platform {
namespace {

std::vector<std::byte> Bytes(const std::string& text) {
    std::vector<std::byte> bytes(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) bytes[i] = static_cast<std::byte>(text[i]);
    return bytes;
}

TEST(PngSizeTest, ReadsWidthAndHeightFromTheHeader) {
    auto size = ReadPngSize(Bytes(testing::PngHeader(640, 2)));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 640);
    EXPECT_EQ(size->height, 2);
    // Big-endian: 0x00010203 is 66051, not 50462976.
    auto large = ReadPngSize(Bytes(testing::PngHeader(0x00010203, 1)));
    ASSERT_TRUE(large);
    EXPECT_EQ(large->width, 66051);
}

class PngRejectsTest : public ::testing::TestWithParam<std::string> {};

TEST_P(PngRejectsTest, NotAPng) { EXPECT_FALSE(ReadPngSize(Bytes(GetParam()))); }

INSTANTIATE_TEST_SUITE_P(Table, PngRejectsTest,
                         ::testing::Values(std::string(), testing::PngHeader(4, 4).substr(0, 23),
                                           "GIF89a" + testing::PngHeader(4, 4).substr(6),
                                           testing::PngHeader(0, 4), testing::PngHeader(4, 0x80000000u),
                                           [] {
                                               std::string bytes = testing::PngHeader(4, 4);
                                               bytes[12] = 'X';  // not IHDR
                                               return bytes;
                                           }()));

class SpriteLoadTest : public ::testing::Test {
protected:
    ~SpriteLoadTest() override { log.ExpectNoErrors(); }
    testing::TemporaryTree tree;
    testing::LogCapture log;
    AssetDatabase database{{tree.Root() / "content", {}, {}}};
};

TEST_F(SpriteLoadTest, SizeFromThePngHeader) {
    tree.Write("content/resources/Icons/sword.png", testing::PngHeader(64, 32));
    Sprite* sprite = database.Load<Sprite>("Icons/sword");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), "sword");
    EXPECT_EQ(sprite->Width(), 64.0f);
    EXPECT_EQ(sprite->Height(), 32.0f);
    EXPECT_EQ(sprite->GetRect(), Rect(0, 0, 64, 32));
    EXPECT_EQ(sprite->TextureFile().filename(), "sword.png");
}

TEST_F(SpriteLoadTest, SidecarNamesTheSpriteAndMayGiveTheSize) {
    tree.Write("content/resources/Icons/axe.png", testing::PngHeader(64, 64));
    tree.Write("content/resources/Icons/axe.sprite.json",
               R"({"name": "icon_axe", "pivot": [0.5, 0], "pixelsPerUnit": 32})");
    tree.Write("content/resources/Icons/ghost.sprite.json", R"({"width": 10, "height": 20})");
    Sprite* axe = database.Load<Sprite>("Icons/axe");
    ASSERT_NE(axe, nullptr);
    EXPECT_EQ(axe->Name(), "icon_axe");
    EXPECT_EQ(axe->Size(), Vector2(64, 64));
    EXPECT_EQ(axe->Pivot(), Vector2(0.5f, 0));
    EXPECT_EQ(axe->PixelsPerUnit(), 32.0f);
    Sprite* ghost = database.Load<Sprite>("Icons/ghost");
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->Name(), "ghost");
    EXPECT_EQ(ghost->Size(), Vector2(10, 20));
    EXPECT_TRUE(ghost->TextureFile().empty());
}

struct BadSidecarCase {
    const char* json;
    const char* expectedInMessage;
};

class SpriteSidecarErrorTest : public SpriteLoadTest, public ::testing::WithParamInterface<BadSidecarCase> {};

TEST_P(SpriteSidecarErrorTest, NamesTheFieldAndFile) {
    tree.Write("content/resources/Icons/bad.sprite.json", GetParam().json);
    EXPECT_EQ(database.Load<Sprite>("Icons/bad"), nullptr);
    auto errors = log.Sink().Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("bad.sprite.json"), std::string::npos) << errors[0].message;
    EXPECT_NE(errors[0].message.find(GetParam().expectedInMessage), std::string::npos) << errors[0].message;
    log.Sink().Clear();
}

INSTANTIATE_TEST_SUITE_P(Table, SpriteSidecarErrorTest,
                         ::testing::Values(BadSidecarCase{R"({"width": -1, "height": 2})", "'width'"},
                                           BadSidecarCase{R"({"width": 4})", "'width' and 'height'"},
                                           BadSidecarCase{R"({"name": ""})", "'name'"},
                                           BadSidecarCase{R"({"pivot": [1]})", "'pivot'"},
                                           BadSidecarCase{R"({"texture": "../x.png"})", "'texture'"},
                                           BadSidecarCase{R"({"texture": "missing.png"})", "does not exist"},
                                           BadSidecarCase{R"({})", "no size"}));

} // namespace
} // namespace platform
