#pragma once
// A currency the player keeps outside the item collections. The game keeps its
// gold and its reanimators as balances of its own; the inventory manager books
// an amount of such a currency (a picked-up coin, a spend through the
// inventory) there instead of in a collection, so that pickups, rewards and
// spending all reach the one balance the game shows and spends.
//
// One balance is current at a time; its owner sets it once the balance has
// read its stored value and clears it before it goes.

#include <cstdint>

namespace game {

struct CurrencyDefinition;

class IPlayerBalance {
public:
    virtual ~IPlayerBalance() = default;

    // Whether this balance keeps the currency.
    virtual bool Keeps(const CurrencyDefinition& currency) const = 0;
    virtual float Amount(const CurrencyDefinition& currency) const = 0;
    // How much more it can take.
    virtual float Room(const CurrencyDefinition& currency) const = 0;
    // False, changing nothing, when the amount does not fit or is not held.
    virtual bool Add(const CurrencyDefinition& currency, float amount) = 0;
    virtual bool Remove(const CurrencyDefinition& currency, float amount) = 0;

    static IPlayerBalance* Current();
    static void SetCurrent(IPlayerBalance* balance);
    // The current balance when it keeps the bound world's currency of this id
    // (which goes to `currency`), else null.
    static IPlayerBalance* Keeping(std::uint32_t currencyID, const CurrencyDefinition*& currency);
};

}  // namespace game
