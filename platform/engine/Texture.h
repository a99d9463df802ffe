#pragma once
// Textures as data: a name and a size, the image file it came from when there
// is one (a downloaded avatar, say), the sampling settings, and for a render
// texture its depth bits and whether it was created. Headless runs draw nothing,
// so pixels are kept only where code gives a Texture2D a readable buffer.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };

class Texture : public Object {
    HF_TYPE_BODY(Texture)
public:
    Texture() = default;
    Texture(std::string name, int width, int height) : name_(std::move(name)), width_(width), height_(height) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::filesystem::path& File() const { return file_; }
    void SetFile(std::filesystem::path file) { file_ = std::move(file); }
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

protected:
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    std::filesystem::path file_;
};
HF_TYPE(Texture, "Platform.Engine.Texture", HF_BASES(Object), .module = "Platform")

class Texture2D : public Texture {
    HF_TYPE_BODY(Texture2D)
public:
    using Texture::Texture;
    Texture2D(std::string name, int width, int height, std::filesystem::path file) : Texture(std::move(name), width, height) {
        file_ = std::move(file);
    }
    bool mipChain = true;
    // A new size drops the pixel buffer: the texture is no longer readable.
    void Reinitialize(int width, int height) {
        width_ = width;
        height_ = height;
        pixels_.clear();
        readable_ = false;
    }

    // The pixel buffer: 8-bit RGBA, rows from the bottom up, width x height of
    // them. Only a texture whose pixels code has set is readable.
    bool IsReadable() const { return readable_; }
    // Throws ArgumentError when the count is not width x height.
    void SetPixels32(std::span<const Color32> pixels) {
        if (pixels.size() != static_cast<std::size_t>(width_ < 0 ? 0 : width_) * static_cast<std::size_t>(height_ < 0 ? 0 : height_))
            throw ArgumentError("Texture '" + name_ + "' is " + std::to_string(width_) + "x" + std::to_string(height_) +
                                " but was given " + std::to_string(pixels.size()) + " pixels");
        pixels_.assign(pixels.begin(), pixels.end());
        readable_ = true;
    }
    // Throws InvalidOperationError naming the texture when it is not readable.
    std::span<const Color32> GetPixels32() const {
        if (!readable_) throw InvalidOperationError("Texture '" + name_ + "' is not readable");
        return pixels_;
    }

private:
    std::vector<Color32> pixels_;
    bool readable_ = false;
};
HF_TYPE(Texture2D, "Platform.Engine.Texture2D", HF_BASES(Texture), .module = "Platform")

class RenderTexture : public Texture {
    HF_TYPE_BODY(RenderTexture)
public:
    RenderTexture() = default;
    RenderTexture(int width, int height, int depthBits) : Texture("", width, height), depth_(depthBits) {}

    int Depth() const { return depth_; }
    bool IsPowerOfTwo() const { return Pow2(width_) && Pow2(height_); }
    bool IsCreated() const { return created_; }
    bool Create() { return created_ = width_ > 0 && height_ > 0; }
    void Release() { created_ = false; }

private:
    static bool Pow2(int v) { return v > 0 && (v & (v - 1)) == 0; }
    int depth_ = 0;
    bool created_ = false;
};
HF_TYPE(RenderTexture, "Platform.Engine.RenderTexture", HF_BASES(Texture), .module = "Platform")

}  // namespace platform
