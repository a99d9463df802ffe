/*
 * Shows how much of one currency a collection holds. Start resolves the collection and subscribes
 * to it, after which OnCurrencyChanged paints from events and Paint reads the current amount
 * directly. Without a collection or a known currency, Paint leaves the element as it is.
 */
#include "screens/inventory/currency/CurrencyUI.h"

#include "game/items/ItemWorld.h"
#include "game/items/catalogue/CurrencyDefinition.h"
#include "game/items/catalogue/ItemDatabase.h"
#include "game/items/collections/ICollectionHolder.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game::inventory {

// A live holder decides alone: if it carries no collection the result is null, and the name is not
// tried.
ItemCollectionBase* ResolveCollection(const std::string& name, platform::Behaviour* holder) {
    if (holder) {
        const auto* carrier = dynamic_cast<const ICollectionHolder*>(holder);
        return carrier ? carrier->HeldCollection() : nullptr;
    }
    return name.empty() ? nullptr : ItemCollectionBase::FindByName(name);
}

const CurrencyDefinition* CurrencyById(std::int32_t id) {
    // Must come before the cast below, which would turn -1 into 4294967295.
    if (id < 0) return nullptr;
    ItemWorld* world = ItemWorld::Current();
    if (!world || !world->itemDatabase) return nullptr;
    for (const CurrencyDefinition& currency : world->itemDatabase->currencies)
        if (currency.ID == static_cast<std::uint32_t>(id)) return &currency;
    return nullptr;
}

CurrencyUI::~CurrencyUI() = default;

void CurrencyUI::currency(const CurrencyDefinition* value) {
    currencyID = value ? static_cast<std::int32_t>(value->ID) : -1;
}

void CurrencyUI::Awake() { element.Reset(); }

void CurrencyUI::Start() {
    if (collection.empty() && !collectionHolder) return;
    ItemCollectionBase* found = ResolveCollection(collection, collectionHolder.Get());
    if (!found) {
        platform::Log::Warning("[CurrencyUI] No collection named " + collection, this);
        return;
    }
    collection_ = found;
    changed_ = found->OnCurrencyChanged.Connect(
        [this](float before, CurrencyDecorator& decorator) { OnCurrencyChanged(before, decorator); });
    // Paint calls made before collection_ was set did nothing, so the first amount is painted
    // here.
    Paint();
}

void CurrencyUI::OnEnable() { Paint(); }

void CurrencyUI::Paint() {
    ItemCollectionBase* followed = collection_.Get();
    const CurrencyDefinition* shown = currency();
    if (!followed || !shown) return;
    if (CurrencyDecorator* decorator = followed->CurrenciesGroup().Find(*shown)) element.Repaint(*decorator);
}

// The handler captures a raw this, so it must be disconnected before the object goes.
void CurrencyUI::OnDestroy() { changed_.Disconnect(); }

void CurrencyUI::OnCurrencyChanged(float, CurrencyDecorator& decorator) {
    if (const CurrencyDefinition* shown = currency(); shown && SameCurrency(decorator.Currency(), shown))
        element.Repaint(decorator);
}

}  // namespace game::inventory
