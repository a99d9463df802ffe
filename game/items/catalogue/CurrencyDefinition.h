#pragma once
// Currencies: a definition of the item database with its names, text format and
// conversions, and the amount of one currency a collection holds.
//
// A decorator converts by itself when its amount is written: an amount at or
// above the definition's maximum moves whole multiples up into the max
// currency, a fractional part moves down into the fraction currency, and a
// negative amount borrows from the other currencies of the same group. Other
// currencies are named by their ID; -1 names none.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// One unit of the owning currency equals `factor` units of `currencyID`.
struct CurrencyConversion {
    float factor = 1.0f;
    std::int32_t currencyID = -1;
    // May be used to value amounts and to borrow.
    bool useInAutoConversion = false;
};
HF_RECORD(CurrencyConversion, factor, currencyID, useInAutoConversion)

struct CurrencyDefinition {
    std::uint32_t ID = 0;
    // The name items refer to (ItemCurrency).
    std::string Name;
    std::string singleName;
    std::string pluralName;
    float startAmount = 0.0f;
    // {0} amount, {1} minimum, {2} maximum, {3} singular or plural name.
    std::string stringFormat = "{0} {3}";
    std::vector<CurrencyConversion> currencyConversions;
    bool convertOnMax = false;
    float maximum = 1000.0f;
    std::int32_t maxCurrencyID = -1;
    bool convertFractions = true;
    std::int32_t fractionCurrencyID = -1;

    // The plural name.
    std::string ToString() const { return pluralName; }
    // The format (overrideFormat when not empty) filled with the amount, the
    // bounds and the name; "(Formatting not valid)" for a broken format.
    std::string ToString(float amount, float minAmount, float maxAmount, const std::string& overrideFormat) const;
    // amount x the factor of the first conversion into `currency`; 0 and a
    // warning without one.
    float ConvertTo(float amount, const CurrencyDefinition& currency) const;
    // The first conversion into the currency of that ID, or null.
    const CurrencyConversion* ConversionInto(std::uint32_t currencyId, bool autoOnly) const;
};
HF_RECORD(CurrencyDefinition, ID, Name, singleName, pluralName, startAmount, stringFormat, currencyConversions,
          convertOnMax, maximum, maxCurrencyID, convertFractions, fractionCurrencyID)
HF_TYPE(CurrencyDefinition, "game.CurrencyDefinition", HF_NO_BASES)

// Definitions are equal when they have the same ID; null equals only null.
bool SameCurrency(const CurrencyDefinition* a, const CurrencyDefinition* b);

class CurrencyDecoratorCollection;

class CurrencyDecorator : public platform::Object {
public:
    // A decorator of no currency (a saved id the database does not know): it
    // shows as the empty text and never converts.
    CurrencyDecorator() = default;
    explicit CurrencyDecorator(const CurrencyDefinition& definition)
        : currency_(&definition), amount_(definition.startAmount) {}
    CurrencyDecorator(const CurrencyDefinition* definition, float amount) : currency_(definition), amount_(amount) {}

    // The currency; only for a decorator that has one.
    const CurrencyDefinition& currency() const { return *currency_; }
    const CurrencyDefinition* Currency() const { return currency_; }
    CurrencyDecoratorCollection* parentGroup() const { return parentGroup_; }
    float amount() const { return amount_; }
    // Stores the amount, settles a negative amount, converts on max and
    // fractions, then raises OnCurrencyChanged (amount before) when it changed.
    void SetAmount(float amount);

    // The room for more: the float range above the amount.
    float GetMaxAddable() const;
    // The amount, plus the other currencies of the group valued in this one.
    float GetAmount(bool allowCurrencyConversions) const;
    bool CanAdd(float addAmount) const { return addAmount <= GetMaxAddable(); }
    bool CanRemove(float removeAmount, bool allowCurrencyConversions) const {
        return removeAmount <= GetAmount(allowCurrencyConversions);
    }
    std::string ToString() const { return ToString(1.0f, ""); }
    std::string ToString(float amountMultiplier, const std::string& overrideFormat) const;

    // For each currency up the auto-conversion chain, how many of its units
    // make one unit of this currency.
    std::map<std::uint32_t, float> ConversionFactors() const;

    platform::Event<float, CurrencyDecorator&> OnCurrencyChanged;

private:
    friend class CurrencyDecoratorCollection;
    void CoverNegative();
    void ConvertOnMax();
    void ConvertFractions();

    const CurrencyDefinition* currency_ = nullptr;
    float amount_ = 0.0f;
    CurrencyDecoratorCollection* parentGroup_ = nullptr;
};

// The currency amounts of one collection.
class CurrencyDecoratorCollection {
public:
    CurrencyDecoratorCollection() = default;
    // One decorator per currency of the database, each at its start amount.
    explicit CurrencyDecoratorCollection(const std::vector<CurrencyDefinition>& currencies);
    CurrencyDecoratorCollection(CurrencyDecoratorCollection&& other) noexcept;
    CurrencyDecoratorCollection& operator=(CurrencyDecoratorCollection&& other) noexcept;

    const std::vector<std::unique_ptr<CurrencyDecorator>>& Decorators() const { return decorators_; }
    CurrencyDecorator* Get(std::uint32_t currencyId) const;
    CurrencyDecorator* Find(const CurrencyDefinition& currency) const { return Get(currency.ID); }
    // Joins the group.
    CurrencyDecorator& Add(std::unique_ptr<CurrencyDecorator> decorator);

private:
    void Adopt();
    std::vector<std::unique_ptr<CurrencyDecorator>> decorators_;
};

}  // namespace game
