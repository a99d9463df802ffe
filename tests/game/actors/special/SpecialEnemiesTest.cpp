// The forest's special creatures as shipped: the self-healing brute, the
// crawler whose blow reaches as far as its attack range, and the pumpkin-headed
// Halloween boss, which counts hits, dies once per game and mails its gifts.
// Each edge case runs on a copy of the shipped creature with one setting changed.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/events/EventManager.h"
#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/actors/base/BattleEndedSignal.h"
#include "game/actors/special/EnemySpecialCharacterController.h"
#include "game/actors/special/HalloweenBoss.h"
#include "game/actors/special/PlainHitEnemyCharacter.h"
#include "game/core/NamedEventRegistry.h"
#include "game/core/developer/DeveloperMode.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/locations/noise/IRaidHunters.h"
#include "game/loot/mail/MailController.h"
#include "game/player/PlayerBus.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ObjectApi.h"
#include "platform/localization/LocalizationManager.h"
#include "tests/game/locations/doors/DoorScene.h"
#include "tests/game/locations/spawn/ShippedCopy.h"
#include "tests/game/actors/PlayerBlow.h"

namespace {

using game::EnemySpecialCharacterController;
using game::HalloweenBoss;
using platform::Vector3;

// What the bus and the named events heard of the deaths.
class DeathLog final : public platform::Object {
public:
    int victories = 0;
    int enemyDied = 0;
    std::vector<std::string> messages;
    // The comparison yields 0 or 1, so battles that ended in another way leave the count alone.
    void OnBattle(const game::BattleEndedSignal& e) { victories += e.Result == game::BattleEndedSignal::kVictory; }
    void OnMessage(const game::MessageEvent& e) { messages.push_back(e.Message); }
};

// Subscribes a DeathLog to the player bus and the named events for the length of one case, and
// supplies copies of shipped creatures, placed relative to the player, so that a case can alter
// one setting without touching the original.
class SpecialEnemiesTest : public ::testing::Test {
protected:
    // The scene and the log are members, so both exist before this body runs and the bus can
    // already be there. The bus may still be null, in which case the log stays empty for its
    // signals.
    SpecialEnemiesTest() {
        if (framework::EventManager* bus = game::PlayerBus()) {
            bus->Subscribe<game::BattleEndedSignal>(&deaths, &DeathLog::OnBattle);
            bus->Subscribe<game::MessageEvent>(&deaths, &DeathLog::OnMessage);
        }
        game::NamedEventRegistry::StartListening("EnemyDied", deaths, [this] { ++deaths.enemyDied; });
    }
    // The body runs before the members are destroyed, so the log is detached while it is still
    // alive. Left subscribed, it would be destroyed before the scene, and an event raised during
    // the scene's teardown would reach a dead object.
    ~SpecialEnemiesTest() override {
        game::NamedEventRegistry::StopListening("EnemyDied", deaths);
        if (framework::EventManager* bus = game::PlayerBus()) {
            bus->Unsubscribe<game::BattleEndedSignal>(&deaths, &DeathLog::OnBattle);
            bus->Unsubscribe<game::MessageEvent>(&deaths, &DeathLog::OnMessage);
        }
    }

    // Looked up on each call instead of being stored, because a revisit loads the place again. The
    // player must exist, as the pointer is dereferenced unchecked.
    static game::PlayerMainCharacterController& Player() { return *game::PlayerMainCharacterController::Instance(); }
    // A copy of the shipped creature `offset` from the player; `change` runs before it wakes.
    template <class T>
    T& Copy(const std::string& shippedName, Vector3 offset, const std::function<void(T&)>& change = {}) {
        T* shipped = doorstest::Shipped<T>(shippedName);
        // The function returns a reference, so an ASSERT, which returns nothing, cannot be used;
        // gtest reports the exception as a failure of the case.
        if (!shipped) throw std::runtime_error("the forest has no " + shippedName);
        T& copy = spawntest::CopyBeforeWake<T>(*shipped, Player().GetTransform().Position() + offset,
                                              "Test" + shippedName, change);
        // Gives the copy time to wake and start, so callers receive it with its start-up changes,
        // such as the forest's added armour, already applied.
        forest.Engine().StepFrames(2);
        return copy;
    }
    static game::DamageInfo Blow(std::int32_t damage) { return actortest::PlayerBlow(damage); }
    // The units of each item in the mail.
    static std::map<std::int32_t, std::int32_t> MailUnits() {
        // Records with the same item id are summed, so the result does not depend on how the gifts
        // are split among mails. Without a manager or a mailbox the map is empty.
        std::map<std::int32_t, std::int32_t> units;
        game::GameManager* manager = game::GameManager::Instance();
        if (manager && manager->Mail())
            for (const game::MailRecord& record : manager->Mail()->Model().MailRecords()) units[record.Id] += record.Count;
        return units;
    }
    // The difference between the mail now and an earlier snapshot. If item 71 stood at 1 before
    // and at 3 now, the result holds 71 with 2. Unchanged items are left out, and so is an item
    // that has vanished from the mail, since only present ones are walked.
    static std::map<std::int32_t, std::int32_t> Added(const std::map<std::int32_t, std::int32_t>& before) {
        std::map<std::int32_t, std::int32_t> added;
        for (const auto& [id, count] : MailUnits())
            if (const auto it = before.find(id); count != (it == before.end() ? 0 : it->second))
                added[id] = count - (it == before.end() ? 0 : it->second);
        return added;
    }

