/*
 * Passes one currency amount on to the child views that show that currency. Children fills the
 * list on first use, and Repaint walks it and picks paint, reset or warning for each live child.
 */
#include "screens/inventory/currency/CurrencyGroupUI.h"

#include "game/items/catalogue/CurrencyDefinition.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "screens/inventory/currency/CurrencyUI.h"

namespace game::inventory {

const std::vector<platform::WeakRef<CurrencyUI>>& CurrencyGroupUI::Children() {
    if (!found_) {
        // Set before the search, so a group without children is not searched again; views added
        // later are not picked up.
        found_ = true;
        for (CurrencyUI* child : GetGameObject().GetComponentsInChildren<CurrencyUI>(true)) children_.emplace_back(child);
    }
    return children_;
}

void CurrencyGroupUI::Repaint(const CurrencyDecorator& decorator) {
    for (const platform::WeakRef<CurrencyUI>& ref : Children()) {
        CurrencyUI* child = ref.Get();
        if (!child) continue;
        const CurrencyDefinition* shown = child->currency();
        if (!shown) {
            platform::Log::Warning("Empty currencyUIElement in Group " + GetGameObject().Name() + ": " +
                                       child->GetGameObject().Name(),
                                   child);
        } else if (SameCurrency(shown, decorator.Currency())) {
            child->element.Repaint(decorator);
        } else {
            // Painting gold therefore blanks a silver view in the same group.
            child->element.Reset();
        }
    }
}

}  // namespace game::inventory
