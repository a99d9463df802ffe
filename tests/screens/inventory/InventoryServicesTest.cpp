// What the other parts of the game call on the inventory screens, line by
// line, against the type that serves it: each operation is checked to exist
// with the arguments its callers pass (a compile-time table), and each scene
// component or bus event among the serving types is checked to be registered
// in the shipped game, so content can place it and a name finds it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/GameBootstrap.h"
#include "game/core/GameCore.h"
#include "game/core/manager/GameManagerInventoryController.h"
#include "game/crafting/CraftInfo.h"
#include "game/items/InventoryItemUtility.h"
#include "game/items/InventoryPlayerBase.h"
#include "game/items/ItemTrigger.h"
#include "game/items/catalogue/LangDatabase.h"
#include "game/items/grants/StatusStatsProvider.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "game/items/zones/AreaStatAffector.h"
#include "game/loot/BoxUI.h"
#include "game/loot/HackLootContainerView.h"
#include "game/loot/HackLootModel.h"
#include "game/progression/radio/DialogNoticeMessage.h"
#include "game/progression/startitems/StartItemsConfig.h"
#include "game/progression/startitems/StartItemsGiver.h"
#include "platform/engine/ComponentRegistry.h"
#include "screens/crafting/InventoryCraftHints.h"
#include "screens/crafting/standard/InventoryCraftingBlueprintUI.h"
#include "screens/crafting/stations/CraftingWindowLayout.h"
#include "screens/hud/TimerText.h"
#include "screens/hud/popups/NameChangeView.h"
#include "screens/hud/popups/PlayerNameLabel.h"
#include "screens/inventory/InventoryUiRecords.h"
#include "screens/inventory/cardreader/CardReaderCollection.h"
#include "screens/inventory/dialogs/NoticeUI.h"
#include "screens/inventory/mechanisms/MechanismCollection.h"
#include "screens/inventory/mechanisms/RepairTrigger.h"
#include "screens/inventory/mechanisms/RepairWindow.h"
#include "screens/inventory/received/BoxTriggerAutoplayUI.h"
#include "screens/inventory/scavenger/ScavengerFlyLabel.h"
#include "screens/inventory/required/RequiredItemsPanel.h"
#include "screens/inventory/slots/InventorySlotView.h"
#include "screens/inventory/slots/ItemCollectionSlot.h"
#include "screens/inventory/slots/ItemCollectionSlotUIBase.h"
#include "screens/inventory/stats/StatsWindowUI.h"
#include "screens/inventory/stats/ValueBarUI.h"
#include "screens/inventory/storage/StorageCraftData.h"
#include "screens/inventory/storage/StoragePickRequest.h"
#include "screens/inventory/windows/InventoryWindow.h"
#include "tests/game/ServingTypes.h"
#include "tests/game/ShippedHome.h"
#include "ui/general/TriggerBase.h"
#include "ui/general/TriggerRangeHandler.h"
#include "ui/inventory/InventoryUIUtility.h"
#include "ui/inventory/components/AnimatedValueText.h"
#include "ui/inventory/components/CanvasMatchByAspect.h"
#include "ui/inventory/components/RaycastOnlyGraphic.h"
#include "ui/inventory/components/ScrollHintArrows.h"
#include "ui/inventory/components/SwipeTapArea.h"
#include "ui/layout/FormationLayout.h"
#include "ui/layout/GridCellFitter.h"
#include "ui/layout/OffsetGridLayout.h"
#include "ui/scrolling/HorizontalElementScrolling.h"
#include "ui/windows/WindowEvents.h"

