// The raiders' jobs among the shipped home's quest slots: the batch their
// reputation buys, kills and hand-ins counted on running slots only, the
// batch's end, the quest keys and the share-loot bonus.
#include <gtest/gtest.h>

#include <map>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerRaiderController.h"
#include "game/actors/character/EnemyCharacter.h"
#include "game/locations/root/LocationSettings.h"
#include "platform/engine/ObjectApi.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Prefab.h"
#include "tests/game/progression/quests/slots/QuestSlotsHome.h"

namespace {

using game::QuestSlotGroup;
using game::QuestSlotStatus;
using game::QuestSlotType;
using questtest::QuestSlotsHome;

class RaiderSlots : public QuestSlotsHome {
protected:
    // The first raider slot of the type (and item, when given).
    static int Find(QuestSlotType type, int item = -1) {
        // Starts at the first raider slot, so an adventurer slot of the same type is never
        // returned. With an item given, slots without one are passed over.
        for (int i = game::Quest::kAdventurerSlots; i < static_cast<int>(Slots().Slots().size()); ++i)
            if (Slot(i).type == type && (item < 0 || (Slot(i).item && Slot(i).item->item == item))) return i;
        // A fatal assertion cannot be used in a function that returns a value, so the miss is
        // recorded as a plain failure.
        ADD_FAILURE() << "no raider slot of type " << static_cast<int>(type);
        return -1;
    }
    // Returns a list of its own, so a caller can kill the creatures while looping without walking
    // the location's list as it does so.
    static std::vector<game::BaseCharacterController*> Living(const game::LocationSettings& location) {
        std::vector<game::BaseCharacterController*> living;
        for (const auto& entry : location.Enemies())
            if (game::BaseCharacterController* enemy = entry.Get(); enemy && enemy->IsEnemyCreature() && !enemy->IsDead())
                living.push_back(enemy);
        return living;
    }
    // A group with no running slot has no entry at all, so comparing whole maps also proves that
    // no other group started anything.
    static std::map<QuestSlotGroup, int> Running() {
        std::map<QuestSlotGroup, int> running;
        for (int i = game::Quest::kAdventurerSlots; i < static_cast<int>(Slots().Slots().size()); ++i)
            if (Slot(i).status == QuestSlotStatus::Agree) ++running[Slot(i).group];
        return running;
    }
};

// At reputation 9 all three groups start: one Red, one Yellow and three Green. At 10 a single
// group is drawn: 0.32 still gives one Red, 0.33 gives two Yellow and 0.66 gives three Green.
TEST_F(RaiderSlots, TheReputationBuysTheBatch) {
    struct Case {
        std::int32_t reputation;
        float draw;
        std::map<QuestSlotGroup, int> running;
    };
    const Case cases[] = {
        {9, 0.0f, {{QuestSlotGroup::Red, 1}, {QuestSlotGroup::Yellow, 1}, {QuestSlotGroup::Green, 3}}},
        {10, 0.32f, {{QuestSlotGroup::Red, 1}}},
        {10, 0.33f, {{QuestSlotGroup::Yellow, 2}}},
        {10, 0.66f, {{QuestSlotGroup::Green, 3}}},
    };
    for (const Case& c : cases) {
        // Clears the jobs of the case before, which would otherwise be counted in this one.
        Slots().ResetRaiderQuests();
        game::GameManager::Instance()->Currency().SetReputation(c.reputation);
        // Only the first draw is set, and it decides the group at reputation 10; later draws in
        // the same setup play 0.
        draws.values = {c.draw};
        {
            // The scope limits the played source to the setup, so nothing else in the test uses up
            // its values.
            platform::ScopedRandomSource played(draws);
            Slots().SetupQuests();
        }
        EXPECT_EQ(Running(), c.running) << c.reputation << " " << c.draw;
    }
}

TEST_F(RaiderSlots, PickWeightedWalksTheWeights) {
    using Chance = game::Quest::IndexChance;
    // The weights add up to 120, with bounds at 50, 90 and 120. A draw of 0.41 lands at 49.2,
    // inside slot 20, and 0.42 at 50.4, inside slot 21. A draw of 0.75 lands right on 90, which
    // already belongs to slot 22, and 1.0 must still give the last slot rather than run off the
    // end.
    const std::vector<Chance> chances{{20, 50}, {21, 40}, {22, 30}};
    struct Case {
        float draw;
        std::optional<int> index;
    };
    for (const Case c : {Case{0.0f, 20}, Case{0.41f, 20}, Case{0.42f, 21}, Case{0.75f, 22}, Case{1.0f, 22}})
        EXPECT_EQ(game::Quest::PickWeighted(chances, c.draw), c.index) << c.draw;
    EXPECT_EQ(game::Quest::PickWeighted({}, 0.5f), std::nullopt) << "an empty group starts nothing";
}

TEST_F(RaiderSlots, ANamedKillCountsOnRunningSlotsOnly) {
    const int flush = Find(QuestSlotType::Kill_Flush);
    const int leaper = Find(QuestSlotType::Kill_Leaper);
    // Only the Flush job is started, so of the four names below just one may count.
    Slots().StartQuest(flush);
    for (const char* name : {"Flush", "Leaper", "Zikhtel", "Walker"}) Slots().OnEnemyKilled(name);
    EXPECT_EQ(Slot(flush).progress, 1);
    EXPECT_EQ(Slot(leaper).progress, 0) << "not running";
    // The count is written to the prefs with the kill itself, under the slot's own key.
    EXPECT_EQ(game::PrefsStore::GetInt(game::Quest::Key("QuestCountFact_", flush)), 1);
    // One kill is already counted, so these four bring it to the five the job asks for.
    for (int i = 0; i < 4; ++i) Slots().OnEnemyKilled("Flush");
    EXPECT_EQ(Slot(flush).status, QuestSlotStatus::In) << "the batch of one is done: every raider slot opens";
    EXPECT_EQ(Slot(flush).progress, 0);
    // The slot is already back at In with its progress cleared, so the recorded event is what
    // still shows that the job was finished. Its key carries the target of five, not the progress.
    EXPECT_NE(std::find(bus->events.begin(), bus->events.end(), "status Kill_Flush_5 1"), bus->events.end());
}

// Two shipped walkers roam the quest's place: the first death leaves one
// alive and the slot running; only the last living creature's death ends it.
TEST_F(RaiderSlots, KillAllEndsAtTheLastLivingEnemyOnly) {
    const int killAll = Find(QuestSlotType::Kill_All);
    const game::QuestLocation& place = *Slot(killAll).location;
    // Makes the job's own scene and difficulty the current place before anything dies there.
    Slots().SetCurrentPlace(place.scene, place.difficulty);
    game::LocationSettings* location = game::LocationSettings::Instance();
    ASSERT_NE(location, nullptr) << "the home has its location settings";
    // Done before the job starts, so these deaths cannot end it and only the two walkers made
    // below are left to count.
    for (game::BaseCharacterController* enemy : Living(*location)) enemy->Die();  // the home's own, if any
    const platform::Prefab* walker = platform::Resources::Load<platform::Prefab>("Walker");
    ASSERT_NE(walker, nullptr);
    for (int i = 0; i < 2; ++i) platform::Instantiate(*walker);
    Step(2);
    std::vector<game::BaseCharacterController*> living = Living(*location);
    // Exactly two must live: the indexing below relies on it, and a leftover creature would keep
    // the job running after both walkers die.
    ASSERT_EQ(living.size(), 2u);
    Slots().StartQuest(killAll);

    living[0]->Die();
    EXPECT_EQ(Slot(killAll).status, QuestSlotStatus::Agree) << "one walker still lives";
    living[1]->Die();
    // Checked as no longer Agree rather than as Success, because finishing the only running job
    // opens the raider slots again at once. The event below confirms the finish.
    EXPECT_NE(Slot(killAll).status, QuestSlotStatus::Agree) << "the last living walker ends it";
    EXPECT_NE(std::find(bus->events.begin(), bus->events.end(), "status " + game::Quest::GetQuestKey(Slot(killAll)) + " 1"),
              bus->events.end());
}

TEST_F(RaiderSlots, TheBatchEndOpensEverySlotAndStartsTheCoordinates) {
    const int craft = Find(QuestSlotType::Craft, 22);
    const int locked = Find(QuestSlotType::TakeItem, 40);
    // The Out status is planted in the saved prefs, and the reboot makes the slots load it as they
    // would a stored game.
    game::PrefsStore::SetInt(game::Quest::Key("QuestStatus_", locked), static_cast<int>(QuestSlotStatus::Out));
    game::PrefsStore::Save();
    Reboot();
    ASSERT_EQ(Slot(locked).status, QuestSlotStatus::Out);
    // The only job started here, so finishing it ends the batch.
    Slots().StartQuest(craft);
    // The job wants five of item 22. Four are made, and the item 21 that follows must not count,
    // so progress stays at 4 until the next 22 finishes it.
    for (int i = 0; i < 4; ++i) Slots().OnItemCollected(22);
    Slots().OnItemCollected(21);
    EXPECT_EQ(Slot(craft).progress, 4);
    Slots().OnItemCollected(22);
    EXPECT_EQ(Slot(locked).status, QuestSlotStatus::In) << "an Out slot opens too";
    EXPECT_EQ(Slot(Find(QuestSlotType::GetCoordinates)).status, QuestSlotStatus::Agree);
    EXPECT_EQ(game::GameManager::Instance()->Raiders().RaiderStatus(), 20);
}

// A place job is keyed by scene and difficulty, a counted kill by its target, and a craft or
// hand-in by item and then count, so Craft_22_5 is five of item 22. The coordinates and share-loot
// keys are the bare type name.
TEST_F(RaiderSlots, EachKindHasItsQuestKey) {
    struct Case {
        QuestSlotType type;
        int item;
        const char* key;
    };
    const Case cases[] = {
        {QuestSlotType::Kill_All, -1, "Kill_All_AbandonedLaboratory_None"},
        {QuestSlotType::Kill_Zikhtel, -1, "Kill_Zikhtel_5"},
        {QuestSlotType::Kill_Leaper, -1, "Kill_Leaper_3"},
        {QuestSlotType::Craft, 22, "Craft_22_5"},
        {QuestSlotType::TakeItem, 40, "TakeItem_40_1"},
        {QuestSlotType::CompleteQuestAdventurer, -1, "CompleteQuestAdventurer_2"},
        {QuestSlotType::GetCoordinates, -1, "GetCoordinates"},
        {QuestSlotType::ShareLoot, -1, "ShareLoot"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::Quest::GetQuestKey(Slot(Find(c.type, c.item))), c.key);
    // Named by index because Find stops at the first Kill_All slot, and this is another one with a
    // different place.
    EXPECT_EQ(game::Quest::GetQuestKey(Slot(22)), "Kill_All_Level03_Hard");
}

TEST_F(RaiderSlots, AHandInTakesExactlyItsCountAndOnlyWhenHeld) {
    const int cloth = Find(QuestSlotType::TakeItem, 98);
    Slots().StartQuest(cloth);
    // The job wants three, so two fall short and the call must leave the bag alone.
    Give(98, 2);
    Slots().CompleteTakeItemQuest(cloth, false);
    // Not compared with Agree, since the arriving items may already have moved the job to
    // TakeItem.
    EXPECT_NE(Slot(cloth).status, QuestSlotStatus::Success) << "two of three: nothing happens";
    EXPECT_EQ(InBag(98), 2u);
    // The bag now holds four; the hand-in takes three and leaves one.
    Give(98, 2);
    Slots().CompleteTakeItemQuest(cloth, false);
    EXPECT_EQ(InBag(98), 1u) << "three taken of four";
    EXPECT_NE(Slot(cloth).status, QuestSlotStatus::Agree);
    // A craft slot is passed on purpose: the call has to go by the slot's type and leave the last
    // item in the bag.
    Slots().CompleteTakeItemQuest(Find(QuestSlotType::Craft, 22), false);
    EXPECT_EQ(InBag(98), 1u) << "only a hand-in slot takes items";
}

TEST_F(RaiderSlots, TheShareLootBonusPaysOnceForARunningShare) {
    // Called with no share running first, to show that the bonus depends on the slot and not on
    // the call.
    Slots().ClearRaiderShareLoot();
    EXPECT_EQ(bus->experience, 0) << "no share running";
    Slots().RestartShareLootQuests();
    EXPECT_EQ(Slot(Find(QuestSlotType::ShareLoot)).status, QuestSlotStatus::Agree);
    Slots().ClearRaiderShareLoot();
    // The first call paid and put the slot back to In, so this one finds nothing running. The
    // recorder sums experience, so a second payment would show as twice the bonus.
    Slots().ClearRaiderShareLoot();
    EXPECT_EQ(bus->experience, game::Quest::kShareLootBonus);
    EXPECT_EQ(Slot(Find(QuestSlotType::ShareLoot)).status, QuestSlotStatus::In);
}

} // namespace
