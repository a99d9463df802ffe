// Resource paths by the kind of a type, their inheritance, the serialisable
// pairs through a scene file, copies of objects, and textures as sprites, PNG
// and Base64.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/utility/AttributeUtils.h"
#include "framework/utility/KeyValue.h"
#include "framework/utility/ResourcePathAttribute.h"
#include "framework/utility/ResourcePathUtils.h"
#include "framework/utility/TextureConversions.h"
#include "platform/assets/DataAsset.h"
#include "platform/codec/Base64.h"
#include "platform/codec/JsonRecord.h"
#include "platform/codec/Zlib.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Errors.h"
#include "tests/platform/engine/TestWorld.h"

namespace frameworktest {

// A data asset whose path declaration names no folder, so the tests expect it in the default one.
class GameSettings : public platform::DataAsset {
    HF_TYPE_BODY(GameSettings)
};
HF_TYPE(GameSettings, "Tests.Framework.GameSettings", HF_BASES(platform::DataAsset))
HF_RESOURCE_PATH(GameSettings)

// Inherits its base's declaration.
class DevGameSettings : public GameSettings {
    HF_TYPE_BODY(DevGameSettings)
};
HF_TYPE(DevGameSettings, "Tests.Framework.DevGameSettings", HF_BASES(GameSettings))

class BalanceTables : public platform::DataAsset {
    HF_TYPE_BODY(BalanceTables)
};
HF_TYPE(BalanceTables, "Tests.Framework.BalanceTables", HF_BASES(platform::DataAsset))
HF_RESOURCE_PATH_IN(BalanceTables, "Configs")

class PlayerView : public platform::Behaviour {
    HF_TYPE_BODY(PlayerView)
};
// This type declares no resource path. It stands for the behaviours, whose path ends in .h.
HF_TYPE(PlayerView, "Tests.Framework.PlayerView", HF_BASES(platform::Behaviour))

struct PlainNotes {};
HF_TYPE(PlainNotes, "Tests.Framework.PlainNotes", HF_NO_BASES)

// A component that keeps pairs, as scene objects hold them.
class PairHolder : public platform::Behaviour {
    HF_TYPE_BODY(PairHolder)
public:
    framework::IntStringPair pair;
    // A list of pairs, so that pairs nested in an array are read and written as well as single
    // ones.
    std::vector<framework::StringIntPair> counts;
    framework::StringPair names;
    framework::IntPair cell;
};
// The members are recorded in the order pair, counts, names, cell. The scene test compares the
// written text as a whole, so its field text must keep the same order.
HF_TYPE(PairHolder, "Tests.Framework.PairHolder", HF_BASES(platform::Behaviour))
HF_RECORD(PairHolder, pair, counts, names, cell)

namespace {

using framework::ResourcePathAttribute;
using platform::TypeOf;

TEST(ResourcePathTest, PathsOfADataAssetInTheDefaultFolder) {
    const auto attribute = framework::AttributeUtils::GetResourcePathAttribute<GameSettings>();
    // The lines below read through the optional, so the test has to stop here if it is empty.
    ASSERT_TRUE(attribute.has_value());
    EXPECT_EQ(attribute->Folder(), "Singletons");
    // This path is the folder and the type name, without the root folder or an extension.
    EXPECT_EQ(attribute->ResourcesPath(), "Singletons/GameSettings");
    // The suffix goes between the type name and the extension: GameSettings, _Dev, .asset.json.
    EXPECT_EQ(attribute->GetAssetPath("_Dev"), "content/resources/Singletons/GameSettings_Dev.asset.json");
    EXPECT_EQ(attribute->GetAssetPath(""), "content/resources/Singletons/GameSettings.asset.json");
}

TEST(ResourcePathTest, DeclarationsAreInheritedAndNameTheDeclaringType) {
    const auto inherited = framework::AttributeUtils::GetResourcePathAttribute<DevGameSettings>();
    ASSERT_TRUE(inherited.has_value());
    // The name is that of the declaring type, so the derived type leads to the same asset as its
    // base and not to one called DevGameSettings.
    EXPECT_EQ(inherited->ResourcesPath(), "Singletons/GameSettings");
    // A type without a declaration, of its own or inherited, gives an empty optional and not a
    // default path.
    EXPECT_FALSE(framework::AttributeUtils::GetResourcePathAttribute<PlayerView>().has_value());
    EXPECT_FALSE(framework::AttributeUtils::GetResourcePathAttribute<PlainNotes>().has_value());
}

TEST(ResourcePathTest, FolderArgument) {
    EXPECT_EQ(framework::AttributeUtils::GetResourcePathAttribute<BalanceTables>()->ResourcesPath(),
              "Configs/BalanceTables");
    // Built directly, the attribute uses the folder it is given and not the "Configs" declared for
    // the type. An empty folder means the default one.
    EXPECT_EQ(ResourcePathAttribute(TypeOf<BalanceTables>(), "").ResourcesPath(), "Singletons/BalanceTables");
    // Building it directly also works for a type that declares no path, and the extension still
    // follows the kind of the type.
    EXPECT_EQ(ResourcePathAttribute(TypeOf<PlayerView>(), "UI").GetAssetPath("_Big"),
              "content/resources/UI/PlayerView_Big.h");
}

TEST(ResourcePathTest, ExtensionsByKindInOrder) {
    namespace RP = framework::ResourcePathUtils;
    struct Case {
        const platform::TypeInfo* type;
        std::string extension, assetPath;
    };
    // One type of each kind: data asset, game object, behaviour and anything else. These paths
    // have no folder between the resources root and the name, unlike those of the attribute.
    for (const Case& c : {Case{&TypeOf<GameSettings>(), ".asset.json", "content/resources/GameSettings.asset.json"},
                          Case{&TypeOf<platform::GameObject>(), ".prefab.json", "content/resources/GameObject.prefab.json"},
                          Case{&TypeOf<PlayerView>(), ".h", "content/resources/PlayerView.h"},
                          Case{&TypeOf<PlainNotes>(), ".txt", "content/resources/PlainNotes.txt"}}) {
        EXPECT_EQ(RP::GetExtension(*c.type), c.extension) << c.type->fullName;
        EXPECT_EQ(RP::GetAssetPath(*c.type), c.assetPath) << c.type->fullName;
    }
}

TEST(KeyValueTest, PairsReadBackWhatTheyWereBuiltWith) {
    const framework::IntStringPair pair(3, "x");
    EXPECT_EQ(pair.Key(), 3);
    EXPECT_EQ(pair.Value(), "x");
    const framework::StringIntPair counted("nails", 12);
    EXPECT_EQ(counted.Key(), "nails");
    EXPECT_EQ(counted.Value(), 12);
    EXPECT_EQ(framework::IntPair(1, 2), framework::IntPair(1, 2));
    // The keys are equal and only the values differ, so the comparison has to look at both halves.
    EXPECT_NE(framework::StringPair("a", "b"), framework::StringPair("a", "c"));
}

class PairSceneTest : public platform::testing::TestWorld {
protected:
    // The component type is registered before a test body runs, so that a scene file can name it.
    PairSceneTest() { platform::ComponentRegistry::Register<PairHolder>(); }
};

TEST_F(PairSceneTest, PairsGoThroughASceneFileAndBack) {
    // The text has no spaces and keeps the order of the recorded fields because it is compared
    // character by character with what is written back at the end.
    const std::string fields =
        R"({"pair":{"key":3,"value":"x"},"counts":[{"key":"nails","value":12},{"key":"planks","value":-4}],)"
        R"("names":{"key":"door","value":"BackDoor"},"cell":{"key":7,"value":8}})";
    // The type is given by the full name from its HF_TYPE line and not by the C++ class name. The
    // field text is inserted unchanged.
    const std::string scene = R"({"name": "Pairs", "objects": [{"id": "1", "name": "holder", "components": [)"
                              R"({"type": "Tests.Framework.PairHolder", "fields": )" + fields + "}]}]}";
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "PairsScene.json";
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the scene is loaded.
    std::ofstream(file) << scene;
    platform::SceneManager::RegisterFile("Pairs", 40, file);
    platform::AsyncOperation* op = platform::SceneManager::LoadSceneAsync("Pairs");
    ASSERT_NE(op, nullptr);
    // The load finishes only while the engine runs, so the engine is stepped until the operation
    // reports that it is done. The limit keeps a stuck load from hanging the test.
    ASSERT_TRUE(engine.RunUntil([op] { return op->isDone; }, 10));

    platform::GameObject* holder = platform::GameObject::Find("holder");
    ASSERT_NE(holder, nullptr);
    const PairHolder* pairs = holder->GetComponent<PairHolder>();
    ASSERT_NE(pairs, nullptr);
    EXPECT_EQ(pairs->pair.Key(), 3);
    EXPECT_EQ(pairs->pair.Value(), "x");
    // The size is asserted first because the next line reads element 1.
    ASSERT_EQ(pairs->counts.size(), 2u);
    // The second element with its negative value shows that the order and the sign survive the
    // reading.
    EXPECT_EQ(pairs->counts[1], framework::StringIntPair("planks", -4));
    EXPECT_EQ(pairs->names, framework::StringPair("door", "BackDoor"));
    EXPECT_EQ(pairs->cell, framework::IntPair(7, 8));
    // Written back, the fields are what the file held.
    EXPECT_EQ(platform::Json::Write(*pairs), fields);
}

TEST_F(PairSceneTest, CloneCopiesAnObjectWithItsChildrenAndComponents) {
    platform::GameObject& original = platform::GameObject::Create("crate");
    // The value is set before the copy is made, so the copy can only get it from the original.
    original.AddComponent<PairHolder>().pair = framework::IntStringPair(5, "five");
    platform::GameObject& lid = platform::GameObject::Create("lid");
    // Setting the parent makes the lid a child of the crate, so the copy must bring a child of its
    // own.
    lid.GetTransform().SetParent(&original.GetTransform());

    platform::GameObject& copy = framework::AttributeUtils::Clone(original);
    ASSERT_NE(&copy, &original);
    // The child is read by index on the next line, so the test stops here if the count is wrong.
    ASSERT_EQ(copy.GetTransform().ChildCount(), 1);
    EXPECT_EQ(copy.GetTransform().GetChild(0)->GetGameObject().Name(), "lid");
    ASSERT_NE(copy.GetComponent<PairHolder>(), nullptr);
    EXPECT_EQ(copy.GetComponent<PairHolder>()->pair, framework::IntStringPair(5, "five"));
    // Changing the copy must leave the 5 in the original, which would fail if both shared one
    // component.
    copy.GetComponent<PairHolder>()->pair = framework::IntStringPair(6, "six");
    EXPECT_EQ(original.GetComponent<PairHolder>()->pair.Key(), 5) << "the copy is independent";
}

// ---- textures ----

std::uint32_t ReadUInt32(const std::vector<std::byte>& bytes, std::size_t at) {
    std::uint32_t v = 0;
    // PNG stores numbers with the highest byte first, so what is already read moves up by eight
    // bits: 0, 0, 1, 2 gives 258.
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return v;
}

// The bitwise CRC-32 of PNG chunks, written independently of the encoder's table.
std::uint32_t BitwiseCrc(const std::vector<std::byte>& bytes, std::size_t from, std::size_t count) {
    // The checksum starts with all bits set and is inverted at the end, as the PNG format asks.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < from + count; ++i) {
        crc ^= static_cast<std::uint8_t>(bytes[i]);
        // Subtracting the lowest bit from 0 gives all ones if it is set and 0 if not, so the
        // polynomial is applied only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

struct Chunk {
    std::string type;
    std::vector<std::byte> data;
};

// The chunks after the signature; each chunk's CRC is checked on the way.
std::vector<Chunk> ReadChunks(const std::vector<std::byte>& png) {
    std::vector<Chunk> chunks;
    // The first 8 bytes are the signature, which the caller compares itself.
    std::size_t at = 8;
    // 12 is the size of a chunk without data: 4 bytes of length, 4 of type and 4 of checksum. With
    // fewer bytes left there is no further chunk to read.
    while (at + 12 <= png.size()) {
        const std::uint32_t length = ReadUInt32(png, at);
        Chunk chunk;
        for (std::size_t i = 0; i < 4; ++i) chunk.type += static_cast<char>(png[at + 4 + i]);
        chunk.data.assign(png.begin() + static_cast<std::ptrdiff_t>(at + 8),
                          png.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
        // The checksum covers the type and the data but not the length field, so it starts at
        // offset 4 and runs over 4 more bytes than the data.
        EXPECT_EQ(ReadUInt32(png, at + 8 + length), BitwiseCrc(png, at + 4, length + 4)) << chunk.type;
        chunks.push_back(std::move(chunk));
        at += 12 + length;
    }
    // The loop also stops when a few bytes are left over, and this check reports them.
    EXPECT_EQ(at, png.size()) << "bytes after the last chunk";
    return chunks;
}

TEST(TextureConversionsTest, PngHoldsTheSizeAndThePixelRowsTopFirst) {
    struct Case {
        int width, height;
    };
    for (const Case& c : {Case{3, 2}, Case{1, 1}, Case{17, 5}}) {
        platform::Texture2D texture("swatch", c.width, c.height);
        std::vector<platform::Color32> pixels;
        // The red values are i * 7 modulo 256. They differ between the pixels, as 7 is odd and the
        // largest texture has 85 of them, so a swapped row or pixel is noticed. The alpha mixes
        // opaque and partly transparent pixels.
        for (int i = 0; i < c.width * c.height; ++i)
            pixels.emplace_back(static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i * 31),
                                static_cast<std::uint8_t>(i % 3 == 0 ? 255 : i));
        texture.SetPixels32(pixels);
        const std::vector<std::byte> png = framework::TextureConversions::ToPng(texture);

        const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
        for (std::size_t i = 0; i < signature.size(); ++i) ASSERT_EQ(static_cast<std::uint8_t>(png[i]), signature[i]);
        const std::vector<Chunk> chunks = ReadChunks(png);
        // A valid file needs at least a header, one data chunk and an end chunk.
        ASSERT_GE(chunks.size(), 3u);
        EXPECT_EQ(chunks.front().type, "IHDR");
        EXPECT_EQ(chunks.back().type, "IEND");
        const auto& header = chunks.front().data;
        // The header data has a fixed size of 13 bytes, and the checks below read up to byte 12.
        ASSERT_EQ(header.size(), 13u);
        EXPECT_EQ(ReadUInt32(header, 0), static_cast<std::uint32_t>(c.width));
        EXPECT_EQ(ReadUInt32(header, 4), static_cast<std::uint32_t>(c.height));
        EXPECT_EQ(static_cast<int>(header[8]), 8) << "bit depth";
        EXPECT_EQ(static_cast<int>(header[9]), 6) << "RGBA";
        EXPECT_EQ(static_cast<int>(header[12]), 0) << "no interlace";

        std::vector<std::byte> compressed;
        // PNG allows the image data to be split over several IDAT chunks. They form one zlib
        // stream, so they are joined before unpacking.
        for (const Chunk& chunk : chunks)
            if (chunk.type == "IDAT") compressed.insert(compressed.end(), chunk.data.begin(), chunk.data.end());
        const auto raw = platform::Zlib::Decompress(compressed);
        ASSERT_TRUE(raw.has_value());
        // A row is one filter byte followed by four bytes per pixel. At width 3 that is 13 bytes,
        // and the 3 x 2 texture unpacks to 26.
        const std::size_t stride = 1 + 4 * static_cast<std::size_t>(c.width);
        ASSERT_EQ(raw->size(), stride * static_cast<std::size_t>(c.height));
        for (int row = 0; row < c.height; ++row) {
            // Filter 0 means the row holds the plain pixel values, which is why the bytes can be
            // compared below without undoing a filter.
            EXPECT_EQ(static_cast<int>((*raw)[static_cast<std::size_t>(row) * stride]), 0) << "filter none";
            // In the 3 x 2 texture the first row of the file, row 0, is row 1 of the buffer, and
            // the other way round.
            const int source = c.height - 1 - row;  // the buffer holds the bottom row first
            for (int x = 0; x < c.width; ++x) {
                const platform::Color32 p = pixels[static_cast<std::size_t>(source * c.width + x)];
                // The added 1 skips the filter byte. At width 3, row 1 and x 2 the pixel starts at
                // 13 + 1 + 8 = 22.
                const std::size_t at = static_cast<std::size_t>(row) * stride + 1 + 4 * static_cast<std::size_t>(x);
                EXPECT_EQ(platform::Color32(static_cast<std::uint8_t>((*raw)[at]), static_cast<std::uint8_t>((*raw)[at + 1]),
                                            static_cast<std::uint8_t>((*raw)[at + 2]), static_cast<std::uint8_t>((*raw)[at + 3])),
                          p)
                    << c.width << "x" << c.height << " at " << x << ", " << row;
            }
        }
        const std::string text = framework::TextureConversions::ToBase64Png(texture);
        // The text must be one unbroken line, with no line feeds between groups.
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
        // Decoding must give the very bytes of the earlier ToPng call, so both conversions have to
        // encode the texture alike.
        EXPECT_EQ(platform::Base64::Decode(text), png);
    }
}

TEST(TextureConversionsTest, ATextureThatCannotBeReadThrowsNamingIt) {
    // The texture has a size but no pixels are ever set on it, which is what makes it unreadable.
    platform::Texture2D avatar("avatar_17", 4, 4);
    // The plus turns each lambda into a plain function pointer. Without it the two would have
    // different types and could not share one list.
    for (auto convert : {+[](const platform::Texture2D& t) { (void)framework::TextureConversions::ToPng(t); },
                         +[](const platform::Texture2D& t) { (void)framework::TextureConversions::ToBase64Png(t); }}) {
        try {
            convert(avatar);
            // ADD_FAILURE records the failure and goes on, so the second conversion is still
            // tried.
            ADD_FAILURE() << "an unreadable texture was encoded";
        } catch (const platform::InvalidOperationError& error) {
            // Only the texture name has to appear, so the rest of the message may be reworded.
            EXPECT_NE(std::string(error.what()).find("avatar_17"), std::string::npos) << error.what();
        }
    }
}

TEST(TextureConversionsTest, SpriteCoversTheWholeTexture) {
    // No pixels are set here either. Making a sprite needs only the size, the name and the file.
    const platform::Texture2D texture("icon", 64, 32, "Icons/icon.png");
    const auto sprite = framework::TextureConversions::ToSprite(texture);
    EXPECT_EQ(sprite->GetRect(), platform::Rect(0, 0, 64, 32));
    // The pivot is a fraction of the size and not a pixel position, so one half on both axes is
    // the centre.
    EXPECT_EQ(sprite->Pivot(), platform::Vector2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), 100);
    EXPECT_EQ(sprite->TextureFile(), std::filesystem::path("Icons/icon.png"));
    EXPECT_EQ(sprite->Name(), "icon");
}

}  // namespace
}  // namespace frameworktest
