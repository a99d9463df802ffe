/*
 * Packs bytes into a zlib stream with one compress2 call, and unpacks them with an inflate loop
 * that grows its output buffer up to a bound set by the caller. Bad input data gives nullopt,
 * while output past the bound throws.
 */
#include "platform/codec/Zlib.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include <zlib.h>

#include "platform/runtime/Errors.h"

namespace platform::Zlib {

std::vector<std::byte> Compress(std::span<const std::byte> data, int level) {
    // zlib itself would take -1 as its default level; this check refuses it.
    if (level < 0 || level > 9)
        throw ArgumentError("Compression level must be from 0 to 9, was " + std::to_string(level));
    if (data.size() > ULONG_MAX) throw ArgumentError("Data too large to compress");
    // size goes into compress2 as the room available and comes back as the bytes written, hence
    // the resize below.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<std::byte> out(size);
    const int status = compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                                 reinterpret_cast<const Bytef*>(data.data()), static_cast<uLong>(data.size()), level);
    if (status != Z_OK) throw InvalidOperationError("zlib compression failed with status " + std::to_string(status));
    out.resize(size);
    return out;
}

std::optional<std::vector<std::byte>> Decompress(std::span<const std::byte> data, std::size_t maxSize) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;
    // One byte past the bound is room enough to see that a stream goes past it.
    const std::size_t room = maxSize == SIZE_MAX ? SIZE_MAX : maxSize + 1;
    // Starts at four times the input plus 64, guarded against overflow: 100 bytes give 464, cut to
    // 300 when maxSize is 299.
    const std::size_t guess = data.size() > (SIZE_MAX - 64) / 4 ? SIZE_MAX : data.size() * 4 + 64;
    std::vector<std::byte> out(std::min(guess, room));
    // zlib takes non-const input pointers but never writes through them.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<std::byte*>(data.data()));
    int status = Z_OK;
    std::size_t consumedTotal = 0;
    while (true) {
        const std::size_t inLeft = data.size() - consumedTotal;
        // avail_in is narrower than size_t on 64-bit platforms, so large input is fed in pieces;
        // inflate moves next_in forward itself.
        const uInt inChunk = inLeft > UINT_MAX ? UINT_MAX : static_cast<uInt>(inLeft);
        stream.avail_in = inChunk;
        if (stream.total_out == out.size()) {
            if (out.size() >= room) break;
            out.resize(out.size() > room / 2 ? room : out.size() * 2);
        }
        const std::size_t outLeft = out.size() - stream.total_out;
        // Set again on each pass, because resize may have moved the buffer.
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + stream.total_out);
        stream.avail_out = outLeft > UINT_MAX ? UINT_MAX : static_cast<uInt>(outLeft);
        status = inflate(&stream, Z_NO_FLUSH);
        consumedTotal += inChunk - stream.avail_in;
        if (status == Z_STREAM_END) break;
        // Z_BUF_ERROR with output room left means the input ran out: a truncated stream.
        const bool needsRoom = stream.avail_out == 0;
        if (status != Z_OK && !(status == Z_BUF_ERROR && needsRoom)) break;
        // Output room is left and no input remains, so the stream was cut short.
        if (!needsRoom && consumedTotal == data.size()) {
            status = Z_BUF_ERROR;
            break;
        }
    }
    const std::size_t produced = stream.total_out;
    inflateEnd(&stream);
    // Tested before the status, since leaving the loop at the bound leaves status at a value that
    // would otherwise give nullopt.
    if (produced > maxSize)
        throw FormatError("The zlib stream inflates past " + std::to_string(maxSize) + " bytes");
    if (status != Z_STREAM_END || consumedTotal != data.size()) return std::nullopt;
    out.resize(produced);
    return out;
}

}  // namespace platform::Zlib
