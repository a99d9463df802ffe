#pragma once
// The inventory side of the player, a component on the player's object: it
// owns the character's stats (which equipment adds to), ties the equipment
// collection to the character, and makes the player's collections the
// inventory manager's once it initialises: at once when created, or after
// waitFramesBeforeInit frames.
//
// Scene fields: "dontInitOnCreate" (false), "keepAcrossScenes" (true),
// "waitFramesBeforeInit" (0), "inventoryCollectionNames" (["Inventory"]),
// "skillbarCollectionName" ("Skillbar"), "equipmentCollectionName" ("Equipment").

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/items/InventoryPlayerBase.h"
#include "game/items/equipment/CharacterEquipment.h"
#include "game/items/stats/StatsCollection.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/WeakRef.h"

namespace game {

namespace general {
class Player;
}
class CharacterUI;
class ItemCollectionBase;

class InventoryPlayer : public InventoryPlayerBase, public ICharacterStats, public IEquippableCharacter {
    HF_TYPE_BODY(InventoryPlayer)
public:
    InventoryPlayer();
    ~InventoryPlayer() override;

    // The stats the item world sees as the current player's: these.
    ICharacterStats* characterStats = nullptr;

    bool dontInitOnCreate = false;
    bool keepAcrossScenes = true;
    std::uint32_t waitFramesBeforeInit = 0;
    std::string equipmentCollectionName = "Equipment";
    // Shows the equipment on the character; none by default.
    CharacterEquipmentHandlerBase* handler = nullptr;

    // The one on the player's object; null for none or no player.
    static InventoryPlayer* Of(general::Player* player);

    bool isInitialized() const { return isInitialized_; }
    general::Player* GeneralPlayer() const { return generalPlayer_; }

    virtual void Init();

    StatsCollection& Stats() override { return stats_; }
    const StatsCollection& Stats() const override { return stats_; }
    StatsCollection* EquipmentStats() override { return &stats_; }
    CharacterEquipmentHandlerBase* equipmentHandler() override { return handler; }

    // A body entering the player's trigger volume: its item is taken up when the
    // item world's settings say so (see TakeOnContact).
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    // Objects on the equipment layer are never taken; otherwise an object's item
    // trigger is used when every item is taken on contact, or when currencies are
    // and the object carries one. True when its item was taken.
    bool TakeOnContact(platform::GameObject& object);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Routine WaitThenInit(std::uint32_t frames);
    void Release();

    StatsCollection stats_;
    std::unique_ptr<IStatsProvider> provider_;
    general::Player* generalPlayer_ = nullptr;
    bool isInitialized_ = false;
};
HF_TYPE(InventoryPlayer, "Tessary.Inventory.InventoryPlayer", HF_BASES(InventoryPlayerBase), .module = "Game")
HF_RECORD_DERIVED(InventoryPlayer, InventoryPlayerBase, dontInitOnCreate, keepAcrossScenes, waitFramesBeforeInit,
                  equipmentCollectionName)

}  // namespace game
