#pragma once
// A throw-away content pack and data folder per test, plus helpers to write
// files into it, and a log sink that fails the test on unexpected errors.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Log.h"

namespace platform::testing {

class TemporaryTree {
public:
    TemporaryTree() {
        std::random_device device;
        root_ = std::filesystem::temp_directory_path() /
                ("hf-assets-" + std::to_string(device()) + "-" + std::to_string(device()));
        std::filesystem::create_directories(root_);
    }
    ~TemporaryTree() {
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }
    TemporaryTree(const TemporaryTree&) = delete;
    TemporaryTree& operator=(const TemporaryTree&) = delete;

    const std::filesystem::path& Root() const { return root_; }

    std::filesystem::path Write(const std::filesystem::path& relative, std::string_view bytes) const {
        auto file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    void MakeFolder(const std::filesystem::path& relative) const { std::filesystem::create_directories(root_ / relative); }

private:
    std::filesystem::path root_;
};

// The first bytes of a PNG: signature and IHDR with the given size (the CRC and
// pixel data are not needed to read the size).
inline std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    auto put32 = [&bytes](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xFF);
    };
    put32(13);
    bytes += "IHDR";
    put32(width);
    put32(height);
    bytes += std::string("\x08\x06\x00\x00\x00", 5);
    put32(0);  // CRC, unchecked
    return bytes;
}

// Collects every log line of a test; EXPECT_NO_ERRORS at the end unless the
// test expects some.
class LogCapture {
public:
    LogCapture() : scoped_(sink_, true) {}
    MemoryLogSink& Sink() { return sink_; }
    std::vector<LogEntry> Entries() const { return sink_.Entries(); }
    void ExpectNoErrors() const {
        for (const auto& entry : sink_.Errors()) ADD_FAILURE() << "unexpected error: " << entry.message;
    }

private:
    MemoryLogSink sink_;
    ScopedLogSink scoped_;
};

} // namespace platform::testing
