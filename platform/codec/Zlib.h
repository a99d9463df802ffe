#pragma once
// zlib streams of RFC 1950 (a two-byte header, deflate data, an Adler-32 check): not gzip and
// not raw deflate. Level 9 streams start with the bytes 78 DA.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace platform::Zlib {

// level 0 (stored) to 9 (smallest); other levels throw ArgumentError.
std::vector<std::byte> Compress(std::span<const std::byte> data, int level = 9);

// The original bytes, or nullopt when data is not one complete, intact zlib stream (a bad
// header, corrupt or truncated deflate data, a wrong check value, or bytes after the end).
std::optional<std::vector<std::byte>> Decompress(std::span<const std::byte> data);

}  // namespace platform::Zlib