    // Game time in quarter-second frames: the brute's waits are long.
    void Wait(float seconds) { forest.Engine().StepFrames(static_cast<int>(seconds / 0.25f + 0.5f), 0.25f); }

    // Declared before the log, so it is built first and torn down last.
    doorstest::DoorScene forest{"Level02"};
    DeathLog deaths;
};

// Item ids with their units. There are six different items but seven units, because item 71 comes
// twice.
const std::map<std::int32_t, std::int32_t> kGifts{{153, 1}, {134, 1}, {71, 2}, {275, 1}, {276, 1}, {277, 1}};

TEST_F(SpecialEnemiesTest, TheForestPlacesOneOfEachSpecialCreature) {
    ASSERT_TRUE(forest.Started());
    auto* brute = doorstest::Shipped<EnemySpecialCharacterController>("Brute");
    ASSERT_NE(brute, nullptr);
    // Healing is expected without any call from the test, which is what sets a placed brute apart
    // from the idle copy used further down.
    EXPECT_TRUE(brute->HealingActive()) << "a placed brute heals from its start";
    EXPECT_NE(doorstest::Shipped<game::PlainHitEnemyCharacter>("Crawler"), nullptr);
    auto* boss = doorstest::Shipped<HalloweenBoss>("HalloweenBoss");
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->MaxHealth, 300);
    // A boss counts as gone once its death has been stored, so this also relies on the scene
    // starting without that stored key.
    EXPECT_FALSE(boss->IsGone());
    for (const auto& entry : forest.Log().Entries())
        if (entry.level >= platform::LogLevel::Warning) {
            // Matched as substrings in warnings and graver entries, so any such message containing
            // the word missing fails the case, whichever object it concerns.
            for (const char* name : {"Brute", "Crawler", "HalloweenBoss", "Special", "missing"}) {
                EXPECT_EQ(entry.message.find(name), std::string::npos) << "logged: " << entry.message;
            }
        }
}

