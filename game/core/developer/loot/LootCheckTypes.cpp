/*
 * Registers the loot panel's components from one shared list, once with the type registry passed
 * in and once with the component registry, which also receives the button messages.
 */
#include "game/core/developer/loot/LootCheckTypes.h"

#include "game/core/RegisterAll.h"
#include "game/core/developer/loot/AddRemoveBoxOrPanel.h"
#include "game/core/developer/loot/CheckListForLootGenerate.h"
#include "game/core/developer/loot/DropDownChests.h"
#include "game/core/developer/loot/LootCheckRecords.h"

namespace game {

// Both functions below expand this list, so a component added here reaches both registrations.
#define HF_LOOT_CHECK_COMPONENTS \
    LocationPrefab, ParentLootBoxes, ParentLootPanels, DropDownChests, AddRemoveBoxOrPanel, CheckListForLootGenerate

void RegisterLootCheckTypes(platform::TypeRegistry& registry) { RegisterAll<HF_LOOT_CHECK_COMPONENTS>(registry); }

void RegisterLootCheckComponents() {
    RegisterAllComponents<HF_LOOT_CHECK_COMPONENTS>();
    // The panel's buttons call these by name.
    using platform::ComponentRegistry;
    // The text is the contract with the buttons, not the C++ name: a method can be renamed freely,
    // but a changed string must change in the panel too.
    ComponentRegistry::RegisterMessage<AddRemoveBoxOrPanel>("RemoveParent", &AddRemoveBoxOrPanel::RemoveParent);
    ComponentRegistry::RegisterMessage<AddRemoveBoxOrPanel>("AddBox", &AddRemoveBoxOrPanel::AddBox);
    ComponentRegistry::RegisterMessage<AddRemoveBoxOrPanel>("AddPanel", &AddRemoveBoxOrPanel::AddPanel);
}

#undef HF_LOOT_CHECK_COMPONENTS

} // namespace game
