// The building window: its tabs and item list, the messenger events it hears,
// and the switch of the home base between play and building.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/locations/save/LocationSaveManager.h"
#include "tests/game/building/window/WindowFixture.h"

namespace windowtest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Exercises the building window as a whole: opening and closing it, switching tabs, and the
// messages that reach it or that it sends. Tests open it with an optional inventory, act through
// taps, button clicks or broadcasts, and compare the tabs, the listed ids and the recordings.
// Those recordings are kept apart: heard for messenger events and neighbour hooks, busHeard for
// published choices, and calls for the view. The fixture's state outlives a single opening, so
// looping tests close the window, step a frame and undo what they changed.
class BuildingWindowTest : public WindowFixture {};

// One opening of the window and what it should leave behind. An empty current means that no
// inventory was selected.
struct OpenCase {
    const char* name;
    bool furnitureCategory;  // the assistant lists a Furniture category
    std::optional<Inventory> requested;
    std::vector<std::string> tabsOn;
    std::vector<std::int32_t> listed;
    std::vector<std::string> published;
    std::optional<Inventory> current;
};

// An absent request falls back to the first tab, but a request that no tab carries does not: no
// tab goes on, nothing is listed or published, and the current inventory stays empty.
TEST_F(BuildingWindowTest, OpeningSwitchesOnTheRequestedTabOrTheFirst) {
    const OpenCase cases[] = {
        {"nothing requested", true, std::nullopt, {"Build"}, {kFloor, kWall1}, {"category Building"}, Inventory::Building},
        {"furniture requested", true, Inventory::Furniture, {"Furniture"}, {kChest1, kChest2, kTable, kStool},
         {"category Furniture"}, Inventory::Furniture},
        {"no tab carries the request", false, Inventory::Furniture, {}, {}, {}, std::nullopt},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The case that shrinks the list must stay last. Resizing to 1 drops the Furniture
        // category, and growing back to 2 would add a default one in its place.
        assistant->Categories.resize(c.furnitureCategory ? 2 : 1);
        ClearHeard();
        Open(c.requested);
        EXPECT_EQ(TabsOn(), c.tabsOn);
        EXPECT_EQ(ListedIds(), c.listed);
        EXPECT_EQ(busHeard->events, c.published);
        EXPECT_EQ(assistant->currentInventoryType, c.current);
        // What a tab displays has to agree with its toggle, for the tabs left off as well as for
        // the one switched on.
        for (TestTab* tab : Tabs()) EXPECT_EQ(tab->shownSelected, ToggleOf(*tab).IsOn()) << tab->GetGameObject().Name();
        window->Close();
        Step();
    }
}

