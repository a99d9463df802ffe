// The layouts shipped in "WindowCheck": the reward grid of five cells, the
// zig-zag of four, the stack of six in a short column, the expanding row, and
// the reel of four item cards that its button spins to the third card; and a
// child view of the companions' container shown by its type.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/views/UIContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "tests/ui/views/CompanionsRun.h"
#include "ui/layout/AdvancedGridLayout.h"
#include "ui/layout/TripletUIGridController.h"
#include "ui/roulette/RouletteStrip.h"
#include "ui/roulette/RouletteStripFiller.h"
#include "ui/utility/ControllerActivation.h"
#include "ui/views/EngineEventInvoker.h"

namespace layouttest {
namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

class WindowCheckLayouts : public viewstest::CompanionsRun {
protected:
    void SetUp() override { ASSERT_TRUE(Enter("WindowCheck", "LayoutCheck")); }

    static RectTransform& Rect(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        EXPECT_NE(go, nullptr) << name;
        return *go->GetComponent<RectTransform>();
    }
    // The top left of a child placed by a layout, from its group's top left (y downward).
    static Vector2 Cell(const RectTransform& child) {
        return Vector2(child.anchoredPosition.x - child.sizeDelta.x * child.pivot.x,
                       -child.anchoredPosition.y - child.sizeDelta.y * (1 - child.pivot.y));
    }
};

TEST_F(WindowCheckLayouts, TheGridsLayOutAsTheirRulesSay) {
    // Two columns of 60-wide cells under UpperCenter in a 400-wide grid: pairs centred, the fifth alone.
    const Vector2 rewards[] = {{137.5f, 0}, {202.5f, 0}, {137.5f, 65}, {202.5f, 65}, {170, 130}};
    for (int i = 0; i < 5; ++i) {
        const RectTransform& cell = Rect("Reward" + std::to_string(i));
        EXPECT_NEAR(Cell(cell).x, rewards[i].x, 1e-3f) << i;
        EXPECT_NEAR(Cell(cell).y, rewards[i].y, 1e-3f) << i;
        EXPECT_EQ(cell.sizeDelta, Vector2(60, 60));
    }
    // Four in a zig-zag of 50-wide cells with 10 of spacing: d = 30, step 60.
    const Vector2 zig[] = {{0, 60}, {30, 30}, {-30, 30}, {0, 0}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Rect("Zig" + std::to_string(i)).anchoredPosition, zig[i]) << i;
    // Six 60 x 40 in a 100-high stack: columns of two, 65 apart, each centred in the height.
    for (int i = 0; i < 6; ++i) {
        const Vector2 cell = Cell(Rect("Stack" + std::to_string(i)));
        EXPECT_NEAR(cell.x, 65.0f * static_cast<float>(i / 2), 1e-3f) << i;
        EXPECT_NEAR(cell.y, i % 2 == 0 ? 7.5f : 52.5f, 1e-3f) << i;
    }
    // Two children of preferred width 50 in the 300-wide row: each counts 150, only moved.
    EXPECT_NEAR(Cell(Rect("Expand0")).x, 0, 1e-3f);
    EXPECT_NEAR(Cell(Rect("Expand1")).x, 150, 1e-3f);
    EXPECT_FLOAT_EQ(Rect("Expand1").sizeDelta.x, 50);
}

TEST_F(WindowCheckLayouts, TheSpinButtonStopsTheReelOnACopyOfTheThirdCard) {
    auto* strip = GameObject::Find("Reel")->GetComponent<game::roulette::RouletteStrip>();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->ItemCount(), 4);
    EXPECT_EQ(strip->Views().size(), 25u) << "four cards and the 21 copies a 600-wide reel needs";
    int finished = 0;
    platform::Connection heard = strip->ConnectScrollFinished([&] { ++finished; });
    GameObject::Find("SpinButton")->GetComponent<platform::Button>()->onClick.Invoke();
    EXPECT_TRUE(strip->IsSpinning());
    game.Engine().RunUntil([&] { return finished > 0; }, 200);
    StepSeconds(1);
    EXPECT_EQ(finished, 1);
    const float x = Rect("ReelContent").anchoredPosition.x;
    // Within the random stop of a third of a cell either side of -750.
    EXPECT_NEAR(x, -750, 100 / 2.1f + 1e-3f);
    const int centred = static_cast<int>(std::lround((300 - 50 - x) / 100));
    EXPECT_EQ(centred, 10);
    EXPECT_EQ(strip->Views()[10].Get()->Name(), "ReelCard2(Clone)");
}

TEST_F(WindowCheckLayouts, AChildViewIsShownByItsTypeAndAMissingTypeChangesNothing) {
    auto* root = GameObject::Find("CompanionsCanvas")->GetComponent<framework::UIContainer>();
    ASSERT_NE(root, nullptr);
    using game::utility::ControllerActivation;
    auto* invoker = ControllerActivation::SetChildActive<game::views::EngineEventInvoker>(*root, false);
    ASSERT_NE(invoker, nullptr);
    EXPECT_FALSE(invoker->IsActive());
    EXPECT_EQ(ControllerActivation::SetChildActive<game::views::EngineEventInvoker>(*root, true), invoker);
    EXPECT_TRUE(invoker->IsActive());
    EXPECT_EQ(ControllerActivation::SetChildActive<game::layout::TripletUIGridController>(*root, false), nullptr);
    EXPECT_TRUE(invoker->IsActive());
}

}  // namespace
}  // namespace layouttest
