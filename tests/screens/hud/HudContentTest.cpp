// The shipped home HUD in a real run of the game: the gold and drone counters
// follow their balances, Escape leaves the building mode, then closes the bag,
// then shows the exit dialog, whose Exit announces the exit and quits with a
// save; and the shipped reward icon catalogue answers its look-ups, each table
// built at its own first use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/core/GameCore.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputScript.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/back/ApplicationExitEvent.h"
#include "screens/hud/back/ClosablePopup.h"
#include "screens/hud/back/ExitConfirmPopup.h"
#include "screens/hud/counters/CountCoins.h"
#include "screens/hud/counters/CountDrones.h"
#include "screens/hud/rewards/RewardIconCatalog.h"
#include "screens/inventory/InventoryUIManager.h"
#include "tests/screens/hud/tutorial/SeenBagMiniTutorial.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "ui/windows/UIWindow.h"

namespace hudtest {
namespace {

// Bus subscriber that only counts. The exit test expects exactly 1, so an exit announced twice
// fails just as one never announced does.
class ExitHeard : public platform::Object {
    HF_TYPE_BODY(ExitHeard)
public:
    int count = 0;
    void On(const game::hud::ApplicationExitEvent&) { ++count; }
};
HF_TYPE(ExitHeard, "Tests.Hud.ExitHeard", HF_BASES(platform::Object), .module = "Tests")

class HudContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use the
        // home scene without checking again that the game came up.
        ASSERT_TRUE(game.StartUp(true));
        // The tests look up objects of the home scene, so none may start before HomeLocation is
        // the active one.
        ASSERT_TRUE(game.Engine().RunUntil(
            [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120));
        gametest::SeenBagMiniTutorial();
        game.Engine().StepFrames(3);
    }
    // Plays the script and then steps frames, so the press has had time to take effect when Play
    // returns. The callers here allow 4 frames for one key or tap.
    void Play(const std::string& script, int frames) {
        platform::InputScript::FromJson(script).Play();
        game.Engine().StepFrames(frames);
    }
    void Back() { Play("{\"key\": \"Escape\"}", 4); }
    // Looks only among ClosablePopup components, so an object without one is not found even if its
    // name matches. The first match is returned, or nullptr when there is none. The bag has to be
    // found while it is still closed.
    static platform::GameObject* Named(const std::string& name) {
        for (auto* popup : platform::FindObjectsOfType<game::hud::ClosablePopup>(true))
            if (popup->GetGameObject().Name() == name) return &popup->GetGameObject();
        return nullptr;
    }

