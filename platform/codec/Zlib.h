#pragma once
// zlib streams of RFC 1950 (a two-byte header, deflate data, an Adler-32 check): not gzip and
// not raw deflate. Level 9 streams start with the bytes 78 DA.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::Zlib {

// level 0 (stored) to 9 (smallest); other levels throw ArgumentError.
std::vector<std::byte> Compress(std::span<const std::byte> data, int level = 9);

// The original bytes, or nullopt when data is not one complete, intact zlib stream (a bad
// header, corrupt or truncated deflate data, a wrong check value, or bytes after the end).
// A stream that inflates past maxSize bytes throws FormatError as soon as it gets there, so
// a small hostile stream never costs more than maxSize bytes of memory.
std::optional<std::vector<std::byte>> Decompress(std::span<const std::byte> data,
                                                 std::size_t maxSize = SIZE_MAX);

}  // namespace platform::Zlib
