// Wooden crates: strikes counted down to the break, experience per strike, no
// strike while the item does not fit, and a crate that goes only once every
// unit reached the bag.
#include <gtest/gtest.h>

#include <random>

#include "game/locations/objects/WoodenBoxObject.h"
#include "game/locations/quests/MiaQuests.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/locations/LocationWorld.h"

namespace locationstest {
namespace {

// Spawns crates in a test world, strikes them through Interact and compares the bag and the
// experience with values taken beforehand. The world's bag and experience carry over between the
// rounds of a loop, so each round clears or refills the bag, or measures differences. A crate is
// destroyed once its units are delivered, and a Step lets that removal take effect.
class WoodenBoxTest : public LocationWorld {
protected:
    // Returns a weak reference because a strike can end the crate's life; check Get() again after
    // any strike that may break it. With this multiplier setting the bag receives exactly the
    // amount passed in.
    platform::WeakRef<game::WoodenBoxObject> Crate(std::int32_t hitCount, std::uint32_t amount, std::uint32_t item = kLog) {
        return &Spawn<game::WoodenBoxObject>("Crate", {}, [&](game::WoodenBoxObject& crate) {
            crate.HitCount = hitCount;
            crate.fixedItemId = item;
            crate.fixedAmount = amount;
            crate.rewardMultiplier = game::RewardMultiplierType::NoMultiplierWithPremium;
        });
    }
};

TEST_F(WoodenBoxTest, TheLastStrikeGrantsTheItemAndRemovesTheCrate) {
    struct Case {
        const char* name;
        std::int32_t hitCount;
        int strikes;
    };
    for (const Case& c : {Case{"HitCount 5", 5, 5}, Case{"HitCount 1", 1, 1}}) {
        bag->Clear(false);
        const std::int32_t before = Experience();
        auto crate = Crate(c.hitCount, 3);
        // Strikes all but the last: four for a HitCount of 5, none for a HitCount of 1. The bag
        // must still be empty then, and the next strike brings all three logs at once.
        for (int strike = 1; strike < c.strikes; ++strike) crate.Get()->Interact();
        EXPECT_EQ(InBag(kLog), 0u) << c.name;
        crate.Get()->Interact();
        EXPECT_EQ(InBag(kLog), 3u) << c.name;
        // Each strike is worth 10, the last included: 50 for five strikes, 10 for one.
        EXPECT_EQ(Experience() - before, 10 * c.strikes) << c.name;
        Step();
        EXPECT_EQ(crate.Get(), nullptr) << c.name << ": the crate is gone";
    }
}

TEST_F(WoodenBoxTest, AFullBagTakesNoStrike) {
    LeaveRoomFor(kLog, 0);
    const std::int32_t before = Experience();
    auto crate = Crate(1, 2);
    crate.Get()->Interact();
    // The attempt is still counted as an interaction. With a HitCount of 1 a counted strike would
    // have broken the crate, so the unchanged HitCount shows it was refused.
    EXPECT_EQ(crate.Get()->InteractCount(), 1);
    EXPECT_EQ(crate.Get()->HitCount, 1) << "no count-down";
    EXPECT_EQ(Experience(), before) << "no experience";
}

TEST_F(WoodenBoxTest, ABrokenCrateCountsTowardsTheStoneQuest) {
    auto& chain = Spawn<game::MiaQuests>("Mia", {}, [](game::MiaQuests& c) {
        game::MiaQuest quest;
        quest.type = game::MiaQuestType::HarvestStoneNodes;
        quest.status = game::MiaQuestStatus::Agree;
        // A goal of two keeps the quest unfinished after the single crate below.
        quest.count = 2;
        c.quests.push_back(quest);
    });
    Crate(1, 1).Get()->Interact();
    EXPECT_EQ(chain.quests[0].countFact, 1);
}

TEST_F(WoodenBoxTest, ARolledCrateWithAMaximumOfOneGivesOne) {
    for (int i = 0; i < 5; ++i) {
        auto& crate = Spawn<game::WoodenBoxObject>("Rolled", {}, [](game::WoodenBoxObject& c) {
            c.fixedItem = false;
            c.candidateItems = {kLog, kStone};
            c.maxAmount = 1;
        });
        EXPECT_EQ(crate.Amount(), 1u);
        EXPECT_TRUE(crate.ItemId() == kLog || crate.ItemId() == kStone);
        platform::Destroy(crate.GetGameObject());
    }
}

// Whatever the bag held, every unit of the crate is in the bag (or was taken
// out of it by the player) or still owed by the crate.
TEST_F(WoodenBoxTest, StrikesAgainstRandomFillsLoseNoUnit) {
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        std::mt19937 random(seed);
        // Amounts run from 1 to 25 and room from 0 to 10 logs, so many crates cannot deliver
        // everything at once.
        const std::uint32_t amount = 1 + random() % 25;
        LeaveRoomFor(kLog, random() % 11);
        const std::uint32_t before = InBag(kLog);
        std::uint32_t takenOut = 0;
        auto crate = Crate(1 + static_cast<std::int32_t>(random() % 3), amount);
        const int strikes = static_cast<int>(random() % 8);
        bool started = false;
        for (int strike = 0; strike < strikes && crate.Get(); ++strike) {
            crate.Get()->Interact();
            // Once true it stays true. A crate that is already gone counts as started, since it
            // can no longer be asked.
            started = started || !crate.Get() || crate.Get()->Yield().Started();
            // Now and then the player makes room.
            if (random() % 2 == 0) takenOut += bag->RemoveItem(kLog, random() % 6);
        }
        Step();
        const std::uint32_t owed = crate.Get() && crate.Get()->Yield().Owed() ? *crate.Get()->Yield().Owed() : 0;
        // Logs taken out are added back before subtracting, which keeps the unsigned result from
        // wrapping. With 40 before, 2 taken out and 45 now, 7 arrived; a crate of 10 must then
        // still owe 3.
        const std::uint32_t arrived = InBag(kLog) + takenOut - before;
        if (started)
            EXPECT_EQ(arrived + owed, amount) << "seed " << seed;
        else
            EXPECT_EQ(arrived, 0u) << "seed " << seed;
        if (crate.Get()) {
            EXPECT_TRUE(!started || owed > 0) << "seed " << seed << ": an intact crate that broke owes units";
            platform::Destroy(crate.Get()->GetGameObject());
            Step();
        }
    }
}

} // namespace
} // namespace locationstest
