// The saved text of an item collection. What parses writes back to the same
// model, and restores into a live collection over a small catalogue (ids it
// does not know leave their slot empty).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/events/EventManager.h"
#include "game/items/collections/CollectionSerialization.h"
#include "game/items/catalogue/ItemAssets.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/ItemController.h"
#include "game/items/catalogue/ItemDatabase.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemWorld.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Ids 1 (a stack of 20), 2 (a knife with durability) and 3 (gold); currency 1.
struct Catalogue {
    Catalogue() {
        world.Bind();
        game::StatDefinition durability;
        durability.ID = 1;
        durability.StatName = "Durability";
        durability.Category = "Item";
        durability.ShowInUI = true;
        durability.MaxValue = 100;
        database.statDefinitions = {durability};
        game::CurrencyDefinition gold;
        gold.ID = 1;
        gold.Name = "Gold";
        gold.singleName = "gold";
        gold.pluralName = "gold";
        database.currencies = {gold};
        world.itemDatabase = &database;
        world.durabilityStat = &database.statDefinitions[0];
        world.eventBus = &bus;
        model.InjectBalance(std::vector<game::ItemConfig>{
            Row(1, "wood", 20, game::ItemTypeLogic::Base, game::ItemNameCategory::Resources),
            Row(2, "knife", 1, game::ItemTypeLogic::Equipment, game::ItemNameCategory::Weapons),
            Row(3, "gold", 9999, game::ItemTypeLogic::Currency, game::ItemNameCategory::Money),
        });
        model.InjectBalance(std::vector<game::StatConfig>{{2, 1, "100", game::StatDecoratorActionEffect::Add}});
        controller.Initialize();
    }

    static game::ItemConfig Row(std::uint32_t id, std::string name, std::uint32_t stack, game::ItemTypeLogic logic,
                                game::ItemNameCategory category) {
        game::ItemConfig row;
        row.ItemId = id;
        row.ItemName = std::move(name);
        row.MaxStackSize = stack;
        row.TypeLogic = logic;
        row.ItemNameCategory = category;
        if (logic == game::ItemTypeLogic::Currency) row.ItemCurrency = "Gold";
        return row;
    }

    game::ItemWorld world;
    framework::EventManager bus;
    game::ItemDatabase database;
    game::ItemAssets assets{database};
    game::ItemModel model{assets};
    game::ItemController controller{model};
};

Catalogue* catalogue = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    catalogue = new Catalogue();  // lives for the whole run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto model = game::ParseCollectionModel(std::string(fuzz::Text(data, size)));
    if (!model) return 0;
    const std::string written = game::ToJson(*model);
    const auto again = game::ParseCollectionModel(written);
    HF_FUZZ_CHECK(again.has_value());
    HF_FUZZ_CHECK(game::ToJson(*again) == written);

    // A collection no larger than a real one; the rest of a long save is not restored.
    auto collection = std::make_unique<game::ItemCollectionBase>();
    collection->collectionName = "Bag";
    collection->InitialCollectionSize(static_cast<std::uint32_t>(std::min<std::size_t>(model->items.size(), 64)));
    collection->Awake();
    game::RestoreInto(*model, *collection);
    (void)game::ToJson(game::SerializeCollectionModel(*collection));
    return 0;
}
