#pragma once
// The payload of one cloud save: created from text or from bytes, and read
// back in either form. Reading the other form converts through UTF-8 once and
// keeps the result in the record, so a second read gives the same value.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace services {

enum class CloudSaveDataType { Bytes = 1, String = 2 };

struct CloudSaveData {
    std::optional<bool> IsBroken;
    CloudSaveDataType Type = CloudSaveDataType::Bytes;
    std::optional<std::vector<std::byte>> DataBytes;
    std::optional<std::string> DataString;

    CloudSaveData() = default;
    static CloudSaveData FromString(std::string dataString, std::optional<bool> isBroken = std::nullopt);
    static CloudSaveData FromBytes(std::vector<std::byte> dataBytes, std::optional<bool> isBroken = std::nullopt);

    // The bytes, else the text's UTF-8 (then kept); none with neither.
    const std::optional<std::vector<std::byte>>& GetBytes();
    // The text, else the bytes read as UTF-8 (then kept); none with neither.
    const std::optional<std::string>& GetString();

    // "String: {UTF-16 length}", else "Bytes: {count}", else "Save is Null".
    std::string ToString() const;

    // Both with text: the texts decide. Otherwise a record with bytes equals one
    // with the same bytes; a record with only text equals nothing else; a record
    // with neither equals another with neither.
    bool operator==(const CloudSaveData& other) const;
    std::size_t Hash() const;
};

} // namespace services
