#pragma once
// Where live item objects live, and the few services of other modules that
// items and collections reach: the event bus, the inventory window's durability
// stat, the current player's stats, the notice display and the drop handler.
//
// The world owns every live item object, as a scene owns its objects: an item
// that leaves a slot is not destroyed, it stays in the world until Destroy. One
// world is bound at a time (the game's composition root binds it, tests bind
// their own); the destructor unbinds it, empties the slots of the registered
// collections that still hold its objects, and destroys them.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/items/InventorySettings.h"
#include "game/items/catalogue/LangDatabase.h"
#include "ui/general/PlayerManager.h"

namespace framework {
class EventManager;
}
namespace platform {
class Object;
}

namespace game {

class InventoryItemBase;
class ICharacterStats;
class ICompanionService;
class IDamageIntake;
class CollectionSorterBase;
class ItemCollectionBase;
struct ItemDatabase;
struct StatDefinition;

// A notice of the inventory message table: its localisation keys, parameters,
// how long it stays and its colour.
struct InventoryNotice {
    std::string messageKey;
    std::vector<std::string> parameters;
    std::string titleKey;
    NoticeDuration duration = NoticeDuration::Medium;
    platform::Color color{1, 1, 1, 1};
};

// What dropping an item into the world does; the scene side provides it.
class ItemDropHandlerBase {
public:
    virtual ~ItemDropHandlerBase() = default;
    // The dropped scene object, or null when nothing was dropped.
    virtual platform::Object* Drop(InventoryItemBase& item) = 0;
};

// While bound it is the player manager's follower: the current player's
// inventory side becomes its current player.
class ItemWorld : public general::ICurrentPlayerFollower {
public:
    ItemWorld();
    ~ItemWorld() override;
    ItemWorld(const ItemWorld&) = delete;
    ItemWorld& operator=(const ItemWorld&) = delete;

    // The bound world, or nullptr.
    static ItemWorld* Current();
    // Binding while another is bound throws InvalidOperationError("Another item world is bound").
    void Bind();
    void Unbind();

    // Takes ownership of a new live item object and returns it.
    InventoryItemBase& Adopt(std::unique_ptr<InventoryItemBase> item);
    // Destroys a live object at once; every WeakRef to it then reads none.
    // Null and objects the world does not own (templates) are ignored.
    void Destroy(InventoryItemBase* item);
    // Destroys it at the end of the frame (FlushDestroyed), so that the code that
    // broke or used it up may still read it until then.
    void DestroyLater(InventoryItemBase* item);
    // The engine's end-of-frame step: destroys what DestroyLater queued.
    void FlushDestroyed();
    bool Owns(const InventoryItemBase* item) const { return objects_.count(item) != 0; }
    std::size_t LiveCount() const { return objects_.size(); }

    // Live collections in the order they were made (FindByName searches them).
    void RegisterCollection(ItemCollectionBase* collection);
    void UnregisterCollection(ItemCollectionBase* collection);
    const std::vector<ItemCollectionBase*>& Collections() const { return collections_; }

    // The bus item records are published on: eventBus when set, else the live
    // game core's bus; null when there is neither.
    framework::EventManager* EventBus() const;

    // Services; each may be absent.
    // The item database (stat and currency definitions) collections take their currencies from.
    const ItemDatabase* itemDatabase = nullptr;
    framework::EventManager* eventBus = nullptr;
    // The inventory window's durability stat; null while no inventory window exists.
    const StatDefinition* durabilityStat = nullptr;
    // The current player's stats; null while there is no player.
    ICharacterStats* currentPlayer = nullptr;
    void FollowCurrentPlayer(general::Player* player) override;
    // The inventory message texts; their notices go to showNotice.
    LangDatabase langDatabase;
    // Shows a notice of the inventory message table.
    std::function<void(const InventoryNotice&)> showNotice;
    ItemDropHandlerBase* dropHandler = nullptr;
    // The sorter of the inventory settings (SortCollection); none: sorting is refused.
    std::shared_ptr<const CollectionSorterBase> collectionSorter;
    // The equipment layer and the pick-up-on-contact switches.
    InventorySettings settings;
    // The player character's damage intake (items that hurt when used).
    IDamageIntake* damageIntake = nullptr;
    // Activates companions (items that call one).
    ICompanionService* companions = nullptr;
    // The inventory layer's log level: verbose lines are written below 1,
    // warnings below 3, errors below 4.
    int logLevel = 1;
    // Adds an item to the player's collections (the inventory manager); false when absent.
    std::function<bool(InventoryItemBase&)> addToPlayer;

private:
    std::unordered_map<const InventoryItemBase*, std::unique_ptr<InventoryItemBase>> objects_;
    std::vector<InventoryItemBase*> destroyQueue_;
    std::vector<ItemCollectionBase*> collections_;
};

}  // namespace game
