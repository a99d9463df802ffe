/*
 * Builds the size tables once, on first use, and answers every amount question from them. An
 * amount is found in two steps: the pack id picks a table, then the index or that same id picks
 * the variant within it.
 */
#include "game/monetisation/offers/legacy/PackAmountTables.h"

#include <array>

#include "platform/runtime/Log.h"

namespace game {

void PackAmountTable::Add(std::string name, std::int32_t index, std::int32_t amount) {
    byIndex[index] = amount;
    byName[std::move(name)] = amount;
}

const std::map<std::string, PackAmountTable, std::less<>>& PackAmountTables::Tables() {
    static const auto tables = [] {
        std::map<std::string, PackAmountTable, std::less<>> made;
        const auto add = [&made](int base, std::array<std::int32_t, 3> amounts) {
            const std::string id = "pack_" + std::to_string(base);
            PackAmountTable table;
            for (int variant = 1; variant <= 3; ++variant)
                table.Add(id + "_" + std::to_string(variant), variant, amounts[variant - 1]);
            made[id] = table;
            // The loop runs over the table's own names, so adding to made does not disturb it.
            // Each name gets a copy of the full table, so pack_24_2 asked with index 3 finds 10.
            for (const auto& [name, amount] : table.byName) made[name] = table;
        };
        // The index picks from the triple: pack_25_3 holds 10, pack_35_2 holds 3.
        for (int base : {24, 25, 26, 27, 28, 29}) add(base, {1, 5, 10});
        for (int base : {113, 35}) add(base, {1, 3, 5});
        return made;
    }();
    return tables;
}

bool PackAmountTables::Contains(std::string_view packId) { return Tables().find(packId) != Tables().end(); }

std::int32_t PackAmountTables::GetAmount(std::string_view packId, std::int32_t index) {
    const auto table = Tables().find(packId);
    if (table == Tables().end()) {
        platform::Log::Warning("not found pack id " + std::string(packId));
        return 0;
    }
    const auto amount = table->second.byIndex.find(index);
    if (amount == table->second.byIndex.end()) {
        platform::Log::Warning("Not found index " + std::to_string(index));
        return 0;
    }
    return amount->second;
}

std::int32_t PackAmountTables::GetAmount(std::string_view packId) {
    const auto table = Tables().find(packId);
    if (table == Tables().end()) {
        platform::Log::Warning("not found pack id " + std::string(packId));
        return 1;
    }
    // A base id such as pack_24 finds its table but is no variant name in it, so it ends in the
    // warning and 0.
    const auto amount = table->second.byName.find(packId);
    if (amount == table->second.byName.end()) {
        platform::Log::Warning("Not found index " + std::string(packId));
        return 0;
    }
    return amount->second;
}

} // namespace game
