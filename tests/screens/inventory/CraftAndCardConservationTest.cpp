// Conservation over crafts at the shipped home and the bunker's card reader,
// as seeded walks. At home the bag and twenty chests of the base receive
// planks and stone, and the blueprints window crafts stone axes and pickaxes,
// often short: after every step each id's units in the bag, on the character
// and in the chests equal the start plus what was handed in, less one round
// of the recipe and plus its result for each craft the game announced. At the
// bunker cards come into the bag, go into the reader and back, the game
// pauses and the reader's Open is pressed: the cards in the bag and the reader
// change only by what was handed in and the one blue card the door used up.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/objects/BuildingItemObject.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/events/RewardEvents.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "game/locations/doors/CardAccessObject.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/HomeStorageBox.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/widgets/Button.h"
#include "screens/crafting/blueprints/BlueprintsWindow.h"
#include "screens/crafting/standard/InventoryCraftingBlueprintUI.h"
#include "screens/inventory/cardreader/CardReaderCollection.h"
#include "screens/inventory/slots/GameWindows.h"
#include "screens/inventory/slots/SlotStackMerge.h"
#include "tests/game/BootedGame.h"
#include "tests/screens/crafting/CraftFromWindow.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/screens/inventory/Level02Game.h"
#include "ui/windows/UIWindow.h"