TEST_F(BuildingWindowTest, OpeningPutsTheBaseIntoBuildingAndClosingRestoresPlayAndSaves) {
    ASSERT_TRUE(playMode->ActiveSelf());
    Open(std::nullopt);
    EXPECT_EQ(Heard("player builds"), 1);
    EXPECT_FALSE(playMode->ActiveSelf());
    EXPECT_TRUE(assistant->CellsRoot.Get()->ActiveSelf());

    // A location not loaded yet refuses to save, with an error: the error shows it was asked.
    platform::GameObject::Create("Location").AddComponent<game::LocationSaveManager>();
    // The error is announced before the click because closing the window is what triggers it.
    ExpectError(game::LocationSaveManager::kNotLoadedError);
    ClearHeard();
    calls.clear();
    // The recordings were cleared just before, so the exact lists below begin with the click.
    closeButton->onClick.Invoke();
    // The window only broadcast; the HUD hid it, and hiding it ran the rest.
    // (The first two are the cursor's reset.)
    EXPECT_THAT(*heard, ElementsAre(Events::CLOSE_MANAGE_BUILDING_WND, Events::CLOSE_MANAGE_FURNITURE_WND,
                                    Events::CLOSE_CONFIRM_BUILDING_WND, Events::CLOSE_MANAGE_BUILDING_WND,
                                    Events::CLOSE_MANAGE_FURNITURE_WND, Events::CLOSE_BUILDING_WND, "player stops",
                                    "build quests", Events::SHOW_UI));
    EXPECT_THAT(busHeard->events, ElementsAre("window closed ''"));
    // Leaving building mode hands the view back to following, and nothing else is asked of it.
    EXPECT_THAT(calls, ElementsAre("follow view"));
    EXPECT_FALSE(windowObject->ActiveSelf());
    EXPECT_FALSE(assistant->IsBuildingMode());
    EXPECT_EQ(assistant->currentInventoryType, std::nullopt);
    EXPECT_FALSE(assistant->CellsRoot.Get()->ActiveSelf());
    EXPECT_TRUE(playMode->ActiveSelf());
    EXPECT_FALSE(roof->ActiveSelf());
    EXPECT_EQ(storage->saves, 1) << "the inventory is saved";
    EXPECT_TRUE(log.Contains(game::LocationSaveManager::kNotLoadedError, platform::LogLevel::Error));
    EXPECT_THAT(Tabs(), IsEmpty());
    EXPECT_THAT(Entries(), IsEmpty());
    // A listener left on the button would run again after the next opening, so closing must remove
    // it.
    EXPECT_EQ(closeButton->onClick.RuntimeListenerCount(), 0);

    // Closed, the window hears nothing.
    game::EventMessengerArg1<std::string>::BroadcastWithMode(Events::UPDATE_BUILDING_HINT, "late",
                                                             game::MessengerMode::DONT_REQUIRE_LISTENER);
    // The hint sent after closing must not reach the label. It is broadcast in the mode that
    // tolerates having no listener, since the window no longer listens.
    EXPECT_EQ(hintLabel->GetText(), "");
}

TEST_F(BuildingWindowTest, HintsAreShownWhileTheWindowIsOpen) {
    Open(std::nullopt);
    // The empty text comes second to show that it replaces the earlier hint instead of being
    // ignored.
    for (const char* text : {"Place the floor first", ""}) {
        game::EventMessengerArg1<std::string>::Broadcast(Events::UPDATE_BUILDING_HINT, text);
        EXPECT_EQ(hintLabel->GetText(), text);
    }
    // The label is optional. There is nothing to compare afterwards; the broadcast simply has to
    // return without failing.
    window->HintLabel = nullptr;
    game::EventMessengerArg1<std::string>::Broadcast(Events::UPDATE_BUILDING_HINT, "nowhere to show");
}

TEST_F(BuildingWindowTest, ChoosingTheTabAlreadyShownNeitherPublishesNorRebuilds) {
    Open(std::nullopt);
    // The entries are kept as pointers, so the comparison below checks that the very same objects
    // remain, not merely equal ids.
    const std::vector<game::BuildingBlueprintToggle*> before = Entries();
    ClearHeard();
    // The handler is invoked directly with true on a tab that is already on, which imitates a
    // repeated notification without any change of state.
    ToggleOf(*Tabs().front()).onValueChanged.Invoke(true);
    EXPECT_THAT(busHeard->events, IsEmpty());
    EXPECT_EQ(Entries(), before);

    // Switching to the other tab lists its inventory in place of the first.
    Tap(*Tabs().back());
    EXPECT_THAT(TabsOn(), ElementsAre("Furniture"));
    EXPECT_THAT(busHeard->events, ElementsAre("category Furniture"));
    EXPECT_EQ(ListedIds(), (std::vector<std::int32_t>{kChest1, kChest2, kTable, kStool}));
    EXPECT_FALSE(Tabs().front()->shownSelected);
    EXPECT_TRUE(Tabs().back()->shownSelected);
}

