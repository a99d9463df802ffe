// Collection size and the collection's own currency operations.
#include <limits>

#include "game/items/collections/ICollectionItem.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/TessaryLogger.h"

namespace game {

// Force matters only when shrinking. An unchanged size succeeds without a resize notice.
bool ItemCollectionBase::Resize(std::uint32_t newSize, bool force) {
    const std::uint32_t size = CollectionSize();
    if (newSize == size) return true;
    if (newSize > size) return AddSlots(newSize - size, true);
    return RemoveSlots(size - newSize, force, true);
}

bool ItemCollectionBase::AddSlots(std::uint32_t amount, bool fireEvents) {
    // New slots are appended, so existing slots keep their index and contents. The old size is
    // kept for the notice, which is raised after the slots exist.
    const std::uint32_t oldSize = CollectionSize();
    for (std::uint32_t i = oldSize; i < oldSize + amount; ++i) {
        slots_.push_back(CreateSlot(i));
        slots_.back()->Repaint();
    }
    counterDirty = true;
    if (fireEvents) NotifyResized(oldSize, CollectionSize());
    return true;
}

bool ItemCollectionBase::CanRemoveSlots(std::uint32_t amount) {
    // Keeps the start index from wrapping. Slots are removed from the end, so only the last ones
    // have to be empty; items further forward do not matter.
    if (amount > CollectionSize()) return false;
    for (std::uint32_t i = CollectionSize() - amount; i < CollectionSize(); ++i)
        if (slots_[i]->item()) return false;
    return true;
}

bool ItemCollectionBase::RemoveSlots(std::uint32_t amount, bool force, bool fireEvents) {
    const bool allowed = CanRemoveSlots(amount);
    if (!allowed && !force) return false;
    // Reached with too large an amount only when forced, as CanRemoveSlots refuses it otherwise. A
    // forced removal of 10 from 8 slots removes all 8.
    if (amount > CollectionSize()) amount = CollectionSize();
    TessaryLogger::LogVerbose("Removing " + std::to_string(amount) + " slots from collection " + collectionName, this);
    const std::uint32_t oldSize = CollectionSize();
    for (std::uint32_t i = oldSize - amount; i < oldSize; ++i) {
        // A forced removal reports the items it drops, so that nobody counts them as still held.
        if (InventoryItemBase* item = slots_[i]->item()) {
            // Listeners are called while the slot still holds its item and the size is unchanged;
            // the slots go only at the resize below.
            NotifyItemRemoved(item, item->ID(), i, item->CurrentStackSize(), "");
            if (item->ItemCollection == this) item->ItemCollection = nullptr;
        }
    }
    slots_.resize(oldSize - amount);
    counterDirty = true;
    if (fireEvents) NotifyResized(oldSize, CollectionSize());
    return true;
}

// An unknown currency and a collection that holds none both give 0, so AddCurrency refuses a
// positive amount in either case.
float ItemCollectionBase::GetAddableCurrencyAmount(std::uint32_t currencyID) const {
    const CurrencyDecorator* decorator = GetCurrency(currencyID);
    if (!canHoldCurrencies || !decorator) return 0.0f;
    return decorator->GetMaxAddable();
}

float ItemCollectionBase::GetCurrencyCount(std::uint32_t currencyID, bool allowCurrencyConversions) const {
    const CurrencyDecorator* decorator = GetCurrency(currencyID);
    return decorator ? decorator->GetAmount(allowCurrencyConversions) : 0.0f;
}

// Only the upper bound is tested, so a negative amount can pass here; RemoveCurrency refuses it
// separately.
bool ItemCollectionBase::CanRemoveCurrency(std::uint32_t currencyID, float amount, bool allowCurrencyConversions) const {
    return canHoldCurrencies && amount <= GetCurrencyCount(currencyID, allowCurrencyConversions);
}

bool ItemCollectionBase::CanAddCurrency(std::uint32_t currencyID, float amount) const {
    return amount <= GetAddableCurrencyAmount(currencyID);
}

bool ItemCollectionBase::AddCurrency(std::uint32_t currencyID, float amount) {
    // A negative amount is a removal in disguise: refused.
    if (amount < 0.0f || amount > GetAddableCurrencyAmount(currencyID)) return false;
    CurrencyDecorator* decorator = GetCurrency(currencyID);
    // An amount of 0 gets this far even for an unknown currency, because it does not exceed the
    // addable 0; without the check the null pointer would be used below.
    if (!decorator) {
        TessaryLogger::LogVerbose("Can't add that currency to this colleciton...", this);
        return false;
    }
    decorator->SetAmount(decorator->amount() + amount);
    return true;
}

bool ItemCollectionBase::AddCurrency(const CurrencyDecorator& decorator) {
    // Nothing to add counts as success, and this is tested before the currency, so an empty
    // decorator without one succeeds too. A negative amount is ignored here, whereas the overload
    // with an id refuses it.
    if (decorator.amount() <= 0.0f) return true;
    if (!decorator.Currency()) return false;
    return AddCurrency(decorator.Currency()->ID, decorator.amount());
}

bool ItemCollectionBase::RemoveCurrency(std::uint32_t currencyID, float amount, bool allowCurrencyConversions) {
    if (!CanRemoveCurrency(currencyID, amount, allowCurrencyConversions)) return false;
    // Subtracting a negative amount would raise the balance.
    if (amount < 0.0f) return false;
    CurrencyDecorator* decorator = GetCurrency(currencyID);
    if (!decorator) {
        TessaryLogger::LogVerbose("Can't remove that currency from this colleciton...", this);
        return false;
    }
    decorator->SetAmount(decorator->amount() - amount);
    return true;
}

bool ItemCollectionBase::RemoveCurrency(const CurrencyDecorator& decorator, bool allowCurrencyConversions) {
    // As with adding, an amount of 0 or less is a successful no-op, whether or not the decorator
    // names a currency.
    if (decorator.amount() <= 0.0f) return true;
    if (!decorator.Currency()) return false;
    return RemoveCurrency(decorator.Currency()->ID, decorator.amount(), allowCurrencyConversions);
}

// Replaces the amount instead of adding to it, and does not consult GetAddableCurrencyAmount.
bool ItemCollectionBase::SetCurrency(std::uint32_t currencyID, float amount) {
    CurrencyDecorator* decorator = GetCurrency(currencyID);
    if (!canHoldCurrencies || !decorator) return false;
    decorator->SetAmount(amount);
    return true;
}

// The order matters: unsubscribing needs the old group still in place, and subscribing has to wait
// until the new one is stored in currencies_.
void ItemCollectionBase::ReplaceCurrencies(CurrencyDecoratorCollection group) {
    UnsubscribeCurrencies();
    currencies_ = std::move(group);
    SubscribeCurrencies();
}

}  // namespace game
