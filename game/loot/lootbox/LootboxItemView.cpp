/*
 * Writes pictures, texts and colours into the widgets of one cell. Each setter first resolves its
 * weak reference and skips a widget that is absent, so a template may leave parts out. Cells are
 * reused, so what a call leaves untouched stays from the previous item.
 */
#include "game/loot/lootbox/LootboxItemView.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game {
namespace {
// Images hold sprites as the asset database's: the cell never changes them.
platform::Sprite* Drawn(const platform::Sprite* sprite) { return const_cast<platform::Sprite*>(sprite); }
}  // namespace

void LootboxItemView::Initialize(const std::string& description, const platform::Sprite* sprite,
                                 const platform::Sprite* rareSprite) {
    // Without a rarity sprite the badge keeps the picture it has.
    if (platform::Image* image = rare.Get(); image && rareSprite) image->sprite = Drawn(rareSprite);
    if (platform::Image* image = icon.Get()) {
        // A missing sprite does not clear the old one; the image is just disabled, which hides it
        // until an icon is given again.
        if (sprite) image->sprite = Drawn(sprite);
        image->SetEnabled(sprite != nullptr);
    }
    SetDescription(description);
}

void LootboxItemView::SetDescription(const std::string& description) {
    if (platform::Text* text = count.Get()) text->SetText(description);
}

void LootboxItemView::SetFrameColor(std::optional<platform::Color> color) {
    platform::Image* image = frame.Get();
    if (!image) return;
    image->SetColor(color.value_or(platform::Color(1, 1, 1, 1)));
    // The whole frame object is switched, so its children hide with it, whereas the icon above has
    // just its image component disabled.
    image->GetGameObject().SetActive(color.has_value());
}

void LootboxItemView::SetLight(const platform::Sprite* sprite, std::optional<platform::Color> color) {
    platform::Image* image = light.Get();
    if (!image) return;
    // The override is assigned even when null, which removes the light sprite of the previous
    // rarity.
    image->overrideSprite = Drawn(sprite);
    image->SetColor(color.value_or(platform::Color(1, 1, 1, 1)));
}

} // namespace game
