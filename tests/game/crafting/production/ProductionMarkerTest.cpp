// The home workbench's production marker as the booted game ships it: the
// marker of each state, a round's progress on the marker's slider, the marker
// following the bench, the done marker's ring of sparks, the workbench's own
// calls, and a scene without the marker host.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftingCategoryEntity.h"
#include "game/crafting/CraftingRows.h"
#include "game/crafting/WorkbenchController.h"
#include "game/crafting/WorkbenchSaveData.h"
#include "game/crafting/production/WorkbenchNotificationsController.h"
#include "game/crafting/production/ProductionStateMarker.h"
#include "game/crafting/production/ProductionStateView.h"
#include "game/player/hud/RadialLayoutGroup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Errors.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Slider.h"
#include "tests/game/BootedGame.h"
#include "tests/game/crafting/HomeWorkbench.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace productiontest {
namespace {

using game::ProductionState;
using game::ProductionStateMarker;
using game::ProductionStateView;

// Boots the shipped game for each test and brings its home bench into a known state: idle, with no
// items on it. The pointers belong to the scene and may be null, so the tests check them before
// use.
class HomeWorkbench : public ::testing::Test {
protected:
    HomeWorkbench() : game(data.Path()) {
        // A constructor cannot use fatal assertions, so the result of the start is kept here and
        // each test asserts it first. Without the home scene the searches below may find nothing.
        started = game.StartUp(true) &&
                  game.Engine().RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; },
                                         120);
        game.Engine().StepFrames(3);
        bench = platform::FindObjectOfType<game::WorkbenchController>();
        view = bench ? bench->GetComponent<ProductionStateView>() : nullptr;
        // The fresh bench's start items would show as a finished round.
        game.Engine().RunUntil([this] { return game.log.Contains(gametest::kBenchStartItems); }, 60);
        // Clearing has to wait for the logged start items; done earlier, they would arrive on a
        // bench already cleared.
        if (bench) gametest::ClearBench(*bench);
    }

    // Declared before the game, so the folder exists when the game is built on its path and is
    // removed after the game is gone.
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game;
    bool started = false;
    game::WorkbenchController* bench = nullptr;
    ProductionStateView* view = nullptr;
};

TEST_F(HomeWorkbench, EachStateShowsItsMarkerAndNoneShowsNothing) {
    ASSERT_TRUE(started);
    ASSERT_NE(view, nullptr) << "the home workbench carries its marker view";
    ASSERT_NE(game::WorkbenchNotificationsController::Instance(), nullptr);
    EXPECT_EQ(view->CurrentMarker(), nullptr) << "an idle bench with empty result slots shows nothing";
    struct Case {
        ProductionState state;
        bool marker;
        bool slider;
    };
    // The order matters: crafting to done replaces a marker, done to none removes one, and none to
    // done makes one with nothing to replace.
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
            // Checked in the same frame as the change. Destruction is deferred, so the object can
            // still be read and carries the flag.
            EXPECT_TRUE(previous->IsDestroyFlagged()) << "the old marker goes";
        }
        ASSERT_EQ(marker != nullptr, c.marker);
        // After the state without a marker, previous still points to the marker removed there. No
        // frame is stepped inside the loop, so the next case can read it once more.
        if (!marker) continue;
        EXPECT_EQ(marker->stationName, "Workbench");
        EXPECT_EQ(marker->progressSlider.Get() != nullptr, c.slider);
        EXPECT_EQ(marker->followTarget.Get(), &view->GetTransform());
        previous = &marker->GetGameObject();
    }
    // A new marker starts in the next frame and follows from then on.
    game.Engine().StepFrames(2);
    // Worked out from the view's present position, after the marker has had its two frames to
    // start and follow.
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
    // The round began 30 s before the fixed time, which is the value the slider has to show.
    record.TimeStartCraft = kNow - 30;
    // A factor of 2 halves the length: 120 / 2 = 60 s for the slider's maximum. The elapsed time
    // stays in plain seconds, so the value is 30 and the bar stands at half.
    record.WorkbenchSpeedFactor = 2;
    // A constant time keeps the value from moving while the frame is stepped. The lambda needs no
    // capture, because kNow is a compile-time constant.
    view->clock = [] { return kNow; };
    // The view keeps using the two objects after this call, and both are locals of the test, so
    // they must be taken back before the test returns.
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

