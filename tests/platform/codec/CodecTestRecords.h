#pragma once
// Records shared by the codec tests. Their JSON code is instantiated once in
// CodecTestRecords.cpp, so the tests themselves include only Json.h, as game code does.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/codec/EnumNames.h"
#include "platform/codec/Json.h"
#include "platform/codec/Record.h"
#include "platform/runtime/DateTime.h"

namespace codec_test {

enum class Rarity : std::uint8_t { Common = 0, Rare = 2, Epic = 5 };
HF_ENUM(Rarity, Common, Rare, Epic)

// An enum stored by name in one field and by number in the other.
struct Loot {
    Rarity rarity = Rarity::Common;
    Rarity shown = Rarity::Rare;
    bool operator==(const Loot&) const = default;
};
HF_RECORD(Loot, rarity, shown)
HF_RECORD_ENUMS_AS_NAMES(Loot, shown)

struct BossLoot : Loot {
    Rarity bonus = Rarity::Epic;
    bool operator==(const BossLoot&) const = default;
};
HF_RECORD_DERIVED(BossLoot, Loot, bonus)
HF_RECORD_ENUMS_AS_NAMES(BossLoot, bonus)

struct BalanceRow {
    std::string id;
    int damage = 0;
    float range = 0.f;
    bool stackable = false;
    bool operator==(const BalanceRow&) const = default;
};
HF_RECORD(BalanceRow, id, damage, range, stackable)

struct Inner {
    int level = 1;
    std::vector<std::string> tags;
    bool operator==(const Inner&) const = default;
};
HF_RECORD(Inner, level, tags)

struct Everything {
    float ratio = 0.1f;
    double precise = 0.1;
    std::int64_t big = 0;
    std::uint8_t small = 0;
    Rarity rarity = Rarity::Common;
    std::optional<int> maybe;
    std::optional<Inner> maybeInner;
    std::map<std::string, int> counts;
    std::map<int, std::string> byLevel;
    std::vector<Inner> inners;
    std::vector<std::byte> blob;
    std::vector<bool> flags;
    Inner inner;
    bool operator==(const Everything&) const = default;
};
HF_RECORD(Everything, ratio, precise, big, small, rarity, maybe, maybeInner, counts, byLevel, inners, blob, flags,
          inner)

struct Table {
    std::vector<BalanceRow> rows;
    bool operator==(const Table&) const = default;
};
HF_RECORD(Table, rows)

// Fixed-size arrays and sequences with empty items.
struct Slots {
    std::array<int, 3> ids{};
    std::vector<std::optional<int>> maybes;
    std::map<Rarity, float> weights;
    bool operator==(const Slots&) const = default;
};
HF_RECORD(Slots, ids, maybes, weights)

struct Stamp {
    platform::DateTime at;
    std::optional<platform::DateTime> until;
};
HF_RECORD(Stamp, at, until)

// Two fields whose names differ only in case, to check that exact matches win.
struct CaseTwins {
    int damage = 0;
    int Damage = 0;
};
HF_RECORD(CaseTwins, damage, Damage)

struct FloatBox {
    float value = 0.f;
};
HF_RECORD(FloatBox, value)

struct DoubleBox {
    double value = 0.0;
};
HF_RECORD(DoubleBox, value)

struct IntBox {
    int value = 7;
};
HF_RECORD(IntBox, value)

// A component-like base and a derived record, as engine components are declared.
struct BaseComponent {
    bool enabled = true;
};
HF_RECORD(BaseComponent, enabled)

struct Door : BaseComponent {
    float speed = 1.f;
    std::string opensWith;
};
HF_RECORD_DERIVED(Door, BaseComponent, speed, opensWith)

// Private fields reached through the friend macro.
class Lock {
    HF_RECORD_FRIEND(Lock)
    int code_ = 1234;
    std::string owner_ = "warden";

public:
    int Code() const { return code_; }
    const std::string& Owner() const { return owner_; }
};
HF_RECORD(Lock, code_, owner_)

// A type the codec does not know, written through a JsonCodec specialisation (see the .cpp).
struct ItemId {
    int value = 0;
    bool operator==(const ItemId&) const = default;
};

struct Pickup {
    ItemId item;
    std::vector<ItemId> extras;
};
HF_RECORD(Pickup, item, extras)

}  // namespace codec_test
