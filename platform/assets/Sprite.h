#pragma once
// A sprite's name and size in pixels; headless runs need nothing more. It comes
// from a PNG (size read from its header) and/or a "<stem>.sprite.json" sidecar:
//   {"name": "icon_sword", "width": 64, "height": 64,
//    "pivot": [0.5, 0.5], "pixelsPerUnit": 100, "texture": "Icons/sword.png"}
// Every field is optional. The sidecar's name is the sprite's key (it defaults to
// the file stem); a size in the sidecar wins over the PNG's.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/assets/Asset.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

namespace platform {

class Sprite : public Asset {
    HF_TYPE_BODY(Sprite)
public:
    Sprite() = default;
    Sprite(std::string name, Vector2 size) : Asset(std::move(name)), size_(size) {}

    float Width() const { return size_.x; }
    float Height() const { return size_.y; }
    Vector2 Size() const { return size_; }
    // The sprite's area in its texture, from the origin.
    Rect GetRect() const { return {0, 0, size_.x, size_.y}; }
    // Normalised: (0.5, 0.5) is the centre.
    Vector2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // The image file, when there is one; empty for a sidecar-only sprite.
    const std::filesystem::path& TextureFile() const { return textureFile_; }

    void SetSize(Vector2 size) { size_ = size; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    void SetPixelsPerUnit(float value) { pixelsPerUnit_ = value; }
    void SetTextureFile(std::filesystem::path file) { textureFile_ = std::move(file); }

private:
    Vector2 size_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    std::filesystem::path textureFile_;
};

HF_TYPE(Sprite, "Platform.Assets.Sprite", HF_BASES(Asset), .module = "Platform", .creatable = false)

struct PngSize {
    int width = 0;
    int height = 0;
};

// Width and height from a PNG's signature and IHDR chunk; nullopt when the
// bytes are not a PNG or the header is cut short.
std::optional<PngSize> ReadPngSize(std::span<const std::byte> bytes);

} // namespace platform
