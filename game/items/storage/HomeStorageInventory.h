#pragma once
// The player's inventory at home: counts, checks, takes and removes items by
// id over the player's own collections first (the inventory manager), then
// the registered storage boxes of the home. Away from home every operation is
// the inventory manager's own. One instance survives scene loads.
//
// A live index keeps, per item id, the boxes holding it and a cached total,
// recomputed only after a box holding that id changed. Boxes are drawn from in
// ascending order of what they hold of the id.
//
// No operation makes or loses a unit: a take returns exactly what it took
// (never above the item's maximum stack), a removal returns its shortfall.
// After a scene load the index is rebuilt from the boxes registered at that
// moment: the engine enables a new scene's objects before it reports the load,
// so its boxes are already registered and stay counted.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/patterns/SceneSingleton.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "game/items/storage/IHomeStorageBox.h"

namespace game {
class InventoryItemBase;
}

namespace game::inventory {

class HomeStorageInventory : public framework::SceneSingleton<HomeStorageInventory> {
    HF_TYPE_BODY(HomeStorageInventory)
public:
    HomeStorageInventory();
    ~HomeStorageInventory() override;

    // The instance when one exists (no object is made).
    static HomeStorageInventory* Existing();

    bool IsHomeLocationActive() const;
    std::uint32_t GetItemCount(std::uint32_t itemId);
    std::uint32_t GetStorageCount(std::uint32_t itemId);
    bool HasItems(std::uint32_t itemId, std::uint32_t amount, bool scanBank);
    // At most the item's maximum stack, as one object the caller owns; fewer
    // (or null) when player and boxes hold less.
    InventoryItemBase* TakeItem(std::uint32_t itemId, std::uint32_t amount, bool scanBank);
    // The amount that could not be removed.
    std::uint32_t RemoveItem(std::uint32_t itemId, std::uint32_t amount, bool scanBank);
    // The boxes only, whatever the scene.
    InventoryItemBase* TakeFromStorage(std::uint32_t itemId, std::uint32_t amount);
    std::uint32_t RemoveFromStorage(std::uint32_t itemId, std::uint32_t amount);
    std::uint32_t GetMaxStackSize(std::uint32_t itemId) const;

    void RegisterBox(IHomeStorageBox* box);
    void UnregisterBox(IHomeStorageBox* box);
    void RefreshBox(IHomeStorageBox* box);
    std::size_t BoxCount() const { return boxes_.size(); }
    // The registered boxes holding the id, in the order they are drawn from.
    std::vector<IHomeStorageBox*> BoxesHolding(std::uint32_t itemId);

protected:
    bool SurvivesSceneLoads() const override { return true; }
    void OnCreated() override;
    void OnReleaseResource() override;

private:
    struct Record;
    struct Contents;

    Contents* ContentsOf(std::uint32_t itemId);
    std::uint32_t Total(Contents& contents);
    void Reset();
    void Rebuild();

    std::map<std::int64_t, std::unique_ptr<Record>> boxes_;
    std::unordered_map<std::uint32_t, std::unique_ptr<Contents>> contents_;
    std::vector<std::uint32_t> changedIds_;
    std::int64_t nextId_ = 0;
    platform::Connection sceneLoaded_;
};
HF_TYPE(HomeStorageInventory, "Survival.Inventory.HomeStorageInventory", HF_BASES(platform::Behaviour), .module = "Game")

}  // namespace game::inventory
