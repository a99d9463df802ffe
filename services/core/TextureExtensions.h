#pragma once
#include <memory>

#include "platform/assets/Sprite.h"
#include "platform/engine/Texture.h"

namespace services {

struct TextureExtensions {
    // A new sprite over the whole texture (0, 0, width, height), pivot at the
    // centre (0.5, 0.5), the default pixels per unit, named and filed as the
    // texture is. The caller owns it.
    static std::unique_ptr<platform::Sprite> ToSprite(const platform::Texture2D& texture);
};

} // namespace services
