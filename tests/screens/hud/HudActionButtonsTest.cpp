// The forest HUD's action buttons, as shipped: each press is reported under
// its kind's name and does its own action; the building button is hidden away
// from home; the craft button tells the home tutorial of its press once; the
// forest and home HUDs show one bag and one auto button, the action bar's.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/GameEvents.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/BuildButton.h"
#include "screens/hud/actions/AutoPlayHudButton.h"
#include "screens/hud/actions/HudActionButton.h"
#include "screens/inventory/InventoryUIManager.h"
#include "ui/audio/SoundOnClick.h"
#include "ui/general/ReferenceUIComponent.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/home/HudShortcutPanel.h"
#include "ui/windows/UIWindow.h"
#include "tests/game/player/ForestRun.h"
#include "ui/events/UiEventRecords.h"

namespace hudtest {
namespace {

class Presses : public platform::Object {
public:
    std::vector<std::string> named;
    std::vector<std::int32_t> steps;
    void OnNamed(const game::events::NamedData& e) { named.push_back(e.Name); }
    void OnStep(const game::TutorialStepEvent& e) { steps.push_back(e.Step); }
};

class HudActionButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(playertest::EnterForest(game));
        game.Engine().StepFrames(5);
        framework::EventManager* bus = game::GameCore::Instance()->Bus();
        bus->Subscribe<game::events::NamedData>(&presses, &Presses::OnNamed);
        bus->Subscribe<game::TutorialStepEvent>(&presses, &Presses::OnStep);
    }

    // The forest's action button of this kind, shown or not.
    game::hud::HudActionButton* Find(game::hud::HudButtonKind kind) {
        for (auto* button : platform::FindObjectsOfType<game::hud::HudActionButton>(true))
            if (button->Type() == kind) return button;
        return nullptr;
    }
    void Press(game::hud::HudActionButton& button) {
        button.GetComponent<platform::Button>()->onClick.Invoke();
        game.Engine().StepFrames(2);
    }

    // How many shown buttons carry each label.
    // The labels of the shown buttons, leaving out the home's shortcut row,
    // which repeats the shop, craft and bag buttons at the top by design.
    static std::map<std::string, int> ShownLabels() {
        std::map<std::string, int> shown;
        for (platform::Button* button : platform::FindObjectsOfType<platform::Button>())
            if (button->GetGameObject().ActiveInHierarchy() &&
                !button->GetComponentInParent<game::hud::HudShortcutPanel>())
                for (platform::Text* label : button->GetComponentsInChildren<platform::Text>()) ++shown[label->GetText()];
        return shown;
    }
    // The one shown auto button is the action bar's, where the inventory HUD's
    // stood, with its sound, tutorial key and run mark.
    void ExpectOneAutoButton() {
        EXPECT_EQ(ShownLabels()["Auto"], 1);
        auto* autoPlay = static_cast<game::hud::AutoPlayHudButton*>(Find(game::hud::HudButtonKind::AutoPlay));
        ASSERT_NE(autoPlay, nullptr);
        platform::GameObject& object = autoPlay->GetGameObject();
        ASSERT_TRUE(object.ActiveInHierarchy());
        EXPECT_EQ(object.Name(), "AutoButton");
        const platform::RectTransform* rect = object.GetComponent<platform::RectTransform>();
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->anchorMin.x, 1.0f) << "at the bottom right";
        EXPECT_EQ(rect->anchorMin.y, 0.0f);
        const auto* tutorial = object.GetComponent<game::general::ReferenceUIComponent>();
        ASSERT_NE(tutorial, nullptr);
        EXPECT_EQ(tutorial->key, "HUD/AutoButton");
        const auto* sound = object.GetComponent<game::audio::SoundOnClick>();
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->clipPath, "Sounds/ButtonClick");
        platform::GameObject* mark = autoPlay->activeMark.Get();
        ASSERT_NE(mark, nullptr);
        EXPECT_FALSE(mark->ActiveSelf());
        Press(*autoPlay);
        EXPECT_TRUE(game::PlayerMainCharacterController::Instance()->IsAutoCollectEnabled());
        EXPECT_TRUE(mark->ActiveSelf()) << "the mark shows the run";
        Press(*autoPlay);
        EXPECT_FALSE(game::PlayerMainCharacterController::Instance()->IsAutoCollectEnabled());
        EXPECT_FALSE(mark->ActiveSelf());
    }

    platform::testing::TemporaryFolder data;
    gametest::BootedGame game{data.Path()};
    Presses presses;
};

