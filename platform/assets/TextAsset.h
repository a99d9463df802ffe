#pragma once
// The contents of a .json, .txt, .xml or .bytes file. Bytes() are the file as
// stored; Text() is decoded UTF-8 with any byte-order mark removed (a UTF-16
// file announced by its mark is converted).

#include <cstddef>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"

namespace platform {

class TextAsset : public Asset {
    HF_TYPE_BODY(TextAsset)
public:
    TextAsset() = default;
    TextAsset(std::string name, std::vector<std::byte> bytes);

    const std::string& Text() const { return text_; }
    const std::vector<std::byte>& Bytes() const { return bytes_; }

private:
    std::vector<std::byte> bytes_;
    std::string text_;
};

HF_TYPE(TextAsset, "Platform.Assets.TextAsset", HF_BASES(Asset), .module = "Platform", .creatable = false)

} // namespace platform
