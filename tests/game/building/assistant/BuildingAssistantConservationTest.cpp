/*
 * Plays 400 random building operations against one base and checks after each that the player's
 * holdings changed by exactly the amount the rules allow. Each step records the holdings, performs
 * one operation, sees from the base whether it took effect, and works out the expected change
 * independently of the assistant. An operation that is refused must leave the holdings untouched.
 * The drawn records, the item being moved and the mode are checked at the same point, so every
 * step has to leave the assistant idle before the next begins.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "tests/game/building/assistant/AssistantFixture.h"

namespace assistanttest {
namespace {

using game::BuildingInventoryType;
using game::CellEdge;
using Holdings = std::map<std::uint32_t, std::int64_t>;

// The ids that are tracked. A blueprint row with an id missing here makes held.at throw in Price,
// while a refund or put-back of it would show up as expected but never as a change, so new pieces
// need their costs and results added.
constexpr std::uint32_t kIds[] = {kPlanks, kNails, kFloor, kWall1, kWall2, kChest1, kChest2, kTable, kStool};

// Decides both the tab an item is selected in and how it is paid for; any other construction type
// is treated as a building piece.
bool IsFurniture(const game::BlueprintEntity& blueprint) {
    const auto kind = blueprint.Config().ConstructionType;
    return kind == game::ConstructionType::Furniture || kind == game::ConstructionType::FurnitureCompleted;
}

class BuildingAssistantConservationTest : public AssistantFixture {
protected:
    // Writes an entry for every tracked id, zero included, which lets Change and Price use at() on
    // the result.
    Holdings Hold() const {
        Holdings out;
        for (std::uint32_t id : kIds) out[id] = Held(id);
        return out;
    }

    // What a piece costs, judged on what the player holds before paying: a
    // wall or floor takes one ready piece if there is one, else every row
    // held in full; furniture takes every row of its results (placing) or of
    // its needs (improving) held in full.
    Holdings Price(const game::BlueprintEntity& blueprint, bool improving, const Holdings& held) const {
        // Amounts are negative because they leave the player. Every row is tested against the
        // holdings before payment, not against what earlier rows left: with 2 planks held, a row
        // of 3 planks adds nothing to the price instead of taking the 2.
        Holdings price;
        auto rowsHeldInFull = [&](const std::vector<game::ItemAmount>& rows) {
            for (const auto& row : rows)
                if (held.at(row.ItemId()) >= row.Amount()) price[row.ItemId()] -= row.Amount();
        };
        // The improving flag matters for furniture only. A wall or floor is priced the same way in
        // both cases, so a ready piece of the improved kind also pays for an improvement, as a
        // single -1.
        if (IsFurniture(blueprint)) {
            rowsHeldInFull(improving ? blueprint.RequiredItems.Items : blueprint.ResultItems.Items);
        } else if (held.at(blueprint.ResultItems.Items.front().ItemId()) > 0) {
            price[blueprint.ResultItems.Items.front().ItemId()] = -1;
        } else {
            rowsHeldInFull(blueprint.RequiredItems.Items);
        }
        return price;
    }
    // Integer division rounds down, so a row of 5 gives back 2. The guard leaves out rows of 1,
    // which would otherwise add an entry of zero.
    static Holdings Refund(const game::BlueprintEntity& blueprint) {
        Holdings refund;
        for (const auto& row : blueprint.RequiredItems.Items)
            if (row.Amount() >= 2) refund[row.ItemId()] += row.Amount() / 2;
        return refund;
    }
    static Holdings PutBack(const game::BlueprintEntity& blueprint) {
        Holdings back;
        for (const auto& row : blueprint.ResultItems.Items) back[row.ItemId()] += row.Amount();
        return back;
    }
    // Ids whose count did not move are left out, so an operation without effect yields an empty
    // map, equal to the default expectation.
    static Holdings Change(const Holdings& before, const Holdings& after) {
        Holdings change;
        for (const auto& [id, count] : after)
            if (count != before.at(id)) change[id] = count - before.at(id);
        return change;
    }

    // The drawn base mirrors the model: one live record per placed item.
    void ExpectDrawnBaseMatchesModel() {
        ASSERT_EQ(assistant->DrawnItems().size(), base->Items().size());
        for (const auto& drawn : assistant->DrawnItems()) {
            EXPECT_TRUE(assistant->IsPlaced(drawn->buildingItem));
            EXPECT_FALSE(platform::IsDestroyed(drawn->buildingItemGO.Get()));
        }
        // A step that left an item in hand or a mode open would distort the next one, which is why
        // the operations below finish with a cancel.
        EXPECT_EQ(base->Moving(), nullptr);
        EXPECT_EQ(assistant->Mode(), game::BuildingMode::None);
    }

    // A placed item chosen at random, selected in its tab.
    game::BuildingItem* SelectAny(std::mt19937& random, bool furniture) {
        std::vector<game::BuildingItem*> candidates;
        for (const auto& drawn : assistant->DrawnItems())
            if (const auto* blueprint = drawn->buildingItem->GetBlueprint(); blueprint && IsFurniture(*blueprint) == furniture)
                candidates.push_back(drawn->buildingItem);
        // Needed before the draw below: with no candidates, size() - 1 would wrap round to a huge
        // upper bound.
        if (candidates.empty()) return nullptr;
        game::BuildingItem* item = candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(random)];
        assistant->buildingModeOn = true;
        assistant->currentInventoryType = furniture ? BuildingInventoryType::Furniture : BuildingInventoryType::Building;
        assistant->SelectPlacedItem(*item, {}, {1, 1, 1});
        // The assistant may decline the selection, so callers must treat null as nothing to
        // operate on, not only as an empty base.
        return assistant->Selected() ? item : nullptr;
    }
};

TEST_F(BuildingAssistantConservationTest, EveryChangeToThePlayersItemsIsAPriceARefundOrAPutBack) {
    // A floor of 6 by 4 cells, 24 pieces. The targets rolled later span columns 1 to 10 and rows 1
    // to 8, so many fall off this floor.
    for (std::int32_t j = 2; j <= 5; ++j)
        for (std::int32_t i = 2; i <= 7; ++i) Saved(kFloor, i, j);
    StartAssistant();
    Give(kPlanks, 120);
    Give(kNails, 12);
    for (std::uint32_t id : {kWall1, kTable, kStool, kChest1}) Give(id, 3);

    // A fixed seed repeats the same walk on each run of one build, so a failing step number can be
    // reproduced.
    std::mt19937 random(20261231);
    // Gives 0 to n - 1; roll(7) therefore picks operations 0 to 6, and the final else branch is 6,
    // the improvement.
    auto roll = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const std::int32_t pieces[] = {kFloor, kWall1, kTable, kStool, kChest1};
    // Tallies by operation. A name that never came up reads as 0 in the closing loop and fails
    // there, so the walk cannot pass by doing nothing.
    std::map<std::string, int> done;
    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const Holdings before = Hold();
        const int placed = base->CountItems();
        // Stays empty unless a branch sees its operation succeed, so moves, rotations and refusals
        // are all held to cost nothing.
        Holdings expected;
        int expectedPlaced = placed;
        const int op = roll(7);
        if (op == 0) {  // place, paying as the window allows
            const game::BlueprintEntity& blueprint = Of(pieces[roll(5)]);
            // Furniture needs its ready piece in hand, whereas walls and floors can also be paid
            // for from resources, which CanAfford judges.
            const bool payable = IsFurniture(blueprint) ? before.at(blueprint.ResultItems.Items.front().ItemId()) > 0
                                                        : assistant->CanAfford(blueprint);
            if (payable) {
                assistant->EnterBuildingMode(&blueprint, true, game::BuildingMode::Create);
                const game::BuildingCell cell = Cell(1 + roll(10), 1 + roll(8), static_cast<CellEdge>(roll(4)));
                assistant->SelectCell(&cell);
                assistant->ConfirmPlacement();
                // Cancelling follows the confirmation whether or not it was accepted, so a refused
                // placement does not stay open.
                assistant->CancelPlacement();
                // Success is read from the item count. If the cell was refused, the count is
                // unchanged and no price is expected.
                if (base->CountItems() == placed + 1) {
                    expected = Price(blueprint, false, before);
                    expectedPlaced = placed + 1;
                    ++done["placed"];
                }
            }
        } else if (op == 1 || op == 2) {  // move, then confirm or cancel
            if (SelectAny(random, roll(2) == 0)) {
                assistant->MoveSelected();
                const game::BuildingCell cell = Cell(1 + roll(10), 1 + roll(8), static_cast<CellEdge>(roll(4)));
                assistant->SelectCell(&cell);
                // Both operations share the same steps up to here; only operation 1 confirms, and
                // the cancel then closes either one.
                if (op == 1)
                    assistant->ConfirmPlacement();
                assistant->CancelPlacement();
                ++done[op == 1 ? "moved" : "cancelled"];
            }
        } else if (op == 3) {
            if (SelectAny(random, roll(2) == 0)) {
                float angle = 0.0f;
                assistant->RotateSelected(angle);
                assistant->CancelPlacement();
                ++done["rotated"];
            }
        } else if (op == 4) {
            if (game::BuildingItem* item = SelectAny(random, true)) {
                // Fetched before the put-back, since a successful one removes the item and the
                // pointer must not be read afterwards.
                const game::BlueprintEntity& blueprint = *item->GetBlueprint();
                assistant->PutBackSelected();
                if (base->CountItems() == placed - 1) {
                    expected = PutBack(blueprint);
                    expectedPlaced = placed - 1;
                    ++done["put back"];
                }
                assistant->CancelPlacement();
            }
        } else if (op == 5) {
            if (game::BuildingItem* item = SelectAny(random, false)) {
                const game::BlueprintEntity& blueprint = *item->GetBlueprint();
                assistant->DismantleSelected();
                if (base->CountItems() == placed - 1) {
                    // Expects the whole refund, which holds only while the bag has room for it;
                    // with a full bag the assistant hands back just what fits.
                    expected = Refund(blueprint);
                    expectedPlaced = placed - 1;
                    ++done["dismantled"];
                }
                assistant->CancelPlacement();
            }
        } else {
            if (game::BuildingItem* item = SelectAny(random, roll(2) == 0)) {
                const game::BlueprintEntity& blueprint = *item->GetBlueprint();
                // May be null when there is no better version. It is dereferenced only after the
                // item has been replaced, and the count stays as it was because one item takes the
                // place of another.
                const game::BlueprintEntity* improved = game::BuildingItemsModel::GetImprovedBlueprint(blueprint);
                assistant->ImproveSelected();
                // An improvement replaces the item (compared by address only).
                const bool changed = !assistant->IsPlaced(item);
                if (changed) {
                    expected = Price(*improved, true, before);
                    ++done["improved"];
                }
                assistant->CancelPlacement();
            }
        }
        // Change never reports zeros, so zero entries must go from the expectation too or equal
        // results would compare as different.
        for (auto it = expected.begin(); it != expected.end();) it = it->second == 0 ? expected.erase(it) : std::next(it);
        EXPECT_EQ(Change(before, Hold()), expected) << "operation " << op;
        EXPECT_EQ(base->CountItems(), expectedPlaced);
        ExpectDrawnBaseMatchesModel();
        // The frame advances only after the checks, so holdings, model and drawn records must
        // already agree at the moment the operation returns.
        Step();
    }
    // The walk reached every operation.
    for (const char* name : {"placed", "moved", "cancelled", "rotated", "put back", "dismantled", "improved"})
        EXPECT_GT(done[name], 0) << name;
}

} // namespace
} // namespace assistanttest
