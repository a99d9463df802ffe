#pragma once
// Rolls the items of the container on its object from loot tables when the
// object comes to life: from the main table and the optional additional one
// into the cells, and from the main table's hack-loot table into the locked
// part of a scene loot box. An object that rolled nothing is removed. In a
// location restored from its save it rolls nothing (the saved contents come
// back instead), unless the main table asks to roll there too.
//
// Random: the game's uniform source (platform::Random), so tests script it.

#include <cstdint>
#include <string>
#include <vector>

#include "game/items/collections/IInventoryItemContainer.h"
#include "game/loot/ILootGenerator.h"
#include "game/loot/LootTable.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class InventoryItemBase;

class InventoryLootGenerator : public platform::Behaviour, public ILootGenerator {
    HF_TYPE_BODY(InventoryLootGenerator)
public:
    platform::WeakRef<LootTable> mainTable;
    platform::WeakRef<LootTable> additionalTable;

    IInventoryItemContainer* Container() override;
    void Generate();

    // 0 for no rows; the last row when the walk falls through.
    static std::int32_t RollCellCount(const std::vector<CellCountWeight>& rows);
    // At most countCells items, each from a different entry (without replacement).
    static std::vector<InventoryItemBase*> GenerateItems(std::int32_t countCells,
                                                         const std::vector<LootTableEntry>& entries);
    // How the last roll went, for the run log: "id x amount" per item.
    const std::string& LastRoll() const { return lastRoll_; }

    void OnEnable() override;
    void Start() override;

private:
    bool RestoredLocation() const;
    void DestroyIfEmpty();

    IInventoryItemContainer* container_ = nullptr;
    std::string lastRoll_;
};
HF_TYPE(InventoryLootGenerator, "Survival.Loot.InventoryLootGenerator", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(InventoryLootGenerator, mainTable, additionalTable)

} // namespace game
