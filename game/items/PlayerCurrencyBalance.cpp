/*
 * Translates the inventory's float amounts into the whole gold and reanimator units of the
 * currency controller. Rounding goes against the player in both directions, and a request is
 * checked before the controller is called, so a refused one changes nothing.
 */
#include "game/items/PlayerCurrencyBalance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/items/catalogue/CurrencyDefinition.h"

namespace game {
namespace {

constexpr float kMax = static_cast<float>(std::numeric_limits<std::int32_t>::max());

bool IsGold(const CurrencyDefinition& currency) { return currency.Name == PlayerCurrencyBalance::kGoldCurrency; }

// Whole units within the 32-bit balance.
std::int32_t Units(float amount, bool roundUp) {
    const float whole = roundUp ? std::ceil(amount) : std::floor(amount);
    return static_cast<std::int32_t>(std::clamp(whole, 0.0f, kMax));
}

}  // namespace

bool PlayerCurrencyBalance::Keeps(const CurrencyDefinition& currency) const {
    return IsGold(currency) || currency.Name == kReanimatorCurrency;
}

float PlayerCurrencyBalance::Amount(const CurrencyDefinition& currency) const {
    // Whatever isn't gold is read as reanimators, here as in Add and Remove, so callers should ask
    // Keeps first.
    return static_cast<float>(IsGold(currency) ? currency_.Gold() : currency_.ReanimatorsCount());
}

float PlayerCurrencyBalance::Room(const CurrencyDefinition& currency) const { return kMax - Amount(currency); }

bool PlayerCurrencyBalance::Add(const CurrencyDefinition& currency, float amount) {
    // Written as a negation so that NaN is refused along with negative amounts.
    if (!(amount >= 0.0f) || amount > Room(currency)) return false;
    const std::int32_t units = Units(amount, false);
    // Adding 2.7 gives 2 units; 0.4 gives none and reports failure, while exactly 0 succeeds
    // without touching the controller.
    if (units == 0) return amount == 0.0f;
    if (IsGold(currency)) currency_.AddGold(units, kSource);
    else currency_.AddReanimators(units, kSource);
    return true;
}

bool PlayerCurrencyBalance::Remove(const CurrencyDefinition& currency, float amount) {
    if (!(amount >= 0.0f)) return false;
    const std::int32_t units = Units(amount, true);
    // Removing 1.5 costs 2 units and is refused at a balance of 1.
    if (units > Amount(currency)) return false;
    if (units == 0) return true;
    if (IsGold(currency)) currency_.SpendGold(units, kSource);
    else currency_.SpendReanimators(units, kSource);
    return true;
}

}  // namespace game
