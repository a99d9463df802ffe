/*
 * Formats currency amounts and keeps the currencies of a group in step with each other. SetAmount
 * settles a debt from other currencies, moves what reaches the maximum into another one and breaks
 * fractions down; each of these steps may call SetAmount on a neighbour, which runs the same steps
 * there. This depends on a decorator knowing its group, so the collection sets itself as parent
 * when it takes decorators in or is moved.
 */
#include "game/items/catalogue/CurrencyDefinition.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "game/items/TessaryLogger.h"

namespace game {
namespace {

std::string FormatNumber(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

// Fills {0} to {3} with amount, minimum, maximum and name; doubled braces stand for single ones.
// The format "{0} {3}" with 5 and the plural "coins" gives "5 coins".
std::string CurrencyDefinition::ToString(float amount, float minAmount, float maxAmount,
                                         const std::string& overrideFormat) const {
    const std::string& format = overrideFormat.empty() ? stringFormat : overrideFormat;
    // Zero and fractions up to one take the singular as well, on both sides of zero.
    const std::string name = (amount >= -1.0f && amount <= 1.0f) ? singleName : pluralName;
    const std::string arguments[] = {FormatNumber(amount), FormatNumber(minAmount), FormatNumber(maxAmount), name};
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '{') {
            if (i + 1 < format.size() && format[i + 1] == '{') { text += '{'; ++i; continue; }
            const std::size_t close = format.find('}', i);
            // A placeholder is exactly one digit from 0 to 3 between braces, so "{4}" and "{0:N}"
            // both end in the error text.
            if (close == std::string::npos || close != i + 2 || format[i + 1] < '0' || format[i + 1] > '3')
                return "(Formatting not valid)";
            text += arguments[format[i + 1] - '0'];
            i = close;
        } else if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') { text += '}'; ++i; continue; }
            return "(Formatting not valid)";
        } else {
            text += c;
        }
    }
    return text;
}

const CurrencyConversion* CurrencyDefinition::ConversionInto(std::uint32_t currencyId, bool autoOnly) const {
    for (const CurrencyConversion& conversion : currencyConversions)
        if (conversion.currencyID == static_cast<std::int64_t>(currencyId) && (!autoOnly || conversion.useInAutoConversion))
            return &conversion;
    return nullptr;
}

float CurrencyDefinition::ConvertTo(float amount, const CurrencyDefinition& currency) const {
    if (const CurrencyConversion* conversion = ConversionInto(currency.ID, false)) return amount * conversion->factor;
    TessaryLogger::LogWarning("Conversion not possible no conversion found with currencyID " + std::to_string(currency.ID));
    return 0.0f;
}

bool SameCurrency(const CurrencyDefinition* a, const CurrencyDefinition* b) {
    if (!a || !b) return a == b;
    return a == b || a->ID == b->ID;
}

void CurrencyDecorator::SetAmount(float amount) {
    const float before = amount_;
    amount_ = amount;
    if (currency_ && parentGroup_) {
        CoverNegative();
        ConvertOnMax();
        ConvertFractions();
    }
    // Compared after the steps, which may change amount_ again: going from 0 to -5 with the debt
    // covered back to 0 raises no event here.
    if (amount_ != before) OnCurrencyChanged.Invoke(before, *this);
}

// Maps a currency id to how many of its units equal one unit of this currency. The loop climbs a
// single chain, each time taking the first currency in the group that converts automatically into
// the current one. If silver is worth 100 copper and gold 100 silver, copper's table holds copper
// 1, silver 0.01 and gold 0.0001.
std::map<std::uint32_t, float> CurrencyDecorator::ConversionFactors() const {
    std::map<std::uint32_t, float> table;
    if (!currency_ || !parentGroup_) return table;
    table[currency_->ID] = 1.0f;
    const CurrencyDefinition* current = currency_;
    float factor = 1.0f;
    for (;;) {
        const CurrencyDefinition* next = nullptr;
        for (const auto& other : parentGroup_->Decorators()) {
            const CurrencyDefinition* candidate = other->Currency();
            // Skipping ids already in the table also ends the loop when conversions form a circle.
            if (!candidate || table.count(candidate->ID)) continue;
            if (const CurrencyConversion* conversion = candidate->ConversionInto(current->ID, true)) {
                factor /= conversion->factor;
                table[candidate->ID] = factor;
                next = candidate;
                break;
            }
        }
        if (!next) break;
        current = next;
    }
    return table;
}

float CurrencyDecorator::GetAmount(bool allowCurrencyConversions) const {
    if (!allowCurrencyConversions) return amount_;
    if (!parentGroup_) {
        TessaryLogger::LogWarning(
            "Can't convert currency because this lookup is not in a container. (can't grab other currency amounts)");
        return amount_;
    }
    float total = amount_;
    for (const auto& [id, factor] : ConversionFactors()) {
        if (currency_ && id == currency_->ID) continue;
        // Dividing turns the other amount into this currency: 2 silver at 0.01 add 200 copper.
        if (const CurrencyDecorator* other = parentGroup_->Get(id)) total += other->amount_ / factor;
    }
    return total;
}

float CurrencyDecorator::GetMaxAddable() const { return std::numeric_limits<float>::max() - amount_; }

std::string CurrencyDecorator::ToString(float amountMultiplier, const std::string& overrideFormat) const {
    if (!currency_) return "";
    return currency_->ToString(amount_ * amountMultiplier, std::numeric_limits<float>::lowest(),
                               std::numeric_limits<float>::max(), overrideFormat);
}

