// The forest's human bot as shipped: how it dresses and what its corpse
// holds, its blows and shots on the player, and what it does once the player
// has died. Each bot is a copy of the forest's bot template.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "game/actors/bots/BotBodyModel.h"
#include "game/actors/bots/HumanBot.h"
#include "game/actors/bots/HumanBotAI.h"
#include "game/actors/bots/RaiderBot.h"
#include "game/actors/bots/RandomMaterialPicker.h"
#include "game/actors/bots/SaverLoaderSurvivor.h"
#include "framework/events/EventManager.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/player/PlayerBus.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Prefab.h"
#include "game/core/prefs/PrefsX.h"
#include "game/items/InventoryItemBase.h"
#include "game/locations/root/LocationSettings.h"
#include "game/loot/BoxTrigger.h"
#include "game/player/IPlayerCorpseBox.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/math/Mathf.h"
#include "platform/runtime/Random.h"
#include "tests/game/locations/doors/DoorScene.h"
#include "tests/game/locations/spawn/ShippedCopy.h"

namespace {

using game::HumanBot;
using platform::Vector3;

// Starts the shipped forest for every test and checks copies of its human bot through their public
// fields, their corpse, the scene's log and the stored preferences. Bot finds the sleeping
// template, copies it beside the player, lets the caller set fields before the copy wakes, and
// steps two frames, so callers read a bot that has already dressed. The player and the location
// settings are singletons of the running scene, which is why each test first asserts that the
// scene has started. Tests that depend on random draws seed them before making bots.
class HumanBotTest : public ::testing::Test {
protected:
    static game::PlayerMainCharacterController& Player() { return *game::PlayerMainCharacterController::Instance(); }
    // Only an inactive bot with this exact name counts. Copies are named "TestBot", so a copy is
    // never taken for the template, whatever state it is in.
    static HumanBot* Template() {
        for (HumanBot* bot : platform::FindObjectsOfType<HumanBot>(true))
            if (!bot->GetGameObject().ActiveInHierarchy() && bot->GetGameObject().Name() == "HumanBot") return bot;
        return nullptr;
    }
    // A copy of the shipped bot `offset` from the player; `change` runs before it wakes.
    HumanBot& Bot(Vector3 offset, const std::function<void(HumanBot&)>& change = {}) {
        HumanBot* shipped = Template();
        // This throws because ASSERT macros return void and cannot be used in a function that
        // returns a reference. The exception still fails the test.
        if (!shipped) throw std::runtime_error("the forest has no bot template");
        HumanBot& bot = spawntest::CopyBeforeWake<HumanBot>(*shipped, Player().GetTransform().Position() + offset,
                                                           "TestBot", change);
        forest.Engine().StepFrames(2);
        return bot;
    }
    // A multiset keeps duplicates, so a piece put into the corpse twice makes the comparison fail.
    // Empty cells are skipped, and a bot without a corpse container gives an empty result.
    static std::multiset<std::uint32_t> CorpseIds(const HumanBot& bot) {
        std::multiset<std::uint32_t> ids;
        if (const game::IPlayerCorpseBox* corpse = bot.CorpseContainer())
            for (const auto& cell : corpse->Items())
                if (const game::InventoryItemBase* item = cell.Get()) ids.insert(item->ID());
        return ids;
    }

