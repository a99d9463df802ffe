#pragma once
// A tapped lot's purchase: bought at once when it has one way to pay (or no
// choice window is there), else the choice window opens and buys the option
// the player picks.

#include <cstdint>

namespace game {
class PurchaseController;
class SelectPurchaseOptionUIController;
}  // namespace game

namespace game::shop {

void BuyLot(PurchaseController* purchases, std::int32_t lotId, SelectPurchaseOptionUIController* choiceWindow);

}  // namespace game::shop