TEST_F(SpecialEnemiesTest, TheBruteHealsTenEveryTenSecondsUpToFullAndNeverOnceDead) {
    ASSERT_TRUE(forest.Started());
    struct Case {
        std::int32_t health;
        float seconds;
        std::int32_t healed;
    };
    // The forest's creatures stand still: the long waits are the brutes' alone.
    for (game::MeleeEnemyAI* ai : platform::FindObjectsOfType<game::MeleeEnemyAI>()) ai->SetEnabled(false);
    // Ten points arrive per full ten seconds. From 50, a wait of 9.5 seconds brings nothing, 10.5
    // brings 60 and 21 brings 70. From 95 the heal is cut off at 100, and a full brute stays at
    // 100.
    const Case cases[] = {{95, 10.5f, 100}, {50, 10.5f, 60}, {50, 9.5f, 50}, {50, 21.0f, 70}, {100, 10.5f, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.health) + " after " + std::to_string(c.seconds) + " s");
        // Health is set before the copy wakes, so the healing routine starts with the brute
        // already hurt.
        auto& brute = Copy<EnemySpecialCharacterController>("Brute", Vector3(12, 0, 12),
                                                            [&](auto& b) { b.SetHealth(c.health); });
        // The loop above ran before this copy existed, so its AI has to be switched off
        // separately.
        brute.GetComponent<game::MeleeEnemyAI>()->SetEnabled(false);
        Wait(c.seconds);
        EXPECT_EQ(brute.Health, c.healed);
        EXPECT_LE(brute.Health, brute.MaxHealth);
        // Each row's copy is removed so that the next one does not share its spot.
        platform::Destroy(brute.GetGameObject());
    }

    // Dead, it heals no more; stopped, it waits for a new start; a spawner
    // preparing a raid's hunter starts it.
    auto& dying = Copy<EnemySpecialCharacterController>("Brute", Vector3(12, 0, 12));
    dying.TakeDamage(Blow(100000));
    Wait(10.5f);
    // One heal would show as 10 here, as the wait is longer than a healing interval.
    EXPECT_EQ(dying.Health, 0);
    EXPECT_FALSE(dying.HealingActive());
    // With healFromStart off, the routine waits for an explicit start, so the health of 50 must
    // survive a whole interval untouched.
    auto& idle = Copy<EnemySpecialCharacterController>("Brute", Vector3(12, 0, 12), [](auto& b) {
        b.healFromStart = false;
        b.SetHealth(50);
    });
    Wait(10.5f);
    EXPECT_EQ(idle.Health, 50) << "no healing before it is started";
    // The provider is reached through a static accessor and dereferenced next, so its absence has
    // to end the case here.
    ASSERT_NE(game::IRaidHunters::Provider(), nullptr);
    game::IRaidHunters::Provider()->PrepareHunter(idle.GetGameObject());
    EXPECT_TRUE(idle.HealingActive());
    // If this began a second routine beside the first, both would heal within the wait and the
    // health would be 70 instead of 60.
    idle.StartHealing();  // a second start keeps the one routine
    Wait(10.5f);
    EXPECT_EQ(idle.Health, 60);
    // Stopping must hold for a living, hurt brute as well: a further interval passes and the
    // health stays at 60.
    idle.StopHealing();
    Wait(10.5f);
    EXPECT_EQ(idle.Health, 60);
}

TEST_F(SpecialEnemiesTest, TheBrutesArmourAndRefillBelowItsThreshold) {
    ASSERT_TRUE(forest.Started());
    // The forest adds 5 armour at start. Above 100 the cut would exceed the
    // blow and heal; armour stops at 95 as every creature's does.
    struct Armour {
        std::int32_t armour;
        std::int32_t taken;
    };
    // Each row's armour gains 5 at start and is capped at 95, then cuts the blow of 20 by that
    // percentage. Armour 0 becomes 5 and lets 19 through, 30 becomes 35 and lets 13 through, and
    // 90, 150 and 400 all end at 95 and let 1 through.
    for (const Armour& c : {Armour{0, 19}, Armour{30, 13}, Armour{90, 1}, Armour{150, 1}, Armour{400, 1}}) {
        SCOPED_TRACE("armour " + std::to_string(c.armour));
        // Armour is set before waking because the forest's 5 is added on top at start; set
        // afterwards, it would replace that bonus.
        auto& brute = Copy<EnemySpecialCharacterController>("Brute", Vector3(12, 0, 12),
                                                            [&](auto& b) { b.Armor = c.armour; });
        EXPECT_EQ(brute.TakeDamage(Blow(20)), c.taken);
        EXPECT_EQ(brute.Health, brute.MaxHealth - c.taken);
        platform::Destroy(brute.GetGameObject());
    }

    struct Refill {
        const char* name;
        bool refill;
        std::int32_t from;
        std::int32_t blow;
        std::int32_t health;
    };
    // The comparison with the threshold is strict: 40 less 10 leaves 30, which is not below 30 and
    // stays, while 40 less 20 leaves 20 and refills to 100. The refill also comes before death is
    // decided, so even a blow of 1000 leaves the flagged brute alive and full.
    const Refill cases[] = {
        {"from 40 to 20 below 30: full again", true, 40, 20, 100},
        {"from 40 to 30, not below 30", true, 40, 10, 30},
        {"a killing blow refills too", true, 40, 1000, 100},
        {"without the flag, 20 stays", false, 40, 20, 20},
        {"without the flag, it dies", false, 40, 1000, 0},
    };
    for (const Refill& c : cases) {
        SCOPED_TRACE(c.name);
        auto& brute = Copy<EnemySpecialCharacterController>("Brute", Vector3(12, 0, 12), [&](auto& b) {
            b.refillBelowThreshold = c.refill;
            b.threshold = 30;
            b.SetHealth(c.from);
        });
        // Done after the copy has started, to remove the 5 armour gained there. Otherwise the blow
        // of 20 would take 19 and the rows would miss their exact numbers.
        brute.Armor = 0;
        brute.TakeDamage(Blow(c.blow));
        EXPECT_EQ(brute.Health, c.health);
        // A brute counts as dead exactly when its expected health is 0, so the refilled one must
        // not be marked dead on the way.
        EXPECT_EQ(brute.HasDied(), c.health == 0);
        EXPECT_FALSE(brute.GetComponent<game::MeleeEnemyAI>()->IsAggressive) << "a hurt brute is not enraged";
        platform::Destroy(brute.GetGameObject());
    }
}

