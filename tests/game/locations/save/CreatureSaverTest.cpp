// The creatures' saved state on the shipped forest: the text each creature's
// saver writes (golden texts, keys in order), what loading applies and what
// it refuses, and a revisit that brings a hurt creature and a corpse back.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/actors/ai/SaverLoaderZombie.h"
#include "game/actors/bots/HumanBot.h"
#include "game/actors/bots/SaverLoaderSurvivor.h"
#include "game/actors/character/EnemyCharacter.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Random.h"
#include "tests/game/locations/doors/DoorScene.h"
#include "tests/game/locations/spawn/ShippedCopy.h"

namespace creaturesavertest {
namespace {

using platform::Vector3;

// A creature in the forest saved by the creature saver itself (not a bot's).
bool IsCreature(game::EnemyCharacter& enemy, bool withOrWithoutSaver = false) {
    // The searches in this file pass true and so also return inactive objects, which is why
    // activity is checked here. Bots are EnemyCharacters too and are dropped by the cast, whatever
    // the flag says; the flag lifts the need for a saver and nothing else.
    auto* saver = enemy.GetComponent<game::SaverLoaderZombie>();
    return !enemy.GetGameObject().IsDestroyFlagged() && enemy.GetGameObject().ActiveInHierarchy() &&
           !dynamic_cast<game::HumanBot*>(&enemy) && (saver || withOrWithoutSaver);
}

// Every live creature, whether or not it keeps a saved state.
int LiveCreatures() {
    // Each test result below adds 0 or 1. The dead are left out, so one kill lowers the count by
    // exactly one, which the revisit test relies on.
    int live = 0;
    for (game::EnemyCharacter* enemy : platform::FindObjectsOfType<game::EnemyCharacter>(true))
        live += IsCreature(*enemy, true) && !enemy->HasDied();
    return live;
}

// The live creatures of the forest that carry the creature saver, in a stable order.
std::vector<game::EnemyCharacter*> SavedCreatures() {
    std::vector<game::EnemyCharacter*> found;
    for (game::EnemyCharacter* enemy : platform::FindObjectsOfType<game::EnemyCharacter>(true))
        if (IsCreature(*enemy)) found.push_back(enemy);
    // Orders by x and, where x is equal, by z: (-3, 5) comes before (-3, 9), and both before (1,
    // 0). The tests pick creatures by index, so the order must not hang on how the search happens
    // to return them.
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) {
        const Vector3 pa = a->GetTransform().Position(), pb = b->GetTransform().Position();
        return pa.x != pb.x ? pa.x < pb.x : pa.z < pb.z;
    });
    return found;
}

// The loading test sets this angle to zero first, so a value other than zero afterwards shows that
// loading turned the creature.
float Yaw(const game::EnemyCharacter& enemy) { return enemy.GetTransform().EulerAngles().y; }

// Boots the forest and picks the first sorted creature, with its saver and its AI, as the subject
// of the tests. Known puts that creature in a fixed state, GetSaveData and LoadData are then run
// on it, and the texts or fields are compared. Each test asserts that the forest started before it
// touches the pointers, because a constructor cannot use the fatal assertions.
class CreatureSaver : public ::testing::Test {
protected:
    CreatureSaver() {
        // On a failed start the pointers stay null and the list empty, and the first assertion of
        // the test reports it.
        if (!forest.Started()) return;
        creatures = SavedCreatures();
        // Two are required because the exchange and revisit tests also use creatures[1].
        if (creatures.size() >= 2) {
            walker = creatures[0];
            saver = walker->GetComponent<game::SaverLoaderZombie>();
            ai = walker->GetComponent<game::MeleeEnemyAI>();
        }
    }
    // A known state on the first creature.
    void Known() {
        // The fractions used here (1.5, -2.25, 8.5, -4.5) are exact in binary, so the golden texts
        // have no rounding in them. The start and the current position differ, so a text shows
        // which of the two was written.
        walker->Health = 37;
        walker->StartPosition = Vector3(1.5f, 0, -2.25f);
        walker->TakenDamageFromHit = 4;
        ai->searchRange = 8.5f;
        walker->GetTransform().SetPosition(Vector3(-4, 0, -4.5f));
    }