namespace inventoryservices {
namespace {

using namespace game;
using namespace game::inventory;

// Each line's operation with its callers' arguments; a missing one stops the build here.
#define HF_SERVES(T, call) static_assert(requires(T& it) { call; })
// The bag window and its stats.
HF_SERVES(InventoryWindow, it.SetHp(1.0f, true));
// These asserts are settled entirely by the compiler. No object is built and no function runs, so
// the null pointers passed in this table are harmless. A line proves that the call compiles and
// says nothing of what the call does.
HF_SERVES(InventoryWindow, it.SetHunger(1.0f, true));
HF_SERVES(InventoryWindow, it.SetWater(1.0f, true));
HF_SERVES(InventoryWindow, it.SetRadiation(1.0f, true));
// An argument only has to convert to the parameter, so the literal 1 would also satisfy a float or
// an unsigned parameter. The table therefore pins the call as written, not the exact signature.
HF_SERVES(InventoryWindow, it.SetLevel(1, true));
HF_SERVES(InventoryWindow, it.SetExperience(1, true));
HF_SERVES(InventoryWindow, it.SetGold(1));
HF_SERVES(InventoryWindow, it.RaiseChanged());
// Written without the reference, so Instance must be callable with no window at hand. The event
// test below gets the bag the same way.
HF_SERVES(InventoryWindow, InventoryWindow::Instance());
HF_SERVES(GameManagerInventoryController, it.HideAllWindows());
// Slots and slot views.
HF_SERVES(ItemCollectionSlotUIBase, it.Repaint());
HF_SERVES(ItemCollectionSlotUIBase, it.GetShownDefinition());
// The cast gives the null a type, so the line asks for an overload that accepts an item pointer
// and a number, beside the one without arguments. A bare nullptr could be taken by a different
// pointer overload.
HF_SERVES(ItemCollectionSlotUIBase, it.Repaint(static_cast<const IItemBase*>(nullptr), 1u));
HF_SERVES(InventorySlotView, it.SetMarkerActive(true));
HF_SERVES(InventorySlotView, it.SetHighlightActive(true));
HF_SERVES(InventorySlotView, it.SetCountText(std::string(), platform::Color()));
// A bare nullptr fits whatever pointer type comes first. If a second overload is added that
// differs just in that pointer type, the call becomes ambiguous and the build stops here.
HF_SERVES(InventorySlotView, it.SetIcon(nullptr, platform::Color()));
HF_SERVES(InventorySlotView, it.GetStackSize());
// declval yields a reference without constructing anything, so it works for classes that are
// abstract or have no default constructor. It is allowed in unevaluated code such as this, not in
// a test body.
HF_SERVES(MechanismCollection, it.HighlightRequiredSlots(std::declval<InventoryItemBase&>()));
HF_SERVES(MechanismCollection, it.AddItem(0u, std::declval<InventoryItemBase&>()));
HF_SERVES(MechanismCollection, it.ClearHighlights());
HF_SERVES(InventoryPlayerBase, it.FindUIElements(true));
HF_SERVES(ItemTrigger, it.Use(static_cast<general::Player*>(nullptr)));
// Here the listed type is the argument and not the one that serves: InventoryUIUtility must accept
// a Transform that is not const.
HF_SERVES(platform::Transform, InventoryUIUtility::ResetTransform(it));
// Doors, traps and triggers.
HF_SERVES(CardReaderCollection, it.InsertCard(1u, std::declval<DoorObject&>()));
HF_SERVES(general::TriggerRangeHandler, it.SetRadius(1.0f));
HF_SERVES(general::TriggerBase, it.Use());
HF_SERVES(RequiredItemsPanel, it.CurrentInteractable());
HF_SERVES(RequiredItemsPanel, it.Confirm());
// Checks a data member instead of a call. The Opened receiver below copies the same member out of
// the event.
HF_SERVES(WindowOpenedEvent, it.WindowId);
// Notices and messages.
HF_SERVES(InventoryNoticeMessage, it.Show(std::vector<std::string>{}));
HF_SERVES(InventoryMessage, it.Show(std::vector<std::string>{}));
HF_SERVES(DialogNoticeMessage, it.Show(std::vector<std::string>{}));
HF_SERVES(NoticeUI, it.SetPosition(platform::Vector3()));
HF_SERVES(NoticeUI, it.SetAnchoredPosition(platform::Vector2()));
// The bare reference as the whole expression asks only that the type is declared. No member of it
// is checked, so changing its fields does not fail this line.
HF_SERVES(WindowNameEvent, it);
HF_SERVES(CostLabelData, it);
// Hack loot, home storage, repairs.
HF_SERVES(HackLootContainerView, it.SetHacked(true));
HF_SERVES(HackLootModel, it.Hack(std::declval<BoxTrigger&>()));
// No line in this table constrains a result. A changed return type passes here and shows up only
// where a caller uses the value.
HF_SERVES(HomeStorageInventory, it.RegisterBox(nullptr));
HF_SERVES(HomeStorageInventory, it.UnregisterBox(nullptr));
HF_SERVES(HomeStorageInventory, it.RefreshBox(nullptr));
HF_SERVES(HomeStorageInventory, it.GetStorageCount(1u));
HF_SERVES(HomeStorageInventory, it.TakeFromStorage(1u, 1u));
HF_SERVES(HomeStorageInventory, it.RemoveFromStorage(1u, 1u));
HF_SERVES(HomeStorageInventory, it.GetItemCount(1u));
// All three arguments are spelled out, so the line still holds if the last parameter has no
// default value.
HF_SERVES(HomeStorageInventory, it.RemoveItem(1u, 1u, false));
HF_SERVES(HomeStorageInventory, it.HasItems(1u, 1u, false));
HF_SERVES(HomeStorageInventory, it.TakeItem(1u, 1u, false));
HF_SERVES(RepairTrigger, it.Show(std::declval<platform::Behaviour&>()));
HF_SERVES(AreaStatAffector, it);
// Crafting and stats.
HF_SERVES(StatusStatsProvider, it.GetStat("Production"));
HF_SERVES(InventoryCraftHints, it.GetCraftTarget(std::declval<const CraftInfo&>()));
HF_SERVES(InventoryCraftHints, it.GetCraftState(std::declval<const CraftInfo&>()));
HF_SERVES(InventoryCraftHints, it.HasIngredients(std::declval<const CraftInfo&>()));
// The craft is passed as mutable here, while the three lines above pass it as const. Those three
// must therefore work without write access to the craft; making one of them take a plain reference
// breaks the build.
HF_SERVES(InventoryCraftHints, it.ConsumeIngredients(std::declval<CraftInfo&>()));
// The reference is a named, mutable vector, so CreateItems may take it by value or by reference,
// but not as an rvalue reference.
HF_SERVES(std::vector<ItemAmount>, InventoryItemUtility::CreateItems(it, true));
HF_SERVES(ValueBarUI, it.Repaint(1.0f, 2.0f));
HF_SERVES(InventoryCraftingBlueprintUI, it.Repaint(static_cast<const BlueprintEntity*>(nullptr)));
HF_SERVES(InventoryCraftingBlueprintUI, it.GetAccessLevel());
HF_SERVES(CraftingWindowLayout, it.GetSlotLabel(0u));
HF_SERVES(StorageCraftData, it.SetSelectedSlot(std::declval<ItemCollectionBase&>(), 0u));
HF_SERVES(StoragePickRequest, it.Source);
#undef HF_SERVES

// Adds nothing to ShippedHome except the suite's name. The base supplies game_, whose engine the
// window test steps.
class InventoryServicesTest : public gametest::ShippedHome {};

// Receiver for the bus. It keeps the id of each opened event in order of arrival, so a test can
// compare the whole sequence and notice an event too many as well as a missing one.
class Opened : public platform::Object {
    HF_TYPE_BODY(Opened)
public:
    std::vector<std::string> ids;
    void On(const WindowOpenedEvent& event) { ids.push_back(event.WindowId); }
};
HF_TYPE(Opened, "Tests.Inventory.ServicesOpenedWindows", HF_BASES(platform::Object))

TEST_F(InventoryServicesTest, TheServingComponentsAndEventsAreRegisteredInTheShippedGame) {
    // Registration is a run-time fact that the table above cannot see, so each type is looked up
    // here with a label for the failure message. The last value is false for just two rows, the
    // storage picker's request and the start items config. A type in the table is not
    // automatically in this list; a new component needs its own row.
    gametest::ExpectServedInTheShippedGame({
        {"the bag window and its stat setters", platform::TypeOf<InventoryWindow>(), true},
        {"HideAllWindows", platform::TypeOf<GameManagerInventoryController>(), true},
        {"the slot view", platform::TypeOf<ItemCollectionSlot>(), true},
        {"the required-item slot view", platform::TypeOf<InventorySlotView>(), true},
        {"the mechanism collection's drag handling", platform::TypeOf<MechanismCollection>(), true},
        {"the pickup trigger", platform::TypeOf<ItemTrigger>(), true},
        {"the card reader", platform::TypeOf<CardReaderCollection>(), true},
        {"the trigger range", platform::TypeOf<general::TriggerRangeHandler>(), true},
        {"the required-items panel", platform::TypeOf<RequiredItemsPanel>(), true},
        {"the notice display", platform::TypeOf<NoticeUI>(), true},
        {"the stats view", platform::TypeOf<StatsWindowUI>(), true},
        {"the repair window", platform::TypeOf<RepairWindow>(), true},
        {"the repair trigger", platform::TypeOf<RepairTrigger>(), true},
        {"the area stat affector", platform::TypeOf<AreaStatAffector>(), true},
        {"the blueprint row", platform::TypeOf<InventoryCraftingBlueprintUI>(), true},
        {"the station window's slot labels", platform::TypeOf<CraftingWindowLayout>(), true},
        {"the storage picker's request", platform::TypeOf<StoragePickRequest>(), false},
        {"the paged carousel", platform::TypeOf<scrolling::HorizontalElementScrolling>(), true},
        {"the swipe and tap area", platform::TypeOf<SwipeTapArea>(), true},
        {"the list's hint arrows", platform::TypeOf<ScrollHintArrows>(), true},
        {"the grid's cell fitter", platform::TypeOf<layout::GridCellFitter>(), true},
        {"the invisible touch target", platform::TypeOf<RaycastOnlyGraphic>(), true},
        {"the animated stat value", platform::TypeOf<AnimatedValueText>(), true},
        {"the canvas match by aspect", platform::TypeOf<CanvasMatchByAspect>(), true},
        {"the formation layout", platform::TypeOf<layout::FormationLayout>(), true},
        {"the stations' offset grid", platform::TypeOf<layout::OffsetGridLayout>(), true},
        {"the received-items pop-up", platform::TypeOf<BoxTriggerAutoplayUI>(), true},
        {"the start items giver", platform::TypeOf<StartItemsGiver>(), true},
        {"the start items config", platform::TypeOf<StartItemsConfig>(), false},
        {"the scavenger's flying label", platform::TypeOf<ScavengerFlyLabel>(), true},
        {"the player's title", platform::TypeOf<hud::PlayerNameLabel>(), true},
        {"the name change view", platform::TypeOf<hud::NameChangeView>(), true},
        {"the countdown text", platform::TypeOf<hud::TimerText>(), true},
    });
    // The home storage the lines reach is up at home.
    EXPECT_NE(HomeStorageInventory::Existing(), nullptr);
}

// Follows the bag through one opening and one closing. The window is shown directly, the bus
// reports its id, and the controller then hides it without being handed the window. Two different
// strings are involved: the window name "InventoryWindow" and the event id "inventory".
TEST_F(InventoryServicesTest, TheBagsOpenedEventCarriesInventoryAndHideAllWindowsHidesItByName) {
    InventoryWindow* bag = InventoryWindow::Instance();
    ASSERT_NE(bag, nullptr);
    // Name and visibility belong to the UIWindow component on the same object, not to
    // InventoryWindow, so the rest of the test works on this one.
    windows::UIWindow* window = bag->GetGameObject().GetComponent<windows::UIWindow>();
    ASSERT_NE(window, nullptr);
    // The same string is looked for in the controller's list further down. Renaming the window on
    // one side only would break the match between the two.
    EXPECT_EQ(window->windowName, "InventoryWindow") << "the registry name stays";

    Opened opened;
    framework::EventManager* bus = GameCore::Instance()->Bus();
    // No ASSERT may be placed between here and the Unsubscribe: a failing one returns from the
    // test at once, skipping the Unsubscribe while the local receiver goes out of scope.
    bus->Subscribe<WindowOpenedEvent>(&opened, &Opened::On);
    window->Show();
    game_->Engine().StepFrames(2);
    bus->Unsubscribe<WindowOpenedEvent>(&opened, &Opened::On);
    // Compares the full list, so exactly one event with this id passes. No event, a second one or
    // the window name in place of the id all fail.
    EXPECT_EQ(opened.ids, std::vector<std::string>{"inventory"});
    // Without this check the last expectation could pass for a bag that was never shown.
    ASSERT_TRUE(window->IsVisible());

    // The start scene names the windows; the bag is found in the home's scene.
    GameManagerInventoryController* windowsList = gametest::Only<GameManagerInventoryController>();
    ASSERT_NE(windowsList, nullptr);
    std::vector<std::string> names;
    // Collects the names alone, so that the search below can use plain string comparison.
    for (const auto& field : windowsList->gameWindows) names.push_back(field.name);
    // Each name must be present, while extra entries and their order do not matter. The comparison
    // is case-sensitive, which counts for "radio", the one name in lower case. A failure prints
    // the name that was not found.
    for (const char* name : {"InventoryWindow", "LootWindow", "NpcItemListWindow", "CardAccessWindow", "CraftingStandard",
                             "WorkbenchCrafting", "StationCrafting", "ScavengerWindow", "radio", "RaiderTraderWindow",
                             "RaiderShopWindow", "RepairWindow", "RepairKitWindow", "RaiderDialogWindow",
                             "RaiderAttackDialog"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    // The call gets no argument, so the bag can only be reached through what the controller itself
    // holds or finds. The frames after it give the hiding time to take effect before visibility is
    // read.
    windowsList->HideAllWindows();
    game_->Engine().StepFrames(2);
    EXPECT_FALSE(window->IsVisible());
}

}  // namespace
}  // namespace inventoryservices
