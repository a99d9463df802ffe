#pragma once
// The scene component that brings the item layer up for the game: it reads the
// item tables of the content pack's balance folder, builds the item database
// and the catalogue, binds one ItemWorld (flushed at the end of every frame)
// and one InventoryManager (pruned after every scene load), and routes item
// pickups to the manager. It wakes before the player's collections
// (PlayerCollection) and unbinds everything when it goes.
//
// Scene fields: none.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class CharacterUI;
class InventoryManager;
class InventoryWindowBuffs;
struct EquippableSlot;
class ItemCollectionBase;
class PrefsCollectionSaver;
class ItemAssets;
class ItemController;
class ItemModel;
class ItemWorld;
struct ItemDatabase;

class InventoryRoot : public platform::Behaviour {
    HF_TYPE_BODY(InventoryRoot)
public:
    // Runs before ordinary components so that collections find the world bound.
    static constexpr int kExecutionOrder = -1000;

    InventoryRoot();
    ~InventoryRoot() override;

    void Awake() override;
    void OnDestroy() override;

    static InventoryRoot* Instance();
    InventoryManager& Manager() { return *manager_; }
    ItemWorld& World() { return *world_; }

    // A player collection of `slots` slots (a name already in use is refused
    // with an error and the existing collection given back), kept in the preferences store and,
    // with asLoot, registered with the manager. The root owns it (it goes before
    // the world does); its saver starts at once: with loadOnStart it loads the
    // saved items, after waitFrames frames (0: at once).
    ItemCollectionBase& AddPlayerCollection(const std::string& name, std::uint32_t slots, bool asLoot,
                                            std::int32_t priority, bool loadOnStart = true, std::int32_t waitFrames = 0);
    // The same for a collection made by the caller with its name and fields
    // set (a skill bar): the root wakes it, keeps it and saves it.
    ItemCollectionBase& AdoptPlayerCollection(std::unique_ptr<ItemCollectionBase> collection, bool asLoot,
                                              std::int32_t priority, bool loadOnStart = true,
                                              std::int32_t waitFrames = 0);
    // The player's equipment, kept and registered the same way: a CharacterUI
    // whose bags extend the collection named `extends` (made before it). A name
    // already in use is refused with an error and the existing one is kept.
    CharacterUI& AddEquipmentCollection(const std::string& name, const std::vector<EquippableSlot>& slots,
                                        const std::string& extends, std::int32_t priority, bool loadOnStart = true,
                                        std::int32_t waitFrames = 0);
    // The collection of that name the root owns, or null.
    ItemCollectionBase* FindOwned(const std::string& name);
    // The names of the player's collections the root owns (bag, skill bar, equipment).
    std::vector<std::string> OwnedNames() const;
    // The saver of a collection the root owns, or null.
    PrefsCollectionSaver* SaverOf(const ItemCollectionBase& collection);
    void RemovePlayerCollection(const ItemCollectionBase& collection);
    // Joins the savers to the game's save points once the game core's bus exists.
    void Update() override;
    // The application's focus reaches every player collection's saver.
    void OnApplicationFocus(bool focused) override;
    // The scene's saver settings of a kept collection (nothing for another).
    void ConfigureSaver(const ItemCollectionBase& collection, bool loadOnSceneLoaded, bool saveOnFocusLost,
                        bool loadOnFocusGained);

private:
    struct PlayerCollectionEntry {
        std::unique_ptr<ItemCollectionBase> collection;
        std::unique_ptr<PrefsCollectionSaver> saver;
    };
    void Shutdown();

    std::vector<PlayerCollectionEntry> collections_;
    // After each scene load the manager forgets the collections that went with a scene.
    platform::Connection sceneLoaded_;

    std::unique_ptr<ItemDatabase> database_;
    std::unique_ptr<ItemAssets> assets_;
    std::unique_ptr<ItemModel> model_;
    std::unique_ptr<ItemController> controller_;
    std::unique_ptr<ItemWorld> world_;
    std::unique_ptr<InventoryManager> manager_;
    // The buff side of the inventory window, until the window itself keeps it.
    std::unique_ptr<InventoryWindowBuffs> windowBuffs_;
};

HF_TYPE(InventoryRoot, "game.InventoryRoot", HF_BASES(platform::Behaviour), .module = "Game",
        .executionOrder = InventoryRoot::kExecutionOrder)

}  // namespace game