namespace {

using Counts = std::map<std::uint32_t, std::int64_t>;

class Announced : public platform::Object {
    HF_TYPE_BODY(Announced)
public:
    int crafted = 0, mailed = 0;
    void OnCrafted(const game::ItemCraftedEvent&) { ++crafted; }
    void OnGrant(const game::RewardGrantEvent&) { ++mailed; }
};
HF_TYPE(Announced, "Tests.Inventory.CraftConservationAnnounced", HF_BASES(platform::Object))

enum : std::uint32_t { kStone = 22, kStoneAxe = 60, kStonePickaxe = 61, kPlanks = 136 };
constexpr std::uint32_t kCraftIds[] = {kStone, kStoneAxe, kStonePickaxe, kPlanks};
constexpr std::int32_t kAxeBlueprint = 3, kPickaxeBlueprint = 20, kChestBlueprint = 530;

std::vector<game::BoxTrigger*> Chests() {
    std::vector<game::BoxTrigger*> chests;
    for (game::HomeStorageBox* chest : platform::FindObjectsOfType<game::HomeStorageBox>(false))
        if (game::BoxTrigger* box = chest->Box()) chests.push_back(box);
    return chests;
}

// Places chests on the base's free cells the way the building mode confirms
// one, until the home has `wanted`.
void PlaceChestsUpTo(std::size_t wanted) {
    game::BuildingAssistant* assistant = game::BuildingAssistant::Instance();
    const game::BlueprintEntity* chest = game::BlueprintCatalog::Instance()->GetBlueprint(kChestBlueprint);
    ASSERT_TRUE(assistant && chest);
    const auto& cells = assistant->Cells();
    for (std::size_t i = cells.size(); i-- > 0 && Chests().size() < wanted;) {
        const game::BuildingCell cell = cells[i].Clone();
        platform::GameObject* object = assistant->CreateItemObject(chest, cell, 0.0f);
        ASSERT_NE(object, nullptr);
        assistant->RegisterPlacedItem(*object, *chest, cell, 0.0f, "Building");
    }
    ASSERT_EQ(Chests().size(), wanted);
}

Counts HeldAtHome() {
    Counts counts;
    game::InventoryManager& bag = *game::InventoryManager::Current();
    for (std::uint32_t id : kCraftIds) counts[id] = bag.GetItemCount(id, false);
    if (const game::EquippableInventoryItem* worn = bag.GetEquippedItemByName("Weapon"))
        if (counts.count(worn->ID())) ++counts[worn->ID()];
    for (game::BoxTrigger* box : Chests())
        for (const auto& cell : box->Items())
            if (cell && counts.count(cell->ID())) counts[cell->ID()] += cell->CurrentStackSize();
    return counts;
}

TEST(CraftAndCardConservationTest, CraftsAtHomeTakeOneRoundAndGiveOnlyTheirResult) {
    int crafts = 0, refusals = 0;
    for (std::uint32_t seed : {1u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        platform::testing::TemporaryFolder data;
        gametest::BootedGame game(data.Path());
        ASSERT_TRUE(gametest::ReachHome(game));
        PlaceChestsUpTo(20);
        game.Engine().StepFrames(2);
        framework::EventManager* bus = game::ItemWorld::Current()->EventBus();
        Announced announced;
        bus->Subscribe<game::ItemCraftedEvent>(&announced, &Announced::OnCrafted);
        bus->Subscribe<game::RewardGrantEvent>(&announced, &Announced::OnGrant);
        game::InventoryManager& bag = *game::InventoryManager::Current();

        Counts expected = HeldAtHome();
        std::mt19937 random(seed);
        for (int step = 0; step < 24; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            const std::uint32_t id = random() % 2 ? kPlanks : kStone;
            const std::uint32_t units = 1 + random() % 3;
            switch (random() % 4) {
            case 0:  // into the bag
                ASSERT_TRUE(bag.AddItem(id, "Test", units));
                expected[id] += units;
                break;
            case 1: {  // into one of the chests
                const std::vector<game::BoxTrigger*> chests = Chests();
                game::InventoryItemBase& item = game::ItemController::Controller()->InstantiateItemView(id);
                item.CurrentStackSize(units);
                chests[random() % chests.size()]->Add(item);
                expected[id] += units;
                break;
            }
            default: {  // a craft pressed, paid or not
                const std::int32_t blueprint = random() % 2 ? kAxeBlueprint : kPickaxeBlueprint;
                const int before = announced.crafted + announced.mailed;
                craftingtest::CraftFromWindow(game, blueprint);
                const int done = announced.crafted + announced.mailed - before;
                ASSERT_LE(done, 1) << "one press crafts one round";
                const game::BlueprintEntity& recipe = *game::BlueprintCatalog::Instance()->GetBlueprint(blueprint);
                if (done == 1) {
                    ++crafts;
                    for (const auto& row : recipe.RequiredItems.Items) expected[row.ItemId()] -= row.Amount();
                    // A result sent to the mail leaves the home; a placed one is held.
                    if (announced.mailed == 0)
                        for (const auto& row : recipe.ResultItems.Items) expected[row.ItemId()] += row.Amount();
                } else {
                    ++refusals;
                }
            }
            }
            game.Engine().StepFrames(1);
            ASSERT_EQ(HeldAtHome(), expected);
        }
        EXPECT_EQ(announced.mailed, 0) << "the bag never filled";
        bus->Unsubscribe<game::ItemCraftedEvent>(&announced, &Announced::OnCrafted);
        bus->Unsubscribe<game::RewardGrantEvent>(&announced, &Announced::OnGrant);
        gametest::ExpectNoErrors(game.log);
    }
    // The walks reach both the paid crafts and the ones refused for want of items.
    EXPECT_GT(crafts, 0);
    EXPECT_GT(refusals, 0);
}

constexpr std::uint32_t kRedCard = 37, kBlueCard = 57;

Counts CardsHeld() {
    Counts counts;
    game::InventoryManager& bag = *game::InventoryManager::Current();
    for (std::uint32_t id : {kRedCard, kBlueCard}) counts[id] = bag.GetItemCount(id, false);
    if (auto* reader = dynamic_cast<game::inventory::CardReaderCollection*>(
            game::inventory::GameWindows::Current().cardReader))
        for (const auto& slot : reader->Reader().Items())
            if (const game::InventoryItemBase* card = slot->item())
                if (counts.count(card->ID())) counts[card->ID()] += card->CurrentStackSize();
    return counts;
}

TEST(CraftAndCardConservationTest, TheCardReaderKeepsEveryCardButTheOneTheDoorUses) {
    int opened = 0, insertions = 0;
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        platform::testing::TemporaryFolder data;
        gametest::BootedGame game(data.Path());
        ASSERT_TRUE(inventorytest::EnterLocation(game, "bunker_01"));
        game::CardAccessObject* door = nullptr;
        for (auto* candidate : platform::FindObjectsOfType<game::CardAccessObject>(false))
            if (candidate->cardId == kBlueCard) door = candidate;
        ASSERT_NE(door, nullptr);
        game::InventoryManager& bag = *game::InventoryManager::Current();

        Counts expected = CardsHeld();
        std::mt19937 random(seed);
        for (int step = 0; step < 30; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            const std::uint32_t card = random() % 2 ? kBlueCard : kRedCard;
            auto* reader = dynamic_cast<game::inventory::CardReaderCollection*>(
                game::inventory::GameWindows::Current().VisibleCardReader());
            switch (random() % 6) {
            case 0:  // a card found
                ASSERT_TRUE(bag.AddItem(card, "Test", 1));
                expected[card] += 1;
                break;
            case 1:  // the door asked
                if (!door->IsOpen()) door->Interact();
                break;
            case 2:  // a card dropped into the reader (a stack of two is refused)
                if (reader)
                    if (game::InventoryItemBase* held = bag.FindInLootCollections(card); held && held->ItemCollection) {
                        game::inventory::SlotStackMerge::SwapOrMerge(*held->ItemCollection, held->ItemIndex,
                                                                     reader->Reader(), 0, true);
                        ++insertions;
                    }
                break;
            case 3:  // the card taken back
                if (reader) reader->returnButton->onClick.Invoke();
                break;
            case 4:  // the game paused and resumed
                platform::Engine::Current().SetPaused(true);
                platform::Engine::Current().SetPaused(false);
                break;
            default:  // Open pressed, when it can be
                if (reader && reader->openButton->interactable) {
                    const bool wasOpen = door->IsOpen();
                    reader->openButton->onClick.Invoke();
                    if (!wasOpen && door->IsOpen()) {
                        ++opened;
                        expected[kBlueCard] -= 1;
                    }
                }
            }
            game.Engine().StepFrames(1);
            ASSERT_EQ(CardsHeld(), expected);
        }
        gametest::ExpectNoErrors(game.log);
    }
    EXPECT_GT(opened, 0) << "a walk opened the door";
    EXPECT_GT(insertions, 0);
}

}  // namespace
