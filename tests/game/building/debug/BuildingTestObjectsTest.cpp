// The building test scene's objects over the shipped home base: the damage
// object ruins an intact wall it enters and leaves a ruin alone, the cleaning
// object clears a ruin and leaves intact items, an item that cannot be ruined
// is ignored by both, and a tap that hits nothing leaves the robot's
// destination as it was, while a tap on the ground sends it there.

#include <gtest/gtest.h>

#include <string>

#include "game/building/BuildingItem.h"
#include "game/building/BuildingItemsModel.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/debug/CleanerTestController.h"
#include "game/building/debug/EnemyTestController.h"
#include "game/building/debug/RobotTestController.h"
#include "game/building/objects/BuildingController.h"
#include "game/building/objects/BuildingDestroyedController.h"
#include "game/building/objects/BuildingItemObject.h"
#include "game/core/manager/GameManager.h"
#include "game/crafting/BlueprintEntity.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/input/InputScript.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "tests/game/ShippedHome.h"

namespace debugtest {
namespace {

constexpr std::int32_t kChestBlueprint = 530;

enum class Tool { Enemy, Cleaner };
enum class Target { IntactWall, RuinedWall, Chest };

class BuildingTestObjects : public gametest::ShippedHome {
protected:
    void SetUp() override {
        gametest::ShippedHome::SetUp();
        platform::SceneManager::LoadScene("BuildingTest", platform::LoadSceneMode::Additive);
        game_->Engine().StepFrames(2);
        enemy = gametest::Only<game::EnemyTestController>();
        cleaner = gametest::Only<game::CleanerTestController>();
        robot = gametest::Only<game::RobotTestController>();
        ASSERT_TRUE(enemy && cleaner && robot) << "the building test scene holds the three objects";
        assistant = game::BuildingAssistant::Instance();
        ASSERT_NE(assistant, nullptr);
    }

    // The first drawn item that is a wall (or the chest), and its record.
    const game::BuildingItemObject* Record(Target target) const {
        for (const auto& record : assistant->DrawnItems()) {
            const game::BlueprintEntity* blueprint = record->buildingItem->GetBlueprint();
            if (!blueprint) continue;
            const bool wall = blueprint->Config().ConstructionType == game::ConstructionType::Construction &&
                              blueprint->Config().IsCanBeRuined;
            if (target == Target::Chest ? blueprint->BlueprintId == kChestBlueprint : wall) return record.get();
        }
        return nullptr;
    }
    // The collider the tool's volume meets: the item's own, under which its
    // remains show once it is ruined.
    static platform::Collider* ColliderOf(const game::BuildingItemObject& record) {
        platform::GameObject* object = record.buildingItemGO.Get();
        return object ? object->GetComponentInChildren<platform::Collider>(true) : nullptr;
    }
    static int Count(const std::string& key) {
        int n = 0;
        for (const auto& item : game::GameManager::Instance()->BuildingDataModel()->Items())
            if (item->Key() == key) ++n;
        return n;
    }

    game::EnemyTestController* enemy = nullptr;
    game::CleanerTestController* cleaner = nullptr;
    game::RobotTestController* robot = nullptr;
    game::BuildingAssistant* assistant = nullptr;
};

struct ToolCase {
    const char* name;
    Tool tool;
    Target target;
    float durabilityChange;  // of the item the tool entered
    bool removed;            // the item has left the base
};

TEST_F(BuildingTestObjects, TheDamageAndCleaningObjectsActOnlyOnWhatTheyMayRuinOrClear) {
    const ToolCase cases[] = {
        {"damage an intact wall", Tool::Enemy, Target::IntactWall, -game::EnemyTestController::kDamage, false},
        {"damage the ruin again", Tool::Enemy, Target::RuinedWall, 0.0f, false},
        {"clean an intact chest", Tool::Cleaner, Target::Chest, 0.0f, false},
        {"damage the chest", Tool::Enemy, Target::Chest, 0.0f, false},
        {"clean the ruined wall", Tool::Cleaner, Target::RuinedWall, 0.0f, true},
    };
    const game::BuildingItemObject* wall = Record(Target::IntactWall);
    ASSERT_NE(wall, nullptr);
    const std::string wallKey = wall->buildingItem->Key();
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.name);
        const game::BuildingItemObject* record = c.target == Target::Chest ? Record(Target::Chest) : wall;
        ASSERT_NE(record, nullptr);
        game::BuildingItem* item = record->buildingItem;
        const std::string key = item->Key();
        const float before = item->Durability;
        platform::Collider* collider = ColliderOf(*record);
        ASSERT_NE(collider, nullptr);
        if (c.tool == Tool::Enemy)
            enemy->OnTriggerEnter(*collider);
        else
            cleaner->OnTriggerEnter(*collider);
        game_->Engine().StepFrames(2);
        EXPECT_EQ(Count(key), c.removed ? 0 : 1);
        if (!c.removed) {
            EXPECT_FLOAT_EQ(item->Durability, before + c.durabilityChange);
        }
    }
    EXPECT_EQ(Count(wallKey), 0);
}

TEST_F(BuildingTestObjects, ATapOnTheGroundSendsTheRobotAndOneOnNothingDoesNot) {
    auto* agent = robot->GetComponent<platform::NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    const platform::Vector3 before = agent->destination();
    // The top corner of the screen looks past the base, further than the robot's reach.
    const platform::Vector2 corner{1.0f, static_cast<float>(platform::Screen::height() - 1)};
    platform::InputScript().MouseDown(0, corner).Wait(1).MouseUp(0, corner).Play();
    game_->Engine().StepFrames(3);
    EXPECT_EQ(agent->destination(), before);
    // A tap on the test ground beside it sends it there.
    platform::Camera* camera = platform::Camera::main();
    ASSERT_NE(camera, nullptr);
    const platform::Vector3 spot = camera->WorldToScreenPoint(robot->GetTransform().Position() + platform::Vector3{-2, 0, 0});
    const platform::Vector2 ground{spot.x, spot.y};
    platform::InputScript().MouseDown(0, ground).Wait(1).MouseUp(0, ground).Play();
    game_->Engine().StepFrames(3);
    EXPECT_NE(agent->destination(), before);
    EXPECT_FALSE(agent->isStopped());
}

} // namespace
} // namespace debugtest
