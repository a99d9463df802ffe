#pragma once
// The scene's loot tables by asset name ("Crate_T3"): the listed tables and
// every table in the packaged resources' folder. Each table is checked when
// the registry wakes: a table naming an item the catalogue does not know (or
// with another content fault) is refused with one error naming the table, the
// entry and the field, and is not found by name. One per engine.

#include <string>
#include <string_view>
#include <vector>

#include "framework/resources/SceneAssetCollection.h"
#include "game/loot/LootTable.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class LootTableRegistry : public framework::SceneAssetCollection<LootTable> {
    HF_TYPE_BODY(LootTableRegistry)
public:
    ~LootTableRegistry() override;
    static LootTableRegistry* Instance();

    // A packaged resources folder whose tables join the list ("Loot"); empty: none.
    std::string folder;
    // The names of the tables refused at load.
    const std::vector<std::string>& Refused() const { return refused_; }
    // Checks and takes a table built elsewhere (tests, tools); false when refused.
    bool Accept(LootTable& table);

protected:
    void OnCreated() override;

private:
    std::vector<std::string> refused_;
};
HF_TYPE(LootTableRegistry, "Survival.Loot.LootTableRegistry", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(LootTableRegistry, assets, folder)

} // namespace game
