#pragma once
// One currency amount of a collection, shown through a CurrencyUIElement. From
// start to destruction it follows the collection's currency changes and
// repaints on changes of its own currency only; it also repaints whenever it
// is shown, since a hidden window's collection can be reset without an event
// (the loot window between two boxes). Collections are not scene
// objects: the collection is named (or carried by a holder component, for
// collections whose name changes), and the currency is given by its ID.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/inventory/windows/CurrencyUIElement.h"

namespace game {
class CurrencyDecorator;
struct CurrencyDefinition;
class ItemCollectionBase;
}  // namespace game

namespace game::inventory {

// The collection a holder component carries, else the one of that name; null
// when neither resolves.
ItemCollectionBase* ResolveCollection(const std::string& name, platform::Behaviour* holder);
// The item database's currency of that ID, or null (negative IDs name none).
const CurrencyDefinition* CurrencyById(std::int32_t id);

class CurrencyUI : public platform::Behaviour {
    HF_TYPE_BODY(CurrencyUI)
public:
    ~CurrencyUI() override;

    // The followed collection; empty with no holder: the view is painted by its group.
    std::string collection;
    platform::WeakRef<platform::Behaviour> collectionHolder;
    // -1: no currency.
    std::int32_t currencyID = -1;
    CurrencyUIElement element;

    const CurrencyDefinition* currency() const { return CurrencyById(currencyID); }
    void currency(const CurrencyDefinition* value);
    ItemCollectionBase* Collection() const { return collection_.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    virtual void OnCurrencyChanged(float before, CurrencyDecorator& decorator);

private:
    void Paint();

    platform::WeakRef<ItemCollectionBase> collection_;
    platform::Connection changed_;
};
HF_TYPE(CurrencyUI, "Tessary.Inventory.UI.CurrencyUI", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(CurrencyUI, collection, collectionHolder, currencyID, element)

}  // namespace game::inventory
