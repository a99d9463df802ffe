#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "game/building/BuildingCollectionStorage.h"
#include "game/core/prefs/PrefsStore.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Utf8.h"
#include "platform/codec/Zlib.h"
#include "tests/game/GameWorld.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace buildingtest {
namespace {

using game::BuildingCollectionStorage;
using game::BuildingItem;
using game::CellEdge;
using game::PrefsStore;

constexpr const char* kKey = "buildingCollection";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string Golden(const std::string& name) { return ReadFile(std::string(HF_TEST_DATA_DIR) + "/building/" + name); }

std::unique_ptr<BuildingItem> Item(std::optional<std::string> blueprint, std::optional<std::string> unique,
                                   std::int32_t i, std::int32_t j, float angle, CellEdge edge, float durability) {
    auto item = std::make_unique<BuildingItem>();
    item->BlueprintName = std::move(blueprint);
    item->UniqueName = std::move(unique);
    item->MapI = i;
    item->MapJ = j;
    item->RotateAngle = angle;
    item->Position = edge;
    item->Durability = durability;
    return item;
}

BuildingCollectionStorage Layout(std::vector<std::unique_ptr<BuildingItem>> items) {
    BuildingCollectionStorage storage;
    storage.BuildingItems = std::move(items);
    return storage;
}

// The seven saved values of every item, floats by their bits.
std::vector<std::string> Values(const BuildingCollectionStorage& storage) {
    std::vector<std::string> out;
    for (const auto& item : storage.BuildingItems)
        out.push_back(item->BlueprintName.value_or("<null>") + "|" + item->UniqueName.value_or("<null>") + "|" +
                      std::to_string(item->MapI) + "|" + std::to_string(item->MapJ) + "|" +
                      std::to_string(std::bit_cast<std::uint32_t>(item->RotateAngle)) + "|" +
                      game::CellEdgeName(item->Position) + "|" +
                      std::to_string(std::bit_cast<std::uint32_t>(item->Durability)));
    return out;
}

class BuildingCollectionStorageTest : public gametest::PrefsWorld {
protected:
    std::vector<std::string> Loaded() { return Values(BuildingCollectionStorage::Load(folder.Path())); }
    std::filesystem::path Main() const { return folder.Path() / "BuildingCollection.xml"; }
    std::filesystem::path Backup() const { return folder.Path() / "BuildingCollectionBackup.xml"; }

    platform::testing::TemporaryFolder folder;
};

struct GoldenCase {
    const char* file;
    std::function<BuildingCollectionStorage()> make;
};

const GoldenCase kGoldens[] = {
    {"empty.xml", [] { return Layout({}); }},
    {"one_of_each.xml",
     [] {
         std::vector<std::unique_ptr<BuildingItem>> items;
         items.push_back(Item("Floor 1", "Floor 1", 3, 4, 0, CellEdge::Left, 200));
         items.push_back(Item("Wall 1", "Wall 1", 28, 8, 0, CellEdge::Right, 80));
         items.push_back(Item("Chest", "Chest (StartItem)", 4, 6, 90, CellEdge::Left, 200));
         items.push_back(Item("Bike", "Bike", 10, -2, 270, CellEdge::Top, 200));
         return Layout(std::move(items));
     }},
    {"null_texts.xml",
     [] {
         std::vector<std::unique_ptr<BuildingItem>> items;
         items.push_back(Item(std::nullopt, std::nullopt, 1, 2, 0, CellEdge::Bottom, 0));
         items.push_back(Item("", "", -3, 0, 180, CellEdge::Left, 200));
         items.push_back(Item(std::nullopt, "Only a name", 0, 0, 0, CellEdge::Right, 1));
         return Layout(std::move(items));
     }},
    {"floats.xml",
     [] {
         std::vector<std::unique_ptr<BuildingItem>> items;
         items.push_back(Item("Wall 1", "Wall 1", 0, 0, 1620, CellEdge::Left, -40));
         items.push_back(Item("Wall 1", "Wall 1", 1, 0, 540, CellEdge::Top, 0));
         items.push_back(Item("Floor 1", "Floor 1", 2, 0, 0.1f, CellEdge::Left, 1e-5f));
         items.push_back(Item("Floor 1", "Floor 1", 3, 0, 33.333332f, CellEdge::Left, 3.4028235e38f));
         return Layout(std::move(items));
     }},
};

TEST_F(BuildingCollectionStorageTest, TheXmlMatchesTheGoldenFilesAndReadsBackTheSame) {
    for (const GoldenCase& c : kGoldens) {
        SCOPED_TRACE(c.file);
        const BuildingCollectionStorage made = c.make();
        const std::string golden = Golden(c.file);
        ASSERT_FALSE(golden.empty());
        EXPECT_EQ(made.Serialize(), golden);
        const BuildingCollectionStorage read = BuildingCollectionStorage::Deserialize(golden);
        EXPECT_EQ(Values(read), Values(made));
        EXPECT_EQ(read.Serialize(), golden);
    }
}

TEST_F(BuildingCollectionStorageTest, TheStoredTextIsBase64OfALevelNineZlibStreamOfTheXml) {
    const BuildingCollectionStorage layout = kGoldens[1].make();
    layout.Save();
    const std::string stored = PrefsStore::GetString(kKey);
    const auto bytes = platform::Base64::Decode(stored);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], std::byte{0x78});
    EXPECT_EQ(bytes[1], std::byte{0xDA});
    const auto inflated = platform::Zlib::Decompress(bytes);
    ASSERT_TRUE(inflated);
    EXPECT_EQ(platform::Utf8::Decode(*inflated), Golden("one_of_each.xml"));
    EXPECT_EQ(stored.find('\n'), std::string::npos);
    EXPECT_EQ(BuildingCollectionStorage::Decompress(BuildingCollectionStorage::Compress("ä ö")), "ä ö");
}

