#pragma once
// An image's name and size in pixels, and the file it came from when there is
// one: what headless runs know of a texture (a downloaded avatar, say).

#include <filesystem>
#include <string>

#include "platform/assets/Asset.h"

namespace platform {

class Texture2D : public Asset {
    HF_TYPE_BODY(Texture2D)
public:
    Texture2D() = default;
    Texture2D(std::string name, int width, int height, std::filesystem::path file = {})
        : Asset(std::move(name)), width_(width), height_(height), file_(std::move(file)) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::filesystem::path& File() const { return file_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::filesystem::path file_;
};

HF_TYPE(Texture2D, "Platform.Assets.Texture2D", HF_BASES(Asset), .module = "Platform", .creatable = false)

} // namespace platform
