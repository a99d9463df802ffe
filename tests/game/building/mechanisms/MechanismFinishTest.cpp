// Finishing a mechanism over the shipped items: what it uses up, the radio
// level and travel transport it sets, and the announcements, each once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/actors/mechanisms/MechanismUnitSources.h"
#include "game/building/mechanisms/MechanismFinish.h"
#include "game/core/NamedEventRegistry.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerRadioController.h"
#include "game/core/manager/GameManagerTransportController.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/GameEventRecords.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/InventoryUI.h"
#include "tests/game/items/ShippedItemsFixture.h"

namespace mechanismtest {
namespace {

// Ids of items in the shipped set. The last one is the blueprint's result and comes back as the
// text "16" in the repaired event.
constexpr std::uint32_t kWood = 21;
constexpr std::uint32_t kBeans = 5;
constexpr std::uint32_t kRadioPart = 16;

// Records the three announcements of a finish separately: two typed bus events, and a named event
// that is only counted.
struct Heard : platform::Object {
    std::vector<std::string> finished;
    std::vector<std::string> repaired;
    int named = 0;
    void OnFinished(const game::MechanismFinishedEvent& e) { finished.push_back(e.ResultName); }
    void OnRepaired(const game::ItemRepairedEvent& e) { repaired.push_back(e.TargetId); }
};

class MechanismFinishTest : public itemstest::ShippedItemsOn<gametest::CoreWorld> {
protected:
    MechanismFinishTest() {
        StartGameManager();
        manager.Bind();
        // The bag has its name and its 20 slots before Awake runs, and is handed to the manager
        // only after that.
        bag.collectionName = "Inventory";
        bag.InitialCollectionSize(20);
        bag.Awake();
        manager.AddLootCollection(bag);
        // Four slots, of which the tests fill the first two: wood in slot 0 and beans in slot 1.
        mechanism = MakeCollection(4, "MechanismItemsUI");
        Bus().Subscribe<game::MechanismFinishedEvent>(&heard, &Heard::OnFinished);
        Bus().Subscribe<game::ItemRepairedEvent>(&heard, &Heard::OnRepaired);
        game::NamedEventRegistry::StartListening(game::MechanismFinish::kFinishedEvent, heard, [this] { ++heard.named; });
    }
    // Undoes the constructor's Bind while the manager still exists, so that the next test can bind
    // its own.
    ~MechanismFinishTest() override { manager.Unbind(); }

    // A blueprint of the category and level: 10 wood and 2 beans make a bandage.
    game::BlueprintEntity& Blueprint(game::BlueprintCategoryType category, std::int32_t level) {
        // The one config and entity are reused: a second call changes the config and destroys the
        // previous entity, so a reference from an earlier call must no longer be used.
        config.BlueprintId = 169;
        config.BlueprintCategory = category;
        config.Level = level;
        entity = std::make_unique<game::BlueprintEntity>(config);
        entity->RequiredItems.Items = {game::ItemAmount(kWood, 10), game::ItemAmount(kBeans, 2)};
        entity->ResultItems.Items = {game::ItemAmount(kRadioPart, 1)};
        return *entity;
    }

    game::InventoryManager manager;
    game::InventoryUI bag;
    std::unique_ptr<game::ItemCollectionBase> mechanism;
    game::CraftingBlueprintConfig config;
    std::unique_ptr<game::BlueprintEntity> entity;
    Heard heard;
};

TEST_F(MechanismFinishTest, ARadioRisesToItsLevelAndNeverFalls) {
    struct Case {
        std::int32_t stored;
        std::int32_t level;
        std::int32_t after;
    };
    // Both cases run on the same game manager. The first lifts the radio from 1 to 3; the second
    // starts from that 3 and finishes a level 2 blueprint, which must leave it at 3.
    for (const Case& c : {Case{1, 3, 3}, Case{3, 2, 3}}) {
        SCOPED_TRACE("stored " + std::to_string(c.stored) + ", blueprint level " + std::to_string(c.level));
        game::GameManager::Instance()->Radio().RaiseRadioLevel(c.stored);
        game::BlueprintEntity& blueprint = Blueprint(game::BlueprintCategoryType::Radio, c.level);
        game::MechanismSlots slots(*mechanism);
        slots.SetRequirements(game::MechanismFinish::Requirements(blueprint), "169");
        // The amounts are exactly what the blueprint asks for, so a finish that uses them up
        // leaves the mechanism empty. The second case relies on that, as it fills the same slots
        // again.
        Put(*mechanism, 0, kWood, 10);
        Put(*mechanism, 1, kBeans, 2);
        // Nothing was put into the bag, so the requirements are met by the mechanism's own
        // contents alone.
        game::InventoryUnitSource inventory(manager);
        EXPECT_TRUE(game::MechanismFinish::Finish(blueprint, slots, inventory, &Bus()));
        EXPECT_EQ(game::GameManager::Instance()->Radio().RadioLvl(), c.after);
        EXPECT_TRUE(mechanism->IsEmpty());
    }
    EXPECT_EQ(heard.finished.size(), 2u);
    EXPECT_EQ(heard.repaired, (std::vector<std::string>{"16", "16"})) << "the first result's id";
    EXPECT_EQ(heard.named, 2);
}

TEST_F(MechanismFinishTest, ATransportBecomesTheTravelTransportAndAShortOneDoesNothing) {
    game::BlueprintEntity& blueprint = Blueprint(game::BlueprintCategoryType::Transport, 1);
    game::MechanismSlots slots(*mechanism);
    slots.SetRequirements(game::MechanismFinish::Requirements(blueprint), "170");
    Put(*mechanism, 0, kWood, 10);
    // One bean of the two required, while the wood is complete: a single short requirement must
    // stop the whole finish.
    Put(*mechanism, 1, kBeans, 1);
    game::InventoryUnitSource inventory(manager);
    EXPECT_FALSE(game::MechanismFinish::Finish(blueprint, slots, inventory, &Bus()));
    EXPECT_EQ(mechanism->GetItemCount(kWood), 10u) << "nothing is used up while a requirement is short";
    EXPECT_TRUE(heard.finished.empty());
    EXPECT_EQ(heard.named, 0);

    // Raises the beans in slot 1 from 1 to 2 in place. The same slots object is then used again,
    // so the refused attempt must have left it usable.
    mechanism->Item(1).item()->CurrentStackSize(2);
    EXPECT_TRUE(game::MechanismFinish::Finish(blueprint, slots, inventory, &Bus()));
    EXPECT_EQ(game::GameManager::Instance()->Transport().TravelTransport(), game::TransportType::Moto);
    // One event in total over both attempts, so the refused one announced nothing.
    EXPECT_EQ(heard.finished.size(), 1u);
    EXPECT_EQ(heard.named, 1);
}

}  // namespace
}  // namespace mechanismtest
