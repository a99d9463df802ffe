// The home as shipped: its two defence turrets shoot a walker in front of
// them and hold their fire while the building mode is open.

#include <gtest/gtest.h>

#include <vector>

#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/actors/character/EnemyCharacter.h"
#include "game/actors/turrets/TurretDefenseController.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "platform/assets/Resources.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "game/locations/root/LocationSettings.h"
#include "platform/engine/SceneManager.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

using platform::Vector3;

TEST(HomeDefence, ItsTurretsShootAWalkerAtTheBaseAndStopWhileBuilding) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(game.StartUp(true));
    // A game past its tutorial boots into the home.
    ASSERT_TRUE(game.Engine().RunUntil(
        [] {
            return platform::SceneManager::GetActiveScene().name == "HomeLocation" &&
                   game::LocationSettings::Instance() && game::BuildingAssistant::Instance();
        },
        900));
    auto stepSeconds = [&](float seconds) { game.Engine().StepFrames(static_cast<int>(seconds * 30 + 0.5f)); };
    stepSeconds(0.5f);
    std::vector<game::TurretDefenseController*> turrets =
        platform::FindObjectsOfType<game::TurretDefenseController>();
    ASSERT_EQ(turrets.size(), 2u);
    game::TurretDefenseController* north = nullptr;
    for (auto* turret : turrets)
        if (turret->GetGameObject().Name().find("DefenceTurret") != std::string::npos &&
            turret->GetTransform().Position().x < 10)
            north = turret;
    ASSERT_TRUE(north);
    EXPECT_FALSE(north->SearchStopped());
    game::BuildingAssistant* building = game::BuildingAssistant::Instance();
    ASSERT_TRUE(building);

    const platform::Prefab* walkerTemplate = platform::Resources::Load<platform::Prefab>("Enemy/Walker");
    ASSERT_TRUE(walkerTemplate);
    platform::GameObject* made = platform::Instantiate(*walkerTemplate, north->GetTransform().Position() +
                                                                            Vector3(0, 0, 3.5f),
                                                       platform::Quaternion::Identity());
    ASSERT_TRUE(made);
    auto* walker = made->GetComponent<game::EnemyCharacter>();
    ASSERT_TRUE(walker);
    if (auto* ai = made->GetComponent<game::MeleeEnemyAI>()) ai->SetEnabled(false);  // it stands
    stepSeconds(0.2f);
    walker->Health = walker->MaxHealth = 1000;

    building->buildingModeOn = true;
    stepSeconds(2.5f);  // past the search's one-second wait
    EXPECT_EQ(walker->Health, 1000) << "no shot in building mode";
    building->buildingModeOn = false;
    stepSeconds(1.0f);
    EXPECT_LT(walker->Health, 1000);
    EXPECT_EQ((1000 - walker->Health) % north->damage, 0);
}

} // namespace
