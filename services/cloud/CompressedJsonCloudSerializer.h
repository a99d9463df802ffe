#pragma once
// The cloud serializer of the shipped game: the object's JSON text, its UTF-8
// bytes compressed in the zlib format, as standard Base64 text, as UTF-8 bytes.
// Reading also accepts plain JSON (bytes that are not Base64 of a zlib stream
// are read as the JSON text itself), so payloads written without a serializer
// stay readable.

#include <cstddef>
#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "services/cloud/ICloudSerializer.h"

namespace services {

class CompressedJsonCloudSerializer : public ICloudSerializer {
public:
    // The most a payload may inflate to: a whole save is well under a megabyte. A stream that
    // inflates further throws platform::FormatError once the bound is reached, never inflated whole.
    static constexpr std::size_t kMaxInflatedBytes = std::size_t{64} << 20;

    CompressedJsonCloudSerializer() = default;
    explicit CompressedJsonCloudSerializer(std::int32_t dataVersion) : version(dataVersion) {}

    // Scene setting.
    std::int32_t version = 1;

    std::int32_t Version() const override { return version; }
    std::vector<std::byte> Serialize(const void* obj, const framework::SavedDataType& type) const override;
    std::shared_ptr<void> Deserialize(std::span<const std::byte> bytes,
                                      const framework::SavedDataType& type) const override;
    using IBytesSerializer::Deserialize;
    using IBytesSerializer::Serialize;
};
HF_RECORD(CompressedJsonCloudSerializer, version)
HF_TYPE(CompressedJsonCloudSerializer, "Services.Cloud.CompressedJsonCloudSerializer", HF_NO_BASES, .module = "Services")

} // namespace services
