/*
 * Holds the one registered balance as a plain pointer it does not own, and decides whether a
 * currency is booked there or left to the item collections.
 */
#include "game/items/IPlayerBalance.h"

#include "game/items/catalogue/CurrencyDefinition.h"
#include "game/items/catalogue/ItemDatabase.h"
#include "game/items/ItemWorld.h"

namespace game {
namespace {

IPlayerBalance* gCurrent = nullptr;

}  // namespace

IPlayerBalance* IPlayerBalance::Current() { return gCurrent; }

void IPlayerBalance::SetCurrent(IPlayerBalance* balance) { gCurrent = balance; }

IPlayerBalance* IPlayerBalance::Keeping(std::uint32_t currencyID, const CurrencyDefinition*& currency) {
    currency = nullptr;
    const ItemWorld* world = ItemWorld::Current();
    if (!gCurrent || !world || !world->itemDatabase) return nullptr;
    for (const CurrencyDefinition& each : world->itemDatabase->currencies)
        if (each.ID == currencyID) {
            if (!gCurrent->Keeps(each)) return nullptr;
            // Points into the world's currency list, so it must not be kept across changes to that
            // list; on each null return it stays null.
            currency = &each;
            return gCurrent;
        }
    return nullptr;
}

}  // namespace game
