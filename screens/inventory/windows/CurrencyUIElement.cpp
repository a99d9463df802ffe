/*
 * Paints a currency amount into an optional label and icon, which are shown and hidden together;
 * either may be unset.
 */
#include "screens/inventory/windows/CurrencyUIElement.h"

#include "game/items/catalogue/CurrencyDefinition.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game::inventory {

void CurrencyUIElement::SetActive(bool on) {
    if (platform::Text* text = amountText.Get()) text->GetGameObject().SetActive(on);
    if (platform::Image* image = icon.Get()) image->GetGameObject().SetActive(on);
}

void CurrencyUIElement::Repaint(const CurrencyDecorator& decorator) {
    // With hideWhenEmpty, amounts of 0 and -3 hide both parts and 1 shows them; without it they
    // are shown at 0 too.
    SetActive(!(hideWhenEmpty && decorator.amount() <= 0));
    // The label is written even while hidden.
    if (platform::Text* text = amountText.Get())
        text->SetText(decorator.ToString(1.0f, overrideStringFormat ? stringFormat : std::string()));
}

void CurrencyUIElement::Reset() {
    if (platform::Text* text = amountText.Get()) text->SetText("0");
    SetActive(!hideWhenEmpty);
}

}  // namespace game::inventory
