// The home workbench's production marker as the booted game ships it: the
// marker of each state, a round's progress on the marker's slider, the marker
// following the bench, the workbench's own calls, and a scene without the
// marker host.

#include <gtest/gtest.h>

#include <string>

#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftingCategoryEntity.h"
#include "game/crafting/CraftingRows.h"
#include "game/crafting/WorkbenchController.h"
#include "game/crafting/WorkbenchSaveData.h"
#include "game/crafting/production/CraftingIndicatorHost.h"
#include "game/crafting/production/ProductionStateMarker.h"
#include "game/crafting/production/ProductionStateView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Errors.h"
#include "platform/ui/widgets/Slider.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace productiontest {
namespace {

using game::ProductionState;
using game::ProductionStateMarker;
using game::ProductionStateView;

class HomeWorkbench : public ::testing::Test {
protected:
    HomeWorkbench() : game(data.Path()) {
        started = game.StartUp(true) &&
                  game.Engine().RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; },
                                         120);
        game.Engine().StepFrames(3);
        bench = platform::FindObjectOfType<game::WorkbenchController>();
        view = bench ? bench->GetComponent<ProductionStateView>() : nullptr;
    }

    platform::testing::TemporaryFolder data;
    gametest::BootedGame game;
    bool started = false;
    game::WorkbenchController* bench = nullptr;
    ProductionStateView* view = nullptr;
};

TEST_F(HomeWorkbench, EachStateShowsItsMarkerAndNoneShowsNothing) {
    ASSERT_TRUE(started);
    ASSERT_NE(view, nullptr) << "the home workbench carries its marker view";
    ASSERT_NE(game::CraftingIndicatorHost::Instance(), nullptr);
    EXPECT_EQ(view->CurrentMarker(), nullptr) << "an idle bench with empty result slots shows nothing";
    struct Case {
        ProductionState state;
        bool marker;
        bool slider;
    };
    const Case cases[] = {{ProductionState::StateCrafting, true, true},
                          {ProductionState::StateEndCraft, true, false},
                          {ProductionState::None, false, false},
                          {ProductionState::StateEndCraft, true, false}};
    platform::GameObject* previous = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        view->SetState(c.state);
        ProductionStateMarker* marker = view->CurrentMarker();
        if (previous) {
            EXPECT_TRUE(previous->IsDestroyFlagged()) << "the old marker goes";
        }
        ASSERT_EQ(marker != nullptr, c.marker);
        if (!marker) continue;
        EXPECT_EQ(marker->stationName, "Workbench");
        EXPECT_EQ(marker->progressSlider.Get() != nullptr, c.slider);
        EXPECT_EQ(marker->followTarget.Get(), &view->GetTransform());
        previous = &marker->GetGameObject();
    }
    // A new marker starts in the next frame and follows from then on.
    game.Engine().StepFrames(2);
    const platform::Vector3 expected = view->GetTransform().Position() + view->CurrentMarker()->offset;
    EXPECT_LT((view->CurrentMarker()->root.Get()->Position() - expected).Magnitude(), 1e-4f)
        << "the marker follows the bench at its offset";
    gametest::ExpectNoErrors(game.log);
}

TEST_F(HomeWorkbench, TheSliderShowsTheRoundsSecondsOfItsLength) {
    ASSERT_TRUE(started);
    ASSERT_NE(view, nullptr);
    game::CraftingBlueprintConfig row;
    row.BlueprintId = 9001;
    row.CraftingTimeDuration = 120;
    const game::BlueprintEntity blueprint(row);
    game::WorkbenchSaveData record;
    constexpr std::int32_t kNow = 1'800'000'000;
    record.TimeStartCraft = kNow - 30;
    record.WorkbenchSpeedFactor = 2;
    view->clock = [] { return kNow; };
    view->Init("Workbench", &blueprint, &record);
    view->SetState(ProductionState::StateCrafting);
    game.Engine().StepFrames(1);
    platform::Slider* slider = view->CurrentMarker()->progressSlider.Get();
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->maxValue, 60.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 30.0f);
    // The view goes before the blueprint and record it was handed.
    view->Init("Workbench", nullptr, nullptr);
}

TEST_F(HomeWorkbench, TheWorkbenchsRoundShowsTheCraftingMarker) {
    ASSERT_TRUE(started);
    ASSERT_NE(view, nullptr);
    const game::ICraftingCategory* category = bench->GetCategory();
    ASSERT_NE(category, nullptr);
    ASSERT_FALSE(category->Blueprints().Entities.empty());
    bench->SetBlueprint(category->Blueprints().Entities.front());
    ASSERT_NE(view->CurrentMarker(), nullptr);
    EXPECT_NE(view->CurrentMarker()->progressSlider.Get(), nullptr) << "a running round shows its progress";
    bench->SetBlueprint(nullptr);
    EXPECT_EQ(view->CurrentMarker(), nullptr);
    gametest::ExpectNoErrors(game.log);
}

TEST_F(HomeWorkbench, WithoutItsHostAStateChangeFailsAfterTheOldMarkerIsGone) {
    ASSERT_TRUE(started);
    ASSERT_NE(view, nullptr);
    view->SetState(ProductionState::StateEndCraft);
    platform::GameObject* old = &view->CurrentMarker()->GetGameObject();
    platform::Destroy(game::CraftingIndicatorHost::Instance()->GetGameObject());
    game.Engine().StepFrames(1);
    ASSERT_EQ(game::CraftingIndicatorHost::Instance(), nullptr);
    EXPECT_THROW(view->SetState(ProductionState::StateCrafting), platform::NullReferenceError);
    EXPECT_TRUE(old->IsDestroyFlagged());
    EXPECT_EQ(view->CurrentMarker(), nullptr);
    EXPECT_TRUE(game.log.Contains("Controller is null", platform::LogLevel::Error));
}

} // namespace
} // namespace productiontest
