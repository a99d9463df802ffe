#pragma once
// A currency of the item database and the amount of one currency a collection
// holds. Only what the item definitions and collections read is here: the
// conversion rules and text forms of currencies belong to the currency module.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct CurrencyDefinition {
    std::uint32_t ID = 0;
    // The name items refer to (ItemCurrency).
    std::string Name;
    std::string singleName;
    std::string pluralName;
    float startAmount = 0.0f;
};
HF_RECORD(CurrencyDefinition, ID, Name, singleName, pluralName, startAmount)
HF_TYPE(CurrencyDefinition, "game.CurrencyDefinition", HF_NO_BASES)

class CurrencyDecorator : public platform::Object {
public:
    explicit CurrencyDecorator(const CurrencyDefinition& definition)
        : currency_(&definition), amount_(definition.startAmount) {}

    const CurrencyDefinition& currency() const { return *currency_; }
    float amount() const { return amount_; }
    // Raises OnCurrencyChanged with the amount before.
    void SetAmount(float amount);

    platform::Event<float, CurrencyDecorator&> OnCurrencyChanged;

private:
    const CurrencyDefinition* currency_;
    float amount_;
};

// One decorator per currency of the database, each at its start amount.
class CurrencyDecoratorCollection {
public:
    CurrencyDecoratorCollection() = default;
    explicit CurrencyDecoratorCollection(const std::vector<CurrencyDefinition>& currencies);

    const std::vector<std::unique_ptr<CurrencyDecorator>>& Decorators() const { return decorators_; }
    CurrencyDecorator* Get(std::uint32_t currencyId) const;

private:
    std::vector<std::unique_ptr<CurrencyDecorator>> decorators_;
};

}  // namespace game