TEST_F(SpecialEnemiesTest, TheCrawlerStrikesWithinItsAttackRangeWithoutRadiation) {
    ASSERT_TRUE(forest.Started());
    game::GameManagerStatsController& stats = game::GameManager::Instance()->Stats();
    // The AI is off before the copy wakes, so the crawler strikes only when the case calls Hit.
    // The template keyword is required because the type of c is deduced in a generic lambda.
    auto& crawler = Copy<game::PlainHitEnemyCharacter>("Crawler", Vector3(3, 0, 3), [](auto& c) {
        c.template GetComponent<game::MeleeEnemyAI>()->SetEnabled(false);
    });
    // If the player could not lose health, the rows that expect a landed blow would fail for a
    // reason unrelated to range.
    ASSERT_TRUE(Player().HealthEnabled());
    const float range = crawler.AI()->attackRange;
    ASSERT_GT(range, 1.25f) << "the crawler reaches farther than a walker";
    struct Case {
        float distance;
        bool lands;
    };
    // The range includes its edge: a blow at exactly the range lands, and one 0.1 beyond does not.
    for (const Case& c : {Case{range - 0.1f, true}, Case{range, true}, Case{range + 0.1f, false}}) {
        SCOPED_TRACE(c.distance);
        // The offset lies along z alone, so its length is the row's distance.
        crawler.GetTransform().SetPosition(Player().GetTransform().Position() + Vector3(0, 0, c.distance));
        const std::int32_t health = Player().Health;
        // DamageAttempted is a running total, so each row compares the change and not the value
        // itself.
        const std::int32_t attempted = crawler.DamageAttempted;
        const float radiation = stats.Radiation();
        // Called directly with no frame in between, so whatever changes in health, attempts or
        // radiation comes from this one blow.
        crawler.Hit();
        EXPECT_EQ(crawler.DamageAttempted - attempted, c.lands ? crawler.Damage : 0);
        EXPECT_EQ(health > Player().Health, c.lands);
        EXPECT_FLOAT_EQ(stats.Radiation(), radiation);
    }
    crawler.TakeDamage(Blow(100000));
    // One unit away is well within reach, so death is the one thing left that can hold the blow
    // back.
    crawler.GetTransform().SetPosition(Player().GetTransform().Position() + Vector3(0, 0, 1));
    const std::int32_t health = Player().Health;
    crawler.Hit();
    EXPECT_EQ(Player().Health, health) << "a dead crawler strikes no more";
}

TEST_F(SpecialEnemiesTest, TheBossCountsHitsAndDevelopersFightItInThree) {
    ASSERT_TRUE(forest.Started());
    struct Case {
        const char* name;
        bool developer;
        std::int32_t playerTypeId;
        int hits;
    };
    // The short fight needs both conditions together. Either one alone leaves the boss at its full
    // 300 hits.
    const Case cases[] = {
        {"a player's run", false, 0, 300},
        {"355 outside a developer run counts for nothing", false, 355, 300},
        {"a developer run without 355", true, 0, 300},
        {"a developer run with 355", true, 355, 3},
    };
    // The player's type is changed for each row and put back after the loop.
    const std::int32_t typeId = Player().TypeId;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The boss of the row before stored its death under this key, and a boss that wakes with
        // the key set is already gone and takes no hits.
        game::PrefsStore::DeleteKey(HalloweenBoss::kDeadKey);
        game::ScopedDeveloperMode developer(c.developer);
        // Set before the copy is made, so the type is in place when the boss wakes and also while
        // it is being hit.
        Player().TypeId = c.playerTypeId;
        auto& boss = Copy<HalloweenBoss>("HalloweenBoss", Vector3(12, 0, 12));
        // The count stops at 1000, so a boss that cannot die fails the comparison below instead of
        // hanging the run.
        int hits = 0;
        // Blows of any size: each is one hit.
        while (!boss.HasDied() && hits < 1000) {
            // Blows alternate between 0 and 5000, beginning with 0. A boss that subtracted damage
            // would fall at the second blow, and one that ignored empty blows would need too many.
            boss.TakeDamage(Blow(hits % 2 ? 5000 : 0));
            ++hits;
        }
        EXPECT_EQ(hits, c.hits);
        EXPECT_EQ(boss.TakeDamage(Blow(10)), 0) << "a dead boss takes no hit";
        platform::Destroy(boss.GetGameObject());
        // Destruction is carried out with the frame, so one frame clears the old boss before the
        // next row makes its own.
        forest.Engine().StepFrames(1);
    }
    Player().TypeId = typeId;
}

