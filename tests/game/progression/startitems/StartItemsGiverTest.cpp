// A new player's start items at the shipped home: given once the first quest
// is done (a knife on the skill bar, a jacket and boots worn, water, beans and
// bandages in the bag), logged, and not again on the next run; a player whose
// first quest was not done never gets them; every unit of an equipment entry
// is an object of its own; an unknown id is logged and skipped.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "game/core/prefs/PrefsStore.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryRoot.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/progression/startitems/StartItemsConfig.h"
#include "game/progression/startitems/StartItemsGiver.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

using game::StartItemsGiver;

constexpr std::uint32_t kKnife = 1;
constexpr std::uint32_t kJacket = 420;
constexpr std::uint32_t kBoots = 43;
constexpr std::uint32_t kWater = 12;
constexpr std::uint32_t kBeans = 5;
constexpr std::uint32_t kBandage = 16;
constexpr const char* kGiven = "[StartItems] The start items are given: 10 units";

game::ItemCollectionBase& Owned(const char* name) {
    game::ItemCollectionBase* collection = game::InventoryRoot::Instance()->FindOwned(name);
    EXPECT_NE(collection, nullptr) << name;
    return *collection;
}

struct Counts {
    std::uint32_t knife, jacket, boots, water, beans, bandages;
    bool operator==(const Counts&) const = default;
};

Counts Held() {
    return {Owned("Skillbar").GetItemCount(kKnife), Owned("Equipment").GetItemCount(kJacket),
            Owned("Equipment").GetItemCount(kBoots), Owned("Inventory").GetItemCount(kWater),
            Owned("Inventory").GetItemCount(kBeans), Owned("Inventory").GetItemCount(kBandage)};
}

// A giver of our own beside the shipped one, for rules the shipped run cannot reach.
StartItemsGiver& ExtraGiver(gametest::BootedGame& game, game::StartItemsConfig& config, bool firstQuestDone,
                            const char* equipment = "Equipment") {
    auto& giver = platform::GameObject::Create("ExtraStartItems").AddComponent<StartItemsGiver>();
    giver.config = &config;
    giver.equipmentCollectionName = equipment;
    giver.FirstQuestCompleted = [firstQuestDone]() -> std::optional<bool> { return firstQuestDone; };
    game.Engine().StepFrames(2);
    return giver;
}

TEST(StartItemsGiverTest, AFreshGameGivesTheStartItemsOnceTheFirstQuestIsDoneAndNotAgain) {
    platform::testing::TemporaryFolder data;
    Counts first{};
    {
        gametest::BootedGame game(data.Path(), std::nullopt, [] { StartItemsGiver::SetGivenInRuns(true); });
        ASSERT_TRUE(gametest::ReachHome(game));
        EXPECT_TRUE(game.log.Contains(kGiven));
        EXPECT_EQ(game::PrefsStore::GetInt(StartItemsGiver::kPrefsKey, 1), 0);
        first = Held();
        EXPECT_EQ(first.knife, 1u);
        EXPECT_EQ(first.jacket, 1u);
        // Worn on the body's skeleton whole: no bone of the jacket is missing from it.
        EXPECT_TRUE(game.log.Contains("Merged 40/40 bones from LeatherJacket(Clone) to Body"));
        EXPECT_FALSE(game.log.Contains("is missing from Body", platform::LogLevel::Warning));
        EXPECT_EQ(first.boots, 1u);
        EXPECT_GE(first.water, 2u);
        EXPECT_GE(first.beans, 2u);
        EXPECT_GE(first.bandages, 3u);
        gametest::ExpectNoErrors(game.log);
    }
    gametest::BootedGame game(data.Path(), std::nullopt, [] { StartItemsGiver::SetGivenInRuns(true); });
    ASSERT_TRUE(gametest::ReachHome(game));
    EXPECT_FALSE(game.log.Contains(kGiven));
    EXPECT_EQ(Held(), first) << "the second run gives nothing";
    gametest::ExpectNoErrors(game.log);
}

TEST(StartItemsGiverTest, APlayerWhoseFirstQuestWasNotDoneNeverGetsThem) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game(data.Path(), std::nullopt, [] { StartItemsGiver::SetGivenInRuns(true); });
    ASSERT_TRUE(gametest::ReachHome(game));
    auto* config = platform::Resources::Load<game::StartItemsConfig>("Inventory/StartItemsConfig");
    ASSERT_NE(config, nullptr);
    const Counts before = Held();
    game::PrefsStore::SetInt(StartItemsGiver::kPrefsKey, 1);

    EXPECT_TRUE(ExtraGiver(game, *config, false).Settled());
    EXPECT_EQ(game::PrefsStore::GetInt(StartItemsGiver::kPrefsKey, 1), 0);
    ExtraGiver(game, *config, true);
    EXPECT_EQ(Held(), before) << "a quest done later changes nothing";
}

TEST(StartItemsGiverTest, EachUnitOfAnEquipmentEntryIsItsOwnObjectAndAnUnknownIdIsSkipped) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game(data.Path(), std::nullopt, [] { StartItemsGiver::SetGivenInRuns(true); });
    ASSERT_TRUE(gametest::ReachHome(game));
    game::ItemCollectionBase& bag = Owned("Inventory");
    bag.Clear(false);
    game::StartItemsConfig config;
    config.rows.Character = {{kBoots, 3}};
    config.rows.Inventory = {{99999, 4}, {kWater, 2}};
    game::PrefsStore::SetInt(StartItemsGiver::kPrefsKey, 1);

    ExtraGiver(game, config, true, "Inventory");
    EXPECT_TRUE(game.log.Contains("[StartItems] No item has the id 99999 (Inventory); it is skipped"));
    EXPECT_EQ(bag.GetItemCount(kWater), 2u) << "the known entry after the unknown one still comes";
    std::set<const game::InventoryItemBase*> boots;
    for (std::uint32_t i = 0; i < bag.CollectionSize(); ++i)
        if (const game::InventoryItemBase* item = bag.Item(i).item(); item && item->ID() == kBoots) boots.insert(item);
    EXPECT_EQ(boots.size(), 3u) << "three boots, three objects in three slots";
}

}  // namespace
