/*
 * Walks the child lot elements in list order, skipping empty slots. A listed reference to the
 * element itself is skipped too, as InitializeLot would otherwise call itself without end.
 */
#include "game/monetisation/shop/ui/BaseLotUIElement.h"

#include "game/monetisation/shop/LotEntity.h"

namespace game {

void BaseLotUIElement::InitializeLot(LotEntity& lot) {
    lot_ = lot.Config();
    for (const auto& slot : lotElements)
        if (BaseLotUIElement* element = slot.Get(); element && element != this) element->InitializeLot(lot);
}

void BaseLotUIElement::SetActiveInternal(bool state) {
    framework::UIContainer::SetActiveInternal(state);
    for (const auto& slot : lotElements)
        if (BaseLotUIElement* element = slot.Get(); element && element != this) element->SetActive(state);
}

}  // namespace game