TEST_F(SpecialEnemiesTest, TheBossDiesOnceMailsSixGiftsAndIsGoneOnTheNextVisit) {
    ASSERT_TRUE(forest.Started());
    ASSERT_NE(game::GameManager::Instance()->Mail(), nullptr);
    // The mailbox may already hold something, so the gifts are measured as a difference from this
    // snapshot.
    const auto before = MailUnits();
    // The shipped boss itself is used here and not a copy, because the second half asks whether
    // that same placed boss stays away on the next visit.
    auto* boss = doorstest::Shipped<HalloweenBoss>("HalloweenBoss");
    ASSERT_NE(boss, nullptr);
    for (int hit = 0; hit < 300; ++hit) boss->TakeDamage(Blow(1));
    ASSERT_TRUE(boss->HasDied());
    // More blows and a direct call to Die are tried on the dead boss. None may mail the gifts,
    // announce the kill or post the message a second time.
    for (int hit = 0; hit < 10; ++hit) boss->TakeDamage(Blow(1));
    boss->Die();
    forest.Engine().StepFrames(5);
    EXPECT_EQ(Added(before), kGifts) << "six gifts, once";
    EXPECT_EQ(game::PrefsStore::GetInt(HalloweenBoss::kDeadKey), 1);
    EXPECT_EQ(deaths.victories, 1) << "one kill";
    EXPECT_EQ(deaths.enemyDied, 1);
    // An ASSERT, because the lines below read the first message and there must be one.
    ASSERT_EQ(deaths.messages.size(), 1u);
    EXPECT_EQ(deaths.messages[0], platform::LocalizationManager::GetTranslation(HalloweenBoss::kGiftMessageKey));
    // The comparison above would also hold if the lookup merely gave back the key, so the text is
    // checked to differ from it.
    EXPECT_NE(deaths.messages[0], HalloweenBoss::kGiftMessageKey) << "the English text is there";

    // The next visit: the boss stands for a second, dead from the start, then goes.
    const auto afterDeath = MailUnits();
    // The place is loaded anew, so the earlier boss pointer must not be used from here on.
    ASSERT_TRUE(forest.Revisit());
    // The load may outlast the boss's second; the copy, started now, shows it.
    if (auto* again = doorstest::Shipped<HalloweenBoss>("HalloweenBoss")) {
        EXPECT_TRUE(again->IsGone());
    }
    // Built from the prefab, so the moment of its start is known and the second it stands can be
    // timed from there.
    const auto* prefab = platform::Resources::Load<platform::Prefab>("Special/HalloweenBoss");
    ASSERT_NE(prefab, nullptr);
    platform::GameObject* made = platform::Instantiate(*prefab, nullptr);
    ASSERT_NE(made, nullptr);
    forest.Engine().StepFrames(2);
    auto* copy = made->GetComponent<HalloweenBoss>();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsGone());
    EXPECT_EQ(copy->TakeDamage(Blow(1)), 0);
    // The boss is about to destroy itself, and a plain pointer could not tell that. The weak
    // reference reads null once the object is gone.
    const platform::WeakRef<HalloweenBoss> late(copy);
    forest.StepSeconds(0.5f);
    EXPECT_NE(late.Get(), nullptr) << "it stands for a second";
    // Together with the first wait this makes 1.25 seconds, past the one second the boss is
    // allowed to stand.
    forest.StepSeconds(0.75f);
    EXPECT_EQ(late.Get(), nullptr);
    EXPECT_EQ(doorstest::Shipped<HalloweenBoss>("HalloweenBoss"), nullptr);
    EXPECT_EQ(MailUnits(), afterDeath) << "no gift on a later visit";
    // The quiet disappearance is not a kill: the victory count from the first visit must stay as
    // it was.
    EXPECT_EQ(deaths.victories, 1);
    EXPECT_EQ(forest.Errors("HalloweenBoss"), 0);
}

} // namespace
