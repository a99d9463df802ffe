#pragma once
// What the fuzz targets share: the input as text or bytes, a check that stops
// the run (a fuzzer records the input), and a quiet log.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

#include "platform/runtime/Log.h"

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
inline std::span<const std::byte> Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const std::byte*>(data), size};
}

// A broken invariant is a finding like a crash: report it and abort.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}
#define HF_FUZZ_CHECK(condition) \
    do {                         \
        if (!(condition)) ::fuzz::Fail(#condition); \
    } while (false)

// Rejected input is logged; thousands of lines a second only slow the run.
inline void QuietLog() { platform::Log::SetEnabled(false); }

}  // namespace fuzz
