#pragma once
// The byte forms of the cloud payloads. A serializer turns one stored data
// object (described by its SavedDataType) into bytes and back; a cloud
// serializer also names the data version it writes, which becomes the last
// part of the cloud key so that a reader picks the same serializer.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "framework/state/SavedDataType.h"

namespace services {

class IBytesSerializer {
public:
    virtual ~IBytesSerializer() = default;
    // A null object is written as the JSON null literal.
    virtual std::vector<std::byte> Serialize(const void* obj, const framework::SavedDataType& type) const = 0;
    // Throws platform::FormatError when the bytes hold no object of the type.
    virtual std::shared_ptr<void> Deserialize(std::span<const std::byte> bytes,
                                              const framework::SavedDataType& type) const = 0;

    template <class T>
    std::vector<std::byte> Serialize(const T& obj) const {
        return Serialize(&obj, framework::DataTypeOf<T>());
    }
    template <class T>
    std::shared_ptr<T> Deserialize(std::span<const std::byte> bytes) const {
        return std::static_pointer_cast<T>(Deserialize(bytes, framework::DataTypeOf<T>()));
    }
};

class ICloudSerializer : public IBytesSerializer {
public:
    virtual std::int32_t Version() const = 0;
};

// The form used when no serializer has the data version: the JSON text's
// UTF-8 bytes.
std::vector<std::byte> PlainJsonBytes(const void* obj, const framework::SavedDataType& type);
std::shared_ptr<void> ReadPlainJson(std::span<const std::byte> bytes, const framework::SavedDataType& type);

} // namespace services
