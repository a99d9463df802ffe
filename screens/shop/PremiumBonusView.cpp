/*
 * Copies one bonus entry's icon and its chosen text into the row's widgets; when one widget is
 * missing, the other is still filled.
 */
#include "screens/shop/PremiumBonusView.h"

#include "game/monetisation/premium/IBonusViewEntity.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game::shop {

void PremiumBonusView::Repaint(bool longText, const IBonusViewEntity& entry) {
    if (platform::Image* icon = image.Get()) icon->sprite = entry.Icon();
    if (platform::Text* label = text.Get()) label->SetText(longText ? entry.LongText() : entry.ShortText());
}

} // namespace game::shop
