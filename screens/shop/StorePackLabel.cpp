/*
 * Hands values to the label's widgets; a widget that isn't linked is skipped, so a layout may
 * leave parts out.
 */
#include "screens/shop/StorePackLabel.h"

#include "platform/localization/Localize.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game::shop {

void StorePackLabel::SetCount(const std::string& text) {
    if (platform::Text* shown = countText.Get()) shown->SetText(text);
}

void StorePackLabel::SetText(const std::string& term) {
    if (platform::Localize* localize = nameTerm.Get()) localize->SetTerm(term);
}

void StorePackLabel::SetIcon(const platform::Sprite* sprite) {
    // The cast is needed because the image holds a non-const pointer; the sprite itself isn't
    // changed here.
    if (platform::Image* image = icon.Get()) image->sprite = const_cast<platform::Sprite*>(sprite);
}

// An empty result can also mean that no text widget is linked.
std::string StorePackLabel::CountText() const { return countText ? countText->GetText() : std::string(); }
std::string StorePackLabel::Term() const { return nameTerm ? nameTerm->GetTerm() : std::string(); }

}  // namespace game::shop
