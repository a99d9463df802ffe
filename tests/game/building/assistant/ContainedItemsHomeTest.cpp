// What a piece of the shipped home holds keeps it from going back to the bag:
// the count the building assistant asks reaches a production station's two
// collections and the parts put into a mechanism, as it reaches a workbench
// and a box.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/objects/BuildingItemObject.h"
#include "game/crafting/WorkbenchController.h"
#include "game/crafting/stations/CraftingLayout.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/GameObject.h"
#include "screens/inventory/mechanisms/MechanismTrigger.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace buildingtest {
namespace {

constexpr std::uint32_t kWood = 21;

// Puts one stack of wood into the first free slot of the collection.
bool PutWood(game::ItemCollectionBase& collection) {
    for (std::uint32_t slot = 0; slot < collection.CollectionSize(); ++slot)
        if (!collection.Item(slot).item()) {
            game::InventoryItemBase& wood = game::ItemController::Controller()->InstantiateItemView(kWood);
            return collection.SetItem(slot, &wood);
        }
    return false;
}

enum class Held { StationIngredients, StationResults, MechanismParts, BenchUpgrades, BoxCells };

struct HeldCase {
    const char* object;
    Held where;
};

// Fills one more slot of what the object holds; false when it could not.
bool PutOneMore(platform::GameObject& object, Held where) {
    switch (where) {
    case Held::StationIngredients:
        return PutWood(object.GetComponent<game::CraftingLayout>()->craftingItemsCollection());
    case Held::StationResults:
        return PutWood(object.GetComponent<game::CraftingLayout>()->rewardItemsCollection());
    case Held::MechanismParts:
        return PutWood(object.GetComponent<game::inventory::MechanismTrigger>()->Store());
    case Held::BenchUpgrades:
        return PutWood(object.GetComponent<game::WorkbenchController>()->upgradeItemsCollection());
    case Held::BoxCells:
        object.GetComponent<game::BoxTrigger>()->AddItem(kWood);
        return true;
    }
    return false;
}

TEST(ContainedItemsHomeTest, StationsMechanismsBenchesAndBoxesOfTheHomeCountWhatTheyHold) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(gametest::ReachHome(game));
    game::BuildingAssistant* assistant = game::BuildingAssistant::Instance();
    ASSERT_NE(assistant, nullptr);
    const HeldCase cases[] = {
        {"MeltingPlant", Held::StationIngredients}, {"MeltingPlant", Held::StationResults},
        {"RadioMast", Held::MechanismParts},        {"MotorbikeMechanism", Held::MechanismParts},
        {"Workbench", Held::BenchUpgrades},         {"Van", Held::BoxCells},
    };
    for (const HeldCase& c : cases) {
        SCOPED_TRACE(c.object);
        platform::GameObject* object = platform::GameObject::Find(c.object);
        ASSERT_NE(object, nullptr);
        const game::BuildingItemObject record(nullptr, *object);
        const int before = assistant->CountContainedItems(record);
        ASSERT_TRUE(PutOneMore(*object, c.where));
        EXPECT_EQ(assistant->CountContainedItems(record), before + 1);
    }
}

}  // namespace
}  // namespace buildingtest
