/*
 * Builds a save payload from text or bytes and converts it on demand. Each factory fills one data
 * field and sets Type; a getter fills the other field from it and leaves Type as it was. Equality
 * and hash use the data fields alone, not Type or IsBroken.
 */
#include "services/cloud/CloudSaveData.h"

#include <functional>
#include <string_view>

#include "platform/codec/Utf8.h"
#include "platform/runtime/Text.h"

namespace services {

CloudSaveData CloudSaveData::FromString(std::string dataString, std::optional<bool> isBroken) {
    CloudSaveData data;
    data.IsBroken = isBroken;
    data.Type = CloudSaveDataType::String;
    data.DataString = std::move(dataString);
    return data;
}

CloudSaveData CloudSaveData::FromBytes(std::vector<std::byte> dataBytes, std::optional<bool> isBroken) {
    CloudSaveData data;
    data.IsBroken = isBroken;
    data.Type = CloudSaveDataType::Bytes;
    data.DataBytes = std::move(dataBytes);
    return data;
}

const std::optional<std::vector<std::byte>>& CloudSaveData::GetBytes() {
    if (!DataBytes && DataString) DataBytes = platform::Utf8::Encode(*DataString);
    return DataBytes;
}

const std::optional<std::string>& CloudSaveData::GetString() {
    if (!DataString && DataBytes) DataString = platform::Utf8::Sanitize(
        std::string_view(reinterpret_cast<const char*>(DataBytes->data()), DataBytes->size()));
    return DataString;
}

std::string CloudSaveData::ToString() const {
    // Text wins when both forms are present, so a byte payload reports as a string once GetString
    // has filled it. The units differ: "é" gives "String: 1" as text but "Bytes: 2" as bytes.
    if (DataString) return "String: " + std::to_string(platform::Utf16Length(*DataString));
    if (DataBytes) return "Bytes: " + std::to_string(DataBytes->size());
    return "Save is Null";
}

bool CloudSaveData::operator==(const CloudSaveData& other) const {
    // The outcome depends on the forms present: "abc" held as text differs from its bytes until
    // GetString fills the text of the second record.
    if (DataString && other.DataString) return *DataString == *other.DataString;
    if (DataBytes) return other.DataBytes && *DataBytes == *other.DataBytes;
    if (DataString) return false;
    return !other.DataBytes && !other.DataString;
}

std::size_t CloudSaveData::Hash() const {
    // An absent field counts as 0; bytes hash by content.
    std::size_t bytes = 0;
    if (DataBytes)
        bytes = std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(DataBytes->data()), DataBytes->size()));
    std::size_t text = DataString ? std::hash<std::string>{}(*DataString) : 0;
    // With text alone the bytes part is 0, so the result is the text's own hash.
    return (bytes * 33) ^ text;
}

} // namespace services
