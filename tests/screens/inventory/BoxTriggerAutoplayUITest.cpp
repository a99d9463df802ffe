// The received-items pop-up on the second level's HUD: items taken together
// pop into one cell with their summed amount, the cells are reused in turn and
// the pop-up closes once the queue is empty; over random bursts the amounts
// shown sum to what was taken, item by item.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Random.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/received/BoxTriggerAutoplayUI.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/screens/inventory/Level02Game.h"

namespace {

using game::inventory::BoxTriggerAutoplayUI;
using game::inventory::ItemCollectionSlotUI;

// Item-taken events are raised by hand on a booted second level, and the tests check what the
// received-items pop-up paints. Take sends an item definition and an amount into the event, frames
// are stepped so the pop-up can work through its queue, and its cells are then read back. The
// first test uses the level's own pop-up and three cells; the second builds a two-cell pop-up
// whose cells record each paint. Since painting happens over time, the checks come only after
// enough frames have run.
constexpr std::uint32_t kWater = 12;
constexpr std::uint32_t kBeans = 5;
constexpr std::uint32_t kBandage = 16;
constexpr std::uint32_t kWood = 21;

// A cell that notes what it is shown.
class RecordingCell : public game::inventory::ItemCollectionSlotUIBase {
    HF_TYPE_BODY(RecordingCell)
public:
    std::vector<std::pair<std::uint32_t, std::uint32_t>> shown;
    // The base paints first, then the id and count are noted. The definition is dereferenced here,
    // so it must not be null. Paints that carry no item and count leave no entry in the list.
    void Repaint(const game::IItemBase* definition, std::uint32_t count) override {
        ItemCollectionSlotUIBase::Repaint(definition, count);
        shown.emplace_back(definition->ID(), count);
    }
    using ItemCollectionSlotUIBase::Repaint;
    void Repaint() override {}
    void TriggerContextMenu() override {}
    void TriggerUnstack(game::ItemCollectionBase*, std::int32_t) override {}
    void TriggerDrop(bool) override {}
    void TriggerUse() override {}
};
HF_TYPE(RecordingCell, "Tests.Screens.Inventory.RecordingCell", HF_BASES(game::inventory::ItemCollectionSlotUIBase))

const game::IItemBase& Item(std::uint32_t id) { return game::ItemController::Controller()->GetItemConfig(id); }
// Raises the event directly instead of opening a box, so a test picks the exact item, amount and
// moment.
void Take(std::uint32_t id, std::uint32_t amount) { game::BoxTrigger::ItemTaken().Invoke(&Item(id), amount); }

class BoxTriggerAutoplayUITest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(inventorytest::EnterLevel02(game)); }
    // Turns game time into whole frames at the engine's default step; the cast drops any part of a
    // frame.
    void Seconds(float s) { game.Engine().StepFrames(static_cast<int>(s / platform::Engine::kDefaultDelta)); }

    // Declared before the game because the game's initializer reads its path; destruction runs in
    // reverse, so the game goes before its folder.
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game{data.Path()};
};