TEST_F(HomeWorkbench, TheDoneMarkersSparksLieOnTheirCircle) {
    ASSERT_TRUE(started);
    ASSERT_NE(view, nullptr);
    view->SetState(ProductionState::StateEndCraft);
    game.Engine().StepFrames(2);
    game::RadialLayoutGroup* ring = nullptr;
    platform::Transform& canvas = view->CurrentMarker()->GetTransform();
    // Looks at the direct children of the marker alone; a ring nested deeper would not be found
    // and the assertion below would fail.
    for (int i = 0; i < canvas.ChildCount(); ++i)
        if (auto* found = canvas.GetChild(i)->GetGameObject().GetComponent<game::RadialLayoutGroup>()) ring = found;
    ASSERT_NE(ring, nullptr) << "the done marker carries its ring";
    std::vector<platform::RectTransform*> sparks;
    for (int i = 0; i < ring->GetTransform().ChildCount(); ++i)
        sparks.push_back(ring->GetTransform().GetChild(i)->GetGameObject().GetComponent<platform::RectTransform>());
    ASSERT_EQ(sparks.size(), 4u);
    // Start at the top, clockwise, 50 from the centre.
    const platform::Vector2 places[] = {{0, 50}, {50, 0}, {0, -50}, {-50, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_LT((sparks[i]->AnchoredPosition() - places[i]).Magnitude(), 1e-3f) << i;
        // With both anchor values at one half the position counts from the ring's centre, which
        // the expected places take for granted.
        EXPECT_EQ(sparks[i]->anchorMin, platform::Vector2(0.5f, 0.5f)) << i;
    }
    struct Case {
        int shown;
        bool fill;
        platform::Vector2 first, second;
    };
    // Three share the circle in thirds; one alone sits at the centre.
    const float r = 50 * 0.8660254f;
    const Case cases[] = {{3, true, {0, 50}, {r, -25}}, {1, false, {0, 0}, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        ring->fillImages = c.fill;
        // Inactive sparks must not take a place on the circle: with three of four active the step
        // is 120 degrees and not 90.
        for (int i = 0; i < 4; ++i) sparks[static_cast<std::size_t>(i)]->GetGameObject().SetActive(i < c.shown);
        // The new setting and the changed children take effect when the layout runs, so a frame
        // passes before the positions are read.
        game.Engine().StepFrames(1);
        EXPECT_LT((sparks[0]->AnchoredPosition() - c.first).Magnitude(), 1e-3f);
        // With one spark shown the second is inactive, so its position is not compared.
        if (c.shown > 1) {
            EXPECT_LT((sparks[1]->AnchoredPosition() - c.second).Magnitude(), 1e-3f);
        }
        if (!c.fill) continue;
        for (int i = 0; i < c.shown; ++i) {
            auto* image = sparks[static_cast<std::size_t>(i)]->GetGameObject().GetComponent<platform::Image>();
            EXPECT_EQ(image->type, platform::Image::Type::Filled);
            EXPECT_EQ(image->fillOrigin, 1);
            // Each image covers its share of the circle, one third when three are shown.
            EXPECT_NEAR(image->FillAmount(), 1.0f / 3, 1e-6f);
        }
    }
    gametest::ExpectNoErrors(game.log);
}

TEST_F(HomeWorkbench, TheWorkbenchsRoundShowsTheCraftingMarker) {
    ASSERT_TRUE(started);
    ASSERT_NE(view, nullptr);
    const game::ICraftingCategory* category = bench->GetCategory();
    ASSERT_NE(category, nullptr);
    ASSERT_FALSE(category->Blueprints().Entities.empty());
    // No planks are laid and no window is opened; setting the blueprint on the bench is enough to
    // bring up the crafting marker within the call.
    bench->SetBlueprint(category->Blueprints().Entities.front());
    ASSERT_NE(view->CurrentMarker(), nullptr);
    EXPECT_NE(view->CurrentMarker()->progressSlider.Get(), nullptr) << "a running round shows its progress";
    // Taking the blueprint away must clear the marker at once, since no frame is stepped before
    // the check.
    bench->SetBlueprint(nullptr);
    EXPECT_EQ(view->CurrentMarker(), nullptr);
    gametest::ExpectNoErrors(game.log);
}

TEST_F(HomeWorkbench, WithoutItsHostAStateChangeFailsAfterTheOldMarkerIsGone) {
    ASSERT_TRUE(started);
    ASSERT_NE(view, nullptr);
    // Made while the host still exists, so there is an old marker whose removal can be observed
    // later.
    view->SetState(ProductionState::StateEndCraft);
    platform::GameObject* old = &view->CurrentMarker()->GetGameObject();
    platform::Destroy(game::WorkbenchNotificationsController::Instance()->GetGameObject());
    // Destroy takes effect with the frame, so Instance() is expected to be null after this step.
    game.Engine().StepFrames(1);
    ASSERT_EQ(game::WorkbenchNotificationsController::Instance(), nullptr);
    // The old marker is removed before the host is needed for the new one. A failed change
    // therefore leaves the view with no marker, not with one of the former state.
    EXPECT_THROW(view->SetState(ProductionState::StateCrafting), platform::NullReferenceError);
    EXPECT_TRUE(old->IsDestroyFlagged());
    EXPECT_EQ(view->CurrentMarker(), nullptr);
    // The failure is logged as an error besides being thrown, which is why this test does not end
    // with the check for a log without errors.
    EXPECT_TRUE(game.log.Contains("Controller is null", platform::LogLevel::Error));
}

} // namespace
} // namespace productiontest
