/*
 * Builds a sprite as large as the texture, with the size converted to float and the same file set
 * on it.
 */
#include "services/core/TextureExtensions.h"

namespace services {

std::unique_ptr<platform::Sprite> TextureExtensions::ToSprite(const platform::Texture2D& texture) {
    auto sprite = std::make_unique<platform::Sprite>(
        texture.Name(), platform::Vector2{static_cast<float>(texture.Width()), static_cast<float>(texture.Height())});
    sprite->SetPivot({0.5f, 0.5f});
    sprite->SetTextureFile(texture.File());
    return sprite;
}

} // namespace services
