#pragma once
// The item amounts of the legacy packs that come in three sizes: for each
// base pack ("pack_24") a table of its variants by name ("pack_24_2") and by
// index (2). A table is found under the base id and under each variant name.
// Unknown packs and variants are logged and answered with 0 (1 for an unknown
// pack asked by variant name).

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace game {

struct PackAmountTable {
    std::map<std::string, std::int32_t, std::less<>> byName;
    std::map<std::int32_t, std::int32_t> byIndex;
    void Add(std::string name, std::int32_t index, std::int32_t amount);
};

class PackAmountTables {
public:
    static bool Contains(std::string_view packId);
    static std::int32_t GetAmount(std::string_view packId, std::int32_t index);
    // By the variant's own name, which is also its table's key.
    static std::int32_t GetAmount(std::string_view packId);

private:
    static const std::map<std::string, PackAmountTable, std::less<>>& Tables();
};

} // namespace game
