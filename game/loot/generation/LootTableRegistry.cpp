/*
 * Builds the list of usable loot tables by putting each candidate through one check. Creation
 * gathers the scene's and the folder's tables, empties the list and lets Accept refill it with
 * those that pass. Accept also serves tables handed in later, so both routes obey the same rules.
 */
#include "game/loot/generation/LootTableRegistry.h"

#include <algorithm>

#include "game/items/ItemController.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"

namespace game {

LootTableRegistry::~LootTableRegistry() {
    if (auto* engine = platform::Engine::CurrentOrNull())
        if (engine->Instance<LootTableRegistry>() == this) engine->SetInstance<LootTableRegistry>(nullptr);
}

LootTableRegistry* LootTableRegistry::Instance() {
    auto* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<LootTableRegistry>() : nullptr;
}

bool LootTableRegistry::Accept(LootTable& table) {
    ItemController* catalogue = ItemController::Controller();
    // Without a catalogue no id counts as known.
    auto known = [catalogue](std::uint32_t id) { return catalogue && catalogue->TryGetItemConfig(id) != nullptr; };
    std::vector<std::string> problems = LootTableProblems(table, known);
    // Faults of the hack table count against the table that refers to it.
    if (const LootTable* hack = table.HackTable())
        for (std::string& problem : LootTableProblems(*hack, known)) problems.push_back(std::move(problem));
    // A missing HackLoot or an empty name is no fault; only a name that leads to no table is.
    if (table.HackLoot && !table.HackLoot->Table.empty() && !table.HackTable())
        problems.push_back("loot table " + table.Name() + ", field HackLoot.Table: no loot table " +
                           table.HackLoot->Table);
    if (!problems.empty()) {
        std::string message = "[LootTableRegistry] Loot table " + table.Name() + " is refused:";
        for (const std::string& problem : problems) message += "\n  " + problem;
        platform::Log::Error(message, this);
        refused_.push_back(table.Name());
        return false;
    }
    // Accepting the same table twice leaves one entry in the list.
    const bool listed = std::any_of(assets.begin(), assets.end(), [&](const auto& asset) { return asset.Get() == &table; });
    if (!listed) assets.emplace_back(&table);
    return true;
}

void LootTableRegistry::OnCreated() {
    platform::Engine::Current().SetInstance<LootTableRegistry>(this);
    std::vector<LootTable*> candidates;
    for (const auto& asset : assets)
        if (LootTable* table = asset.Get()) candidates.push_back(table);
    // Tables already listed by the scene are skipped, so each is checked, and if need be reported,
    // once.
    if (!folder.empty())
        for (LootTable* table : platform::Resources::LoadAll<LootTable>(folder))
            if (std::find(candidates.begin(), candidates.end(), table) == candidates.end()) candidates.push_back(table);
    // Emptied first because Accept only adds: a refused table left in the list would still be
    // found by name.
    assets.clear();
    for (LootTable* table : candidates) Accept(*table);
    // Runs last, so the base class starts from the accepted tables.
    SceneAssetCollection::OnCreated();
}

} // namespace game
