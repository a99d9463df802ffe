// A location's saved records and the container cells inside them. What reads
// writes back, and what is written reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/locations/save/SaveObject.h"
#include "platform/runtime/Errors.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void CellsRoundTrip(const std::string& text) {
    std::string written;
    try {
        written = game::WriteSaveItems(game::ReadSaveItems(text));
    } catch (const platform::FormatError&) {
        return;
    }
    HF_FUZZ_CHECK(game::WriteSaveItems(game::ReadSaveItems(written)) == written);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<game::SaveObject> records;
    try {
        records = game::ReadLocationRecord(fuzz::Text(data, size));
    } catch (const platform::FormatError&) {
        return 0;  // refused with an error: what a damaged save may get
    }
    const std::string written = game::WriteLocationRecord(records);
    const std::string again = game::WriteLocationRecord(game::ReadLocationRecord(written));
    HF_FUZZ_CHECK(game::WriteLocationRecord(game::ReadLocationRecord(again)) == again);
    for (const game::SaveObject& record : records) {
        CellsRoundTrip(record.Items);
        CellsRoundTrip(record.HackItems);
    }
    return 0;
}
