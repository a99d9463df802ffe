// Using consumables, money and pouches: what each stat does, what refuses a
// use, and that a refused use grants nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/manager/GameManagerCraftController.h"
#include "game/core/manager/GameManagerEnergyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/items/kinds/ItemKindHelpers.h"
#include "game/items/kinds/ItemPouchInventoryItem.h"
#include "platform/runtime/Random.h"
#include "tests/game/items/PlayerItemsFixture.h"

namespace playertest {
namespace {

class ItemUseTest : public PlayerItemsFixture {
public:
    std::uint32_t Count(std::uint32_t id) { return manager.GetItemCount(id, false); }
    // The last notice carries the term's text as its third parameter.
    bool LastNoticeIs(const std::string& term) {
        return !notices.empty() && notices.back().parameters.size() == 3 &&
               notices.back().parameters[2] == game::kinds::TranslateOr(term, "");
    }
    bool Noticed(const std::string& fragment) {
        for (const auto& notice : notices)
            for (const auto& parameter : notice.parameters)
                if (parameter.find(fragment) != std::string::npos) return true;
        return false;
    }
};

// Each case sets the player up, uses one item and reads what changed.
TEST_F(ItemUseTest, UsesAsTheirStatsSay) {
    struct Case {
        const char* name;
        std::function<game::InventoryItemBase&(ItemUseTest&)> setUp;
        std::int32_t result;
        std::function<void(ItemUseTest&)> check;
    };
    const std::vector<Case> cases = {
        {"energy full refuses the drink",
         [](ItemUseTest& t) -> game::InventoryItemBase& { return t.Give(kEnergyDrink, 2); }, -2,
         [](ItemUseTest& t) { EXPECT_EQ(t.Count(kEnergyDrink), 2u); }},
        {"energy below full takes the drink",
         [](ItemUseTest& t) -> game::InventoryItemBase& {
             t.gameManager->Energy().SpendEnergy(50, false, "test");
             return t.Give(kEnergyDrink, 2);
         },
         1,
         [](ItemUseTest& t) {
             EXPECT_EQ(t.Count(kEnergyDrink), 1u);
             EXPECT_FLOAT_EQ(t.gameManager->Energy().CurrentEnergy(), 170.0f);
         }},
        {"a running stimulant refuses another",
         [](ItemUseTest& t) -> game::InventoryItemBase& {
             t.gameManager->Stats().DamageColdWeapons().Apply(5);
             return t.Give(kStimulant, 2);
         },
         -2,
         [](ItemUseTest& t) {
             EXPECT_EQ(t.Count(kStimulant), 2u);
             EXPECT_TRUE(t.LastNoticeIs("Inventory_Popup/StimulantInAction"));
         }},
        {"a stimulant starts its buff for its duration",
         [](ItemUseTest& t) -> game::InventoryItemBase& { return t.Give(kStimulant, 2); }, 1,
         [](ItemUseTest& t) {
             game::TimedBuff& buff = t.gameManager->Stats().DamageColdWeapons();
             EXPECT_FLOAT_EQ(buff.Value(), 15.0f);
             EXPECT_EQ(buff.Icon(), static_cast<std::int32_t>(kStimulant));
             EXPECT_EQ(buff.StartDate(), 1000);
             EXPECT_EQ(buff.EndDate(), 1300);
             EXPECT_EQ(t.Count(kStimulant), 1u);
         }},
        {"two pages are not enough",
         [](ItemUseTest& t) -> game::InventoryItemBase& { return t.Give(kPage, 2); }, -2,
         [](ItemUseTest& t) {
             EXPECT_EQ(t.Count(kPage), 2u);
             EXPECT_FALSE(t.gameManager->Blueprints().IsFound(7));
             EXPECT_TRUE(t.Noticed("Collect 4 pages to learn it; 2 to go"));
         }},
        {"four pages, in two stacks, learn the blueprint",
         [](ItemUseTest& t) -> game::InventoryItemBase& {
             t.Give(kPage, 1, 5);
             return t.Give(kPage, 3);
         },
         1,
         [](ItemUseTest& t) {
             EXPECT_EQ(t.Count(kPage), 0u);
             EXPECT_TRUE(t.gameManager->Blueprints().IsFound(7));
             EXPECT_TRUE(t.LastNoticeIs("Inventory_Popup/BlueprintLearned_Label"));
         }},
        {"a known blueprint's pages are refused",
         [](ItemUseTest& t) -> game::InventoryItemBase& {
             t.gameManager->Blueprints().AddFound(7);
             return t.Give(kPage, 4);
         },
         -2,
         [](ItemUseTest& t) {
             EXPECT_EQ(t.Count(kPage), 4u);
             EXPECT_TRUE(t.LastNoticeIs("Inventory_Popup/BlueprintHasBeenLearned_Label"));
         }},
        {"a booster stack of 3 is used whole for 3 days",
         [](ItemUseTest& t) -> game::InventoryItemBase& { return t.Give(kXpBooster, 3); }, 3,
         [](ItemUseTest& t) {
             EXPECT_EQ(t.inventory.Item(0u).item(), nullptr);
             const auto& xp = t.gameManager->Experience();
             EXPECT_EQ(xp.ExperienceEndTime() - xp.ExperienceStartTime(), 3 * 86400);
         }},
        {"HP -10 goes to the damage intake",
         [](ItemUseTest& t) -> game::InventoryItemBase& { return t.Give(kPoison, 1); }, 1,
         [](ItemUseTest& t) {
             ASSERT_EQ(t.damage.hits.size(), 1u);
             EXPECT_EQ(t.damage.hits[0].damage, 10);
             EXPECT_EQ(t.damage.hits[0].source, "UseItem");
             EXPECT_FALSE(t.damage.hits[0].isPlayer);
             EXPECT_FLOAT_EQ(t.StatValue(kHpStat), 0.0f) << "not through the stats";
         }},
        {"item 5 leaves an empty can",
         [](ItemUseTest& t) -> game::InventoryItemBase& {
             t.gameManager->Energy().SpendEnergy(10, false, "test");
             return t.Give(kBeans, 2);
         },
         1,
         [](ItemUseTest& t) {
             EXPECT_EQ(t.Count(kBeans), 1u);
             EXPECT_EQ(t.Count(kCan), 1u);
             EXPECT_FLOAT_EQ(t.StatValue(kHpStat), 10.0f);
         }},
        {"item 12 leaves an empty bottle",
         [](ItemUseTest& t) -> game::InventoryItemBase& { return t.Give(kWaterBottle, 1); }, 1,
         [](ItemUseTest& t) { EXPECT_EQ(t.Count(kBottle), 1u); }},
        {"a companion whistle calls its companion",
         [](ItemUseTest& t) -> game::InventoryItemBase& { return t.Give(kWhistle, 1); }, 1,
         [](ItemUseTest& t) { EXPECT_EQ(t.companions.activated, std::vector<std::uint32_t>{kWhistle}); }},
        {"money is never used",
         [](ItemUseTest& t) -> game::InventoryItemBase& { return t.Make(kGoldCoins, 30); }, -2,
         [](ItemUseTest&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::PrefsStore::Clear();
        gameManager->Energy().SetCurrentEnergy(200);
        inventory.Clear(false);
        notices.clear();
        damage.hits.clear();
        companions.activated.clear();
        game::InventoryItemBase& item = c.setUp(*this);
        EXPECT_EQ(item.Use(), c.result);
        c.check(*this);
        world.FlushDestroyed();
    }
}

// A use that its collection forbids, or that its checks refuse, grants nothing:
// no companion, no boost, no blueprint, and the item is still there to retry.
TEST_F(ItemUseTest, ARefusedUseGrantsNothing) {
    inventory.canUseItems = false;
    game::InventoryItemBase& whistle = Give(kWhistle, 1, 0);
    game::InventoryItemBase& booster = Give(kXpBooster, 2, 1);
    game::InventoryItemBase& pages = Give(kPage, 4, 2);
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(whistle.Use(), -2);
        EXPECT_EQ(booster.Use(), -2);
        EXPECT_EQ(pages.Use(), -2);
    }
    EXPECT_TRUE(companions.activated.empty());
    EXPECT_FALSE(gameManager->Experience().IsXpBoosterActive());
    EXPECT_FALSE(gameManager->Blueprints().IsFound(7));
    EXPECT_EQ(Count(kPage), 4u);
    EXPECT_EQ(Count(kXpBooster), 2u);
}

TEST_F(ItemUseTest, MoneyPickedUpIsBookedAndGoes) {
    game::InventoryItemBase& coins = Make(kGoldCoins, 30);
    EXPECT_TRUE(coins.PickupItem(""));
    EXPECT_FLOAT_EQ(manager.GetCurrencyCount(1, false), 30.0f);
    world.FlushDestroyed();
    EXPECT_FALSE(world.Owns(&coins));
}

// A pouch opens one unit: alone in its slot it gives way to its item; one of
// a stack of 3 leaves 2, and its item lands beside it.
TEST_F(ItemUseTest, APouchOpensOneUnitIntoOneItemOrNone) {
    platform::RandomSource seeded(7);
    platform::ScopedRandomSource scope(seeded);
    struct Case {
        const char* name;
        std::uint32_t pouch;
        std::uint32_t stack;
        std::uint32_t pouchesLeft;
        std::uint32_t apples;
        bool appleInPouchSlot;
    };
    const Case cases[] = {
        {"a single pouch becomes its item", kFoodPouch, 1, 0, 3, true},
        {"one of three opens", kFoodPouch, 3, 2, 3, false},
        {"an empty roll uses the pouch up", kEmptyPouch, 1, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inventory.Clear(false);
        game::InventoryItemBase& pouch = Give(c.pouch, c.stack, 4);
        EXPECT_EQ(pouch.Use(), 1);
        world.FlushDestroyed();
        EXPECT_EQ(Count(c.pouch), c.pouchesLeft);
        EXPECT_EQ(Count(kApple), c.apples);
        game::InventoryItemBase* inSlot = inventory.Item(4u).item();
        EXPECT_EQ(inSlot && inSlot->ID() == kApple, c.appleInPouchSlot);
        for (const auto& slot : inventory.Items()) {
            EXPECT_TRUE(!slot->item() || world.Owns(slot->item())) << "no slot shows a destroyed object";
        }
    }
}

}  // namespace
}  // namespace playertest
