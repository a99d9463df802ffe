#include "game/map/scenes/BackgroundAssetCollection.h"

#include "platform/runtime/Random.h"

namespace game {

platform::Sprite* BackgroundAssetCollection::Choose(const platform::DateTime& localNow) const {
    if (pictures.empty()) return nullptr;
    platform::RandomSource random(static_cast<std::uint32_t>(localNow.Minute()));
    return pictures[static_cast<std::size_t>(random.Range(0, static_cast<int>(pictures.size())))];
}

}  // namespace game
