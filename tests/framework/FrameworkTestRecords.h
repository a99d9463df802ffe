#pragma once
// Saved data types and balance row types of the framework tests, with their
// JSON instantiated in FrameworkTestRecords.cpp.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/balance/IBalance.h"
#include "framework/state/ISerializable.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace frameworktest {

struct WalletData : framework::ISavedData {
    std::int32_t coins = 5;
    std::string owner;
};
HF_RECORD(WalletData, coins, owner)
HF_TYPE(WalletData, "Tests.Framework.Saved.WalletData", HF_BASES(framework::ISavedData))

struct ItemStack {
    std::int32_t id = 0;
    std::int32_t count = 0;
    bool operator==(const ItemStack&) const = default;
};
HF_RECORD(ItemStack, id, count)

// A sequence type: nothing stored loads as an empty list.
using Backpack = std::vector<ItemStack>;
HF_TYPE(Backpack, "Tests.Framework.Saved.Backpack", HF_NO_BASES)

// No members: its JSON is "{}". Declared without a namespace.
struct EmptyState {};
HF_RECORD(EmptyState)
HF_TYPE(EmptyState, "EmptyState", HF_NO_BASES)

// A data type that names its own storage key.
struct KeyedState {
    std::int32_t level = 1;
};
HF_RECORD(KeyedState, level)
HF_TYPE(KeyedState, "Tests.Framework.Saved.KeyedState", HF_NO_BASES)

// Balance rows: a row type, a subtype of it (a table of the base never feeds
// it) and a second type with the same simple name in another module.
struct LootRow : framework::IBalance {
    std::int64_t Id = 0;
    std::string Name;
    std::int32_t Weight = 0;
    bool operator==(const LootRow&) const = default;
};
HF_RECORD(LootRow, Id, Name, Weight)
HF_TYPE(LootRow, "Tests.Framework.Balance.LootRow", HF_BASES(framework::IBalance), .module = "TestGame")

struct RareLootRow : LootRow {};
HF_RECORD_DERIVED(RareLootRow, LootRow)
HF_TYPE(RareLootRow, "Tests.Framework.Balance.RareLootRow", HF_BASES(LootRow), .module = "TestGame")

struct PriceRow : framework::IBalance {
    std::int32_t Id = 0;
    float Price = 0.0f;
};
HF_RECORD(PriceRow, Id, Price)
HF_TYPE(PriceRow, "Tests.Framework.Balance.PriceRow", HF_BASES(framework::IBalance), .module = "TestGame")

namespace other {
// The same simple name as LootRow, in a module registered later.
struct LootRow : framework::IBalance {
    std::int32_t Id = 0;
};
HF_RECORD(LootRow, Id)
HF_TYPE(LootRow, "Tests.Other.LootRow", HF_BASES(framework::IBalance), .module = "TestTools")

// A second PriceRow within the first module: its simple name is ambiguous there.
struct PriceRow : framework::IBalance {
    std::int32_t Id = 0;
};
HF_RECORD(PriceRow, Id)
HF_TYPE(PriceRow, "Tests.Other.PriceRow", HF_BASES(framework::IBalance), .module = "TestGame")
} // namespace other

} // namespace frameworktest
