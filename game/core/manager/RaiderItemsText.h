#pragma once
// The stored text of the items raiders stole: records joined by ";", each a list
// of name=value pairs joined by "&". The reader takes "ID", "amount",
// "durability" and "repair", ignores unknown names, pairs without "=" and pairs
// with an empty name, leaves missing fields at 0 and drops a record without an
// ID or with a negative one. The writer emits all four fields, the repair state
// included, so a round trip keeps it; texts without "repair" still load.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct RaiderItemRecord {
    std::int32_t Id = 0;
    std::uint32_t Amount = 0;
    std::int32_t Durability = 0;
    std::int32_t Repair = 0;
    friend bool operator==(const RaiderItemRecord&, const RaiderItemRecord&) = default;
};

struct RaiderItemsText {
    static std::vector<RaiderItemRecord> Parse(std::string_view text);
    static std::string Write(const std::vector<RaiderItemRecord>& records);
};

} // namespace game
