// The forest's preset-filled supply cache and its letter scatterer as
// shipped: they add their content on a fresh visit only, and a revisit brings
// back what the visit before left; their edge cases run on copies of the
// shipped components.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/items/InventoryItemBase.h"
#include "game/items/ItemWorld.h"
#include "game/locations/fillers/LetterScatterer.h"
#include "game/loot/fillers/PresetContainerFiller.h"
#include "game/loot/fillers/PresetContainerListFiller.h"
#include "game/locations/pickups/OneTouchPickups.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Random.h"
#include "tests/game/locations/doors/DoorScene.h"
#include "tests/game/locations/spawn/ShippedCopy.h"

namespace fillerstest {
namespace {

using platform::Vector3;

// A value snapshot of one box cell, so a whole box can be compared with a literal list. The
// default {0, 0} stands for an empty cell.
struct Cell {
    std::uint32_t id = 0;
    std::uint32_t count = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};
// Lets a failed comparison print cells as {40 x3} instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Cell& c) { return out << "{" << c.id << " x" << c.count << "}"; }

std::vector<Cell> Cells(const game::BoxTrigger& box) {
    std::vector<Cell> cells;
    // Keeps the box's own order and turns a null entry into an empty Cell, so a gap between two
    // items stays visible: after slot 1 is emptied the list reads {4 x1}, {0 x0}, {5 x2}.
    for (const auto& cell : box.Items())
        cells.push_back(cell ? Cell{cell->ID(), cell->CurrentStackSize()} : Cell{});
    return cells;
}

using doorstest::Shipped;

// Counts letters in the whole scene, whatever their parent, unlike Scattered, which looks only
// below the spots.
std::size_t Letters() {
    std::size_t n = 0;
    // Adds 0 or 1. A letter already flagged for destruction may still be found, and it must not
    // count.
    for (auto* letter : platform::FindObjectsOfType<game::LetterObject>())
        n += !letter->GetGameObject().IsDestroyFlagged();
    return n;
}

// The letters under the scatterer's spots.
std::size_t Scattered(const game::LetterScatterer& scatterer) {
    std::size_t n = 0;
    // Null spots are skipped here, while the per-spot checks in the tests dereference each spot
    // and so need them all set.
    for (const auto& spot : scatterer.spots)
        if (spot) n += spot->GetComponentsInChildren<game::LetterObject>().size();
    return n;
}

class Fillers : public ::testing::Test {
protected:
    // Googletest builds a new fixture for each test, so each one gets its own DoorScene.
    doorstest::DoorScene forest{"Level02"};
};

TEST_F(Fillers, TheCacheAndTheLettersComeOnAFreshVisitAndARevisitKeepsWhatWasLeft) {
    ASSERT_TRUE(forest.Started());
    // Three filled cells and three empty ones. The size, 6, is also what the revisit's list is
    // padded to.
    const std::vector<Cell> preset = {{4, 1}, {40, 3}, {5, 2}, {}, {}, {}};
    auto* cache = Shipped<game::PresetContainerFiller>("SupplyCache");
    auto* scatterer = Shipped<game::LetterScatterer>("LetterScatterer");
    ASSERT_TRUE(cache && scatterer);
    game::BoxTrigger* box = cache->GetComponentInChildren<game::BoxTrigger>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Cells(*box), preset);
    EXPECT_EQ(scatterer->spots.size(), 6u);
    EXPECT_EQ(Scattered(*scatterer), 3u) << "three letters, one per spot";
    // The total of three would also hold with two letters on one spot, so each spot is checked by
    // itself.
    for (const auto& spot : scatterer->spots) EXPECT_LE(spot->GetComponentsInChildren<game::LetterObject>().size(), 1u);
    // The scene-wide count is taken before the revisits as the baseline they must reproduce.
    const std::size_t letters = Letters();

    // The player takes the gasoline; the revisit restores what is left and adds nothing.
    box->RemoveItem(1);
    // The second round revisits a location that was itself restored, so content added or lost on
    // each restore would show up there.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(forest.Revisit());
        // Looked up again after every Revisit, so that the checks read the reloaded scene and not
        // pointers from the visit before.
        cache = Shipped<game::PresetContainerFiller>("SupplyCache");
        scatterer = Shipped<game::LetterScatterer>("LetterScatterer");
        ASSERT_TRUE(cache && scatterer);
        box = cache->GetComponentInChildren<game::BoxTrigger>();
        ASSERT_NE(box, nullptr);
        std::vector<Cell> left = Cells(*box);
        // The restored box may list fewer cells than the preset did. Padding with empty cells
        // makes the two lists comparable.
        left.resize(preset.size());
        EXPECT_EQ(left, (std::vector<Cell>{{4, 1}, {}, {5, 2}, {}, {}, {}}));
        // Restored letters don't hang below the spots, so zero here and an unchanged scene-wide
        // count together mean restored, not scattered anew.
        EXPECT_EQ(Scattered(*scatterer), 0u) << "the scatterer adds nothing to a restored location";
        EXPECT_EQ(Letters(), letters) << "the letters come back with the record";
    }
    gametest::ExpectNoErrors(forest.Log());
}

