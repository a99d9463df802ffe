// Raiders take their share of the home's boxes straight out of the saved
// texts: nothing below 20 records, at most five stacks, and a raid takes from
// the texts exactly what it hands back.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerRaiderController.h"
#include "game/loot/ContainerRecordText.h"
#include "game/loot/ContainerSaveSerializer.h"
#include "platform/runtime/Random.h"
#include "tests/game/loot/storage/StorageWorld.h"

namespace loottest {
namespace {

using game::ContainerRecord;
using game::ContainerSaveSerializer;
using game::PrefsStore;
using Placed = ContainerSaveSerializer::PlacedContainer;

// The boxes exist here only as saved texts plus a list of Placed entries, so no chest object is
// needed to raid them. SaveBoxes writes the texts, PickRaiderLoot cuts them in place, and Totals
// reads them again to show what is left.
class RaiderLootTest : public StorageWorld {
protected:
    // `count` single records of beans over boxes of five, plus what `extra` adds to the first box.
    std::vector<Placed> SaveBoxes(std::size_t count, const std::vector<ContainerRecord>& extra = {}) {
        std::vector<Placed> placed;
        // The extra records stand in front, so they fill box 0 first; twelve of them run on into
        // box 2.
        std::vector<ContainerRecord> records = extra;
        for (std::size_t i = 0; i < count; ++i) records.push_back({itemstest::kShippedBeans, std::int64_t(i % 5), 1, 0, 0});
        // The last box may be short: 22 records give boxes of 5, 5, 5, 5 and 2. With no records
        // nothing is written and the list is empty.
        for (std::size_t box = 0; box * 5 < records.size(); ++box) {
            const auto from = records.begin() + std::ptrdiff_t(box * 5);
            const auto to = records.begin() + std::ptrdiff_t(std::min(records.size(), box * 5 + 5));
            const std::string name = "Box " + std::to_string(box);
            // The key has to match what the serializer makes of the box name: "Box 3" is read from
            // "Container_Box_3".
            PrefsStore::SetString("Container_Box_" + std::to_string(box),
                                  game::ContainerRecordText::Join({from, to}));
            placed.push_back({name, 40, true});
        }
        return placed;
    }

