#pragma once
// Keeps a crafting station's data collections in the preferences store, one
// text per collection under the station's name followed by the collection's
// suffix (" ItemsCollection", " RewardItemsCollection", " UpgradeItemsCollection"),
// spaces turned into "_". A text lists the occupied slots as groups
// "ID=<id>&index=<slot>&amount=<stack>&durability=<wear>&repair=<loss>"
// separated by ";".
//
// On a loot box (a chest of the home base) it keeps the box's cells under
// "Container_" + the box's unique name, one record per cell in cell order, an
// empty cell as the empty record "ID=-1&index=0&amount=0&durability=0&repair=0".
// A new box is named once for good: a unique name whose last word is not a
// number gets a space and the date in seconds and a random number appended;
// the number is drawn again while its key already holds a text or another
// live storage has the name, so two boxes placed in one second never share one.
//
// On one of the player's own collections (BindCollection) it keeps every slot
// under "Collection_" + the collection's name; while the player is dead the
// "Inventory", "Character" and "Skillbar" collections are not written, so a
// save point during the death keeps what they held before.
//
// Save points reach it through IContainerStorage (the inventory section's
// SaveAll) and through BeforeSaveEvent on the game core's bus. Nothing is
// written before Bind or BindBox has loaded, so an early save point cannot
// replace the saved items by empty slots. A group that does not parse is
// logged and skipped, and the text is copied aside before it is overwritten.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/manager/GameManagerInventoryController.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace framework {
class EventManager;
}

namespace game {

struct BeforeSaveEvent;
class IInventoryItemContainer;
class ItemCollectionBase;

class ContainerStorage : public platform::Behaviour, public IContainerStorage {
    HF_TYPE_BODY(ContainerStorage)
public:
    struct Binding {
        std::string suffix;
        ItemCollectionBase* collection = nullptr;
    };

    static constexpr const char* kItems = " ItemsCollection";
    static constexpr const char* kRewardItems = " RewardItemsCollection";
    static constexpr const char* kUpgradeItems = " UpgradeItemsCollection";

    // The collections belong to the caller and outlive the binding (the station owns both).
    void Bind(const std::string& uniqueName, std::vector<Binding> collections);
    // A newly placed box: makes its unique name lasting (see above) and keeps
    // the box's cells under it from now on. Nothing without a box.
    void FindSaverLoader();
    // A box drawn again under its saved unique name: the saved cells replace
    // the box's. Nothing without a box.
    void BindBox(const std::string& uniqueName) override;
    // The key the box is kept under; empty while no box is bound.
    std::string saveName() const;
    void Save();
    void SaveContainer() override { Save(); }
    // One of the player's own collections; it belongs to the caller. Loads the saved slots.
    void BindCollection(ItemCollectionBase& collection);
    // The box's unique name (box) or the bound station's name; empty without one.
    std::string GetName(bool box);
    // A station's production time in seconds, under its name + "_Dat".
    void SetSavedTime(std::int32_t seconds);
    std::int32_t GetSavedTime() const;
    bool IsBound() const { return bound_; }

    // The record key of a collection.
    static std::string SaveKey(std::string_view uniqueName, std::string_view suffix);
    static std::string Write(const ItemCollectionBase& collection);
    // Fills the collection's slots from a text; grows it when an index needs it.
    // False when a group was unreadable (it is skipped).
    static bool Read(const std::string& text, ItemCollectionBase& collection);

    void Start() override;
    // Joins the game core's save points once the core exists.
    void Update() override;
    void OnDestroy() override;

private:
    IInventoryItemContainer* Box();
    void LoadContainer();
    void SaveContainerCells();
    void OnBeforeSave(const BeforeSaveEvent&);
    void LoadOwnCollection();
    // False while the player's death keeps the collection's saved text.
    bool SaveOwnCollection();
    // The name is in use: its key holds a text, or another live storage has it.
    bool NameTaken(const std::string& name) const;

    std::string name_;
    std::vector<Binding> bindings_;
    bool bound_ = false;
    // "Container_" + the box's unique name; empty while no box is bound.
    std::string boxKey_;
    platform::WeakRef<framework::EventManager> bus_;
    platform::WeakRef<ItemCollectionBase> own_;
    // "Collection_" + the own collection's name; empty without one.
    std::string ownKey_;
};
HF_TYPE(ContainerStorage, "Survival.Loot.ContainerStorage", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
