// The UI switch: a canvas and its groups follow "HIDE_UI" and "SHOW_UI".
#include <gtest/gtest.h>

#include "game/building/hud/UIEnableController.h"
#include "game/building/messenger/BuildingWindowEvents.h"
#include "game/building/messenger/EventMessenger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/platform/engine/TestWorld.h"

namespace {

using Events = game::BuildingWindowEvents;

class UIEnableControllerTest : public platform::testing::TestWorld {
protected:
    UIEnableControllerTest() {
        // Kept inactive so that each test can still change the controller's fields before it is
        // enabled.
        hudObject.SetActive(false);
        canvas = &hudObject.AddComponent<platform::Canvas>();
        for (const char* name : {"Left", "Right"}) {
            platform::GameObject& group = platform::GameObject::Create(name);
            groups.push_back(&group.AddComponent<platform::CanvasGroup>());
        }
        controller = &hudObject.AddComponent<game::UIEnableController>();
        controller->Canvas = canvas;
        // A group the scene lost is skipped.
        controller->CanvasGroups = {groups[0], nullptr, groups[1]};
    }
    static void Send(const char* name) {
        // A listener is not required, because the tests also send events when the controller is
        // disabled or gone, and the broadcast has to pass quietly then.
        game::EventMessenger::BroadcastWithMode(name, game::MessengerMode::DONT_REQUIRE_LISTENER);
    }
    void ExpectShown(bool shown) {
        EXPECT_EQ(canvas->Enabled(), shown);
        // The second group comes after the null entry in CanvasGroups, so a controller that
        // stopped at the null instead of skipping it would fail here.
        for (platform::CanvasGroup* group : groups) {
            EXPECT_EQ(group->alpha, shown ? 1.0f : 0.0f);
            EXPECT_EQ(group->interactable, shown);
            EXPECT_EQ(group->blocksRaycasts, shown);
        }
    }

    platform::GameObject& hudObject = platform::GameObject::Create("Hud");
    platform::Canvas* canvas = nullptr;
    std::vector<platform::CanvasGroup*> groups;
    game::UIEnableController* controller = nullptr;
};

TEST_F(UIEnableControllerTest, HideThenShowRestoresEveryGroup) {
    hudObject.SetActive(true);
    Send(Events::HIDE_UI);
    ExpectShown(false);
    Send(Events::SHOW_UI);
    ExpectShown(true);
    // The UI is hidden before the controller is disabled, so a SHOW_UI that still reached it would
    // make a visible difference.
    Send(Events::HIDE_UI);
    // Disabled, it keeps the state of the last event it heard.
    controller->SetEnabled(false);
    Send(Events::SHOW_UI);
    ExpectShown(false);
}

TEST_F(UIEnableControllerTest, WithoutACanvasItRemovesItselfWhenEnabled) {
    // The canvas is cleared before activation, since enabling is the moment when the controller
    // looks for it.
    controller->Canvas = nullptr;
    hudObject.SetActive(true);
    // The removal takes effect with the frame, so the component is looked up only after a step.
    Step();
    EXPECT_EQ(hudObject.GetComponent<game::UIEnableController>(), nullptr);
    Send(Events::HIDE_UI);
    // The alpha is still at its initial 1, which shows that the removed controller no longer
    // reacts to HIDE_UI.
    EXPECT_EQ(groups[0]->alpha, 1.0f);
}

} // namespace