    // The pointers below lead into this scene. After a Revisit the creatures have to be looked up
    // again, as the revisit test does.
    doorstest::DoorScene forest{"Level02"};
    std::vector<game::EnemyCharacter*> creatures;
    game::EnemyCharacter* walker = nullptr;
    game::SaverLoaderZombie* saver = nullptr;
    game::MeleeEnemyAI* ai = nullptr;
};

TEST_F(CreatureSaver, EveryPlacedCreatureCarriesTheSaver) {
    ASSERT_TRUE(forest.Started());
    // Four walkers, the armoured zombie, the dog, the brute, the slam brute and
    // the crawler placed in the forest.
    std::vector<std::string> names;
    for (auto* each : creatures) names.push_back(each->GetGameObject().Name());
    EXPECT_EQ(creatures.size(), 9u) << ::testing::PrintToString(names);
}

TEST_F(CreatureSaver, TheSavedTextHoldsTheKeysInOrder) {
    ASSERT_TRUE(forest.Started());
    ASSERT_NE(saver, nullptr);
    ASSERT_NE(ai, nullptr);
    Known();
    // The flag chooses which position fills the three slots after HP: the start at (1.5, 0, -2.25)
    // when off, the current one at (-4, 0, -4.5) when on, never both. The keys are part of the
    // stored form exactly as spelt, and loading expects the same spelling.
    saver->SaveCurrentPosition = false;
    EXPECT_EQ(saver->GetSaveData(),
              R"({"items":[{"key":"HP","value":"37"},{"key":"StartPosstion_x","value":"1.5"},)"
              R"({"key":"StartPosstion_y","value":"0"},{"key":"StartPosstion_z","value":"-2.25"},)"
              R"({"key":"TakenDamageFromHit","value":"4"},{"key":"SearchRange","value":"8.5"}]})");
    saver->SaveCurrentPosition = true;
    EXPECT_EQ(saver->GetSaveData(),
              R"({"items":[{"key":"HP","value":"37"},{"key":"CurrPosstion_x","value":"-4"},)"
              R"({"key":"CurrPosstion_y","value":"0"},{"key":"CurrPosstion_z","value":"-4.5"},)"
              R"({"key":"TakenDamageFromHit","value":"4"},{"key":"SearchRange","value":"8.5"}]})");
    // A saver on an object with no creature writes no pairs.
    platform::GameObject& bare = platform::GameObject::Create("Bare");
    EXPECT_EQ(bare.AddComponent<game::SaverLoaderZombie>().GetSaveData(), R"({"items":[]})");
}

