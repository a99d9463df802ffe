// The loot box model over reward rows of its own: building checks the rows,
// the rarity shares, the weighted roll, what an open spends and refuses, and
// that the saved counts are what was granted less what was opened, in the
// stored JSON form.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/loot/lootbox/LootboxModel.h"
#include "platform/codec/Json.h"
#include "platform/engine/ObjectApi.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Random.h"
#include "tests/game/GameWorld.h"
#include "tests/SourcePaths.h"

namespace lootboxtest {
namespace {

using game::LootboxItem;
using game::RewardRarity;
using R = RewardRarity;

// The row's texts all derive from the id, so a test can tell which row was kept: Box(7) has the
// NameKey "Rewards/Box_7", and the repeated-id case looks for that text after giving its second
// row another key.
game::RewardConfig Box(std::int32_t id) {
    game::RewardConfig row;
    row.RewardId = id;
    row.RewardType = game::RewardConfigType::LOOTBOX;
    row.Sprite = "reward_" + std::to_string(id);
    row.GameObject = "Model_" + std::to_string(id);
    row.NameKey = "Rewards/Box_" + std::to_string(id);
    return row;
}

// An item belongs to a box only through RewardId, so `box` has to equal the id given to Box().
// Chance is a weight and not a probability: the cases pass 1, 2 or 3, and an item's share is its
// weight over the box's sum.
game::RewardItem Item(std::int32_t box, std::string name, float chance, R rare = R::Grey, std::int32_t count = 1) {
    game::RewardItem row;
    row.RewardId = box;
    row.ItemName = std::move(name);
    row.Chance = chance;
    row.Rare = rare;
    row.Count = count;
    row.ActionType = game::RewardActionType::ADD_ITEM_TO_INVENTORY;
    return row;
}

// Each test hands in its own rows through Model(), so the expected shares, messages and counts do
// not move when the shipped tables are edited.
class LootboxModelTest : public gametest::CoreWorld {
protected:
    // Both row lists go in before Build(), which checks them against each other, so an error
    // expected from a faulty row has to be announced before this call. The returned reference is
    // owned by the "Lootboxes" object and ends with it.
    game::LootboxModel& Model(std::vector<game::RewardConfig> boxes, std::vector<game::RewardItem> items) {
        auto& object = platform::GameObject::Create("Lootboxes");
        auto& model = object.AddComponent<game::LootboxModel>();
        model.InjectBalance(std::move(boxes));
        model.InjectBalance(std::move(items));
        model.Build();
        return model;
    }
    // Box 7: three items; box 8: a Green item of chance 3, then a Blue one of 1.
    game::LootboxModel& TwoBoxes() {
        return Model({Box(7), Box(8)}, {Item(7, "wood", 1), Item(7, "stone", 1), Item(7, "rope", 2, R::Blue),
                                        Item(8, "nails", 3, R::Green), Item(8, "helmet", 1, R::Blue)});
    }
    // Reads the stored text itself and not the model's map, so that a comparison also covers how
    // the record is written.
    static std::string Saved() { return platform::PlayerPrefs::GetString("Scripts.Lootbox.LootboxData"); }
};

TEST_F(LootboxModelTest, FaultyRowsAreLoggedAndOnlyThoseRowsOrBoxesAreLeftOut) {
    // The messages count rows from 0 over the whole injected list, packs included. The configs are
    // box 7, the pack, box 7 again and box 9, which puts the repeat at row 2; the second "wood" is
    // likewise the item at index 2.
    ExpectError("[LootboxModel] game.RewardConfig.json row 2, field RewardId: the loot box 7 repeats an earlier row");
    ExpectError("[LootboxModel] game.RewardItem.json row 2, field ItemName: \"wood\" repeats an item of loot box 7");
    ExpectError("[LootboxModel] game.RewardItem.json, field Chance: loot box 9 has no item of positive chance");
    game::RewardConfig pack = Box(5);
    // The pack is given an item of chance 1 below, so only its type can be what keeps it out of
    // the boxes.
    pack.RewardType = game::RewardConfigType::PACK;
    game::RewardConfig again = Box(7);
    again.NameKey = "Rewards/Other";
    auto& model = Model({Box(7), pack, again, Box(9)},
                        {Item(7, "wood", 1), Item(7, "stone", 2), Item(7, "wood", 5), Item(9, "rope", 0),
                         Item(9, "nails", -1), Item(5, "gold", 1)});
    EXPECT_TRUE(model.HasLootboxConfig(7));
    EXPECT_EQ(model.ReadLootbox(7).NameKey, "Rewards/Box_7") << "the first row of the id stays";
    EXPECT_FALSE(model.HasLootboxConfig(5)) << "a pack is no box";
    EXPECT_FALSE(model.HasLootboxConfig(9)) << "a box that can never be opened is left out";
    std::vector<LootboxItem> items;
    model.ReadLootboxItems(7, items);
    // Three rows name box 7. The second "wood", of chance 5, is dropped whole: it neither replaces
    // the first one nor adds its weight to it.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].ItemName(), "wood");
    EXPECT_EQ(items[0].Chance(), 1.0f) << "the first row of the name stays";
    std::vector<game::LootboxConfig> configs;
    // Of the four config rows only the first box 7 remains. Box 9 goes because its chances, 0 and
    // -1, leave nothing that could be rolled.
    EXPECT_EQ(model.GetLootboxConfigs(configs).size(), 1u);
}

// A rarity's share is the sum of its items' chances over the sum of the box. In the mixed case
// Grey has 1 + 2 of 4, which is 0.75, and Green 1 of 4, which is 0.25. The shares are compared
// index by index, so a list sorted in some other way fails too.
TEST_F(LootboxModelTest, RarityShareOfTheSummedChanceInOrderOfFirstAppearance) {
    struct Case {
        const char* name;
        std::vector<game::RewardItem> items;
        std::vector<std::pair<R, float>> shares;
    };
    const std::vector<Case> cases = {
        {"Green 3 then Blue 1", {Item(1, "a", 3, R::Green), Item(1, "b", 1, R::Blue)}, {{R::Green, 0.75f}, {R::Blue, 0.25f}}},
        {"a chance-0 rarity is listed at 0",
         {Item(1, "a", 2, R::Red), Item(1, "b", 0, R::Purple), Item(1, "c", 2, R::Red)},
         {{R::Red, 1.0f}, {R::Purple, 0.0f}}},
        {"rarities mixed", {Item(1, "a", 1, R::Grey), Item(1, "b", 1, R::Green), Item(1, "c", 2, R::Grey)},
         {{R::Grey, 0.75f}, {R::Green, 0.25f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& model = Model({Box(1)}, c.items);
        std::vector<game::LootboxRareChance> shares;
        model.GetLootboxRares(1, shares);
        ASSERT_EQ(shares.size(), c.shares.size());
        for (std::size_t i = 0; i < shares.size(); ++i) {
            EXPECT_EQ(shares[i].Rare, c.shares[i].first);
            EXPECT_FLOAT_EQ(shares[i].Chance, c.shares[i].second);
        }
        // The cases reuse box id 1 and the same object name, so the old model is destroyed and the
        // world stepped once before the next is built.
        platform::Destroy(model.GetGameObject());
        Step();
    }
}

TEST_F(LootboxModelTest, ChancesOneOneTwoYieldTheThirdAboutHalfTheTimeAndZeroNever) {
    // The fixed seed makes the rolls repeat, so the bounds below give the same result on every
    // run.
    platform::RandomSource seeded(20270101);
    platform::ScopedRandomSource scope(seeded);
    auto& model = Model({Box(7)}, {Item(7, "wood", 1), Item(7, "stone", 1), Item(7, "rope", 2), Item(7, "nails", 0)});
    constexpr int kOpens = 4000;
    // Exactly as many boxes are granted as are opened, since a request for more than is owned is
    // refused as a whole.
    model.AddLootbox(7, kOpens);
    std::vector<LootboxItem> won;
    model.OpenLootboxes(7, kOpens, won);
    ASSERT_EQ(won.size(), static_cast<std::size_t>(kOpens));
    std::map<std::string, int> counts;
    for (const LootboxItem& item : won) ++counts[item.ItemName()];
    // The weights 1, 1, 2 and 0 sum to 4, so rope is expected in 2/4 of the opens and wood in 1/4.
    // Over 4000 opens the standard deviation of rope's share is about 0.008, so 0.03 leaves nearly
    // four of them on either side.
    EXPECT_NEAR(counts["rope"] / static_cast<double>(kOpens), 0.5, 0.03);
    EXPECT_NEAR(counts["wood"] / static_cast<double>(kOpens), 0.25, 0.03);
    // Asked with count(), because indexing the map with "nails" would itself create the entry.
    EXPECT_EQ(counts.count("nails"), 0u) << "a chance of 0 is never rolled";
}

TEST_F(LootboxModelTest, OpeningAllOwnedRemovesTheIdAndOneKindLessIsOwned) {
    auto& model = TwoBoxes();
    model.AddLootbox(7, 2);
    model.AddLootbox(8, 1);
    ASSERT_EQ(model.CountOwnedKinds(), 2);
    std::vector<LootboxItem> won;
    model.OpenLootboxes(7, 2, won);
    EXPECT_EQ(won.size(), 2u) << "one item a box, possibly the same twice";
    // Opening the last box erases the map entry and does not leave it at 0. GetLootbox still
    // answers for the configured id, with a count of 0.
    EXPECT_EQ(model.Data().Lootboxes.count(7), 0u);
    EXPECT_EQ(model.CountOwnedKinds(), 1);
    EXPECT_EQ(model.GetLootbox(7).Count, 0);
    std::vector<game::OwnedLootbox> listed;
    model.GetLootboxes(listed);
    ASSERT_EQ(listed.size(), 1u) << "the opened box is no longer listed";
    EXPECT_EQ(listed[0].Config.LootboxId, 8);
}

TEST_F(LootboxModelTest, RefusedOpensSpendNothingAndGrantNothing) {
    struct Case {
        const char* name;
        std::int32_t id;
        std::int32_t count;
    };
    auto& model = TwoBoxes();
    // Box 8 is configured but none is owned here, while 99 has no config at all; both have to end
    // like a bad count, with nothing spent.
    for (const Case& c : std::vector<Case>{{"zero", 7, 0}, {"negative", 7, -1}, {"more than owned", 7, 3},
                                           {"an id not owned", 8, 1}, {"an id that is no box", 99, 1}}) {
        SCOPED_TRACE(c.name);
        // The record is emptied for each case, so the grant that follows always makes exactly 2.
        // Without this the counts would add up from case to case.
        model.InjectData({});
        model.AddLootbox(7, 2);
        // The buffer starts with one item, so a refusal that cleared it would show up as well as
        // one that added to it.
        std::vector<LootboxItem> won{LootboxItem(Item(7, "kept", 1))};
        model.OpenLootboxes(c.id, c.count, won);
        EXPECT_EQ(won.size(), 1u) << "the buffer is returned unchanged";
        EXPECT_EQ(model.GetLootbox(7).Count, 2);
    }
}

// A grant of 0 to a known id succeeds and creates an entry, which GetLootboxes lists.
// CountOwnedKinds looks at the count instead, so the same entry does not raise it.
TEST_F(LootboxModelTest, AGrantOfZeroKeepsTheIdListedAndAnUnknownIdIsRefused) {
    ExpectError("[LootboxModel] 3 of loot box 99 not added: no LOOTBOX reward config has the id");
    auto& model = TwoBoxes();
    EXPECT_TRUE(model.AddLootbox(8, 0));
    std::vector<game::OwnedLootbox> listed;
    model.GetLootboxes(listed);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].Count, 0);
    EXPECT_EQ(model.CountOwnedKinds(), 0) << "a count of 0 is no kind owned";
    EXPECT_FALSE(model.AddLootbox(99, 3));
    // The refused grant must not leave an entry behind either, since an entry would be saved with
    // the rest.
    EXPECT_EQ(model.Data().Lootboxes.count(99), 0u);
}

TEST_F(LootboxModelTest, ASavedCountOfABoxThatCannotBeOpenedIsKeptAndNotSpent) {
    // The first message comes from the build, the second from the attempt to open. The box drops
    // out of the configs, but that must not touch the player's saved count.
    ExpectError("has no item of positive chance; the box is left out");
    ExpectError("[LootboxModel] loot box 9 is not opened: it has no config or no item of positive chance");
    auto& model = Model({Box(9)}, {Item(9, "wood", 0), Item(9, "stone", 0)});
    game::LootboxData saved;
    // The count is put straight into the record, as one loaded from an earlier save would be, and
    // not granted through AddLootbox.
    saved.Lootboxes[9] = 2;
    model.InjectData(saved);
    std::vector<LootboxItem> won;
    model.OpenLootboxes(9, 1, won);
    EXPECT_TRUE(won.empty());
    EXPECT_EQ(model.Data().Lootboxes.at(9), 2) << "nothing is spent";
    std::vector<game::OwnedLootbox> listed;
    EXPECT_TRUE(model.GetLootboxes(listed).empty()) << "kept in the saved map but not shown";
}

TEST_F(LootboxModelTest, SeededGrantsAndOpensConserveTheCountsAndTheSavedJsonMatchesTheGoldenFile) {
    platform::RandomSource seeded(7);
    platform::ScopedRandomSource scope(seeded);
    // The test draws its steps from the same source that is in scope for the model. If an open
    // draws a different number of values, the later steps change with it, but the checks hold for
    // any sequence.
    auto& model = TwoBoxes();
    std::map<std::int32_t, std::int64_t> granted, opened;
    std::size_t rolled = 0;
    for (int step = 0; step < 300; ++step) {
        const std::int32_t id = seeded.Range(0, 2) == 0 ? 7 : 8;
        if (seeded.Range(0, 2) == 0) {
            const std::int32_t count = seeded.Range(0, 4);
            model.AddLootbox(id, count);
            granted[id] += count;
        } else {
            const std::int32_t count = seeded.Range(0, 5);  // 0 and more than owned are refused
            // Read before the open, because this count decides whether the request is refused.
            // With 2 owned, a request for 3 must yield nothing, and a request for 2 must yield two
            // items and add 2 to `opened`.
            const std::int32_t before = model.GetLootbox(id).Count;
            std::vector<LootboxItem> won;
            model.OpenLootboxes(id, count, won);
            const bool refused = count < 1 || count > before;
            EXPECT_EQ(won.size(), refused ? 0u : static_cast<std::size_t>(count));
            if (!refused) opened[id] += count;
            rolled += won.size();
        }
        // Both boxes are checked after every step, so an operation that changes the other box's
        // count is caught at once.
        for (std::int32_t box : {7, 8}) ASSERT_EQ(model.GetLootbox(box).Count, granted[box] - opened[box]);
    }
    EXPECT_EQ(rolled, static_cast<std::size_t>(opened[7] + opened[8])) << "one item per opened box";

    game::LootboxData fixed;
    // Ids 101 and -3 have no config in this model. They must still be written back unchanged, so
    // that a count is not lost when its box is missing from the tables.
    fixed.Lootboxes = {{7, 2}, {101, 1}, {-3, 12}};
    model.InjectData(fixed);
    model.AddLootbox(8, 5);
    std::ifstream golden(std::string(HF_TEST_DATA_DIR) + "/loot/LootboxData.json");
    std::stringstream expected;
    expected << golden.rdbuf();
    std::string text = expected.str();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // No save is requested between the grant above and this read, so the stored text must already
    // hold the 5 of box 8.
    EXPECT_EQ(Saved(), text) << "the record as saved";
    game::LootboxData back;
    platform::Json::ReadInto(Saved(), back);
    EXPECT_EQ(back.Lootboxes, (std::map<std::int32_t, std::int32_t>{{-3, 12}, {7, 2}, {8, 5}, {101, 1}}));
}

} // namespace
} // namespace lootboxtest
