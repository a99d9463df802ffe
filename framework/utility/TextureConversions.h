#pragma once
// Textures to a display sprite, to PNG bytes and to Base64 text. PNG and Base64
// need a readable texture (Texture2D::IsReadable); one that is not throws
// InvalidOperationError naming it.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/Texture.h"

namespace framework::TextureConversions {

// A sprite over the whole texture, pivot at the centre, 100 pixels per unit.
std::unique_ptr<platform::Sprite> ToSprite(const platform::Texture2D& texture);
// An 8-bit RGBA PNG of the texture, its top row first (the pixel buffer holds
// the bottom row first).
std::vector<std::byte> ToPng(const platform::Texture2D& texture);
// The PNG as standard Base64 text without line breaks.
std::string ToBase64Png(const platform::Texture2D& texture);

}  // namespace framework::TextureConversions