void CurrencyDecorator::CoverNegative() {
    if (amount_ >= 0.0f) return;
    const auto table = ConversionFactors();
    // First look for one currency that can pay the whole debt alone: 50 copper owed cost 0.5
    // silver at 0.01.
    for (const auto& other : parentGroup_->Decorators()) {
        const CurrencyDefinition* candidate = other->Currency();
        if (other.get() == this || !candidate) continue;
        const auto found = table.find(candidate->ID);
        if (found == table.end()) continue;
        const float due = std::fabs(amount_ * found->second);
        if (other->amount_ >= due) {
            // Cleared before the neighbour is written, because its fraction step may pay change
            // back into this amount: 2 silver less 0.5 leaves 1.5, which can become 1 silver and
            // 50 copper here.
            amount_ = 0.0f;
            other->SetAmount(other->amount_ - due);
            return;
        }
    }
    // None can pay alone, so the debt moves to a currency that converts directly into this one,
    // even below zero; its own SetAmount then tries to pass the debt further up. Without such a
    // currency the amount stays negative.
    for (const auto& other : parentGroup_->Decorators()) {
        const CurrencyDefinition* candidate = other->Currency();
        if (other.get() == this || !candidate) continue;
        if (const CurrencyConversion* conversion = candidate->ConversionInto(currency_->ID, true)) {
            const float shortfall = std::fabs(amount_);
            amount_ = 0.0f;
            other->SetAmount(other->amount_ - shortfall / conversion->factor);
            return;
        }
    }
}

void CurrencyDecorator::ConvertOnMax() {
    // A maximum of zero or less turns the step off, which also keeps the division below away from
    // zero.
    if (!currency_->convertOnMax || amount_ < currency_->maximum || currency_->maximum <= 0.0f) return;
    CurrencyDecorator* target =
        currency_->maxCurrencyID < 0 ? nullptr : parentGroup_->Get(static_cast<std::uint32_t>(currency_->maxCurrencyID));
    if (!target) {
        TessaryLogger::LogWarning("Can't convert currency, container doesn't accept currency type.");
        return;
    }
    const CurrencyConversion* conversion = currency_->ConversionInto(target->currency_->ID, false);
    if (!conversion) {
        TessaryLogger::LogError("Can't convert to this type, conversion is not set in conversion list.");
        return;
    }
    // Only full multiples move: 250 copper with a maximum of 100 and a factor of 0.01 leave 50
    // copper and add 2 silver.
    const float times = std::floor(amount_ / currency_->maximum);
    amount_ -= times * currency_->maximum;
    target->SetAmount(target->amount_ + times * currency_->maximum * conversion->factor);
}

void CurrencyDecorator::ConvertFractions() {
    if (!currency_->convertFractions) return;
    // Rounded to four decimals so that float noise is not converted; a negative amount gives no
    // positive fraction and stops at the next check.
    const float fraction = std::nearbyint(std::fmod(amount_, 1.0f) * 10000.0f) / 10000.0f;
    if (!(fraction > 0.00001f)) return;
    CurrencyDecorator* target = currency_->fractionCurrencyID < 0
                                    ? nullptr
                                    : parentGroup_->Get(static_cast<std::uint32_t>(currency_->fractionCurrencyID));
    if (!target) {
        TessaryLogger::LogWarning("Can't convert fractions, container doesn't accept currency type.");
        return;
    }
    const CurrencyConversion* conversion = currency_->ConversionInto(target->currency_->ID, false);
    if (!conversion) {
        TessaryLogger::LogError("Can't convert to this type, conversion is not set in conversion list.");
        return;
    }
    amount_ = std::floor(amount_);
    // With 1.5 silver and a factor of 100, 1 silver stays and 50 copper are added.
    target->SetAmount(target->amount_ + fraction * conversion->factor);
}

CurrencyDecoratorCollection::CurrencyDecoratorCollection(const std::vector<CurrencyDefinition>& currencies) {
    for (const CurrencyDefinition& definition : currencies) Add(std::make_unique<CurrencyDecorator>(definition));
}

CurrencyDecoratorCollection::CurrencyDecoratorCollection(CurrencyDecoratorCollection&& other) noexcept
    : decorators_(std::move(other.decorators_)) {
    Adopt();
}

CurrencyDecoratorCollection& CurrencyDecoratorCollection::operator=(CurrencyDecoratorCollection&& other) noexcept {
    decorators_ = std::move(other.decorators_);
    Adopt();
    return *this;
}

// Decorators point back at their collection, so after a move they would still name the old one.
void CurrencyDecoratorCollection::Adopt() {
    for (auto& decorator : decorators_) decorator->parentGroup_ = this;
}

CurrencyDecorator* CurrencyDecoratorCollection::Get(std::uint32_t currencyId) const {
    for (const auto& decorator : decorators_)
        if (decorator->currency_ && decorator->currency_->ID == currencyId) return decorator.get();
    return nullptr;
}

CurrencyDecorator& CurrencyDecoratorCollection::Add(std::unique_ptr<CurrencyDecorator> decorator) {
    decorator->parentGroup_ = this;
    // Held by pointer, so the returned reference survives later growth of the vector.
    decorators_.push_back(std::move(decorator));
    return *decorators_.back();
}

}  // namespace game
