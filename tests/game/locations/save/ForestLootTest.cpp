// A creature killed in the forest leaves its loot: the body can be searched,
// the forest's record keeps it as a corpse that lasts its lifetime, and a
// revisit finds the body dead with the same loot while the creatures left
// alive stand again.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/actors/character/EnemyCharacter.h"
#include "game/core/GameClock.h"
#include "game/items/InventoryItemBase.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/containers/MonsterLootObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/player/ForestRun.h"

namespace savetest {
namespace {

// Kills creatures in the running forest and follows their loot through searching, saving and a
// revisit. Creatures splits the active enemies into living and dead, and the tests compare the
// sizes of these groups before and after. What must outlast a revisit is first copied out as plain
// ids or counts, and the creatures are then searched for again. A kill has to go through KillNow,
// which also plays the steps in which the death takes effect.
std::vector<game::EnemyCharacter*> Creatures(bool dead) {
    std::vector<game::EnemyCharacter*> found;
    for (game::EnemyCharacter* enemy : platform::FindObjectsOfType<game::EnemyCharacter>())
        if (!enemy->GetGameObject().IsDestroyFlagged() && enemy->HasDied() == dead) found.push_back(enemy);
    return found;
}

// Gives null both when the enemy has no loot object and when that object has no box, so callers
// assert the result before using it.
game::BoxTrigger* LootBox(game::EnemyCharacter& enemy) {
    platform::GameObject* loot = enemy.lootObject.Get();
    return loot ? loot->GetComponent<game::BoxTrigger>() : nullptr;
}

// Skips empty cells, keeps duplicates and sorts: cells holding 7, nothing, 3 and 7 give 3, 7, 7.
// Two boxes with the same items in different cells therefore compare equal. Amounts within a cell
// are not compared.
std::vector<std::uint32_t> ItemIds(const game::BoxTrigger& box) {
    std::vector<std::uint32_t> ids;
    for (const auto& cell : box.Items())
        if (const game::InventoryItemBase* item = cell.Get()) ids.push_back(item->ID());
    std::sort(ids.begin(), ids.end());
    return ids;
}

class ForestLoot : public playertest::ForestRun {
protected:
    // A creature the forest places itself (not one of its spawner's).
    static game::EnemyCharacter* PlacedWalker() {
        for (game::EnemyCharacter* enemy : Creatures(false))
            if (enemy->GetGameObject().Name() == "Walker") return enemy;
        return nullptr;
    }
    // The damage is far above the health these tests deal with, so one blow is enough. The ten
    // steps let the death play out before a test reads the loot or builds the records.
    void KillNow(game::EnemyCharacter& enemy) {
        enemy.TakeDamage({100000, game::DamageType::Hit, "Test", false, true});
        Steps(10);
    }
};

TEST_F(ForestLoot, AKilledWalkerCanBeSearched) {
    game::EnemyCharacter* walker = PlacedWalker();
    ASSERT_NE(walker, nullptr);
    KillNow(*walker);
    ASSERT_TRUE(walker->HasDied());
    platform::GameObject* loot = walker->lootObject.Get();
    ASSERT_NE(loot, nullptr);
    EXPECT_TRUE(loot->ActiveInHierarchy());
    game::BoxTrigger* box = LootBox(*walker);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->HoldsItems()) << "the walker's loot table filled its body";