    // Must stay declared before game: members are built in this order and destroyed in reverse, so
    // the folder exists before the game is given its path and outlives it.
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game{data.Path()};
};

TEST_F(HudContentTest, TheCountersFollowGoldAndDronesWhileShown) {
    auto* coins = platform::FindObjectOfType<game::hud::CountCoins>();
    auto* drones = platform::FindObjectOfType<game::hud::CountDrones>();
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(drones, nullptr);
    game::GameManagerCurrencyController& currency = game::GameManager::Instance()->Currency();
    // Compared with the live balances, not with fixed numbers, so the test does not depend on what
    // a new game starts with.
    EXPECT_EQ(coins->label->GetText(), std::to_string(currency.Gold()));
    EXPECT_EQ(drones->label->GetText(), std::to_string(currency.ReanimatorsCount()));

    // Adding the difference brings the balance to exactly 120 whatever it was: from 50 it adds 70.
    // The later texts follow from that: 120 - 20 = 100, then 100 - 30 = 70.
    currency.AddGold(120 - currency.Gold(), "Test");
    // No frame is stepped between the change and this check, so the label has to be rewritten
    // within the AddGold call. A counter that polled once per frame would fail here.
    EXPECT_EQ(coins->label->GetText(), "120");
    currency.SpendGold(20, "Test");
    EXPECT_EQ(coins->label->GetText(), "100") << "spending shows at once";
    currency.AddReanimators(2, "Test");
    EXPECT_EQ(drones->label->GetText(), std::to_string(currency.ReanimatorsCount()));

    coins->GetGameObject().SetActive(false);
    currency.SpendGold(30, "Test");
    EXPECT_EQ(coins->label->GetText(), "100") << "a hidden counter keeps its last text";
    // Showing the counter has to read the balance afresh: the 30 were spent while it was hidden,
    // and no further currency change comes to tell it about them.
    coins->GetGameObject().SetActive(true);
    EXPECT_EQ(coins->label->GetText(), "70");
}

// Peels off one layer per Escape. After each press the test checks that the expected layer went
// and, while something else was there to close, that the exit dialog did not come up early.
TEST_F(HudContentTest, EscapeLeavesBuildingThenClosesTheBagThenAsksAndExitSavesAndQuits) {
    ExitHeard heard;
    game::GameCore::Instance()->Bus()->Subscribe<game::hud::ApplicationExitEvent>(&heard, &ExitHeard::On);
    // These numbers come from the shipped windows, not from the test, so a priority changed there
    // has to be changed here too.
    EXPECT_EQ(Named("InventoryWindow")->GetComponent<game::hud::ClosablePopup>()->priority, 1);
    EXPECT_EQ(Named("WorkbenchCraftingWindow")->GetComponent<game::hud::ClosablePopup>()->priority, 2);
    auto* exitPopup = platform::FindObjectOfType<game::hud::ExitConfirmPopup>();
    ASSERT_NE(exitPopup, nullptr);

    Play("{\"tap\": \"BuildButton\"}", 4);
    // Fetched after the tap and tested for null in the same assertion, because the checks after it
    // call through this pointer.
    game::BuildingAssistant* assistant = game::BuildingAssistant::Instance();
    ASSERT_TRUE(assistant && assistant->IsBuildingMode()) << "the build button opens the building mode";
    Back();
    EXPECT_FALSE(assistant->IsBuildingMode());
    EXPECT_FALSE(exitPopup->Shown());

    // A toggle opens the bag only because it is closed at this point. The two frames let the
    // window come up before its visibility is read.
    game::inventory::InventoryUIManager::instance()->ToggleInventoryWindow();
    game.Engine().StepFrames(2);
    auto* bag = Named("InventoryWindow")->GetComponent<game::windows::UIWindow>();
    ASSERT_TRUE(bag->IsVisible());
    Back();
    EXPECT_FALSE(bag->IsVisible()) << "the bag closed";
    EXPECT_FALSE(exitPopup->Shown());
    Back();
    ASSERT_TRUE(exitPopup->Shown()) << "nothing left to close: the exit dialog";
    Play("{\"tap\": \"CancelButton\"}", 4);
    EXPECT_FALSE(exitPopup->Shown());
    // Cancel must leave the dialog able to come back. From here Back alternates: it shows the
    // dialog, dismisses it, then shows it again for the real exit.
    Back();
    ASSERT_TRUE(exitPopup->Shown());
    Back();
    EXPECT_FALSE(exitPopup->Shown()) << "Back also dismisses the question";
    Back();
    ASSERT_TRUE(exitPopup->Shown());

    Play("{\"tap\": \"ExitButton\"}", 4);
    // The dialog was shown three times and turned down twice, so a count of 1 also proves that
    // neither Cancel nor Back announced an exit.
    EXPECT_EQ(heard.count, 1);
    EXPECT_TRUE(game.Engine().HasQuit()) << "Exit quits the game";
    EXPECT_TRUE(game.log.Contains("[ExitPopup] Exit: the game quits"));
    // Read back from the game's data folder after the quit. Had nothing been stored under this
    // key, the default empty text would come back and the check would fail.
    auto prefs = platform::SqlitePreferences::OpenInFolder(data.Path());
    EXPECT_FALSE(prefs->GetString("DataPlayerPrefs", "").empty()) << "the quit saved the game";
}

TEST_F(HudContentTest, TheRewardIconCatalogueAnswersAndBuildsEachTableAtItsFirstUse) {
    auto* catalog = platform::Resources::Load<game::hud::RewardIconCatalog>(game::hud::RewardIconCatalog::kResource);
    ASSERT_NE(catalog, nullptr);
    using game::hud::QuestGoalColour;
    using game::hud::SelectionState;
    const platform::Sprite* icon = nullptr;
    // Puts the six flags into one vector so that a single comparison covers them all, which also
    // catches a table built too early. The order is mentor, goal colour, named, selection,
    // selected goal, unselected goal.
    const auto built = [catalog] {
        const auto b = catalog->TablesBuilt();
        return std::vector<bool>{b.mentor, b.goalColour, b.named, b.selection, b.selectedGoal, b.unselectedGoal};
    };
    // The home's quest bar draws its goal lines from the start: their colours
    // and icons are in use; the other tables wait for their first use.
    EXPECT_EQ(built(), (std::vector<bool>{false, true, true, false, false, false}));

    ASSERT_TRUE(catalog->TryGetMentorIcon(game::MentorType::Raider, icon));
    EXPECT_EQ(icon->Name(), "mentor_raider");
    EXPECT_EQ(built(), (std::vector<bool>{true, true, true, false, false, false}));
    // The variable still holds the raider icon from the look-up above, so the null check below
    // proves that a failed look-up clears it and does not leave the old picture in place.
    EXPECT_FALSE(catalog->TryGetMentorIcon(game::MentorType::Undefined, icon)) << "a kind the array lacks";
    EXPECT_EQ(icon, nullptr);

    // This table was already built by the quest bar, so the look-up must leave the six flags as
    // they were.
    ASSERT_TRUE(catalog->TryGetGoalColourIcon(QuestGoalColour::Red, icon));
    EXPECT_EQ(icon->Name(), "goal_bg_red");
    EXPECT_EQ(built(), (std::vector<bool>{true, true, true, false, false, false}));
    ASSERT_TRUE(catalog->TryGetGoalIconSelected(QuestGoalColour::Green, icon));
    EXPECT_EQ(icon->Name(), "goal_selected_green");
    ASSERT_TRUE(catalog->TryGetGoalIconUnselected(QuestGoalColour::Blue, icon));
    EXPECT_EQ(icon->Name(), "goal_unselected_blue");
    ASSERT_TRUE(catalog->TryGetSelectionIcon(SelectionState::Unselected, icon));
    EXPECT_EQ(icon->Name(), "frame_unselected");
    // The three look-ups above each used a table that was still waiting, so now all six are built.
    EXPECT_EQ(built(), (std::vector<bool>{true, true, true, true, true, true}));

    for (const char* name : {"coins", "energy", "drone", "experience", "lootbox"}) {
        ASSERT_TRUE(catalog->TryGetIcon(name, icon)) << name;
        EXPECT_EQ(icon->Name(), name);
    }
    // "42": no picture of that name, so the item's own icon.
    const game::IItemBase* item42 = game::ItemController::Controller()->TryGetItemConfig(42);
    ASSERT_NE(item42, nullptr);
    ASSERT_TRUE(catalog->TryGetIcon("42", icon));
    // Compares the pointers, not the names: the catalogue must hand out the very sprite that item
    // 42 holds.
    EXPECT_EQ(icon, item42->ItemIcon());
    // Neither a picture's name nor an item number, so both ways of finding an icon fail. The
    // catalogue answers false with null and does not put in its default, which a caller has to ask
    // for separately.
    EXPECT_FALSE(catalog->TryGetIcon("ember", icon)) << "an unknown word";
    EXPECT_EQ(icon, nullptr);
    ASSERT_NE(catalog->DefaultIcon(), nullptr);
    EXPECT_EQ(catalog->DefaultIcon()->Name(), "reward_default");
}

}  // namespace
}  // namespace hudtest
