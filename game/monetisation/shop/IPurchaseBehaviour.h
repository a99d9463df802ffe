#pragma once
// How one currency pays for a lot. The behaviours are components on the
// purchase controller's object (or below it); the controller takes one per
// currency when it initialises and attaches itself, and a paid lot is recorded
// through it. There is none for Free lots.

#include "game/monetisation/shop/PurchaseOptions.h"
#include "game/monetisation/shop/ShopRows.h"

namespace game {

class LotEntity;
class PurchaseController;

class IPurchaseBehaviour {
public:
    virtual ~IPurchaseBehaviour() = default;
    virtual CurrencyType GetCurrencyType() const = 0;
    virtual void Purchase(LotEntity& lot, const InternalPurchaseOption& option) = 0;
    // The controller while it lives; null once it is gone.
    virtual void Attach(PurchaseController* controller) = 0;
};

} // namespace game
