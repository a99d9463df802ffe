#pragma once
// The game's gold and reanimators as the inventory sees them: the item
// database's currencies "Gold" and "Reanimators" are kept by the currency
// controller, so a coin picked up or a spend through the inventory changes the
// balance the game shows, rewards and spends. Amounts are whole units: a
// fraction added is dropped, one removed is rounded up.
#include <string>

#include "game/items/IPlayerBalance.h"

namespace game {

class GameManagerCurrencyController;

class PlayerCurrencyBalance : public IPlayerBalance {
public:
    static constexpr const char* kGoldCurrency = "Gold";
    static constexpr const char* kReanimatorCurrency = "Reanimators";
    static constexpr const char* kSource = "Inventory";

    explicit PlayerCurrencyBalance(GameManagerCurrencyController& currency) : currency_(currency) {}

    bool Keeps(const CurrencyDefinition& currency) const override;
    float Amount(const CurrencyDefinition& currency) const override;
    float Room(const CurrencyDefinition& currency) const override;
    bool Add(const CurrencyDefinition& currency, float amount) override;
    bool Remove(const CurrencyDefinition& currency, float amount) override;

private:
    GameManagerCurrencyController& currency_;
};

}  // namespace game