TEST_F(HudActionButtonsTest, EachPressIsReportedByItsKindAndDoesItsAction) {
    using Kind = game::hud::HudButtonKind;
    game::PlayerMainCharacterController* player = game::PlayerMainCharacterController::Instance();
    ASSERT_NE(player, nullptr);
    struct Case {
        Kind kind;
        const char* name;
        std::function<bool()> done;
    };
    const Case cases[] = {
        {Kind::Craft, "Craft", {}},
        {Kind::Shop, "Shop", {}},
        // Creatures that see the player may refuse the sneak, so only the report is checked.
        {Kind::Stealth, "Stealth", {}},
        {Kind::AutoPlay, "AutoPlay", [&] { return player->IsAutoCollectEnabled(); }},
        {Kind::Inventory, "Inventory", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::hud::HudActionButton* button = Find(c.kind);
        ASSERT_NE(button, nullptr) << "the forest HUD has the button";
        ASSERT_TRUE(button->GetGameObject().ActiveInHierarchy());
        presses.named.clear();
        Press(*button);
        EXPECT_EQ(presses.named, std::vector<std::string>{c.name});
        if (c.done) {
            EXPECT_TRUE(c.done());
        }
    }
    auto* autoPlay = static_cast<game::hud::AutoPlayHudButton*>(Find(Kind::AutoPlay));
    ASSERT_NE(autoPlay->icon.Get(), nullptr);
    EXPECT_TRUE(autoPlay->Spinning()) << "the icon turns while auto play runs";
    const platform::Quaternion before = autoPlay->icon->LocalRotation();
    game.Engine().StepFrames(5);
    EXPECT_GT(platform::Quaternion::Angle(before, autoPlay->icon->LocalRotation()), 0.1f);
}

TEST_F(HudActionButtonsTest, TheBuildingButtonIsHiddenAwayFromHome) {
    game::hud::HudActionButton* build = Find(game::hud::HudButtonKind::Building);
    ASSERT_NE(build, nullptr);
    EXPECT_NE(dynamic_cast<game::hud::BuildButton*>(build), nullptr) << "the building kind is the build button";
    EXPECT_FALSE(build->GetGameObject().ActiveSelf());
}

TEST_F(HudActionButtonsTest, TheCraftPressIsSentToTheHomeTutorialOnce) {
    game::hud::HudActionButton* craft = Find(game::hud::HudButtonKind::Craft);
    ASSERT_NE(craft, nullptr);
    Press(*craft);
    Press(*craft);
    EXPECT_EQ(presses.steps, std::vector<std::int32_t>{62});
    EXPECT_EQ(presses.named, (std::vector<std::string>{"Craft", "Craft"}));
}

// The player sees one bag button: the inventory HUD's own gives way to the
// action bar's, and that one opens the bag.
TEST_F(HudActionButtonsTest, TheForestHudShowsOneBagButtonAndItOpensTheBag) {
    std::map<std::string, int> shown = ShownLabels();
    EXPECT_EQ(shown["Bag"], 1);
    EXPECT_EQ(shown["Stats"], 1);

    game::hud::HudActionButton* bag = Find(game::hud::HudButtonKind::Inventory);
    ASSERT_NE(bag, nullptr);
    game::windows::UIWindow* window = game::inventory::InventoryUIManager::instance()->inventoryWindow.Get();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->IsVisible());
    Press(*bag);
    EXPECT_TRUE(window->IsVisible()) << "the bag opens";
}

// One auto button too, the action bar's, in the forest and at home.
TEST_F(HudActionButtonsTest, TheForestAndHomeHudsShowOneAutoButton) {
    {
        SCOPED_TRACE("forest");
        ExpectOneAutoButton();
    }
    ASSERT_TRUE(gametest::EnterHome(game));
    SCOPED_TRACE("home");
    EXPECT_EQ(ShownLabels()["Bag"], 1);
    ExpectOneAutoButton();
}

} // namespace
} // namespace hudtest