TEST_F(BuildingCollectionStorageTest, RandomLayoutsRoundTripExactly) {
    std::mt19937 random(37);
    std::uniform_int_distribution<std::int32_t> cell(-100, 100);
    std::uniform_int_distribution<std::uint32_t> bits;
    std::uniform_int_distribution<int> edge(0, 3), kind(0, 3);
    auto anyFloat = [&] {
        for (;;) {  // any bit pattern but NaN, whose payload no text keeps
            const float value = std::bit_cast<float>(bits(random));
            if (!std::isnan(value)) return value;
        }
    };
    for (int round = 0; round < 20; ++round) {
        std::vector<std::unique_ptr<BuildingItem>> items;
        const int count = round * 7;
        for (int k = 0; k < count; ++k) {
            const int form = kind(random);
            items.push_back(Item(form == 0 ? std::nullopt : std::optional<std::string>("Part <" + std::to_string(k) + "> & co"),
                                 form == 1 ? std::optional<std::string>("") : std::optional<std::string>("u" + std::to_string(k)),
                                 cell(random), cell(random), round % 2 ? anyFloat() : 90.0f * cell(random),
                                 static_cast<CellEdge>(edge(random)), anyFloat()));
        }
        const BuildingCollectionStorage layout = Layout(std::move(items));
        layout.Save();
        const std::string first = PrefsStore::GetString(kKey);
        const BuildingCollectionStorage loaded = BuildingCollectionStorage::Load(folder.Path());
        ASSERT_EQ(Values(loaded), Values(layout)) << "round " << round;
        loaded.Save();
        EXPECT_EQ(PrefsStore::GetString(kKey), first) << "a second save writes the same text";
    }
}

TEST_F(BuildingCollectionStorageTest, StoredTextsUnderTheKey) {
    const std::string plain = Golden("one_of_each.xml");
    const std::vector<std::string> four = Values(BuildingCollectionStorage::Deserialize(plain));
    const struct {
        const char* name;
        std::string stored;
        std::vector<std::string> expected;
    } cases[] = {
        {"empty text", "", {}},
        {"plain XML", plain, four},
        {"compressed", BuildingCollectionStorage::Compress(plain), four},
        {"compressed with a byte-order mark", BuildingCollectionStorage::Compress("\xEF\xBB\xBF" + plain), four},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsStore::SetString(kKey, c.stored);
        EXPECT_EQ(Loaded(), c.expected);
        EXPECT_EQ(PrefsStore::GetString(kKey), c.stored) << "loading writes nothing";
        EXPECT_FALSE(PrefsStore::HasKey("buildingCollection_Unreadable"));
    }
    EXPECT_FALSE(std::filesystem::exists(Main())) << "the files are not read while the key exists";
}