TEST_F(CreatureSaver, LoadingAppliesWhatReadsAndNamesWhatDoesNot) {
    ASSERT_TRUE(forest.Started());
    ASSERT_NE(saver, nullptr);
    // One text to load and the state expected afterwards. A null error means that the log is not
    // checked for that case.
    struct Case {
        const char* name;
        const char* text;
        int hp;
        Vector3 start;
        int taken;
        float range;
        bool turned;
        const char* error;
    };
    const Vector3 known(1.5f, 0, -2.25f);
    // Three outcomes are kept apart. An empty text, "{}" and a text of the wrong form change
    // nothing, not even the turn, though the last also logs an error. An empty item list applies
    // no values but still turns the creature. In a list with one bad value the rest still counts:
    // "lots" leaves the health at 37 while the search range becomes 6.
    for (const Case c : {
             Case{"empty", "", 37, known, 4, 8.5f, false, nullptr},
             Case{"braces", "{}", 37, known, 4, 8.5f, false, nullptr},
             Case{"no pairs, still turned", R"({"items":[]})", 37, known, 4, 8.5f, true, nullptr},
             Case{"a full record",
                  R"({"items":[{"key":"HP","value":"12"},{"key":"StartPosstion_x","value":"3"},)"
                  R"({"key":"StartPosstion_y","value":"0"},{"key":"StartPosstion_z","value":"7"},)"
                  R"({"key":"TakenDamageFromHit","value":"9"},{"key":"SearchRange","value":"5"}]})",
                  12, Vector3(3, 0, 7), 9, 5, true, nullptr},
             Case{"only the current position becomes the start",
                  R"({"items":[{"key":"CurrPosstion_x","value":"-6"},{"key":"CurrPosstion_y","value":"0"},)"
                  R"({"key":"CurrPosstion_z","value":"2.5"}]})",
                  37, Vector3(-6, 0, 2.5f), 4, 8.5f, true, nullptr},
             Case{"health that does not read", R"({"items":[{"key":"HP","value":"lots"},{"key":"SearchRange","value":"6"}]})",
                  37, known, 4, 6, true, "the saved \"HP\" \"lots\" does not read"},
             Case{"not the key/value form", "[1,2,3]", 37, known, 4, 8.5f, false, "saved state does not read"},
         }) {
        SCOPED_TRACE(c.name);
        // Restores the state for each case; otherwise the 12 health of the full record would carry
        // over into the cases after it.
        Known();
        walker->GetTransform().SetEulerAngles(Vector3(0, 0, 0));
        // Raised beforehand so that the check below can see loading clear it. Left up, the flag
        // would stand for a health reset at the start, which would lose the saved value.
        walker->ResetHealthOnStart = true;
        // The log runs on through all the cases, so the check is for one more error than before,
        // not for a total.
        const int errorsBefore = c.error ? forest.Errors(c.error) : 0;
        saver->LoadData(c.text);
        EXPECT_EQ(walker->Health, c.hp);
        EXPECT_EQ(walker->StartPosition, c.start);
        EXPECT_EQ(walker->TakenDamageFromHit, c.taken);
        EXPECT_FLOAT_EQ(ai->searchRange, c.range);
        EXPECT_EQ(Yaw(*walker) != 0.0f, c.turned);
        // 37 is the health set by Known and marks the cases that apply none. A new case that loads
        // exactly 37 would skip this check.
        if (c.hp != 37) {
            EXPECT_FALSE(walker->ResetHealthOnStart) << "the saved health stands at the start";
        }
        if (c.error) {
            EXPECT_EQ(forest.Errors(c.error), errorsBefore + 1);
        }
    }
}

TEST_F(CreatureSaver, WhatOneCreatureSavesAnotherGivesBackTheSame) {
    ASSERT_TRUE(forest.Started());
    ASSERT_GE(creatures.size(), 2u);
    auto* other = creatures[1]->GetComponent<game::SaverLoaderZombie>();
    platform::RandomSource draws(126);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        walker->Health = draws.Range(0, 500);
        walker->StartPosition = Vector3(draws.Range(-50.0f, 50.0f), draws.Range(-2.0f, 2.0f), draws.Range(-50.0f, 50.0f));
        walker->TakenDamageFromHit = draws.Range(0, 40);
        ai->searchRange = draws.Range(0.0f, 30.0f);
        // The two texts can match only while both savers write the start position.
        saver->SaveCurrentPosition = false;
        const std::string text = saver->GetSaveData();
        other->LoadData(text);
        // Writing, reading and writing again must give the same text, so a float whose digits read
        // back as a different value would show up here.
        EXPECT_EQ(other->GetSaveData(), text);
    }
}

