#pragma once
// One cell of the loot box screens: an icon, a rarity badge, a frame tinted in
// the rarity's colour, a light behind the item and a count. Every part but the
// object itself is optional.

#include <optional>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace platform

namespace game {

class LootboxItemView : public platform::Behaviour {
    HF_TYPE_BODY(LootboxItemView)
public:
    // The rarity badge when a rarity sprite is given; the icon shown exactly
    // when an icon is given; the count text set to the description.
    void Initialize(const std::string& description, const platform::Sprite* sprite, const platform::Sprite* rareSprite);
    void SetDescription(const std::string& description);
    // Tinted (white without a colour); the frame shows exactly when a colour is given.
    void SetFrameColor(std::optional<platform::Color> color);
    // The light takes the sprite as its override and the colour (white without one).
    void SetLight(const platform::Sprite* lightSprite, std::optional<platform::Color> color);

    platform::Button* GetButton() const { return button.Get(); }

    platform::WeakRef<platform::Button> button;
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::Image> rare;
    platform::WeakRef<platform::Image> frame;
    platform::WeakRef<platform::Image> light;
    platform::WeakRef<platform::Text> count;
    platform::Sprite* lightSprite = nullptr;
};
HF_TYPE(LootboxItemView, "Scripts.Lootbox.View.LootboxItemView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(LootboxItemView, button, icon, rare, frame, light, count, lightSprite)

} // namespace game
