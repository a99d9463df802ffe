// The selected-object panel of the shipped HUD over the forest's car wreck:
// using the wreck shows its name and health, a trigger without info keeps
// what is shown, releasing hides the panel, and a destroyed info reads as none.
#include <gtest/gtest.h>

#include <string>

#include "game/items/triggers/SelectableObjectInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/windows/SelectableObjectInfoUI.h"
#include "tests/game/player/ForestRun.h"
#include "ui/general/Trigger.h"
#include "ui/general/TriggerManager.h"
#include "ui/windows/UIWindow.h"

namespace itemworldtest {
namespace {

// Checks the panel that shows name and health of the selected object, driving it through the
// trigger manager instead of player input. Setup enters the forest, lets two frames pass, and then
// takes the HUD's single panel and the info named "Car wreck". A test makes a trigger current,
// reads the panel's window, texts and slider, and then releases or destroys the trigger to see the
// panel let go. Teardown requires a log without errors.
class ForestWreckPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(playertest::EnterForest(game));
        game.Engine().StepFrames(2);
        panel = gametest::Only<game::inventory::SelectableObjectInfoUI>();
        ASSERT_TRUE(panel) << "the HUD carries one panel";
        for (auto* info : platform::FindObjectsOfType<game::SelectableObjectInfo>(true))
            if (info->objectName == "Car wreck") wreck = info;
        ASSERT_TRUE(wreck);
    }
    void TearDown() override { gametest::ExpectNoErrors(game.log); }
    // Visibility belongs to the window component on the panel's own object, which must be present
    // because the result is used unchecked.
    bool Shown() const { return panel->GetGameObject().GetComponent<game::windows::UIWindow>()->IsVisible(); }
    // A missing text yields a placeholder, so the comparison fails with a readable message instead
    // of reading through an empty reference.
    std::string TextOf(const platform::WeakRef<platform::Text>& text) const { return text ? text->text : "<none>"; }

    platform::testing::TemporaryFolder data;
    gametest::BootedGame game{data.Path()};
    game::inventory::SelectableObjectInfoUI* panel = nullptr;
    game::SelectableObjectInfo* wreck = nullptr;
};

TEST_F(ForestWreckPanelTest, UsingTheWreckShowsItsNameAndHealthUntilReleased) {
    EXPECT_FALSE(Shown()) << "hidden at start";
    EXPECT_FLOAT_EQ(wreck->health, 250) << "health starts full";
    // Done before the wreck becomes current, so the panel has to pick up the present health when
    // it opens: 250 - 100 = 150, and 150 / 250 puts the slider at 0.6.
    wreck->ChangeHealth(-100, true);
    game::general::TriggerManager::SetCurrentTrigger(wreck->GetGameObject().GetComponent<game::general::TriggerBase>());
    EXPECT_TRUE(Shown());
    EXPECT_EQ(panel->current(), wreck);
    EXPECT_EQ(TextOf(panel->nameText), "Car wreck");
    EXPECT_EQ(TextOf(panel->healthText), "150");
    EXPECT_EQ(TextOf(panel->maxHealthText), "250");
    EXPECT_FLOAT_EQ(panel->healthSlider->Value(), 0.6f);
    EXPECT_TRUE(panel->healthContainer->ActiveSelf());

    // A trigger without info keeps the wreck shown.
    platform::GameObject& plain = platform::GameObject::Create("PlainTrigger");
    auto& other = plain.AddComponent<game::general::Trigger>();
    game::general::TriggerManager::SetCurrentTrigger(&other);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(panel->current(), wreck);

    game::general::TriggerManager::SetCurrentTrigger(nullptr);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(panel->current(), nullptr);
}

TEST_F(ForestWreckPanelTest, AnInfoWithoutHealthHidesTheBarAndADestroyedOneReadsAsNone) {
    platform::GameObject& go = platform::GameObject::Create("Signpost");
    auto& trigger = go.AddComponent<game::general::Trigger>();
    auto& info = go.AddComponent<game::SelectableObjectInfo>();
    info.objectName = "Signpost";
    // Set before the trigger becomes current, since the panel is checked right after that call.
    info.useHealth = false;
    game::general::TriggerManager::SetCurrentTrigger(&trigger);
    EXPECT_EQ(TextOf(panel->nameText), "Signpost");
    EXPECT_FALSE(panel->healthContainer->ActiveSelf());
    // Trigger and info sit on the same object and go together. The local references to them dangle
    // from here on, so only the panel and the manager are asked.
    platform::DestroyImmediate(go);
    EXPECT_EQ(panel->current(), nullptr);
    EXPECT_EQ(game::general::TriggerManager::CurrentTrigger(), nullptr);
    EXPECT_FALSE(Shown()) << "the trigger's going released it";
}

}  // namespace
}  // namespace itemworldtest
