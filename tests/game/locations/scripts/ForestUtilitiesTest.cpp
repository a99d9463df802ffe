// The forest's small scene utilities as shipped: the wide shadows while the
// forest is loaded, the hidden developer button, the hide switch, the
// enemy-tracking rows; and the loot model swap over a loaded scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/locations/scripts/DebugButtonController.h"
#include "game/locations/scripts/HideCheat.h"
#include "game/locations/scripts/ShadowDistanceOverride.h"
#include "game/locations/utilities/ModelLootSwaper.h"
#include "game/player/tracking/EnemyTrackingModel.h"
#include "game/player/tracking/EnemyTrackingSettings.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Button.h"
#include "tests/game/locations/doors/DoorScene.h"

namespace utilitiestest {
namespace {

using platform::Vector3;

using doorstest::Shipped;

class ForestUtilities : public ::testing::Test {
protected:
    doorstest::DoorScene forest{"Level02"};
};

TEST_F(ForestUtilities, TheForestWidensTheShadowsWhileItIsLoadedAndPutsThemBackWhenLeft) {
    ASSERT_TRUE(forest.Started());
    auto* shadows = Shipped<game::ShadowDistanceOverride>("ShadowDistance");
    ASSERT_NE(shadows, nullptr);
    EXPECT_FLOAT_EQ(platform::QualitySettings::shadowDistance(), 600.0f);
    const float before = shadows->Remembered();
    EXPECT_FLOAT_EQ(before, platform::QualityLevel{}.shadowDistance);
    platform::SceneManager::LoadScene("bunker_01_floor1");
    ASSERT_TRUE(forest.Engine().RunUntil(
        [] { return platform::SceneManager::GetActiveScene().name == "bunker_01_floor1"; }, 120));
    forest.Engine().StepFrames(2);
    EXPECT_FLOAT_EQ(platform::QualitySettings::shadowDistance(), before);
}

TEST_F(ForestUtilities, TheDeveloperButtonHidesAtOnceAndLeavesNoListenerWhenItsControllerGoes) {
    ASSERT_TRUE(forest.Started());
    auto* controller = Shipped<game::DebugButtonController>("DebugHud");
    ASSERT_NE(controller, nullptr);
    platform::Button* button = controller->button.Get();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->GetGameObject().ActiveSelf());
    int clicks = 0;
    button->onClick.AddListener(std::function<void()>([&clicks] { ++clicks; }));
    platform::Destroy(*controller);
    forest.Engine().StepFrames(1);
    EXPECT_EQ(button->onClick.RuntimeListenerCount(), 0);
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ForestUtilities, TheHideSwitchHidesItsObjectsOnlyWhenSwitchedOn) {
    ASSERT_TRUE(forest.Started());
    auto* hide = Shipped<game::HideCheat>("HideCheat");
    ASSERT_NE(hide, nullptr);
    ASSERT_FALSE(hide->objects.empty());
    EXPECT_FALSE(hide->Enabled());
    for (const auto& each : hide->objects) {
        ASSERT_NE(each.Get(), nullptr);
        EXPECT_TRUE(each->ActiveSelf()) << each->Name() << " shown while the switch is off";
    }
    hide->SetEnabled(true);
    for (const auto& each : hide->objects) EXPECT_FALSE(each->ActiveSelf()) << each->Name();
    // Shown again by hand, then the switch again.
    for (const auto& each : hide->objects) each->SetActive(true);
    hide->SetEnabled(false);
    hide->SetEnabled(true);
    for (const auto& each : hide->objects) EXPECT_FALSE(each->ActiveSelf()) << each->Name();
}

TEST_F(ForestUtilities, TheEnemyTrackingRowsReachTheLocationsSettingsAndAnUnloadedOneHasNone) {
    ASSERT_TRUE(forest.Started());
    auto* settings = Shipped<game::EnemyTrackingSettings>("EnemyTrackingSettings");
    auto* model = platform::FindObjectOfType<game::EnemyTrackingModel>();
    ASSERT_TRUE(settings && model);
    ASSERT_FALSE(model->Rows().empty());
    ASSERT_EQ(settings->Rows().size(), model->Rows().size());
    for (std::size_t i = 0; i < model->Rows().size(); ++i) {
        EXPECT_EQ(settings->Rows()[i].MobID, model->Rows()[i].MobID);
        EXPECT_EQ(settings->Rows()[i].ViewID, model->Rows()[i].ViewID);
    }
    game::EnemyTrackingSettings loose;
    EXPECT_TRUE(loose.Rows().empty());
}

TEST_F(ForestUtilities, TheLootModelSwapPutsAModelUnderEveryAnchorWhereItStands) {
    ASSERT_TRUE(forest.Started());
    platform::GameObject& root = platform::GameObject::Create("LootModels");
    root.GetTransform().SetPosition({10, 0, 10});
    auto& swapper = root.AddComponent<game::ModelLootSwaper>();
    std::vector<platform::Transform*> anchors;
    for (const Vector3 at : {Vector3(1, 0, 0), Vector3(0, 0, 2), Vector3(-3, 0, 1)}) {
        platform::GameObject& anchor = platform::GameObject::Create("LootAnchor");
        anchor.AddComponent<game::ModelLootSwaperAncord>();
        anchor.GetTransform().SetParent(&root.GetTransform(), false);
        anchor.GetTransform().SetLocalPosition(at);
        anchors.push_back(&anchor.GetTransform());
    }
    platform::GameObject::Create("NotAnAnchor").GetTransform().SetParent(&root.GetTransform(), false);

    // No model: reported, nothing moves.
    EXPECT_EQ(swapper.Swap(), 0u);
    EXPECT_EQ(forest.Errors("[ModelLootSwaper] LootModels has no model template"), 1);
    for (platform::Transform* anchor : anchors) EXPECT_EQ(anchor->Parent(), &root.GetTransform());

    swapper.modelTemplate = platform::Resources::Load<platform::Prefab>("Letter");
    ASSERT_NE(swapper.modelTemplate.Get(), nullptr);
    std::vector<Vector3> where;
    for (platform::Transform* anchor : anchors) where.push_back(anchor->Position());
    const int entered = forest.Lines("Enter");
    EXPECT_EQ(swapper.Swap(), 3u);
    EXPECT_EQ(forest.Lines("Enter"), entered + 1);
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        platform::Transform* model = anchors[i]->Parent();
        ASSERT_NE(model, nullptr);
        EXPECT_NE(model, &root.GetTransform());
        EXPECT_EQ(model->Parent(), &root.GetTransform());
        EXPECT_TRUE((model->Position() - where[i]).SqrMagnitude() < 1e-6f) << "the model stands on the anchor";
        EXPECT_TRUE((anchors[i]->Position() - where[i]).SqrMagnitude() < 1e-6f) << "the anchor stays where it was";
    }
    EXPECT_EQ(root.GetTransform().ChildCount(), 4) << "three models and the other child";
}

} // namespace
} // namespace utilitiestest
