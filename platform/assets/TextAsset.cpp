/*
 * Stores the bytes, then decodes text_ from bytes_, which must stay declared first.
 */
#include "platform/assets/TextAsset.h"

#include "platform/codec/Utf8.h"

namespace platform {

TextAsset::TextAsset(std::string name, std::vector<std::byte> bytes)
    : Asset(std::move(name)), bytes_(std::move(bytes)), text_(Utf8::Decode(bytes_)) {}

} // namespace platform
