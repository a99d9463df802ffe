// The stored text of the items raiders stole. Every text parses; what parses
// writes a text that parses to the same records.
#include <cstddef>
#include <cstdint>

#include "game/core/manager/RaiderItemsText.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto records = game::RaiderItemsText::Parse(fuzz::Text(data, size));
    for (const auto& record : records) HF_FUZZ_CHECK(record.Id >= 0);
    HF_FUZZ_CHECK(game::RaiderItemsText::Parse(game::RaiderItemsText::Write(records)) == records);
    return 0;
}
