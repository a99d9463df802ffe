/*
 * Switches a model's art by pack id, using the id's position in packIds as the index into
 * textures.
 */
#include "game/monetisation/store/legacy/PackSkin.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Image.h"

namespace game::legacystore {

bool PackSkin::Lists(std::string_view packId) const {
    return std::find(packIds.begin(), packIds.end(), packId) != packIds.end();
}

void PackSkin::SetPack(std::string_view packId) {
    // If an id is listed twice, the first position decides.
    const auto found = std::find(packIds.begin(), packIds.end(), packId);
    if (found == packIds.end()) return;
    const auto index = static_cast<std::size_t>(found - packIds.begin());
    // With three ids and two textures, the third id ends here and the previous art stays.
    if (index >= textures.size()) {
        platform::Log::Error("[StoreWindow] The skin lists pack \"" + std::string(packId) + "\" without a texture", this);
        return;
    }
    // Recorded even when the object has no image, so CurrentTexture still answers.
    currentPack_ = std::string(packId);
    current_ = textures[index];
    if (auto* image = GetGameObject().GetComponent<platform::Image>()) image->sprite = current_;
}

}  // namespace game::legacystore
