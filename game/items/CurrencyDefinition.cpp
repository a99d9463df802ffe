/*
 * Keeps a current amount for each currency and reports every assignment to listeners.
 */
#include "game/items/CurrencyDefinition.h"

namespace game {

void CurrencyDecorator::SetAmount(float amount) {
    // Saved before the overwrite for the event, which fires even when the amount stays the same.
    const float before = amount_;
    amount_ = amount;
    OnCurrencyChanged.Invoke(before, *this);
}

CurrencyDecoratorCollection::CurrencyDecoratorCollection(const std::vector<CurrencyDefinition>& currencies) {
    for (const CurrencyDefinition& definition : currencies)
        decorators_.push_back(std::make_unique<CurrencyDecorator>(definition));
}

// With duplicate ids the first decorator wins; an unknown id gives null.
CurrencyDecorator* CurrencyDecoratorCollection::Get(std::uint32_t currencyId) const {
    for (const auto& decorator : decorators_)
        if (decorator->currency().ID == currencyId) return decorator.get();
    return nullptr;
}

}  // namespace game
