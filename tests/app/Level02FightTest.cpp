// The forest location run headless from the command line: with a knife in
// hand, holding attack walks the character to the nearest creature and strikes
// until it dies, then the next one in reach; the others stand too far. Left
// alone, the nearest walker comes for the character and strikes.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "game/actors/character/EnemyCharacter.h"
#include "game/actors/spawning/MobSpawner.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/equipment/EquipmentSlotKind.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/audio/AudioLog.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/enemy/EnemyHealthBar.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

constexpr const char* kFight =
    "{\"waitScene\": \"Level02\", \"timeout\": 120}\n"
    "{\"wait\": 10}\n"
    "// hold attack\n"
    "{\"key\": \"Space\", \"frames\": 900}\n"
    "{\"wait\": 30}\n"
    "{\"quit\": true}\n";

constexpr std::uint32_t kKnife = 1;

TEST(Level02Fight, HoldingAttackKillsTheEnemiesInReachWithTheKnifesWaterAndWear) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data, scripts;
    const auto script = scripts.Path() / "fight.jsonl";
    std::ofstream(script) << kFight;

    hollowfield::AppOptions options = apptest::Level02Options();
    options.play = script;
    bool armed = false;
    std::vector<std::int32_t> health;
    float water = -1000;
    std::int32_t wear = -1;
    int swings = 0;
    const int code = hollowfield::RunGame(options, data.Path(), [&] {
        if (platform::SceneManager::GetActiveScene().name != "Level02") return;
        game::InventoryManager* inventory = game::InventoryManager::Current();
        if (!inventory || !game::PlayerMainCharacterController::Instance()) return;
        if (!armed) {
            // The player picks the knife up and takes it in hand.
            armed = inventory->AddItem(kKnife, "Test", 1);
            if (game::InventoryItemBase* knife = inventory->FindInLootCollections(kKnife)) knife->Use();
            game::PlayerMainCharacterController::Instance()->ApplyWeaponStats(0);
            return;
        }
        health.clear();
        // The placed creatures; the spawner's stay far off and are checked by the spawn test.
        const auto* spawner = platform::FindObjectOfType<game::MobSpawner>(true);
        for (auto* enemy : platform::FindObjectsOfType<game::EnemyCharacter>(true))
            // The bot ambush's template waits inactive; it is no creature of the forest.
            if (enemy->GetGameObject().ActiveInHierarchy() &&
                (!spawner || !enemy->GetGameObject().GetTransform().IsChildOf(spawner->GetGameObject().GetTransform())))
                health.push_back(enemy->Health);
        if (auto* manager = game::GameManager::Instance()) water = manager->Stats().Water();
        if (auto* knife = inventory->GetEquippedItem(game::EquipmentSlotKind::Weapon)) wear = knife->CurrentDurability;
        swings = 0;
        for (const auto& event : platform::AudioLog::Events())
            if (event.clip == "WeaponSwing") ++swings;
    });
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(armed);
    std::sort(health.begin(), health.end());
    // The two walkers by the spawn come for the character and fall to three
    // knife blows each (12 less 1 for the location's armour bonus of 5); the
    // dog (20), the far walkers (30) and the armoured zombie (60) stay beyond
    // notice and beyond the alert.
    // The crawler (40), the brute (100), the slam brute (140) and the Halloween
    // boss (300) stand far off too.
    EXPECT_EQ(health, (std::vector<std::int32_t>{0, 0, 20, 30, 30, 40, 60, 100, 140, 300}));
    // Each death's events, in order.
    std::vector<std::string> deaths;
    for (const auto& entry : log.Entries())
        if (entry.message.rfind("Enemy: Walker ", 0) == 0 &&
            (entry.message.find(" died,") != std::string::npos || entry.message.find("(Victory)") != std::string::npos ||
             entry.message.find("EnemyKilledEvent") != std::string::npos))
            deaths.push_back(entry.message.substr(entry.message.rfind(' ') + 1));
    EXPECT_EQ(deaths, (std::vector<std::string>{"experience", "(Victory)", "Level02", "experience", "(Victory)",
                                                "Level02"}));
    EXPECT_FLOAT_EQ(water, 94) << "one unit per landed blow";
    EXPECT_EQ(wear, 6);
    EXPECT_GE(swings, 6) << "each blow sounds";
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

TEST(Level02Fight, LeftAloneTheNearestWalkerNoticesChasesAndStrikesThePlayer) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    hollowfield::AppOptions options = apptest::Level02Options();
    options.frames = 600;
    std::string barShown;  // the enemy bar's name while the walker is the player's target
    ASSERT_EQ(hollowfield::RunGame(options, data.Path(),
                                   [&] {
                                       auto* bar = platform::FindObjectOfType<game::hud::EnemyHealthBar>();
                                       if (barShown.empty() && bar && bar->nameLabel)
                                           barShown = bar->nameLabel.Get()->GetText();
                                   }),
              0);
    EXPECT_EQ(barShown, "Walker") << "the HUD's enemy bar shows the walker the player targets";
    std::vector<std::string> walker;
    for (const auto& entry : log.Entries())
        if (entry.message.rfind("Enemy: Walker ", 0) == 0) walker.push_back(entry.message);
    auto first = [&](const std::string& part) {
        return std::find_if(walker.begin(), walker.end(),
                            [&](const std::string& m) { return m.find(part) != std::string::npos; });
    };
    const auto noticed = first(" noticed the player");
    const auto chases = first(" chases the player");
    const auto strikes = first(" strikes the player");
    ASSERT_NE(noticed, walker.end());
    ASSERT_NE(chases, walker.end());
    ASSERT_NE(strikes, walker.end());
    EXPECT_LT(chases, strikes);
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

} // namespace
