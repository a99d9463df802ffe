// Base64 text and zlib streams from outside. Decoding never fails other than
// by its documented error, and what decodes encodes back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "platform/codec/Base64.h"
#include "platform/codec/Zlib.h"
#include "platform/runtime/Errors.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::byte> bytes = fuzz::Bytes(data, size);
    try {
        const std::vector<std::byte> decoded = platform::Base64::Decode(fuzz::Text(data, size));
        HF_FUZZ_CHECK(platform::Base64::Decode(platform::Base64::Encode(decoded)) == decoded);
    } catch (const platform::FormatError&) {
    }

    if (const auto inflated = platform::Zlib::Decompress(bytes)) {
        const auto again = platform::Zlib::Decompress(platform::Zlib::Compress(*inflated));
        HF_FUZZ_CHECK(again && *again == *inflated);
    }
    // The input as data: every level compresses it and gives it back.
    const int level = size == 0 ? 9 : data[0] % 10;
    const auto restored = platform::Zlib::Decompress(platform::Zlib::Compress(bytes, level));
    HF_FUZZ_CHECK(restored && std::equal(restored->begin(), restored->end(), bytes.begin(), bytes.end()));
    return 0;
}
