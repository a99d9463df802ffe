#pragma once
// The text a saved container or station collection is kept as: one record per
// item, "ID=<id>&index=<slot>&amount=<stack>&durability=<wear>&repair=<loss>",
// records joined by ";". An empty cell is the empty record (ID -1).
//
// The reader skips a part without "=" or with an empty name and ignores names
// it does not know. A record whose value is not a number is skipped and
// reported (the rest of the text still loads), so one damaged record never
// takes the items after it with it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class InventoryItemBase;

struct ContainerRecord {
    std::int64_t Id = -1;
    std::int64_t Index = 0;
    std::int64_t Amount = 0;
    std::int64_t Durability = 0;
    std::int64_t Repair = 0;
    friend bool operator==(const ContainerRecord&, const ContainerRecord&) = default;
};

struct ContainerRecordText {
    static constexpr const char* kEmptyRecord = "ID=-1&index=0&amount=0&durability=0&repair=0";

    struct Parsed {
        // Every record in text order, empty ones included (Id below 0).
        std::vector<ContainerRecord> records;
        // The records that could not be read, as they stood.
        std::vector<std::string> unreadable;
    };

    static Parsed Parse(std::string_view text);
    static std::string Write(const ContainerRecord& record);
    static std::string Join(const std::vector<ContainerRecord>& records);
    static ContainerRecord Of(const InventoryItemBase& item, std::size_t index);
    // The name with every space as "_".
    static std::string Blanked(std::string_view name);
};

} // namespace game