    // Every saved unit by item id over the placed boxes.
    static std::map<std::int32_t, std::uint64_t> Totals(const std::vector<Placed>& placed) {
        // An item with no record left in the texts has no entry here, not an entry of 0.
        std::map<std::int32_t, std::uint64_t> totals;
        for (const Placed& box : placed)
            for (const auto& saved : ContainerSaveSerializer::ReadRecords(box.uniqueName, box.isBox))
                totals[saved.ID] += saved.amount;
        return totals;
    }
};

TEST_F(RaiderLootTest, NothingIsTakenFromFewerThanTwentyRecords) {
    platform::RandomSource random(7);
    // 19 records lie in boxes of 5, 5, 5 and 4, one short of the minimum.
    EXPECT_TRUE(ContainerSaveSerializer::PickRaiderLoot(SaveBoxes(19), random).empty());
    EXPECT_TRUE(ContainerSaveSerializer::PickRaiderLoot({}, random).empty());
    // The same four keys are written again with one record more, which is enough for the full five
    // stacks.
    EXPECT_EQ(ContainerSaveSerializer::PickRaiderLoot(SaveBoxes(20), random).size(), 5u);
}

TEST_F(RaiderLootTest, TheHomesFixedPartsAreNotRaided) {
    auto placed = SaveBoxes(20);
    // Box 0 falls out together with its five records. The 15 left in the other boxes are below the
    // minimum, so the whole raid comes back empty.
    placed[0].blueprintId = 19;
    platform::RandomSource random(7);
    EXPECT_TRUE(ContainerSaveSerializer::PickRaiderLoot(placed, random).empty());
}

TEST_F(RaiderLootTest, AStackOfOneGoesWholeAndOneOfTenLosesTwoToSix) {
    std::set<std::uint32_t> seen;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // The raid of the last seed has already cut the texts, so each seed starts from an empty
        // store and full boxes.
        PrefsStore::Clear();
        // A knife (a weapon) of 1 and a stack of 10 wood come first.
        const auto placed = SaveBoxes(20, {{itemstest::kShippedKnife, 0, 1, 0, 0}, {itemstest::kShippedWood, 1, 10, 0, 0}});
        platform::RandomSource random(seed);
        const auto picked = ContainerSaveSerializer::PickRaiderLoot(placed, random);
        ASSERT_FALSE(picked.empty());
        // The knife is expected in front for every seed; only the amount of wood may vary.
        EXPECT_EQ(picked[0].ID, static_cast<std::int32_t>(itemstest::kShippedKnife));
        EXPECT_EQ(picked[0].amount, 1u);
        EXPECT_TRUE(picked[0].nameCointainer.empty());
        const auto wood = std::find_if(picked.begin(), picked.end(), [](const auto& entry) {
            return entry.ID == static_cast<std::int32_t>(itemstest::kShippedWood);
        });
        ASSERT_NE(wood, picked.end());
        EXPECT_GE(wood->amount, 2u);
        EXPECT_LE(wood->amount, 6u);
        seen.insert(wood->amount);
        // Totals reads the texts after the raid: 4 wood taken must leave 6 saved.
        EXPECT_EQ(Totals(placed)[itemstest::kShippedWood], 10u - wood->amount);
    }
    // Without this check a raid that took the same amount for every seed would pass.
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(RaiderLootTest, ARaidTakesFromTheTextsExactlyWhatItReturns) {
    // One source makes the boxes over all rounds and another, seeded per round, drives the raid,
    // so the boxes do not depend on how many draws a raid uses.
    platform::RandomSource make(99);
    const std::vector<std::uint32_t> ids = {itemstest::kShippedKnife, itemstest::kShippedBeans, itemstest::kShippedWood,
                                            itemstest::kShippedJacket, itemstest::kShippedBandage};
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        PrefsStore::Clear();
        std::vector<ContainerRecord> extra;
        // Range leaves out its upper bound: the index stays inside `ids` and the amounts run from
        // 1 to 39.
        for (int i = 0; i < 12; ++i)
            extra.push_back({ids[std::size_t(make.Range(0, int(ids.size())))], i, std::int64_t(make.Range(1, 40)), 0, 0});
        // 8 to 19 beans on top of the 12 extra records make 20 to 31, so no round ends early at
        // the minimum.
        const auto placed = SaveBoxes(make.Range(8, 20), extra);
        // This has to be read before the raid, which rewrites the same texts.
        auto before = Totals(placed);
        platform::RandomSource random(seed);
        const auto picked = ContainerSaveSerializer::PickRaiderLoot(placed, random);
        ASSERT_LE(picked.size(), 5u);
        // The totals are unsigned: taking more than was saved wraps to a huge number, which the
        // comparison below then reports.
        for (const auto& taken : picked) before[taken.ID] -= taken.amount;
        const auto after = Totals(placed);
        // An item taken to the last unit is gone from the texts and from `after`, so its absence
        // counts as 0.
        for (const auto& [id, total] : before) EXPECT_EQ(after.contains(id) ? after.at(id) : 0u, total) << id;
    }
}

TEST_F(RaiderLootTest, TheRaidersControllerKeepsWhatIsTaken) {
    game::GameManager* manager = StartGameManager();
    ASSERT_NE(manager, nullptr);
    platform::RandomSource random(3);
    const auto picked = ContainerSaveSerializer::PickRaiderLoot(SaveBoxes(20), random);
    std::vector<game::RaiderItemRecord> stolen;
    // The controller keeps its own record type, so each pick is converted first; the order stays
    // and is part of the comparison below.
    for (const auto& taken : picked) stolen.push_back(taken.ToRaiderItem());
    game::GameManagerRaiderController& raiders = manager->Raiders();
    ASSERT_TRUE(raiders.StoreStolenItems(stolen));
    EXPECT_EQ(raiders.StolenItems(), stolen);
    // Only beans were saved, as single units, so the first pick has a known id and amount. The
    // name is taken from the pick itself, and the empty container name leaves nothing between "= "
    // and the comma.
    EXPECT_EQ(picked[0].ToString(), picked[0].itemName + " (ID = 5, amount = 1, durability = 0, repair = 0, coins = 0, "
                                                          "nameCointainer = , isBox = True)");
}

} // namespace
} // namespace loottest