// Both conditions are needed: the list is empty and the tab is Furniture. With the furniture
// unknown, the Building tab still leaves the label hidden.
TEST_F(BuildingWindowTest, TheEmptyListLabelShowsOnlyForAnEmptyFurnitureList) {
    struct Case {
        const char* name;
        Inventory tab;
        bool furnitureKnown;
        bool labelShown;
    };
    const Case cases[] = {
        {"furniture to list", Inventory::Furniture, true, false},
        {"no furniture", Inventory::Furniture, false, true},
        {"building, no furniture either", Inventory::Building, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the inventory there is no furniture to list.
        if (!c.furnitureKnown) inventory.Unbind();
        // The label starts in the opposite of the expected state, so the check passes only if
        // opening the window really sets it.
        emptyLabel->SetActive(!c.labelShown);
        Open(c.tab);
        EXPECT_EQ(emptyLabel->ActiveSelf(), c.labelShown);
        window->Close();
        Step();
        // Binding is restored after each pass, because the next opening would otherwise inherit
        // the missing inventory.
        inventory.Bind();
    }
}

TEST_F(BuildingWindowTest, AChosenItemStaysOnUntilTheItemsAreUnchecked) {
    // Ten planks and a nail cover either the floor at 2 planks or the wall at 5 planks and its
    // nail, so no choice here is refused for its cost.
    Give(kPlanks, 10);
    Give(kNails, 1);
    Open(std::nullopt);
    // With nothing chosen the group has to permit all its toggles to be off. Once an item is
    // chosen, a second tap must not switch it off.
    EXPECT_TRUE(itemGroup->allowSwitchOff) << "nothing chosen yet";
    game::BuildingBlueprintToggle& floor = Entry(kFloor);
    Tap(floor);
    ASSERT_EQ(assistant->CurrentBlueprint(), &Of(kFloor));
    Tap(floor);
    EXPECT_TRUE(ToggleOf(floor).IsOn()) << "a second tap keeps the choice";
    Tap(Entry(kWall1));
    EXPECT_FALSE(ToggleOf(floor).IsOn());
    EXPECT_EQ(assistant->CurrentBlueprint(), &Of(kWall1));

    // Cancelling is what unchecks the items. The list is not rebuilt by it, so the floor's
    // reference can be tapped again below.
    assistant->CancelPlacement();
    for (auto* entry : Entries()) EXPECT_FALSE(ToggleOf(*entry).IsOn());
    Tap(floor);
    EXPECT_TRUE(ToggleOf(floor).IsOn());
}

TEST_F(BuildingWindowTest, UncheckingWithoutTheItemGroupIsLoggedAndIgnored) {
    Open(std::nullopt);
    // The group is destroyed at once, without waiting for a frame, so the broadcast below already
    // finds it gone.
    platform::DestroyImmediate(itemGroup->GetGameObject());
    ExpectError(game::BuildingWindow::kItemGroupMissing);
    game::EventMessenger::Broadcast(Events::UNCHECK_ALL_INVENTORY_ITEM_TOGGLE);
    EXPECT_TRUE(log.Contains(game::BuildingWindow::kItemGroupMissing, platform::LogLevel::Error));
}

// The clear member is a plain function pointer, so the lambdas in the table cannot capture
// anything; they receive the hooks to change as their argument.
struct HookCase {
    const char* name;
    void (*clear)(game::BuildingWindowHooks&);
    std::vector<std::string> calls;  // what the neighbours hear over an open, a tab switch and a close
};

TEST_F(BuildingWindowTest, TheNeighboursHearTheWindowInOrderAndAnEmptyHookIsSkipped) {
    // The 14 and 90 in the tip are the quest id and angle in force when a test does not set them.
    // The case without a pose empties both the start and the stop hook, so both player lines
    // vanish together while the rest keep their order.
    const HookCase cases[] = {
        {"all set", [](game::BuildingWindowHooks&) {},
         {"player builds", "tip 14 at 90 on Entry(Clone)", "tip 14 at 90 on Entry(Clone)", "player stops",
          "build quests"}},
        {"no pose", [](game::BuildingWindowHooks& h) { h.startPlayerBuilding = h.stopPlayerBuilding = nullptr; },
         {"tip 14 at 90 on Entry(Clone)", "tip 14 at 90 on Entry(Clone)", "build quests"}},
        {"no tip", [](game::BuildingWindowHooks& h) { h.showQuestTip = nullptr; },
         {"player builds", "player stops", "build quests"}},
        {"no quest chain", [](game::BuildingWindowHooks& h) { h.checkBuildQuests = nullptr; },
         {"player builds", "tip 14 at 90 on Entry(Clone)", "tip 14 at 90 on Entry(Clone)", "player stops"}},
    };
    // Each pass starts again from this copy. Otherwise the hooks emptied by earlier cases would
    // stay empty and hide calls that later cases expect.
    const game::BuildingWindowHooks all = window->hooks;
    for (const HookCase& c : cases) {
        SCOPED_TRACE(c.name);
        window->hooks = all;
        c.clear(window->hooks);
        ClearHeard();
        // The Building list holds one floor and one wall: the tip goes on the
        // floor alone, once when the window opens and once more when the
        // Building tab is chosen again after the Furniture tab.
        Open(std::nullopt);
        Tap(*Tabs().back());
        Tap(*Tabs().front());
        closeButton->onClick.Invoke();
        Step();
        // The recording also holds the window's own messenger events. Those starting with player
        // or tip, and the quest check, are picked out in the order they came.
        std::vector<std::string> neighbours;
        for (const std::string& each : *heard)
            if (each.rfind("player", 0) == 0 || each.rfind("tip", 0) == 0 || each == "build quests")
                neighbours.push_back(each);
        EXPECT_EQ(neighbours, c.calls);
    }
}

// Both values are set before opening, because the tip is already shown while the window opens.
TEST_F(BuildingWindowTest, TheFloorTipsQuestAndAngleAreSettings) {
    window->floorTipQuestId = 8;
    window->floorTipAngle = 45.0f;
    Open(std::nullopt);
    EXPECT_EQ(Heard("tip 8 at 45 on Entry(Clone)"), 1);
}

// The blueprint being placed and the furniture owned when the refresh arrives, with whether the
// placement should survive it.
struct RefreshCase {
    const char* name;
    std::int32_t placing;
    std::vector<std::int32_t> owned;
    bool placementKept;
};

TEST_F(BuildingWindowTest, AFurnitureRefreshListsFurnitureAndKeepsOnlyAListedPlacement) {
    const RefreshCase cases[] = {
        {"listed furniture, all owned", kChest1, {kChest1, kChest2, kTable, kStool}, true},
        {"a wall is not listed", kWall1, {kChest1, kChest2, kTable, kStool}, false},
        // An entry of unowned furniture cancels any placement when it is listed.
        {"listed furniture, a table to craft", kChest1, {kChest1, kChest2, kStool}, false},
    };
    for (const RefreshCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::int32_t id : c.owned) Give(static_cast<std::uint32_t>(id), 1);
        // Five planks and a nail pay for the wall, so in the second case its placement ends for
        // not being among the listed furniture and not for its cost.
        Give(kPlanks, 5);
        Give(kNails, 1);
        Open(std::nullopt);
        Step();
        assistant->EnterBuildingMode(&Of(c.placing), true, game::BuildingMode::Create);
        ClearHeard();
        // The refresh arrives while the Building tab is shown, so the window has to switch to
        // Furniture by itself.
        game::EventMessenger::Broadcast(InventoryEvents::UPDATE_FURNITURE_ITEMS);
        EXPECT_THAT(TabsOn(), ElementsAre("Furniture"));
        EXPECT_FALSE(Tabs().back()->shownSelected) << "its own handler did nothing";
        // Unlike a tap on the tab, this switch publishes no category.
        EXPECT_THAT(busHeard->events, IsEmpty());
        // The order is left open because owned furniture is listed first: in the third case the
        // stool is owned and the table is not, so their places can change.
        EXPECT_THAT(ListedIds(), ::testing::UnorderedElementsAre(kChest1, kChest2, kTable, kStool));
        // A cancelled placement forgets the request.
        EXPECT_EQ(assistant->requestedInventoryType == Inventory::Furniture, c.placementKept);
        EXPECT_EQ(assistant->currentInventoryType, Inventory::Furniture);
        EXPECT_EQ(assistant->CurrentBlueprint() == &Of(c.placing), c.placementKept);
        // Cancelling also closes the confirmation window, so that event must be absent when the
        // placement is kept.
        EXPECT_EQ(Heard(Events::CLOSE_CONFIRM_BUILDING_WND) > 0, !c.placementKept);
        window->Close();
        Step();
        // The furniture given here would otherwise count as owned in the next case, and the table
        // has to be missing in the last one.
        bag->Clear(false);
    }
}

} // namespace
} // namespace windowtest