TEST_F(Fillers, TheScattererPutsAtMostOneLetterOnASpot) {
    ASSERT_TRUE(forest.Started());
    auto* shipped = Shipped<game::LetterScatterer>("LetterScatterer");
    ASSERT_NE(shipped, nullptr);
    game::LocationSaveManager::Instance()->ForcedSavable = false;
    // The expected number of letters is the smaller of spots and count: 2 spots with count 3 give
    // 2, and 6 spots with count 1 give 1.
    struct Case {
        std::size_t spots;
        std::int32_t count;
        std::size_t letters;
    };
    for (const Case c : {Case{2, 3, 2}, Case{6, 0, 0}, Case{6, 1, 1}, Case{6, 6, 6}, Case{0, 3, 0}}) {
        SCOPED_TRACE(std::to_string(c.spots) + " spots, count " + std::to_string(c.count));
        // Each case starts from the same random state, so its result doesn't depend on the cases
        // run before it.
        platform::Random::InitState(11);
        auto& copy = spawntest::CopyBeforeWake<game::LetterScatterer>(*shipped, {-12, 0, -8}, "Scatterer",
                                                                      [&](game::LetterScatterer& s) {
                                                                          // The copy's spots hold the shipped letters.
                                                                          for (const auto& spot : s.spots)
                                                                              for (auto* letter :
                                                                                   spot->GetComponentsInChildren<game::LetterObject>(true))
                                                                                  platform::DestroyImmediate(letter->GetGameObject());
                                                                          // This only ever shrinks the six shipped spots. A
                                                                          // larger size would append null spots, which the
                                                                          // loop after the count dereferences.
                                                                          s.spots.resize(c.spots);
                                                                          s.count = c.count;
                                                                      });
        forest.Engine().StepFrames(2);
        EXPECT_EQ(Scattered(copy), c.letters);
        for (const auto& spot : copy.spots) EXPECT_LE(spot->GetComponentsInChildren<game::LetterObject>().size(), 1u);
        // The copy goes before the next case starts, and the extra frame lets the deferred
        // destruction take place.
        platform::Destroy(copy.GetGameObject());
        forest.Engine().StepFrames(1);
    }
    gametest::ExpectNoErrors(forest.Log());
}

TEST_F(Fillers, APresetListLongerThanTheCellsFillsOnlyTheCellsAndLeavesNoItemBehind) {
    ASSERT_TRUE(forest.Started());
    auto* shipped = Shipped<game::PresetContainerFiller>("SupplyCache");
    ASSERT_NE(shipped, nullptr);
    game::LocationSaveManager::Instance()->ForcedSavable = false;
    game::ItemWorld* items = game::ItemWorld::Current();
    ASSERT_NE(items, nullptr);
    // Taken after the shipped cache has filled and before the copy exists, so the difference is
    // the copy's items alone.
    const std::size_t before = items->LiveCount();
    auto& copy = spawntest::CopyBeforeWake<game::PresetContainerFiller>(
        *shipped, {12, 0, -6}, "ShortCache", [](game::PresetContainerFiller& f) {
            // The limit must be in place before the copy wakes and fills. The true argument lets
            // the search find a box that is still inactive.
            f.GetComponentInChildren<game::BoxTrigger>(true)->MaxCells = 2;
        });
    forest.Engine().StepFrames(2);
    game::BoxTrigger* box = copy.GetComponentInChildren<game::BoxTrigger>();
    ASSERT_NE(box, nullptr);
    // The preset's third entry, {5, 2}, has no cell and is dropped; the first two keep their order
    // and full stacks.
    EXPECT_EQ(Cells(*box), (std::vector<Cell>{{4, 1}, {40, 3}}));
    EXPECT_EQ(items->LiveCount(), before + 2) << "no item is made for the cell that is not there";
    EXPECT_EQ(forest.Errors("ShortCache lists 3 items for the 2 cells of " + box->uniqueName), 1);

    // The list filler refills on every visit and leaves the old items to none.
    auto& list = spawntest::CopyBeforeWake<game::PresetContainerFiller>(*shipped, {12, 0, -9}, "ListCache", {});
    forest.Engine().StepFrames(2);
    game::BoxTrigger* listBox = list.GetComponentInChildren<game::BoxTrigger>();
    ASSERT_NE(listBox, nullptr);
    // Includes the three items that ListCache has just received, which the refill is expected to
    // replace.
    const std::size_t held = items->LiveCount();
    platform::GameObject& refiller = platform::GameObject::Create("Refiller");
    // Kept inactive while it is set up, so the filler doesn't wake with an empty list and no
    // container.
    refiller.SetActive(false);
    auto& refill = refiller.AddComponent<game::PresetContainerListFiller>();
    refill.items = {{5, 0, 0}};
    refill.container = listBox;
    refiller.SetActive(true);
    forest.Engine().StepFrames(2);
    // The expected list has one element, with no empty cells after it, although the box held three
    // items before.
    EXPECT_EQ(Cells(*listBox), (std::vector<Cell>{{5, 1}})) << "count 0 makes one";
    EXPECT_EQ(items->LiveCount(), held - 3 + 1) << "the three preset items were destroyed, one made";
    // This test provokes one error on purpose, so instead of demanding an empty log it accepts
    // that message and fails on any other.
    for (const auto& entry : forest.Log().Errors())
        EXPECT_NE(entry.message.find("ShortCache lists 3 items"), std::string::npos) << entry.message;
}

} // namespace
} // namespace fillerstest
