/*
 * Converts objects to bytes and back, with the SavedDataType writing and reading the JSON text.
 * Serialize packs that text, and Deserialize lets Inflate undo the packing or, when Inflate finds
 * none, reads the bytes as they came. PlainJsonBytes and ReadPlainJson are the same conversion
 * without packing.
 */
#include "services/cloud/CompressedJsonCloudSerializer.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/codec/Base64.h"
#include "platform/codec/JsonRecord.h"
#include "platform/codec/Zlib.h"
#include "platform/runtime/Errors.h"
#include "services/cloud/GameSnapshot.h"

namespace services {

namespace {

std::vector<std::byte> ToBytes(std::string_view text) {
    const auto* begin = reinterpret_cast<const std::byte*>(text.data());
    return std::vector<std::byte>(begin, begin + text.size());
}

// The view owns nothing, so the bytes must outlive it.
std::string_view AsText(std::span<const std::byte> bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A null object becomes the JSON text null, so type.Write is not handed a null pointer.
std::string JsonOf(const void* obj, const framework::SavedDataType& type) {
    return obj ? type.Write(obj) : std::string("null");
}

// Base64 of a zlib stream, inflated; none when the text is anything else. A stream that
// inflates past the bound throws: such a payload is no save in any form.
std::optional<std::string> Inflate(std::string_view text) {
    std::vector<std::byte> packed;
    try {
        packed = platform::Base64::Decode(text);
    } catch (const platform::FormatError&) {
        // JSON with braces or quotes ends here, as those characters are not in the Base64
        // alphabet.
        return std::nullopt;
    }
    // Kept outside the try: passing the bound (64 << 20, or 67108864 bytes) throws the same
    // FormatError type caught above, and must not be mistaken for plain text.
    const auto inflated = platform::Zlib::Decompress(packed, CompressedJsonCloudSerializer::kMaxInflatedBytes);
    // Decoding alone proves nothing: the plain text null is valid Base64, four letters giving the
    // bytes 9E E9 65, but these do not start a zlib stream, so it is read as JSON.
    if (!inflated) return std::nullopt;
    return std::string(AsText(*inflated));
}

} // namespace

std::vector<std::byte> PlainJsonBytes(const void* obj, const framework::SavedDataType& type) {
    return ToBytes(JsonOf(obj, type));
}

std::shared_ptr<void> ReadPlainJson(std::span<const std::byte> bytes, const framework::SavedDataType& type) {
    return type.Read(AsText(bytes));
}

std::vector<std::byte> CompressedJsonCloudSerializer::Serialize(const void* obj,
                                                                const framework::SavedDataType& type) const {
    const std::string json = JsonOf(obj, type);
    // The JSON is made before the try, so it is at hand for the fallback, and an exception from
    // type.Write reaches the caller.
    try {
        const std::vector<std::byte> packed = platform::Zlib::Compress(ToBytes(json));
        return ToBytes(platform::Base64::Encode(packed));
    } catch (const std::exception&) {
        return ToBytes(json);  // written plain, which the reader also accepts
    }
}

std::shared_ptr<void> CompressedJsonCloudSerializer::Deserialize(std::span<const std::byte> bytes,
                                                                 const framework::SavedDataType& type) const {
    const std::string_view text = AsText(bytes);
    const std::optional<std::string> inflated = Inflate(text);
    return type.Read(inflated ? std::string_view(*inflated) : text);
}

} // namespace services

HF_JSON_INSTANTIATE(services::CompressedJsonCloudSerializer);
HF_JSON_INSTANTIATE(services::CloudSnapshot);
