#pragma once
// A small XML file the base panel keeps in the game's data folder to try file
// access on a device: root "TestSA", an "Items" list of "Item" elements, each
// one whole number. The read runs on a worker thread so the frame never waits
// on storage; a text that does not parse reads as no values, logged.

#include <cstdint>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace game {

class DebugTestFile {
public:
    static constexpr const char* kFileName = "TestSA.xml";

    explicit DebugTestFile(std::filesystem::path path) : path_(std::move(path)) {}
    // The file in the game's data folder.
    static std::filesystem::path DefaultPath();

    const std::filesystem::path& Path() const { return path_; }

    // The values of a file text; a text that does not parse gives none, logged.
    static std::vector<std::int32_t> Parse(const std::string& text);
    static std::string Write(const std::vector<std::int32_t>& values);

    // Starts reading on a worker; nothing when a read is running.
    void StartRead();
    bool IsReading() const { return pending_.valid(); }
    // The values once the read is done (none read: an absent file), else nothing.
    std::optional<std::vector<std::int32_t>> TakeRead();

    // Writes the values; false with the reason in error when the file cannot be written.
    bool Save(const std::vector<std::int32_t>& values, std::string& error) const;

private:
    std::filesystem::path path_;
    std::future<std::string> pending_;
};

} // namespace game