TEST_F(BoxTriggerAutoplayUITest, TheLevelsPopUpSumsOneItemIntoOneCellAndReusesItsCellsInTurn) {
    BoxTriggerAutoplayUI* popup = gametest::Only<BoxTriggerAutoplayUI>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->cells.size(), 3u);
    // The pop-up holds its cells by a more general type. The cast is unchecked and holds only for
    // the level's own cells.
    auto cell = [&](std::size_t i) { return static_cast<ItemCollectionSlotUI*>(popup->cells[i].Get()); };
    auto amount = [&](std::size_t i) { return cell(i)->amountText.Get()->GetText(); };
    EXPECT_EQ(popup->GetGameObject().GetTransform().LocalScale().x, 0) << "closed at the start";

    // No frame runs between the three takes, so they wait together and must merge: 5 + 2 + 4 = 11
    // in the first cell.
    Take(kWater, 5);
    Take(kWater, 2);
    Take(kWater, 4);
    Seconds(0.7f);
    EXPECT_EQ(popup->GetGameObject().GetTransform().LocalScale().x, 1);
    EXPECT_EQ(cell(0)->GetShownDefinition(), &Item(kWater));
    EXPECT_EQ(amount(0), "11");
    EXPECT_EQ(cell(1)->GetShownDefinition(), nullptr) << "one item, one cell";
    EXPECT_EQ(popup->QueueLength(), 0u);
    Seconds(1);
    EXPECT_EQ(popup->GetGameObject().GetTransform().LocalScale().x, 0) << "closed once the queue ran dry";
    // Closing leaves the turn at the first cell, which the cell numbers expected from the next
    // burst rely on.
    EXPECT_EQ(popup->NextCell(), 0u);

    // Four items on three cells: the fourth takes the first cell again.
    Take(kBeans, 1);
    Take(kBandage, 2);
    Take(kWood, 3);
    Take(kWater, 4);
    Seconds(2);
    // Beans, bandage and wood fill cells 0, 1 and 2, then water replaces the beans in cell 0. It
    // shows 4, not 15, as the earlier 11 is not carried over.
    EXPECT_EQ(cell(0)->GetShownDefinition(), &Item(kWater));
    EXPECT_EQ(amount(0), "4");
    EXPECT_EQ(cell(1)->GetShownDefinition(), &Item(kBandage));
    EXPECT_EQ(cell(2)->GetShownDefinition(), &Item(kWood));
    gametest::ExpectNoErrors(game.log);
}

TEST_F(BoxTriggerAutoplayUITest, OverRandomBurstsTheAmountsShownSumToWhatWasTaken) {
    platform::GameObject& object = platform::GameObject::Create("TwoCellPopup");
    // Kept inactive while it is put together, so that the pop-up first becomes active with its
    // duration and cells already set.
    object.SetActive(false);
    std::vector<RecordingCell*> cells;
    for (int i = 0; i < 2; ++i) {
        platform::GameObject& c = platform::GameObject::Create("Cell");
        c.GetTransform().SetParent(&object.GetTransform(), false);
        cells.push_back(&c.AddComponent<RecordingCell>());
    }
    auto& popup = object.AddComponent<BoxTriggerAutoplayUI>();
    popup.duration = 0.5f;
    for (RecordingCell* c : cells) popup.cells.emplace_back(c);
    object.SetActive(true);

    platform::RandomSource random(125);
    const std::vector<std::uint32_t> ids{kWater, kBeans, kBandage, kWood};
    std::map<std::uint32_t, std::uint64_t> taken;
    for (int burst = 0; burst < 15; ++burst) {
        // The upper bound has to be exclusive for the index below to stay within the four ids, so
        // a burst is 1 to 5 takes of 1 to 49 units each.
        for (int n = random.Range(1, 6); n > 0; --n) {
            const std::uint32_t id = ids[static_cast<std::size_t>(random.Range(0, 4))];
            const auto amount = static_cast<std::uint32_t>(random.Range(1, 50));
            Take(id, amount);
            taken[id] += amount;
        }
        // Between 1 and 44 frames pass, so some bursts arrive while earlier items are still
        // waiting or on show.
        game.Engine().StepFrames(random.Range(1, 45));
    }
    // Gives the items still queued time to be shown; comparing earlier would miss them.
    Seconds(3);
    std::map<std::uint32_t, std::uint64_t> shown;
    for (const RecordingCell* c : cells)
        for (const auto& [id, amount] : c->shown) shown[id] += amount;
    // Compares whole maps, so a lost unit, a unit shown twice or an id that was never taken fails
    // alike.
    EXPECT_EQ(shown, taken);
    EXPECT_EQ(popup.QueueLength(), 0u);
    // Two cells: the third item shown went to the first cell.
    ASSERT_GE(cells[0]->shown.size(), 2u);
}

}  // namespace
