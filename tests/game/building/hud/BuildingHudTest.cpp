// The building HUD: the window events, opening and closing building mode, the
// furniture badge and the category tabs; the home HUD's build button.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/building/hud/InventoryTypeToggleController.h"
#include "game/building/messenger/WindowEventBroadcaster.h"
#include "platform/ui/widgets/Toggle.h"
#include "tests/game/building/hud/HudFixture.h"
#include "screens/hud/BuildButton.h"
#include "ui/windows/WindowRegistrar.h"

namespace {

using namespace assistanttest;
using hudtest::HudFixture;
using Events = game::BuildingWindowEvents;
using game::BuildingInventoryType;

// Sends the building window events to a HUD that the fixture wires up, then checks which windows
// are active, what state the assistant is in and which strings were logged in calls. Window events
// travel through the static EventMessenger, while badge counts travel over a bus. StartHome brings
// the HUD to life, so whatever must exist at start is set up before it. The tab tests reuse this
// world and add one hand-built category tab. A last fixture leaves the assistant out altogether.
class BuildingHudTest : public HudFixture {
protected:
    // The mode lets a test send an event that nobody hears, as happens while the HUD object is
    // inactive.
    void Send(const char* name) { game::EventMessenger::BroadcastWithMode(name, game::MessengerMode::DONT_REQUIRE_LISTENER); }
    // The template arguments are part of the event's signature and match the plain Broadcast in
    // the last test. A type of std::nullopt asks for no particular inventory.
    void OpenBuilding(bool isAutoBuild, std::optional<BuildingInventoryType> type) {
        game::EventMessengerArg2<bool, std::optional<BuildingInventoryType>>::BroadcastWithMode(
            Events::OPEN_BUILDING_WND, isAutoBuild, type, game::MessengerMode::DONT_REQUIRE_LISTENER);
    }
    // One flag per window in the order of Windows(): index 0 is the building window and index 1
    // the confirm window, so {false, true, false, false} means that only the confirm window shows.
    std::vector<bool> ShownWindows() {
        std::vector<bool> shown;
        for (platform::GameObject* window : Windows()) shown.push_back(window->ActiveSelf());
        return shown;
    }
};

TEST_F(BuildingHudTest, OpenWindowClosesTheOtherTaggedWindowsOnlyWhenAsked) {
    StartHome();
    // Both passes start with every window active. The second pass can therefore tell "nothing was
    // closed" from "nothing was open".
    for (const bool isCloseOthers : {true, false}) {
        SCOPED_TRACE(isCloseOthers);
        for (platform::GameObject* window : Windows()) window->SetActive(true);
        // An untagged object is never the HUD's to close.
        platform::GameObject& other = platform::GameObject::Create("Other");
        // The confirm window is already active here, so closing the others must leave the
        // requested window showing.
        game::EventMessengerArg2<platform::GameObject*, bool>::Broadcast(Events::OPEN_WINDOW, &confirmWindow, isCloseOthers);
        EXPECT_TRUE(other.ActiveSelf());
        if (isCloseOthers)
            EXPECT_EQ(ShownWindows(), (std::vector<bool>{false, true, false, false}));
        else
            EXPECT_EQ(ShownWindows(), (std::vector<bool>{true, true, true, true}));
    }
    // A missing window closes the others and opens nothing.
    game::EventMessengerArg2<platform::GameObject*, bool>::Broadcast(Events::OPEN_WINDOW, nullptr, true);
    // The pass before left all four windows active, so four false flags mean that the null request
    // closed each of them.
    EXPECT_EQ(ShownWindows(), (std::vector<bool>{false, false, false, false}));
    // Closing a null window has no visible result to compare; the event only has to return.
    game::EventMessengerArg1<platform::GameObject*>::Broadcast(Events::CLOSE_WINDOW, nullptr);
}

TEST_F(BuildingHudTest, EachWindowEventShowsOrHidesItsWindow) {
    StartHome();
    struct Case {
        const char* open;
        const char* close;
        platform::GameObject* window;
    };
    // The building window is not in the table because its open event carries two arguments and
    // also enters building mode.
    const Case cases[] = {
        {Events::OPEN_CONFIRM_BUILDING_WND, Events::CLOSE_CONFIRM_BUILDING_WND, &confirmWindow},
        {Events::OPEN_MANAGE_BUILDING_WND, Events::CLOSE_MANAGE_BUILDING_WND, &manageBuildingWindow},
        {Events::OPEN_MANAGE_FURNITURE_WND, Events::CLOSE_MANAGE_FURNITURE_WND, &manageFurnitureWindow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        Send(c.open);
        // Every window is compared, not just the expected one, so an event that also opened a
        // neighbour would fail. This relies on the previous case having closed its own window.
        for (platform::GameObject* window : Windows()) EXPECT_EQ(window->ActiveSelf(), window == c.window) << window->Name();
        Send(c.close);
        EXPECT_FALSE(c.window->ActiveSelf());
    }
    // The building window is still hidden at this point, so the first close must accept an
    // inactive window. The second close, after SetActive, must really hide it.
    game::EventMessengerArg1<platform::GameObject*>::Broadcast(Events::CLOSE_WINDOW, &buildingWindow);
    buildingWindow.SetActive(true);
    game::EventMessengerArg1<platform::GameObject*>::Broadcast(Events::CLOSE_WINDOW, &buildingWindow);
    EXPECT_FALSE(buildingWindow.ActiveSelf());
}

TEST_F(BuildingHudTest, WindowEventsWhileTheHudIsDisabledChangeNothing) {
    StartHome();
    // An inactive HUD must not react at all: no window may appear, and the open request must not
    // switch building mode on either.
    hudObject.SetActive(false);
    Send(Events::OPEN_CONFIRM_BUILDING_WND);
    OpenBuilding(false, std::nullopt);
    EXPECT_EQ(ShownWindows(), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(assistant->IsBuildingMode());
    // Activating the object again has to bring the listeners back, or the next event would leave
    // the confirm window hidden.
    hudObject.SetActive(true);
    Send(Events::OPEN_CONFIRM_BUILDING_WND);
    EXPECT_TRUE(confirmWindow.ActiveSelf());
}

// Opening enters building mode in order, with or without the open-window registry.
TEST_F(BuildingHudTest, OpeningTheBuildingWindowEntersBuildingMode) {
    // This listener writes into the same list as the fixture's hooks, so its place among the
    // entries shows when the UI is hidden relative to the other steps.
    game::EventMessenger::AddListener(Events::HIDE_UI, game::MessengerHandler<void()>(
                                                           game::MessengerReceiver::Of(heard), &calls,
                                                           [this] { calls.push_back("hide ui"); }));
    StartHome();
    // The registry exists only in the first pass. Everything else expected of opening and closing
    // is the same in both passes.
    for (const bool withRegistry : {true, false}) {
        SCOPED_TRACE(withRegistry);
        platform::GameObject& registryObject = platform::GameObject::Create("Windows");
        if (withRegistry) registryObject.AddComponent<game::windows::WindowRegistrar>();
        // A placement in progress is cancelled before the requested inventory is kept.
        assistant->EnterBuildingMode(&Of(kFloor), true, game::BuildingMode::Create);
        // Entries logged by the setup are dropped, so the comparison below covers the open event
        // alone.
        calls.clear();

        // The first argument asks for auto building and is logged as "building view, auto"; with
        // false the entry is just "building view".
        OpenBuilding(true, BuildingInventoryType::Furniture);

        auto* registry = game::windows::WindowRegistrar::Instance();
        EXPECT_EQ(registry != nullptr, withRegistry);
        if (registry) {
            EXPECT_TRUE(registry->IsRegistered("building_window"));
        }
        // The vectors are compared whole, so a swapped, repeated or additional step fails as well
        // as a missing one.
        EXPECT_EQ(calls, (std::vector<std::string>{"hide ui", "opened", "building view, auto"}));
        // Mode() and IsBuildingMode() are separate states. The cancelled placement takes the first
        // back to None while the second is true for as long as the player builds.
        EXPECT_EQ(assistant->Mode(), game::BuildingMode::None);
        EXPECT_EQ(assistant->CurrentBlueprint(), nullptr);
        EXPECT_EQ(assistant->requestedInventoryType, BuildingInventoryType::Furniture);
        EXPECT_TRUE(assistant->IsBuildingMode());
        EXPECT_TRUE(assistant->CellsRoot->ActiveSelf());
        EXPECT_EQ(ShownWindows(), (std::vector<bool>{true, false, false, false}));

        calls.clear();
        // Closing the window logs one "closed", hides the window and takes its name out of the
        // registry.
        Send(Events::CLOSE_BUILDING_WND);
        EXPECT_EQ(calls, (std::vector<std::string>{"closed"}));
        EXPECT_FALSE(buildingWindow.ActiveSelf());
        if (registry) {
            EXPECT_FALSE(registry->IsRegistered("building_window"));
        }
        // Building mode itself is the assistant's to end.
        EXPECT_TRUE(assistant->IsBuildingMode());
        // The window is opened again so that the next call can end building mode directly, without
        // a close event. That second route must unregister the window too.
        OpenBuilding(false, std::nullopt);
        assistant->CloseBuildingMode();
        if (registry) {
            EXPECT_FALSE(registry->IsRegistered("building_window")) << "ending building mode forgets the window";
        }
        // The registry has to be gone at once, because the next pass expects Instance() to be
        // null.
        platform::DestroyImmediate(registryObject);
    }
}

// The assistant ends building mode and the player leaves home: every window goes.
TEST_F(BuildingHudTest, TheAssistantClosesTheWindows) {
    StartHome();
    // The windows are requested through events here, and ending the mode must leave none of them
    // showing.
    OpenBuilding(false, std::nullopt);
    Send(Events::OPEN_CONFIRM_BUILDING_WND);
    Send(Events::OPEN_MANAGE_BUILDING_WND);
    assistant->CloseBuildingMode();
    EXPECT_EQ(ShownWindows(), (std::vector<bool>{false, false, false, false}));

    // This time the windows are activated by hand, so CloseHud has to hide them from their actual
    // state and cannot depend on an earlier open event.
    for (platform::GameObject* window : Windows()) window->SetActive(true);
    calls.clear();
    assistant->CloseHud();
    EXPECT_EQ(ShownWindows(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(calls, (std::vector<std::string>{"closed"}));
    // A HUD gone by then is skipped.
    platform::DestroyImmediate(hudObject);
    // With the HUD destroyed there is nothing left to check; the call only has to return.
    assistant->CloseHud();
}

TEST_F(BuildingHudTest, TheBadgeCountsOwnedFurnitureAsTheBagChanges) {
    StartHome();
    // Starting the home publishes exactly one count, 0, before anything is owned.
    ASSERT_EQ(heardOnBus->badges, (std::vector<std::int32_t>{0}));
    EXPECT_TRUE(hud->FollowsCollection());
    Give(kChest1, 1);
    Give(kTable, 1);
    ASSERT_FALSE(heardOnBus->badges.empty());
    // One chest and one table make 2. Only the last count is compared, so the test does not fix
    // how many updates a change to the bag sends.
    EXPECT_EQ(heardOnBus->badges.back(), 2);
    bag->RemoveItem(kChest1, 1);
    EXPECT_EQ(heardOnBus->badges.back(), 1);
    // Disabled, it no longer follows the bag.
    hudObject.SetActive(false);
    EXPECT_FALSE(hud->FollowsCollection());
    // The number of updates is compared instead of the last value, since an update that repeated
    // the old value would otherwise go unnoticed.
    const std::size_t heardSoFar = heardOnBus->badges.size();
    Give(kChest1, 1);
    EXPECT_EQ(heardOnBus->badges.size(), heardSoFar);
}

TEST_F(BuildingHudTest, WithoutALootCollectionNothingIsFollowedAndNothingCounts) {
    Give(kChest1, 1);
    // The collection is removed after the chest went in and before the HUD starts. The owned chest
    // must therefore not be counted, and the only badge sent is 0.
    inventory.RemoveLootCollection(*bag);
    StartHome();
    EXPECT_FALSE(hud->FollowsCollection());
    EXPECT_EQ(heardOnBus->badges, (std::vector<std::int32_t>{0}));
}

// Adds a category tab with its toggle, title, icon and badge to the HUD world. Each test activates
// the tab itself, once the home is running.
class CategoryTabTest : public BuildingHudTest {
protected:
    CategoryTabTest() {
        // The object stays inactive while components are added and fields are set, so the tab is
        // first enabled with all its parts in place.
        tabObject.SetActive(false);
        toggle = &tabObject.AddComponent<platform::Toggle>();
        tab = &tabObject.AddComponent<game::InventoryTypeToggleController>();
        tab->Title = &Part<platform::Text>(tabObject, "Title");
        tab->Icon = &Part<platform::Image>(tabObject, "Icon");
        platform::GameObject& badge = Group(tabObject, "Badge");
        tab->Badge = &badge;
        tab->BadgeCount = &Part<platform::Text>(badge, "Count");
    }
    // Default member initializers run before the constructor body, which is why the body can
    // already use this object.
    platform::GameObject& tabObject = platform::GameObject::Create("Tab");
    platform::Toggle* toggle = nullptr;
    game::InventoryTypeToggleController* tab = nullptr;
};

// Only the furniture tab shows a badge, and only with owned furniture.
TEST_F(CategoryTabTest, TheBadgeShowsOwnedFurnitureOnTheFurnitureTab) {
    struct Case {
        BuildingInventoryType type;
        std::uint32_t ownedChests;
        bool badgeShown;
        const char* count;
    };
    // The last case owns a chest and still expects no badge, so the category's type decides and
    // not the count alone.
    const Case cases[] = {
        {BuildingInventoryType::Furniture, 0, false, nullptr},
        {BuildingInventoryType::Furniture, 1, true, "1"},
        {BuildingInventoryType::Building, 1, false, nullptr},
    };
    StartHome();
    for (const Case& c : cases) {
        // The last digit of the trace number is the count of owned chests; the digits before it
        // are the type's value.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + static_cast<int>(c.ownedChests));
        // The bag carries over from case to case and is only corrected by the difference. The
        // second case finds 0 and gives 1; the third finds 1 and changes nothing.
        const std::uint32_t held = Held(kChest1);
        if (held > c.ownedChests) bag->RemoveItem(kChest1, held - c.ownedChests);
        if (held < c.ownedChests) Give(kChest1, c.ownedChests - held);
        // The badge and the toggle are switched on beforehand, so the "off" results below must
        // come from the tab and cannot be leftovers.
        tab->Badge->SetActive(true);
        tabObject.SetActive(true);
        toggle->SetIsOn(true);
        game::BuildingCategory category{"Chairs", nullptr, c.type};
        tab->SetCategory(category);
        // The category's name goes to the game object as well as to the title.
        EXPECT_EQ(tabObject.Name(), "Chairs");
        EXPECT_EQ(tab->Title->GetText(), "Chairs");
        EXPECT_FALSE(toggle->IsOn());
        EXPECT_EQ(tab->Badge->ActiveSelf(), c.badgeShown);
        if (c.count) {
            EXPECT_EQ(tab->BadgeCount->GetText(), c.count);
        }
        // Deactivating the tab lets the next case go through enabling again.
        tabObject.SetActive(false);
    }
}

TEST_F(CategoryTabTest, TheFurnitureTabRefreshesOnFurnitureUpdatesWhileEnabled) {
    StartHome();
    tabObject.SetActive(true);
    tab->SetCategory({"Furniture", nullptr, BuildingInventoryType::Furniture});
    EXPECT_FALSE(tab->Badge->ActiveSelf());
    Give(kChest1, 1);
    Give(kStool, 1);
    // The tab does not follow the bag, only the furniture updates.
    EXPECT_FALSE(tab->Badge->ActiveSelf());
    // A plain Broadcast is enough while the enabled tab listens. One chest and one stool make the
    // "2" below.
    game::EventMessenger::Broadcast(game::BuildingInventoryEvents::UPDATE_FURNITURE_ITEMS);
    EXPECT_TRUE(tab->Badge->ActiveSelf());
    EXPECT_EQ(tab->BadgeCount->GetText(), "2");
    // Disabled, it drops the toggle's listeners and no longer listens.
    int changes = 0;
    // This counter stands for any listener on the toggle. It must stay at 0, because disabling the
    // tab removes the listeners from the toggle.
    toggle->onValueChanged.AddListener(std::function<void(bool)>([&](bool) { ++changes; }));
    tabObject.SetActive(false);
    toggle->onValueChanged.Invoke(true);
    EXPECT_EQ(changes, 0);
    // Nothing is owned any more, so a tab that still listened would change its text. The unchanged
    // "2" shows that it does not.
    bag->RemoveItem(kChest1, 1);
    bag->RemoveItem(kStool, 1);
    game::EventMessenger::BroadcastWithMode(game::BuildingInventoryEvents::UPDATE_FURNITURE_ITEMS,
                                            game::MessengerMode::DONT_REQUIRE_LISTENER);
    EXPECT_EQ(tab->BadgeCount->GetText(), "2");
}

// The home HUD's build button opens building mode and shows the HUD's badge.
TEST_F(BuildingHudTest, TheBuildButtonOpensBuildingModeAndShowsTheBadge) {
    platform::GameObject& broadcaster = platform::GameObject::Create("Broadcaster");
    broadcaster.AddComponent<game::WindowEventBroadcaster>();
    platform::GameObject& buttonObject = platform::GameObject::Create("BuildButton");
    // The button is wired while inactive, so that it is first enabled with its bus and its badge
    // view set.
    buttonObject.SetActive(false);
    auto& button = buttonObject.AddComponent<platform::Button>();
    auto& build = buttonObject.AddComponent<game::hud::BuildButton>();
    build.bus = &bus;
    platform::GameObject& badge = Group(buttonObject, "Badge");
    // The view sits on the same object that it shows and hides, so hiding the badge also
    // deactivates the view's own object.
    auto& view = badge.AddComponent<game::hud::NotificationView>();
    view.badge = &badge;
    view.countText = &Part<platform::Text>(badge, "Count");
    Give(kChest1, 1);
    // The button becomes active before the home starts, so it is already there for the count that
    // the HUD publishes at start.
    buttonObject.SetActive(true);
    StartHome();
    EXPECT_TRUE(badge.ActiveSelf());
    EXPECT_EQ(view.countText->GetText(), "1");

    calls.clear();
    button.onClick.Invoke();
    EXPECT_TRUE(buildingWindow.ActiveSelf());
    EXPECT_TRUE(assistant->IsBuildingMode());
    EXPECT_EQ(assistant->requestedInventoryType, std::nullopt);
    // There is no "auto" in the entry, and no "hide ui" because this test does not register that
    // listener.
    EXPECT_EQ(calls, (std::vector<std::string>{"opened", "building view"}));

    // Only the HUD's badge counts; 0 hides it.
    bus.Publish(game::NotificationSetEvent(game::NotificationType::CraftHud, 7));
    // The 7 was published for another notification type, so the text keeps the 1 of the single
    // owned chest.
    EXPECT_EQ(view.countText->GetText(), "1");
    bag->RemoveItem(kChest1, 1);
    EXPECT_FALSE(badge.ActiveSelf());
    // A disabled button must ignore even its own notification type; the 3 sent next would
    // otherwise show the badge again.
    buttonObject.SetActive(false);
    bus.Publish(game::NotificationSetEvent(game::NotificationType::BuildingHud, 3));
    EXPECT_FALSE(badge.ActiveSelf());
}

} // namespace

namespace {

// A bare test world without the home fixture, so the test creates the HUD and assigns the one
// window it needs itself.
class LoneHudTest : public platform::testing::TestWorld {};

// A scene without a building assistant still opens and closes the window.
TEST_F(LoneHudTest, WithoutAnAssistantTheWindowStillOpens) {
    platform::GameObject& window = platform::GameObject::Create("BuildingWindow");
    window.SetActive(false);
    platform::GameObject& hudObject = platform::GameObject::Create("BuildingHud");
    auto& hud = hudObject.AddComponent<game::BuildingHud>();
    hud.BuildingWindow = &window;
    bool autoBuild = false;
    // This hook records the flag that the HUD passes on. The variable starts as false, so true can
    // only come from the event.
    hud.showBuildingView = [&](bool isAutoBuild) { autoBuild = isAutoBuild; };
    // One frame passes before the first event, which gives the new HUD its start.
    Step();
    game::EventMessengerArg2<bool, std::optional<game::BuildingInventoryType>>::Broadcast(
        game::BuildingWindowEvents::OPEN_BUILDING_WND, true, game::BuildingInventoryType::Building);
    EXPECT_TRUE(window.ActiveSelf());
    EXPECT_TRUE(autoBuild);
    game::EventMessenger::Broadcast(game::BuildingWindowEvents::CLOSE_BUILDING_WND);
    EXPECT_FALSE(window.ActiveSelf());
    // Only the building window was assigned, so CloseAll also meets window fields that were never
    // set and just has to return.
    hud.CloseAll();
}

} // namespace
