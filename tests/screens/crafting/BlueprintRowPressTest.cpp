// The rows of the shipped blueprints window under the pointer: a press on a
// row is recorded in the rows' own records (apart from the slot views'), stays
// recorded through a long hold so the long tap comes on every tick, and is
// cleared by lifting the pointer or leaving the row; the row's button still
// selects its recipe; a row that goes out of sight drops the records.

#include <gtest/gtest.h>

#include "game/crafting/BlueprintEntity.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/InputScript.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"
#include "screens/crafting/blueprints/BlueprintsWindow.h"
#include "screens/crafting/standard/InventoryCraftingBlueprintUI.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "tests/game/ShippedHome.h"
#include "tests/screens/hud/tutorial/SeenCraftWindowMiniTutorial.h"
#include "ui/windows/UIWindow.h"

namespace craftingwindowtest {
namespace {

using game::InventoryCraftingBlueprintUI;
using platform::Vector2;

constexpr std::int32_t kSpear = 201;

class BlueprintRowPressTest : public gametest::ShippedHome {
protected:
    void SetUp() override {
        ShippedHome::SetUp();
        if (HasFatalFailure()) return;
        gametest::SeenCraftWindowMiniTutorial();
        window = game::BlueprintsWindow::Instance();
        ASSERT_NE(window, nullptr);
        window->Window()->Show();
        Step(3);
        for (auto* candidate : window->Rows())
            if (candidate->Blueprint() && candidate->Blueprint()->BlueprintId == kSpear) row = candidate;
        ASSERT_NE(row, nullptr);
        ScrollToTheRow();
        at = platform::RectTransformUtility::WorldToScreenPoint(nullptr, row->GetTransform().Position());
    }
    void Step(int frames) { game_->Engine().StepFrames(frames); }
    // The list clips its rows: scroll down until the spear's row centre is in view.
    void ScrollToTheRow() {
        platform::ScrollRect* list = window->ScrollView.Get();
        ASSERT_NE(list, nullptr);
        const auto* view = list->GetGameObject().GetComponent<platform::RectTransform>();
        ASSERT_NE(view, nullptr);
        for (float position = 1.0f; position >= 0.0f; position -= 0.05f) {
            list->SetVerticalNormalizedPosition(position);
            Step(1);
            const auto corners = view->GetWorldCorners();
            const float y = row->GetTransform().Position().y;
            if (y > corners[0].y + 40 && y < corners[1].y - 40) return;
        }
        FAIL() << "the spear's row never came into view";
    }
    void Play(platform::InputScript script, int frames) {
        script.Play();
        Step(frames);
    }

    game::BlueprintsWindow* window = nullptr;
    InventoryCraftingBlueprintUI* row = nullptr;
    Vector2 at{};
};

TEST_F(BlueprintRowPressTest, APressStaysRecordedThroughALongHoldUntilLifted) {
    EXPECT_EQ(row->nameText->text, row->Blueprint()->GetNameLocalize());
    EXPECT_EQ(row->BlueprintID(), kSpear);
    Play(platform::InputScript().MoveMouse(at).Wait(1), 3);
    EXPECT_EQ(InventoryCraftingBlueprintUI::HoveringBlueprint(), row);
    EXPECT_EQ(game::inventory::ItemCollectionSlotUI::HoveringSlot(), nullptr) << "the slot views' records are apart";

    Play(platform::InputScript().MouseDown(0, at).Wait(1), 2);
    EXPECT_EQ(InventoryCraftingBlueprintUI::PressedBlueprint(), row);
    const float pressedAt = InventoryCraftingBlueprintUI::LastPointerDownTime();
    EXPECT_GT(pressedAt, 0.0f);
    EXPECT_FALSE(InventoryCraftingBlueprintUI::LongTapElapsed()) << "not yet 0.3 s";

    // Held past the long-tap time: the press stays, so every tick gives a long tap.
    while (platform::Time::timeSinceLevelLoad() < pressedAt + 0.4f) Step(1);
    EXPECT_TRUE(InventoryCraftingBlueprintUI::LongTapElapsed());
    EXPECT_EQ(InventoryCraftingBlueprintUI::PressedBlueprint(), row);
    Step(6);
    EXPECT_EQ(InventoryCraftingBlueprintUI::PressedBlueprint(), row);

    Play(platform::InputScript().MouseUp(0, at).Wait(1), 3);
    EXPECT_EQ(InventoryCraftingBlueprintUI::PressedBlueprint(), nullptr) << "lifting ends the press";
    EXPECT_EQ(window->CurrentBlueprint(), row->Blueprint()) << "the row's button still selects its recipe";
}

TEST_F(BlueprintRowPressTest, LeavingTheRowOrHidingTheWindowDropsTheRecords) {
    struct Case {
        const char* name;
        bool hideWindow;
    } cases[] = {{"the pointer leaves the row", false}, {"the window hides", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!window->Window()->IsVisible()) {
            window->Window()->Show();
            Step(3);
        }
        Play(platform::InputScript().MoveMouse(at).Wait(1).MouseDown(0, at).Wait(1), 3);
        ASSERT_EQ(InventoryCraftingBlueprintUI::PressedBlueprint(), row);
        if (c.hideWindow) {
            window->Window()->Hide();
            Step(3);
        } else {
            Play(platform::InputScript().MoveMouse({2, 2}).Wait(1), 3);
        }
        EXPECT_EQ(InventoryCraftingBlueprintUI::PressedBlueprint(), nullptr);
        EXPECT_EQ(InventoryCraftingBlueprintUI::HoveringBlueprint(), nullptr);
        Play(platform::InputScript().MouseUp(0, {2, 2}).Wait(1), 2);
    }
}

}  // namespace
}  // namespace craftingwindowtest