    doorstest::DoorScene forest{"Level02"};
};

TEST_F(HumanBotTest, ABotDressesFromItsListsAndItsCorpseHoldsWhatItWore) {
    ASSERT_TRUE(forest.Started());
    ASSERT_NE(Template(), nullptr);
    // With a fixed seed the twelve bots draw the same looks and weapons on each run, so the checks
    // for at least two different ones below do not depend on luck.
    platform::Random::InitState(7);
    std::set<std::int32_t> models;
    std::set<std::uint32_t> weapons;
    for (int i = 0; i < 12; ++i) {
        HumanBot& bot = Bot(Vector3(3, 0, 3));
        SCOPED_TRACE(i);
        // The options at 100 always pass: every slot is filled.
        EXPECT_NE(bot.headItemId, 0u);
        // Body, legs and boots come out the same for all twelve bots; only the head piece, the
        // weapon and the model vary.
        EXPECT_EQ(bot.bodyItemId, 420u);
        EXPECT_EQ(bot.legsItemId, 42u);
        EXPECT_EQ(bot.bootsItemId, 43u);
        ASSERT_NE(bot.weaponItemId, 0u);
        models.insert(bot.appearanceIndex);
        weapons.insert(bot.weaponItemId);
        ASSERT_NE(bot.Body(), nullptr) << "the chosen model carries its parts";
        EXPECT_NE(bot.Body()->GetComponent<game::RandomMaterialPicker>()->Picked(), nullptr);
        // Leather jacket 8, cargo pants 4, army boots 3 and helmet 6 or gas mask 2,
        // with the forest's armour bonus.
        EXPECT_EQ(bot.Armor, 15 + (bot.headItemId == 41 ? 6 : 2) + game::LocationSettings::Instance()->EnemyArmorBonus);
        std::multiset<std::uint32_t> worn;
        for (const game::InventoryItemBase* item : bot.EquipmentItems()) {
            worn.insert(item->ID());
            // For a piece with a maximum of 60, half is 30 and the accepted values run from 10 to
            // 49: the lower end is included, the upper one is not.
            const std::int32_t half = platform::Mathf::RoundToInt(0.5f * static_cast<float>(item->MaxDurability()));
            EXPECT_GE(item->CurrentDurability, half - 20) << "half worn, give or take 20";
            EXPECT_LT(item->CurrentDurability, half + 20);
        }
        EXPECT_EQ(CorpseIds(bot), worn) << "each piece once in the corpse";
        // The weapon sets reach and damage: a pistol shoots from afar, blades strike close.
        if (bot.weaponItemId == 4) {
            EXPECT_FLOAT_EQ(bot.attackRange, 12);
            EXPECT_EQ(bot.damage, 28);
            EXPECT_EQ(bot.BotAI()->WeaponKind(), 6);
        } else {
            EXPECT_LT(bot.attackRange, 2);
            EXPECT_EQ(bot.BotAI()->WeaponKind(), 5);
        }
        ASSERT_NE(bot.WeaponObject(), nullptr);
        // The search covers inactive children too, so even a switched-off trigger under the held
        // weapon would fail here.
        EXPECT_EQ(bot.WeaponObject()->GetComponentInChildren<game::BoxTrigger>(true), nullptr);
        // Each bot goes once it is checked, so that twelve of them do not gather round the player
        // while the later ones are read.
        platform::Destroy(bot.GetGameObject());
    }
    EXPECT_GE(models.size(), 2u) << "the models are drawn";
    EXPECT_GE(weapons.size(), 2u);
    EXPECT_GE(forest.Lines("Bot: TestBot dressed"), 12) << "the log shows each bot's draws";

    // A saved bot keeps its looks and outfit: no draw for indices already set.
    HumanBot& saved = Bot(Vector3(3, 0, 3), [](HumanBot& b) {
        // The indices count from 0 and must be in place before the bot wakes, because dressing
        // happens then. Head index 1 has to give item 173 and weapon index 3 item 44.
        b.appearanceIndex = 2;
        b.headIndex = 1;
        b.weaponIndex = 3;
    });
    EXPECT_EQ(saved.appearanceIndex, 2);
    EXPECT_EQ(saved.headItemId, 173u);
    EXPECT_EQ(saved.weaponItemId, 44u);

    // What the location's record keeps of a bot brings it back alike.
    HumanBot& drawn = Bot(Vector3(3, 0, 3));
    // Health is set by hand after dressing, so finding 41 on the second bot shows that the record
    // carried it.
    drawn.Health = 41;
    const std::string record = drawn.GetComponent<game::SaverLoaderSurvivor>()->GetSaveData();
    // The record is loaded before the copy wakes, so its indices are there when the bot dresses.
    // The copy stands one unit away from the first bot, so equal start positions can only come
    // from the record, not from where it was placed.
    HumanBot& restored = Bot(Vector3(2, 0, 3), [&](HumanBot& b) {
        b.GetComponent<game::SaverLoaderSurvivor>()->LoadData(record);
    });
    EXPECT_EQ(restored.Health, 41);
    EXPECT_EQ(restored.StartPosition, drawn.StartPosition);
    EXPECT_EQ(restored.appearanceIndex, drawn.appearanceIndex);
    EXPECT_EQ(restored.headItemId, drawn.headItemId);
    EXPECT_EQ(restored.weaponItemId, drawn.weaponItemId);
    EXPECT_EQ(CorpseIds(restored), CorpseIds(drawn));

    // A list where nothing passes leaves the slot empty and the bot unarmed.
    HumanBot& bare = Bot(Vector3(3, 0, 3), [](HumanBot& b) {
        // Only the weapon and head lists are changed. The other three still pass, which is why the
        // corpse below holds exactly 420, 42 and 43.
        for (auto& option : b.weaponOptions) option.Chance = -1;
        for (auto& option : b.headOptions) option.Chance = -1;
    });
    EXPECT_EQ(bare.headItemId, 0u);
    EXPECT_EQ(bare.weaponItemId, 0u);
    EXPECT_FLOAT_EQ(bare.attackRange, 1);
    EXPECT_EQ(bare.damage, 9);
    // Exactly one line is expected, since every earlier bot in this test found a weapon.
    EXPECT_EQ(forest.Lines("Bot: TestBot found no weapon option passing its chance: it fights unarmed"), 1);
    EXPECT_EQ(CorpseIds(bare), (std::multiset<std::uint32_t>{420, 42, 43}));

    // Health after a reset: 70 to 99 of 100.
    std::set<std::int32_t> healths;
    // A maximum of 100 lets the results read as percentages. There are 30 possible values, so 500
    // resets leave hardly a chance of missing either end.
    bare.MaxHealth = 100;
    for (int i = 0; i < 500; ++i) {
        bare.ResetHealth();
        healths.insert(bare.Health);
    }
    EXPECT_EQ(*healths.begin(), 70);
    EXPECT_EQ(*healths.rbegin(), 99);
    gametest::ExpectNoErrors(forest.Log());
}

TEST_F(HumanBotTest, BlowsLandWhereverThePlayerIsShotsMissPastRangeAndOnlyABlowsKillIsRemembered) {
    ASSERT_TRUE(forest.Started());
    // The preference is a 64-bit number stored as two entries. Both go first, so a key found later
    // can only have been written during this test.
    game::PrefsStore::DeleteKey(std::string(HumanBot::kPlayerKilledBotKey) + "_lowBits");
    game::PrefsStore::DeleteKey(std::string(HumanBot::kPlayerKilledBotKey) + "_highBits");
    HumanBot& bot = Bot(Vector3(0, 0, 10), [](HumanBot& b) { b.weaponIndex = 2; });  // the pistol
    // With its AI off the bot neither walks nor attacks by itself, so from here each change in the
    // player's health comes from a direct call. The starting health is read only after this.
    bot.BotAI()->SetEnabled(false);
    bot.damage = 5;
    const std::int32_t before = Player().Health;
    // 12.25 is the farthest a pistol shot reaches.
    bot.GetTransform().SetPosition(Player().GetTransform().Position() + Vector3(0, 0, 12.2f));
    // No frame runs between the move and the shot, so the distance measured is the one just set.
    bot.Shoot();
    EXPECT_LT(Player().Health, before) << "in range";
    const std::int32_t hurt = Player().Health;
    bot.GetTransform().SetPosition(Player().GetTransform().Position() + Vector3(0, 0, 12.3f));
    bot.Shoot();
    EXPECT_EQ(Player().Health, hurt) << "a shot past range + 0.25 misses";
    // The bot still stands 12.3 away, where its shot has just missed, so this shows that a blow
    // does not look at the distance.
    bot.Hit();
    EXPECT_LT(Player().Health, hurt) << "a blow lands at any distance";
    // The shot in range and the blow count 5 each and the missed shot adds nothing: 5 + 0 + 5 =
    // 10.
    EXPECT_EQ(bot.DamageAttempted, 10);

    // A killing shot leaves no "PlayerKilledBot"; a killing blow stores it.
    bot.damage = 100000;
    // The bot has to come back within range, or the killing shot would miss as the one at 12.3
    // did.
    bot.GetTransform().SetPosition(Player().GetTransform().Position() + Vector3(0, 0, 5));
    bot.Shoot();
    ASSERT_TRUE(Player().Movement()->IsDead());
    EXPECT_FALSE(game::PrefsStore::HasKey(std::string(HumanBot::kPlayerKilledBotKey) + "_lowBits"));
    // The second half needs a living player again, so both the dead flag and the health are put
    // back before the blow.
    Player().Movement()->SetDead(false);
    Player().ResetHealth();
    bot.Hit();
    ASSERT_TRUE(Player().Movement()->IsDead());
    EXPECT_TRUE(game::PrefsStore::HasKey(std::string(HumanBot::kPlayerKilledBotKey) + "_lowBits"));
    EXPECT_GT(game::PrefsX::GetLong(HumanBot::kPlayerKilledBotKey), 0);
}

TEST_F(HumanBotTest, ABotChasesStrikesAndWalksBackToItsStartOnceThePlayerHasDied) {
    ASSERT_TRUE(forest.Started());
    // The player must outlive the chase, so invulnerability is on before the bot exists. Attempted
    // damage is still counted, which is how the test sees that the bot struck.
    Player().AddInvulnerability();
    HumanBot& bot = Bot(Vector3(6, 0, 0), [](HumanBot& b) { b.weaponIndex = 0; });  // the knife
    // Kept as a copy from before the chase, to measure the walk back against.
    const Vector3 start = bot.StartPosition;
    forest.StepSeconds(6);
    EXPECT_TRUE(bot.BotAI()->IsSpotting()) << "a bot hunts from the first frame";
    EXPECT_LT(platform::Vector3::Distance(bot.GetTransform().Position(), Player().GetTransform().Position()), 2.0f);
    EXPECT_GT(bot.DamageAttempted, 0) << "it struck";
    Player().RemoveInvulnerability();
    // The damage is raised only after the chase has been checked and the protection lifted, so
    // that the bot's next blow kills.
    bot.damage = 100000;
    forest.StepSeconds(3);
    ASSERT_TRUE(Player().Movement()->IsDead());
    forest.StepSeconds(8);
    EXPECT_LT(platform::Vector3::Distance(bot.GetTransform().Position(), start), 0.6f) << "back where it started";
    EXPECT_EQ(bot.BotAI()->State(), game::CharacterState::Idle);
}

// Seeded hits from the player, the companion and the turrets on human and
// raider bots alike: each death pays once, a dead raider never heals, and each
// corpse holds its own bot's gear once.
TEST_F(HumanBotTest, EachBotDiesOnceWhoeverHitsItAndItsCorpseHoldsItsGearOnce) {
    ASSERT_TRUE(forest.Started());
    Player().AddInvulnerability();
    struct Kills final : platform::Object {
        int count = 0;
        void On(const game::EnemyKilledEvent&) { ++count; }
    } kills;
    framework::EventManager* bus = game::PlayerBus();
    ASSERT_NE(bus, nullptr);
    // The bus is given the address of a local object, so the matching Unsubscribe at the end has
    // to run before that object goes out of scope.
    bus->Subscribe<game::EnemyKilledEvent>(&kills, &decltype(kills)::On);
    const auto* raiderTemplate = platform::Resources::Load<platform::Prefab>("Enemy/RaiderBot");
    ASSERT_NE(raiderTemplate, nullptr);
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        // This generator picks the target, damage and source of each hit, while the platform's
        // Random serves the game's own draws. Both take the same seed, so a failing round can be
        // repeated from the traced number.
        std::mt19937 draws(seed);
        platform::Random::InitState(seed);
        kills.count = 0;
        std::vector<HumanBot*> bots;
        for (int i = 0; i < 3; ++i) bots.push_back(&Bot(Vector3(static_cast<float>(i), 0, 3)));
        for (int i = 0; i < 2; ++i) {
            platform::GameObject* made = platform::Instantiate(
                *raiderTemplate, Player().GetTransform().Position() + Vector3(static_cast<float>(i), 0, -3),
                platform::Quaternion::Identity());
            // A raider is also a HumanBot, so both kinds share one list and take the same calls.
            bots.push_back(made->GetComponent<game::RaiderBot>());
        }
        forest.Engine().StepFrames(2);
        // The gear is noted before the first hit, in the order of the bots, so anything a death
        // adds to or removes from a corpse shows up at the same index.
        std::vector<std::multiset<std::uint32_t>> gear;
        for (HumanBot* bot : bots) gear.push_back(CorpseIds(*bot));
        const game::DamageType sources[] = {game::DamageType::Hit, game::DamageType::CompanionHit,
                                            game::DamageType::Shoot};
        // Two hundred hits over five bots come to about 40 each, or some 820 damage apiece before
        // armour, which leaves room for hits on bots already dead.
        for (int hit = 0; hit < 200; ++hit) {
            HumanBot& bot = *bots[std::uniform_int_distribution<std::size_t>(0, bots.size() - 1)(draws)];
            game::DamageInfo info;
            info.damage = std::uniform_int_distribution<int>(1, 40)(draws);
            info.type = sources[std::uniform_int_distribution<int>(0, 2)(draws)];
            info.isPlayer = info.type == game::DamageType::Hit;
            // Read before the hit, so the killing blow itself is not checked, only the hits that
            // follow it.
            const bool wasDead = bot.HasDied();
            bot.TakeDamage(info);
            if (wasDead) {
                EXPECT_LT(bot.Health, 1) << "no dead bot heals";
            }
        }
        int dead = 0;
        for (std::size_t i = 0; i < bots.size(); ++i) {
            // A bot that survives the round adds nothing here and must have sent no kill event
            // either.
            dead += bots[i]->HasDied();
            EXPECT_EQ(CorpseIds(*bots[i]), gear[i]) << "the corpse holds its bot's gear once";
        }
        EXPECT_EQ(kills.count, dead) << "each death pays once";
        for (HumanBot* bot : bots) platform::Destroy(bot->GetGameObject());
        // The frame lets the destroyed bots go before the next seed places new ones on the same
        // spots.
        forest.Engine().StepFrames(1);
    }
    bus->Unsubscribe<game::EnemyKilledEvent>(&kills, &decltype(kills)::On);
}

} // namespace
