#pragma once
// Keeps a crafting station's data collections in the preferences store, one
// text per collection under the station's name followed by the collection's
// suffix (" ItemsCollection", " RewardItemsCollection", " UpgradeItemsCollection"),
// spaces turned into "_". A text lists the occupied slots as groups
// "ID=<id>&index=<slot>&amount=<stack>&durability=<wear>&repair=<loss>"
// separated by ";".
//
// Save points reach it through IContainerStorage (the inventory section's
// SaveAll). Nothing is written before Bind has loaded, so an early save point
// cannot replace the saved items by empty slots. A group that does not parse
// is logged and skipped, and the text is copied aside before it is overwritten.

#include <string>
#include <string_view>
#include <vector>

#include "game/core/manager/GameManagerInventoryController.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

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
    void Save();
    void SaveContainer() override { Save(); }
    bool IsBound() const { return bound_; }

    // The record key of a collection.
    static std::string SaveKey(std::string_view uniqueName, std::string_view suffix);
    static std::string Write(const ItemCollectionBase& collection);
    // Fills the collection's slots from a text; grows it when an index needs it.
    // False when a group was unreadable (it is skipped).
    static bool Read(const std::string& text, ItemCollectionBase& collection);

    void OnDestroy() override { bindings_.clear(); }

private:
    std::string name_;
    std::vector<Binding> bindings_;
    bool bound_ = false;
};
HF_TYPE(ContainerStorage, "Survival.Loot.ContainerStorage", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