TEST_F(CreatureSaver, ARevisitBringsBackTheHurtCreatureAndTheCorpse) {
    ASSERT_TRUE(forest.Started());
    ASSERT_GE(creatures.size(), 2u);
    game::EnemyCharacter& hurt = *creatures[0];
    game::EnemyCharacter& killed = *creatures[1];
    const int liveBefore = LiveCreatures();
    hurt.Health = 13;
    // Positions are copied by value before the revisit, since they are how the returned creatures
    // are recognised.
    const Vector3 hurtAt = hurt.GetTransform().Position();
    const Vector3 hurtStart = hurt.StartPosition;
    killed.TakeDamage({100000, game::DamageType::Hit, "Test", false, true});
    // The corpse's position is read after this second, so any movement during the fall is already
    // in it.
    forest.StepSeconds(1.0f);
    ASSERT_TRUE(killed.HasDied());
    const Vector3 corpseAt = killed.GetTransform().Position();
    game::BoxTrigger* loot = killed.lootObject ? killed.lootObject->GetComponent<game::BoxTrigger>() : nullptr;
    ASSERT_NE(loot, nullptr);
    ASSERT_TRUE(loot->HoldsItems()) << "the corpse's loot rolled nothing";

    ASSERT_TRUE(forest.Revisit());
    forest.Engine().StepFrames(2);
    int live = 0, corpses = 0;
    const game::EnemyCharacter* back = nullptr;
    for (game::EnemyCharacter* enemy : platform::FindObjectsOfType<game::EnemyCharacter>(true)) {
        if (!IsCreature(*enemy, true)) continue;
        const Vector3 at = enemy->GetTransform().Position();
        if (enemy->HasDied()) {
            ++corpses;
            // The limit is on the squared distance, so about 0.7 units are allowed: an offset of
            // (0.5, 0, 0.4) gives 0.41 and passes, (0.6, 0, 0.5) gives 0.61 and fails.
            EXPECT_LT((at - corpseAt).SqrMagnitude(), 0.5f) << "the corpse lies where it fell";
        } else {
            ++live;
            if ((at - hurtAt).SqrMagnitude() < 0.5f) back = enemy;
        }
    }
    // Together with the corpse count this catches a slain creature that returns twice, as a body
    // and as a fresh one: the living would then still number liveBefore.
    EXPECT_EQ(live, liveBefore - 1);
    EXPECT_EQ(corpses, 1);
    ASSERT_NE(back, nullptr) << "the hurt creature stands where it was";
    EXPECT_EQ(back->Health, 13);
    EXPECT_EQ(back->StartPosition, hurtStart);
    gametest::ExpectNoErrors(forest.Log());
}

TEST_F(CreatureSaver, ASurvivorWithoutAStartPositionGetsItsHealthOnly) {
    ASSERT_TRUE(forest.Started());
    game::HumanBot* shipped = nullptr;
    // An inactive bot serves as the template; if there are several, the last one found is used.
    for (game::HumanBot* bot : platform::FindObjectsOfType<game::HumanBot>(true))
        if (!bot->GetGameObject().ActiveInHierarchy()) shipped = bot;
    ASSERT_NE(shipped, nullptr) << "the forest keeps a bot template";
    game::HumanBot& bot = spawntest::CopyBeforeWake<game::HumanBot>(*shipped, Vector3(3, 0, 3), "TestBot", nullptr);
    auto* survivor = bot.GetComponent<game::SaverLoaderSurvivor>();
    ASSERT_NE(survivor, nullptr);
    // Taken before loading, because the record below has no start position and must leave this one
    // as it was.
    const Vector3 start = bot.StartPosition;
    const std::int32_t head = bot.headIndex, appearance = bot.appearanceIndex;
    survivor->LoadData(R"({"items":[{"key":"HP","value":"21"},{"key":"RandomHeadNum","value":"5"},)"
                       R"({"key":"RandomAppearanceNum","value":"5"}]})");
    EXPECT_EQ(bot.Health, 21);
    EXPECT_FALSE(bot.ResetHealthOnStart);
    EXPECT_EQ(bot.StartPosition, start);
    EXPECT_EQ(bot.headIndex, head) << "the bot keeps its own looks";
    EXPECT_EQ(bot.appearanceIndex, appearance);
    // The survivor writes its own keys only: no current position, no damage per hit.
    survivor->SaveCurrentPosition = true;
    const std::string text = survivor->GetSaveData();
    EXPECT_EQ(text.find("CurrPosstion_"), std::string::npos) << text;
    EXPECT_EQ(text.find("TakenDamageFromHit"), std::string::npos) << text;
    // The fragment spans two pairs, so it also fixes that the start position follows the health
    // directly, even with SaveCurrentPosition on.
    EXPECT_NE(text.find(R"({"key":"HP","value":"21"},{"key":"StartPosstion_x")"), std::string::npos) << text;
}

} // namespace
} // namespace creaturesavertest
