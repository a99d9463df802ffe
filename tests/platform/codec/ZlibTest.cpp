#include <gtest/gtest.h>

#include <string_view>

#include "platform/codec/Zlib.h"
#include "platform/runtime/Errors.h"

namespace Zlib = platform::Zlib;

namespace {

std::vector<std::byte> Bytes(std::string_view text) {
    std::vector<std::byte> bytes;
    for (const char c : text) bytes.push_back(static_cast<std::byte>(c));
    return bytes;
}

std::vector<std::byte> SaveLikeData() {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "{\"slot\":" + std::to_string(i % 37) + ",\"item\":\"plank\"}";
    return Bytes(text);
}

TEST(ZlibTest, RoundTripsAndStartsWithTheLevelNineHeader) {
    for (const auto& data : {std::vector<std::byte>{}, Bytes("a"), SaveLikeData()}) {
        const auto compressed = Zlib::Compress(data);
        ASSERT_GE(compressed.size(), 2u);
        EXPECT_EQ(compressed[0], std::byte{0x78});
        EXPECT_EQ(compressed[1], std::byte{0xDA});
        const auto back = Zlib::Decompress(compressed);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, data);
    }
}

TEST(ZlibTest, OtherLevelsRoundTripAndBadLevelsThrow) {
    const auto data = SaveLikeData();
    for (const int level : {0, 1, 6}) {
        const auto back = Zlib::Decompress(Zlib::Compress(data, level));
        ASSERT_TRUE(back.has_value()) << level;
        EXPECT_EQ(*back, data) << level;
    }
    EXPECT_LT(Zlib::Compress(data, 9).size(), data.size() / 10);
    EXPECT_THROW(Zlib::Compress(data, 10), platform::ArgumentError);
    EXPECT_THROW(Zlib::Compress(data, -2), platform::ArgumentError);
}

TEST(ZlibTest, ABadOrTruncatedStreamGivesNothing) {
    const auto good = Zlib::Compress(SaveLikeData());
    auto flipped = good;
    flipped[flipped.size() / 2] ^= std::byte{0x5A};
    auto badCheck = good;
    badCheck.back() ^= std::byte{1};
    auto trailing = good;
    trailing.push_back(std::byte{0});
    const std::vector<std::byte> gzipHeader{std::byte{0x1F}, std::byte{0x8B}, std::byte{8}, std::byte{0}};
    const std::vector<std::vector<std::byte>> cases{
        {},
        Bytes("not compressed at all"),
        gzipHeader,
        {good.begin(), good.begin() + 2},
        {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)},
        {good.begin(), good.end() - 1},
        flipped,
        badCheck,
        trailing,
    };
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_FALSE(Zlib::Decompress(cases[i]).has_value()) << "case " << i;
}

TEST(ZlibTest, DecompressesAStreamFromAnotherWriter) {
    // "hello" compressed at the default level by another zlib writer.
    const std::vector<std::byte> stream{std::byte{0x78}, std::byte{0x9C}, std::byte{0xCB}, std::byte{0x48},
                                        std::byte{0xCD}, std::byte{0xC9}, std::byte{0xC9}, std::byte{0x07},
                                        std::byte{0x00}, std::byte{0x06}, std::byte{0x2C}, std::byte{0x02},
                                        std::byte{0x15}};
    const auto back = Zlib::Decompress(stream);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, Bytes("hello"));
}

}  // namespace

TEST(ZlibTest, AStreamPastTheBoundIsRefusedAndOneWithinItIsNot) {
    const auto data = SaveLikeData();
    const auto compressed = Zlib::Compress(data);
    const struct {
        std::size_t bound;
        bool refused;
    } cases[] = {
        {data.size(), false},
        {data.size() + 1, false},
        {data.size() - 1, true},
        {1, true},
        {0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bound);
        if (c.refused) {
            EXPECT_THROW(Zlib::Decompress(compressed, c.bound), platform::FormatError);
        } else {
            const auto back = Zlib::Decompress(compressed, c.bound);
            ASSERT_TRUE(back.has_value());
            EXPECT_EQ(*back, data);
        }
    }
    const auto empty = Zlib::Decompress(Zlib::Compress({}), 0);
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
}