    auto* search = loot->GetComponent<game::MonsterLootObject>();
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(search->CanInteract());
    search->Interact();
    // Time is played between Interact and the check, so a search that takes a while can finish.
    StepSeconds(3);
    EXPECT_TRUE(box->IsOpen()) << "searching the body opens its loot";
}

// Corpses are stored with the type Loot and are not counted here, so a kill must lower this number
// by one.
std::size_t EnemyRecords(const std::vector<game::SaveObject>& records) {
    return static_cast<std::size_t>(std::count_if(records.begin(), records.end(), [](const game::SaveObject& record) {
        return record.Type == game::SaveObjectType::Enemy;
    }));
}

TEST_F(ForestLoot, TheBodyIsSavedAsACorpseAndTheLivingStayCreatures) {
    game::LocationSaveManager& saves = *game::LocationSaveManager::Instance();
    const std::size_t before = EnemyRecords(saves.BuildRecords());
    // At least, not exactly: Creatures searches active objects, and the records may hold enemies
    // that it does not return.
    ASSERT_GE(before, Creatures(false).size()) << "every living creature has its record";
    game::EnemyCharacter* walker = PlacedWalker();
    ASSERT_NE(walker, nullptr);
    KillNow(*walker);

    const std::vector<game::SaveObject> records = saves.BuildRecords();
    // These point into the records vector, which must stay unchanged while they are in use.
    std::vector<const game::SaveObject*> corpses;
    for (const game::SaveObject& record : records)
        if (record.Type == game::SaveObjectType::Loot && record.IsCorpse()) corpses.push_back(&record);
    ASSERT_EQ(corpses.size(), 1u);
    EXPECT_EQ(corpses.front()->Name, "EnemyLoot\\Walker");
    EXPECT_FALSE(corpses.front()->Items.empty());
    // The time left is in milliseconds and must lie above 1,740,000 and at most at 1,800,000. A
    // body given 30 minutes and read 200 ms later has 1,799,800 left and passes.
    const std::int64_t lifetime = corpses.front()->ExpiryTime - game::GameClock::NowStatic();
    EXPECT_GT(lifetime, 29 * 60'000);
    EXPECT_LE(lifetime, 30 * 60'000);
    EXPECT_EQ(EnemyRecords(records), before - 1) << "every creature still alive keeps its record";
}

TEST_F(ForestLoot, ARevisitFindsTheBodyWithItsLootAndTheOthersAlive) {
    const std::size_t alive = Creatures(false).size();
    game::EnemyCharacter* walker = PlacedWalker();
    ASSERT_NE(walker, nullptr);
    KillNow(*walker);
    game::BoxTrigger* box = LootBox(*walker);
    ASSERT_TRUE(box && box->HoldsItems());
    // Plain numbers that stay usable after the revisit, when the box has to be found anew on the
    // restored body.
    const std::vector<std::uint32_t> carried = ItemIds(*box);

    ASSERT_TRUE(playertest::RevisitForest(Game()));

    EXPECT_EQ(Creatures(false).size(), alive - 1);
    const std::vector<game::EnemyCharacter*> dead = Creatures(true);
    ASSERT_EQ(dead.size(), 1u);
    game::BoxTrigger* restored = LootBox(*dead.front());
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(ItemIds(*restored), carried);
    EXPECT_NE(restored->uniqueName.find("Corpse"), std::string::npos) << "still a corpse at the next save";
}

}  // namespace
}  // namespace savetest

namespace savetest {
namespace {

// Looks among the living or the dead as asked. Null is an answer in itself: the brute test uses it
// to show that no living creature with the id is left.
game::EnemyCharacter* ByEnemyId(const std::string& id, bool dead) {
    for (game::EnemyCharacter* enemy : Creatures(dead))
        if (enemy->EnemyId == id) return enemy;
    return nullptr;
}

// The special creatures carry the creature saver too: a wounded brute stands
// again with its wounds, and the slam brute killed comes back as its corpse.
TEST_F(ForestLoot, TheBrutesComeBackAsSavedTheWoundedOneWoundedTheSlainOneAsItsBody) {
    game::EnemyCharacter* brute = ByEnemyId("Brute", false);
    game::EnemyCharacter* slammer = ByEnemyId("SlamBrute", false);
    ASSERT_TRUE(brute && slammer);
    // Set directly, without a blow, so the brute stays alive and no damage handling alters the
    // number.
    brute->Health = 55;
    KillNow(*slammer);
    ASSERT_TRUE(slammer->HasDied());

    ASSERT_TRUE(playertest::RevisitForest(Game()));

    game::EnemyCharacter* wounded = ByEnemyId("Brute", false);
    ASSERT_NE(wounded, nullptr);
    EXPECT_LE(wounded->Health, 55) << "the saved health, not a fresh brute's (it heals slowly from there)";
    // This and the next lookup belong together: the id must be gone from the living and present
    // among the dead. Either one alone would accept a brute that came back in both states or in
    // neither.
    EXPECT_EQ(ByEnemyId("SlamBrute", false), nullptr) << "the slain brute does not stand again";
    game::EnemyCharacter* body = ByEnemyId("SlamBrute", true);
    ASSERT_NE(body, nullptr) << "its corpse is back";
    game::BoxTrigger* box = LootBox(*body);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->uniqueName.find("Corpse"), std::string::npos);
}

}  // namespace
}  // namespace savetest
