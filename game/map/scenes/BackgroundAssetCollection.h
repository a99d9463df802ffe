#pragma once
// The pictures the loading screen and the main-menu background choose from.
// The choice is seeded by the minute of the local clock, so two choices within
// one minute give the same picture. An empty collection chooses nothing.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/assets/Sprite.h"
#include "platform/runtime/DateTime.h"

namespace game {

struct BackgroundAssetCollection {
    std::vector<platform::Sprite*> pictures;

    // The picture for the local time's minute; null when there are none.
    platform::Sprite* Choose(const platform::DateTime& localNow) const;
    platform::Sprite* Choose() const { return Choose(platform::DateTime::Now()); }
};
HF_RECORD(BackgroundAssetCollection, pictures)

}  // namespace game
