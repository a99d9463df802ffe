#pragma once
// The visual settings of reward cells: rarity sprites (named exactly like the
// RewardRarity values), rarity styles, the default and empty-cell sprites, and
// the background sprites named by item rarities. Sprites belong to the asset
// database; these only point at them.

#include <string>
#include <vector>

#include "platform/engine/math/Color.h"

namespace platform {
class Sprite;
}

namespace game {

struct RarityStyle {
    // The name of a RewardRarity value.
    std::string Rare;
    platform::Color FrameColor;
    const platform::Sprite* Sprite = nullptr;
    platform::Color LightColor;
};

// The reward cell settings the reward views read (their templates come with the views).
struct RewardViewCollection {
    const platform::Sprite* VoidSprite = nullptr;
    std::vector<const platform::Sprite*> RareSprite;
    std::vector<RarityStyle> RareColor;
    const platform::Sprite* RareVoidSprite = nullptr;
};

class BackgroundSpriteCatalog {
public:
    std::vector<const platform::Sprite*> sprites;
    // The first sprite of the name; else the list's first sprite (null for an empty list).
    const platform::Sprite* GetSprite(const std::string& idBackground) const;
};

} // namespace game
