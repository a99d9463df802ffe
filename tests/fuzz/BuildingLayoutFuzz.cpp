// The stored building layout: Base64 of a zlib stream of XML, or the XML
// itself. What reads writes back, and what is written reads back to the same
// text; the packed form unpacks to what was packed.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/building/BuildingCollectionStorage.h"
#include "platform/runtime/Errors.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string written;
    try {
        const std::string xml = game::BuildingCollectionStorage::Decompress(fuzz::Text(data, size));
        written = game::BuildingCollectionStorage::Deserialize(xml).Serialize();
    } catch (const platform::FormatError&) {
        return 0;  // refused with an error: what a damaged save may get
    }
    const std::string again = game::BuildingCollectionStorage::Deserialize(written).Serialize();
    HF_FUZZ_CHECK(game::BuildingCollectionStorage::Deserialize(again).Serialize() == again);
    HF_FUZZ_CHECK(game::BuildingCollectionStorage::Decompress(game::BuildingCollectionStorage::Compress(again)) == again);
    return 0;
}
