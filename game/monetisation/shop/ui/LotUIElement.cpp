/*
 * Every display goes through Show, which works from the lot's row alone. InitializeLot calls it
 * with the new lot, and Subscribe calls it again with the row kept by the base class, so the lot
 * entity is not needed after the first call.
 */
#include "game/monetisation/shop/ui/LotUIElement.h"

#include "game/monetisation/shop/LotEntity.h"
#include "platform/assets/Sprite.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game {

void LotUIElement::Initialize() {
    BaseLotUIElement::Initialize();
    if (platform::Image* image = icon.Get()) image->SetEnabled(false);
}

void LotUIElement::Subscribe() {
    BaseLotUIElement::Subscribe();
    // Before the first InitializeLot there is no row, and the widgets are left as they are.
    if (Lot()) Show(*Lot());
}

void LotUIElement::InitializeLot(LotEntity& lot) {
    BaseLotUIElement::InitializeLot(lot);
    Show(lot.Config());
}

void LotUIElement::Show(const LotConfig& lot) {
    // The texts are written before the icon checks, whose early returns would otherwise skip them.
    if (platform::Text* text = nameText.Get()) text->SetText(platform::LocalizationManager::GetTranslation(lot.NameKey));
    if (platform::Text* text = descriptionText.Get())
        text->SetText(platform::LocalizationManager::GetTranslation(lot.DescriptionKey));
    platform::Image* image = icon.Get();
    if (!image) return;
    if (lot.Icon.empty()) {
        platform::Log::Error(platform::Format("{0} lot {1} ({2}): the lot configuration's icon value is empty", kTag,
                                              lot.LotId, lot.NameKey),
                             this);
        image->SetEnabled(false);
        return;
    }
    platform::Sprite* found = nullptr;
    // The loop has no early exit, so of two sprites with the same name the later one is used.
    for (platform::Sprite* sprite : sprites)
        if (sprite && sprite->Name() == lot.Icon) found = sprite;
    image->sprite = found;
    image->SetEnabled(true);
}

}  // namespace game