std::string Repeated(const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

TEST_F(BuildingCollectionStorageTest, AnUnreadableLayoutIsKeptAsideBeforeAnySave) {
    const std::string plain = Golden("one_of_each.xml");
    const std::string cases[] = {
        "not a layout",
        platform::Base64::Encode(platform::Utf8::Encode("<BuildingCollection>")),
        BuildingCollectionStorage::Compress(plain).substr(0, 40),
        BuildingCollectionStorage::Compress("<OtherRoot />"),
        BuildingCollectionStorage::Compress(plain.substr(0, plain.size() / 2)),
        BuildingCollectionStorage::Compress("<BuildingCollection><BuildingItems><BuildingItem><cellI>x</cellI>"
                                            "</BuildingItem></BuildingItems></BuildingCollection>"),
        // Nested far past any record: once a stack overflow at every start.
        BuildingCollectionStorage::Compress("<BuildingCollection>" + Repeated("<a>", 60000) +
                                            Repeated("</a>", 60000) + "</BuildingCollection>"),
    };
    ExpectError("[BuildingCollectionStorage]");
    for (const std::string& damaged : cases) {
        SCOPED_TRACE(damaged);
        PrefsStore::Clear();
        PrefsStore::SetString(kKey, damaged);
        const std::size_t logged = log.Errors().size();
        BuildingCollectionStorage loaded = BuildingCollectionStorage::Load(folder.Path());
        EXPECT_TRUE(loaded.BuildingItems.empty());
        EXPECT_EQ(log.Errors().size(), logged + 1);
        EXPECT_NE(log.Errors().back().message.find("buildingCollection_Unreadable"), std::string::npos);
        EXPECT_EQ(PrefsStore::GetString("buildingCollection_Unreadable"), damaged);

        loaded.BuildingItems.push_back(Item("Floor 1", "Floor 1", 0, 0, 0, CellEdge::Left, 200));
        loaded.Save();
        EXPECT_EQ(PrefsStore::GetString("buildingCollection_Unreadable"), damaged) << "survives the next save";
        EXPECT_EQ(Loaded().size(), 1u);
    }
}

// A zlib stream of `size` zero bytes written by hand as one fixed-code block of 258-byte copies
// (13 bits each), so a gigabyte takes milliseconds to make. The check value is left zero: a
// reader that honours its bound never gets that far.
std::vector<std::byte> ZeroBomb(std::size_t size) {
    std::vector<std::byte> out{std::byte{0x78}, std::byte{0x01}};
    std::uint32_t bits = 0;
    int count = 0;
    auto put = [&](std::uint32_t value, int n) {  // deflate fields, low bit first
        bits |= value << count;
        count += n;
        while (count >= 8) {
            out.push_back(static_cast<std::byte>(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    auto code = [&](std::uint32_t value, int n) {  // Huffman codes, high bit first
        for (int i = n - 1; i >= 0; --i) put((value >> i) & 1, 1);
    };
    put(1, 1);                 // the last block
    put(1, 2);                 // fixed codes
    code(0x30, 8);             // literal 0
    for (std::size_t done = 1; done + 258 <= size; done += 258) {
        code(0xC5, 8);         // length 258
        code(0, 5);            // distance 1
    }
    code(0, 7);                // end of block
    put(0, 7);
    out.insert(out.end(), 4, std::byte{0});
    return out;
}

TEST_F(BuildingCollectionStorageTest, ALayoutThatInflatesPastTheBoundIsKeptAsideUnread) {
    // Four times the bound: never inflated whole, it costs what a blob at the bound costs.
    const std::string bomb = platform::Base64::Encode(ZeroBomb(std::size_t{1} << 28));
    ExpectError("[BuildingCollectionStorage]");
    PrefsStore::SetString(kKey, bomb);
    const std::size_t logged = log.Errors().size();
    EXPECT_TRUE(BuildingCollectionStorage::Load(folder.Path()).BuildingItems.empty());
    ASSERT_EQ(log.Errors().size(), logged + 1);
    const std::string message = log.Errors().back().message;
    EXPECT_NE(message.find("inflates past 67108864 bytes"), std::string::npos) << message;
    EXPECT_NE(message.find("buildingCollection_Unreadable"), std::string::npos) << message;
    EXPECT_TRUE(PrefsStore::GetString("buildingCollection_Unreadable") == bomb);
}

// A layout of a floor on each of `count` cells, as the game stores it.
std::string FloorsText(std::size_t count) {
    std::vector<std::unique_ptr<BuildingItem>> items;
    for (std::size_t n = 0; n < count; ++n)
        items.push_back(Item("Floor 1", "Floor 1", static_cast<std::int32_t>(n % 100), static_cast<std::int32_t>(n / 100),
                             0, CellEdge::Left, 200));
    return Layout(std::move(items)).SavedText();
}

TEST_F(BuildingCollectionStorageTest, ALayoutOfMoreItemsThanTheLimitIsKeptAsideUnread) {
    PrefsStore::SetString(kKey, FloorsText(BuildingCollectionStorage::kMaxItems));
    EXPECT_EQ(BuildingCollectionStorage::Load(folder.Path()).BuildingItems.size(), BuildingCollectionStorage::kMaxItems)
        << "a layout at the limit loads whole";
    EXPECT_TRUE(log.Errors().empty());

    const std::string past = FloorsText(BuildingCollectionStorage::kMaxItems + 1);
    ExpectError("[BuildingCollectionStorage]");
    PrefsStore::SetString(kKey, past);
    EXPECT_TRUE(BuildingCollectionStorage::Load(folder.Path()).BuildingItems.empty());
    ASSERT_EQ(log.Errors().size(), 1u);
    const std::string message = log.Errors().back().message;
    EXPECT_NE(message.find("The layout holds 4001 items, past the limit of 4000"), std::string::npos) << message;
    EXPECT_NE(message.find("buildingCollection_Unreadable"), std::string::npos) << message;
    EXPECT_TRUE(PrefsStore::GetString("buildingCollection_Unreadable") == past);
}

TEST_F(BuildingCollectionStorageTest, WithoutTheKeyTheOldFilesAreReadOnce) {
    const std::string one = Golden("one_of_each.xml"), other = Golden("floats.xml");
    const std::vector<std::string> ofOne = Values(BuildingCollectionStorage::Deserialize(one));
    const std::vector<std::string> ofOther = Values(BuildingCollectionStorage::Deserialize(other));
    const struct {
        const char* name;
        std::optional<std::string> main, backup;
        std::vector<std::string> expected;
        std::size_t errors;
        std::string mainAfter, backupAfter;
    } cases[] = {
        {"neither file", std::nullopt, std::nullopt, {}, 0, "", ""},
        {"only the main file", one, std::nullopt, ofOne, 0, one, one},
        {"only the backup", std::nullopt, other, ofOther, 1, "", other},
        {"both, main good", one, other, ofOne, 0, one, one},
        {"main damaged", "<Building", other, ofOther, 1, "<Building", other},
        {"both damaged", "<Building", "", {}, 2, "<Building", ""},
        {"main with a byte-order mark", "\xEF\xBB\xBF" + one, std::nullopt, ofOne, 0, "\xEF\xBB\xBF" + one,
         "\xEF\xBB\xBF" + one},
    };
    ExpectError("[BuildingCollectionStorage]");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsStore::Clear();
        std::filesystem::remove(Main());
        std::filesystem::remove(Backup());
        if (c.main) WriteFile(Main(), *c.main);
        if (c.backup) WriteFile(Backup(), *c.backup);
        const std::size_t logged = log.Errors().size();
        EXPECT_EQ(Loaded(), c.expected);
        EXPECT_EQ(log.Errors().size(), logged + c.errors);
        ASSERT_TRUE(PrefsStore::HasKey(kKey)) << "the layout now lives under the key";
        EXPECT_EQ(Values(BuildingCollectionStorage::Deserialize(BuildingCollectionStorage::Decompress(
                      PrefsStore::GetString(kKey)))),
                  c.expected);
        if (c.main || c.backup) {
            EXPECT_EQ(ReadFile(Main()), c.mainAfter);
            EXPECT_EQ(ReadFile(Backup()), c.backupAfter);
        } else {
            EXPECT_FALSE(std::filesystem::exists(Main()));
        }
        // The next load takes the key, whatever the files hold now.
        WriteFile(Main(), other);
        EXPECT_EQ(Loaded(), c.expected);
    }
}

TEST_F(BuildingCollectionStorageTest, AFolderThatCannotHoldTheFilesLeavesTheKeyAbsent) {
    // The backup's place is taken by a folder: it can be neither created nor overwritten.
    WriteFile(Main(), Golden("one_of_each.xml"));
    std::filesystem::create_directory(Backup());
    ExpectError("[BuildingCollectionStorage]");
    const std::vector<std::string> loaded = Loaded();
    EXPECT_EQ(loaded.size(), 4u) << "the main file's layout, the copy having failed";
    EXPECT_FALSE(PrefsStore::HasKey(kKey)) << "the files are tried again at the next start";
    std::filesystem::remove(Main());
    std::filesystem::remove(Backup());
    PrefsStore::Clear();
    std::filesystem::create_directory(Main());  // exists, but cannot be read as a file
    EXPECT_TRUE(Loaded().empty());
    EXPECT_FALSE(PrefsStore::HasKey(kKey)) << "nothing saved over a layout the game could not reach";
}

} // namespace
} // namespace buildingtest
