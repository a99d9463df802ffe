// The item tables travel through the balance layer into the item model, as
// they do when the game's balance injector meets the model.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "framework/balance/BalanceAssetProvider.h"
#include "framework/balance/BalanceRowType.h"
#include "game/crafting/CraftingRegistration.h"
#include "game/items/catalogue/ItemAssets.h"
#include "game/items/catalogue/ItemDatabase.h"
#include "game/items/ItemModel.h"
#include "game/items/catalogue/ItemTables.h"
#include "game/actors/spawning/SpawningTypes.h"
#include "platform/runtime/Log.h"
#include "tests/SourcePaths.h"

namespace itemstest {
namespace {

// Every registered row type is offered to the model, and those that fit are injected from the
// packaged files. The result is then compared with a direct load of the same folder.
TEST(ItemBalanceTest, ThePackagedTablesReachTheItemModelThroughTheBalanceLayer) {
    // The sink is in place before any table is read, so that the log check at the end also sees
    // messages from loading.
    platform::MemoryLogSink log;
    platform::ScopedLogSink scope(log);
    auto types = std::make_shared<framework::BalanceTypes>();
    game::RegisterItemBalanceTypes(*types);
    // The crafting tables ship in the same folder; known, they are not reported.
    game::RegisterCraftingBalanceTypes(*types);
    game::RegisterSpawningBalanceTypes(*types);
    framework::BalanceAssetProvider provider;
    provider.SetTypes(types);
    provider.AddFolder(std::filesystem::path(HF_CONTENT_DIR) / "balance", "balance");

    // Each object is built from the one before it, and reverse destruction takes the model down
    // first and the database last.
    game::ItemDatabase database;
    game::ItemAssets assets(database);
    game::ItemModel model(assets);
    int injected = 0;
    for (const framework::BalanceRowType* type : types->All()) {
        // Row types meant for another model, or with no table in the folder, are passed over
        // without an error. The count below is what catches an item table that goes missing.
        if (!type->IsHandledBy(model) || !provider.CanProvide(type->Type())) continue;
        auto table = provider.GetBalance(*type);
        ASSERT_NE(table, nullptr) << type->Type().fullName;
        type->Inject(model, *table);
        ++injected;
    }
    // An exact count: a table that was not found would be skipped by the loop and leave this at 3.
    EXPECT_EQ(injected, 4) << "items, stats, pouches and rarities ship";

    const game::ItemTables direct = game::ItemTables::Load(std::filesystem::path(HF_CONTENT_DIR) / "balance");
    EXPECT_EQ(model.ItemConfigs().size(), direct.items.size());
    EXPECT_EQ(model.StatConfigs().size(), direct.stats.size());
    EXPECT_EQ(model.PouchConfigs().size(), direct.pouches.size());
    EXPECT_EQ(model.RarityConfigs().size(), direct.rarities.size());
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty problem list.
    EXPECT_TRUE(direct.problems.empty()) << direct.problems.front().table << ": " << direct.problems.front().message;
    // Entries of any level are searched for the type name prefix game., so even a warning about an
    // item row fails the test.
    for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.message.find("game."), std::string::npos) << "an item table was not read cleanly: " << entry.message;
}

}  // namespace
}  // namespace itemstest

namespace itemstest {
namespace {

TEST(ItemBalanceTest, ItemTypesAreFoundByTheirStorageNames) {
    platform::TypeRegistry registry;
    game::RegisterItemTypes(registry);
    // The lookup takes the full name with its namespace prefix, so renaming one of these types
    // breaks the test.
    for (const char* name : {"game.ItemConfig", "game.StatConfig", "game.PouchItemConfigs", "game.StatDefinition",
                             "game.CurrencyDefinition", "game.ItemModel", "game.ItemUsedEvent", "game.InventoryChangedSignal"})
        EXPECT_NE(registry.FindFull(name), nullptr) << name;
}

}  // namespace
}  // namespace itemstest
