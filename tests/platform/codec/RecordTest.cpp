#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CodecTestRecords.h"
#include "platform/codec/Record.h"

using namespace codec_test;
using platform::IsRecord;
using platform::Record;

namespace {

static_assert(IsRecord<BalanceRow>);
static_assert(IsRecord<const Door>);
static_assert(!IsRecord<int>);
static_assert(!IsRecord<std::string>);
// A type derived from a record without a list of its own is not a record: it would lose fields.
struct Unlisted : BalanceRow {
    int extra = 0;
};
static_assert(!IsRecord<Unlisted>);
static_assert(Record<BalanceRow>::FieldCount == 4);
static_assert(Record<Door>::FieldCount == 3);

struct NoFields {};
HF_RECORD(NoFields)
static_assert(Record<NoFields>::FieldCount == 0);

TEST(RecordTest, NamesFollowDeclarationOrderWithBaseFieldsFirst) {
    EXPECT_EQ(std::vector<std::string_view>(Record<BalanceRow>::Names().begin(), Record<BalanceRow>::Names().end()),
              (std::vector<std::string_view>{"id", "damage", "range", "stackable"}));
    EXPECT_EQ(std::vector<std::string_view>(Record<Door>::Names().begin(), Record<Door>::Names().end()),
              (std::vector<std::string_view>{"enabled", "speed", "opensWith"}));
}

TEST(RecordTest, TheNameIsTheShortNameOfTheType) {
    EXPECT_EQ(Record<BalanceRow>::Name(), "BalanceRow");
    EXPECT_EQ(Record<Lock>::Name(), "Lock");
    EXPECT_EQ(Record<NoFields>::Name(), "NoFields");
}

TEST(RecordTest, ForEachVisitsEveryFieldByReference) {
    Door door;
    std::vector<std::string> seen;
    Record<Door>::ForEach(door, [&](std::string_view name, auto& field) {
        seen.emplace_back(name);
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, float>) field = 4.f;
        if constexpr (std::is_same_v<Field, bool>) field = false;
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"enabled", "speed", "opensWith"}));
    EXPECT_FALSE(door.enabled);
    EXPECT_EQ(door.speed, 4.f);

    Lock lock;
    int visited = 0;
    Record<Lock>::ForEach(static_cast<const Lock&>(lock), [&](std::string_view, const auto&) { ++visited; });
    EXPECT_EQ(visited, 2);
}

TEST(RecordTest, EnumNamesAndParsing) {
    using Names = platform::EnumNames<Rarity>;
    static_assert(platform::HasEnumNames<Rarity>);
    static_assert(!platform::HasEnumNames<int>);
    EXPECT_EQ(Names::Name(Rarity::Epic), "Epic");
    EXPECT_FALSE(Names::Name(static_cast<Rarity>(1)).has_value());
    EXPECT_EQ(Names::Parse("Rare"), Rarity::Rare);
    EXPECT_EQ(Names::Parse("rARE"), Rarity::Rare);
    EXPECT_FALSE(Names::Parse("Rar").has_value());
    EXPECT_TRUE(Record<Loot>::WritesEnumAsName("shown"));
    EXPECT_FALSE(Record<Loot>::WritesEnumAsName("rarity"));
    EXPECT_TRUE(Record<BossLoot>::WritesEnumAsName("shown"));
    EXPECT_TRUE(Record<BossLoot>::WritesEnumAsName("bonus"));
}

TEST(RecordTest, RecordEqualsComparesEveryField) {
    Door a, b;
    EXPECT_TRUE(platform::RecordEquals(a, b));
    b.enabled = false;  // a base field
    EXPECT_FALSE(platform::RecordEquals(a, b));
    b = a;
    b.opensWith = "key";
    EXPECT_FALSE(platform::RecordEquals(a, b));
}

}  // namespace
