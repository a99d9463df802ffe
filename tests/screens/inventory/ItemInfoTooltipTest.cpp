// The item info box of the shipped HUD: at home it describes the bag slot under
// the pointer and a required-item view by its id, follows the pointer and
// keeps its rows while the item stays the same; in the forest it describes the
// lying item in the player's range or under the pointer, hides over a slot of
// an ignored collection, skips unusable triggers unless told not to, and
// hides once the trigger it describes is destroyed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/items/IItemBase.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/ItemTrigger.h"
#include "game/items/ItemTriggerInputHandler.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Prefab.h"
#include "platform/assets/Resources.h"
#include "platform/input/InputScript.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/InventoryUIManager.h"
#include "screens/inventory/slots/InventorySlotView.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "screens/inventory/windows/ItemInfoTooltip.h"
#include "tests/game/ShippedHome.h"
#include "tests/game/player/ForestRun.h"
#include "tests/screens/inventory/BagInput.h"
#include "ui/general/Player.h"
#include "ui/general/PlayerTriggerHandler.h"
#include "ui/general/TriggerBase.h"
#include "ui/general/TriggerUtility.h"
#include "ui/windows/UIWindow.h"
#include "tests/screens/hud/tutorial/SeenBagMiniTutorial.h"

namespace inventorytest {
namespace {

using game::inventory::InventoryUIManager;
using game::inventory::ItemCollectionSlotUI;
using game::inventory::ItemInfoTooltip;
using platform::Vector2;

// Checks what the info box describes, where it stands and when it hides, first as a plain pivot
// calculation, then in the shipped home and forest scenes. A hover reaches the box from a bag
// slot, a required-item view or a lying item's trigger, and the box then shows that item's name
// and info rows. Tests move the real pointer or call the hover handlers directly, then step a few
// frames, since the box reacts to its source over frames. A hovered slot goes before a trigger in
// range.
constexpr std::uint32_t kKnife = 1;
constexpr std::uint32_t kBeans = 5;

// Searches inactive objects too, because a hidden box must still be found to ask whether it is
// shown. Returns null if the scene has none.
ItemInfoTooltip* Tooltip() { return platform::FindObjectOfType<ItemInfoTooltip>(true); }
std::string NameShown() {
    ItemInfoTooltip* tooltip = Tooltip();
    return tooltip && tooltip->nameText ? tooltip->nameText->text : "<none>";
}
// Takes the expected name from the item's own config, so the tests do not depend on the language
// in use.
std::string NameOf(std::uint32_t id) { return game::ItemController::Controller()->GetItemConfig(id).NameLocalize(); }
Vector2 ScreenOf(const platform::GameObject& target) {
    return platform::RectTransformUtility::WorldToScreenPoint(nullptr, target.GetTransform().Position());
}

// The pivot is the point of the box that sits on the pointer. For a box of 300 by 200, (0.5, -0.2)
// centres it and lifts its bottom edge 40 above the pointer; x = 1 puts its right edge on the
// pointer, and x = -0.2 its left edge 60 to the right. Near the top y = 0.5 would cover the
// pointer, so x moves the box to a side. On the right, 1241 + 660 = 1901 is past 1900 and flips.
TEST(ItemInfoTooltipPivot, TheBoxTurnsAwayFromTheEdgeItNears) {
    const Vector2 size{300, 200};
    const Vector2 screen{1920, 1080};
    const Vector2 margin{20, 20};
    struct Case {
        const char* name;
        Vector2 mouse;
        Vector2 pivot;
    } cases[] = {
        {"middle: above the pointer, centred", {960, 400}, {0.5f, -0.2f}},
        {"near the right edge: flipped left", {1500, 400}, {1.0f, -0.2f}},
        {"near the left edge: to the right", {100, 400}, {-0.2f, -0.2f}},
        {"near the top: centred on the pointer's height", {960, 900}, {-0.2f, 0.5f}},
        {"near the top right corner", {1500, 900}, {1.0f, 0.5f}},
        {"near the bottom edge: still above", {960, 5}, {0.5f, -0.2f}},
        // 1259 + 600 + 60 = 1919 > 1900 flips; 1239 + 660 = 1899 does not.
        {"one pixel inside the right limit", {1239, 400}, {0.5f, -0.2f}},
        {"one pixel past the right limit", {1241, 400}, {1.0f, -0.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector2 pivot = ItemInfoTooltip::PivotFor(c.mouse, size, screen, margin);
        EXPECT_FLOAT_EQ(pivot.x, c.pivot.x);
        EXPECT_FLOAT_EQ(pivot.y, c.pivot.y);
    }
}

class ItemInfoTooltipHomeTest : public gametest::ShippedHome {
protected:
    void SetUp() override {
        gametest::ShippedHome::SetUp();
        if (HasFatalFailure()) return;
        gametest::SeenBagMiniTutorial();
        Step(10);
        // A fatal failure in SetUp skips the test body, so the tests may use the box without
        // checking for null.
        ASSERT_NE(Tooltip(), nullptr) << "the HUD carries the tooltip";
    }
    void Step(int frames) { game_->Engine().StepFrames(frames); }
    StepFrames Stepper() {
        return [this](int frames) { Step(frames); };
    }
    static game::windows::UIWindow& Bag() { return *InventoryUIManager::instance()->inventoryWindow; }
    // The ASSERT leaves this helper only; a test that calls it carries on and relies on its own
    // checks.
    void OpenBag() {
        if (!Bag().IsVisible()) PressKey(platform::KeyCode::I, Stepper());
        ASSERT_TRUE(Bag().IsVisible());
    }
    // The extra frames let the box notice the new pointer position before the test looks at it.
    void MoveMouse(Vector2 at, int frames = 3) {
        platform::InputScript().MoveMouse(at).Wait(1).Play();
        Step(frames);
    }
};

TEST_F(ItemInfoTooltipHomeTest, HoveringABagSlotDescribesItsItemAndTheBoxFollowsThePointer) {
    EXPECT_FALSE(Tooltip()->IsShown()) << "hidden at start";
    ASSERT_TRUE(game::InventoryManager::Current()->AddItem(kBeans, "Test", 2));
    OpenBag();
    platform::GameObject* slot = BagSlotShowing(kBeans);
    ASSERT_NE(slot, nullptr);
    const Vector2 at = ScreenOf(*slot);
    MoveMouse(at);
    ASSERT_TRUE(Tooltip()->IsShown());
    ASSERT_NE(Tooltip()->CurrentItem(), nullptr);
    EXPECT_EQ(Tooltip()->CurrentItem()->ID(), kBeans);
    EXPECT_EQ(NameShown(), NameOf(kBeans));
    // One shown row per info row of the item, grouped under the rows container.
    std::size_t infoRows = 0;
    // The info comes in groups of rows, so the expected number is the sum of the group sizes, not
    // the number of groups.
    for (const auto& group : Tooltip()->CurrentItem()->GetInfo2()) infoRows += group.size();
    const auto rows = Tooltip()->rowsContainer->GetGameObject().GetComponentsInChildren<game::inventory::PooledIconUI>();
    EXPECT_GT(infoRows, 0u) << "beans show their food value";
    EXPECT_EQ(rows.size(), infoRows);
    const platform::Vector3 box = Tooltip()->GetTransform().Position();
    EXPECT_NEAR(box.x, at.x, 0.5f) << "the box stands at the pointer";
    EXPECT_NEAR(box.y, at.y, 0.5f);

    // The same item frame after frame: the rows are not rebuilt, so a mark on the name stays.
    Tooltip()->nameText->SetText("marked");
    Step(5);
    EXPECT_EQ(NameShown(), "marked");

    // Leaving the slot for an empty part of the screen hides the box; coming back repaints it.
    MoveMouse({2, 2});
    EXPECT_FALSE(Tooltip()->IsShown());
    EXPECT_EQ(Tooltip()->CurrentItem(), nullptr);
    // The name text still says "marked" here. The real name returns only if hiding made the box
    // forget its item, so that the same beans are painted again.
    MoveMouse(at);
    EXPECT_TRUE(Tooltip()->IsShown());
    EXPECT_EQ(NameShown(), NameOf(kBeans));
}

TEST_F(ItemInfoTooltipHomeTest, ARequiredItemViewIsDescribedByTheIdItShows) {
    auto* prefab = platform::Resources::Load<platform::Prefab>("Inventory/Slots/InventorySlotView");
    ASSERT_NE(prefab, nullptr);
    // The view is created on its own, outside any window, and its hover handlers are called
    // directly, so no pointer position is involved.
    platform::GameObject* object = platform::Instantiate(*prefab);
    ASSERT_NE(object, nullptr);
    auto* view = object->GetComponent<game::inventory::InventorySlotView>();
    ASSERT_NE(view, nullptr);
    struct Case {
        const char* name;
        // An unknown id and 0 both leave the box hidden: there is no item to describe, and neither
        // may show an empty box or the item of the case before.
        std::uint32_t id;
        bool shown;
    } cases[] = {{"a known id", kBeans, true}, {"an id no row has", 987654, false}, {"no id", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->ItemId(c.id);
        platform::PointerEventData pointer;
        view->OnPointerEnter(pointer);
        Step(2);
        EXPECT_EQ(Tooltip()->IsShown(), c.shown);
        if (c.shown) {
            EXPECT_EQ(NameShown(), NameOf(c.id));
        }
        // Ends the hover before the next id is set, so each case begins with a hidden box.
        view->OnPointerExit(pointer);
        Step(2);
        EXPECT_FALSE(Tooltip()->IsShown());
    }
    platform::Destroy(*object);
}

TEST_F(ItemInfoTooltipHomeTest, TheShippedBoxTurnsAwayFromTheEdgeThePointerNears) {
    auto* prefab = platform::Resources::Load<platform::Prefab>("Inventory/Slots/InventorySlotView");
    ASSERT_NE(prefab, nullptr);
    platform::GameObject* object = platform::Instantiate(*prefab);
    ASSERT_NE(object, nullptr);
    auto* view = object->GetComponent<game::inventory::InventorySlotView>();
    ASSERT_NE(view, nullptr);
    view->ItemId(kBeans);
    platform::PointerEventData pointer;
    // The hover is started once and held until the end. The mouse moves of the cases do not end
    // it, so the box stays on one item while its position changes.
    view->OnPointerEnter(pointer);
    // The positions are worked out from the real screen size, so the cases hold at whatever
    // resolution the test runs.
    const float width = static_cast<float>(platform::Screen::width());
    const float height = static_cast<float>(platform::Screen::height());
    // A third of the height keeps the first three cases clear of the top rule; 30 units from an
    // edge is near enough to trigger the turn there.
    struct Case {
        const char* name;
        Vector2 mouse;
        Vector2 pivot;
    } cases[] = {
        {"the middle", {width / 2, height / 3}, {0.5f, -0.2f}},
        {"the right edge", {width - 30, height / 3}, {1.0f, -0.2f}},
        {"the left edge", {30, height / 3}, {-0.2f, -0.2f}},
        {"the top edge", {width / 2, height - 30}, {-0.2f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveMouse(c.mouse);
        ASSERT_TRUE(Tooltip()->IsShown());
        // Read after the frames in MoveMouse, since the pivot is set as the box follows the
        // pointer.
        const Vector2 pivot = Tooltip()->rectTransform->pivot;
        EXPECT_FLOAT_EQ(pivot.x, c.pivot.x);
        EXPECT_FLOAT_EQ(pivot.y, c.pivot.y);
    }
    view->OnPointerExit(pointer);
    platform::Destroy(*object);
}

class ItemInfoTooltipForestTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(playertest::EnterForest(game));
        Step(2);
        ASSERT_NE(Tooltip(), nullptr);
        beans = Lying("CannedBeans");
        // The beans must be usable at the start, otherwise the test with a full bag would prove
        // nothing.
        ASSERT_TRUE(beans && beans->CanUse(nullptr));
    }
    // Each forest test also fails if the game logged an error on the way, even when its own checks
    // passed.
    void TearDown() override { gametest::ExpectNoErrors(game.log); }
    void Step(int frames = 1) { game.Engine().StepFrames(frames); }
    // Returns the first trigger whose object has that name, inactive ones included, or null.
    static game::ItemTrigger* Lying(const std::string& name) {
        for (game::ItemTrigger* trigger : platform::FindObjectsOfType<game::ItemTrigger>(true))
            if (trigger->GetGameObject().Name() == name) return trigger;
        return nullptr;
    }
    // Null while there is no current player, so callers must check it.
    static game::general::PlayerTriggerHandlerBase* Handler() {
        game::general::Player* player = game::general::TriggerBase::CurrentPlayer();
        return player ? player->TriggerHandler() : nullptr;
    }
    // Walks the player next to the lying items; the lying item the player's trigger handler chose, or null.
    game::ItemTrigger* StandBeside(game::ItemTrigger& trigger) {
        auto* hero = game::PlayerMainCharacterController::Instance();
        if (!hero || !Handler()) return nullptr;
        // Half a unit to the side, near enough for the trigger to come into range without standing
        // on it.
        hero->GetTransform().SetPosition(trigger.GetTransform().Position() + platform::Vector3(0.5f, 0, 0));
        // Waits until the handler has chosen a lying item. The cast gives null for nothing and for
        // triggers of another kind, so the wait goes on past those, up to the limit.
        game.Engine().RunUntil([&] { return dynamic_cast<game::ItemTrigger*>(Handler()->SelectedTrigger()); }, 60);
        // The handler picks among the items lying near, so this may be another one than the
        // trigger passed in.
        return dynamic_cast<game::ItemTrigger*>(Handler()->SelectedTrigger());
    }
    // The pointer moved onto the lying item, as a player points at it.
    void PointAt(game::ItemTrigger& trigger) {
        platform::Camera* camera = platform::Camera::main();
        ASSERT_TRUE(camera);
        // A lying item is part of the world, so its screen point needs the camera, unlike the UI
        // slots.
        const platform::Vector3 at = camera->WorldToScreenPoint(trigger.GetTransform().Position());
        platform::InputScript().MoveMouse({at.x, at.y}).Wait(1).Play();
        Step(3);
    }
    // The item's input handler hears the pointer come (its own hover test) while
    // the pointer is over the item and off the HUD.
    void Hover(game::ItemTrigger& trigger, bool enter) {
        // The pointer moves first, so the item lies under it when the handler hears of the hover.
        // Leaving ends the hover without moving the pointer.
        if (enter) PointAt(trigger);
        auto* input = trigger.GetGameObject().GetComponent<game::ItemTriggerInputHandler>();
        ASSERT_TRUE(input);
        platform::PointerEventData pointer;
        if (enter)
            input->OnPointerEnter(pointer);
        else
            input->OnPointerExit(pointer);
    }
    void FillBag() {
        game::InventoryManager* manager = game::InventoryManager::Current();
        // Knives are added first, and once a knife no longer fits, beans top up what is left. The
        // loop ends when the lying beans no longer fit; the limit of 300 keeps it from running on
        // if adding fails.
        for (int i = 0; i < 300 && manager->CanAddItem(*beans->item); ++i)
            if (!manager->AddItem(kKnife, "", 1)) manager->AddItem(kBeans, "", 1);
        // Confirms that the full bag is what makes the trigger unusable, which the switch test
        // depends on.
        ASSERT_FALSE(beans->CanUse(nullptr));
    }

    // Declared before the game, so the folder exists when the game takes its path and is removed
    // only after the game has been destroyed.
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game{data.Path()};
    game::ItemTrigger* beans = nullptr;
};

TEST_F(ItemInfoTooltipForestTest, TheBestTriggerInRangeIsDescribedUnlessAnIgnoredSlotIsHovered) {
    EXPECT_FALSE(Tooltip()->IsShown());
    game::ItemTrigger* best = StandBeside(*beans);
    ASSERT_TRUE(best && best->HasTemplate());
    Step(2);
    ASSERT_TRUE(Tooltip()->IsShown()) << "the pointer is on the HUD: the best trigger in range is described";
    // Compared with the trigger the handler chose, not with `beans`, since the two can differ.
    EXPECT_EQ(Tooltip()->ShownTrigger(), best);
    EXPECT_EQ(NameShown(), NameOf(best->itemPrefab.ItemId)) << "described by its template";

    // A slot of an ignored collection hides the box even with the beans in range.
    ASSERT_TRUE(game::InventoryManager::Current()->AddItem(kKnife, "Test", 1));
    // The player stays beside the lying items, so a trigger remains in range while the bag is
    // open.
    PressKey(platform::KeyCode::I, [this](int frames) { Step(frames); });
    platform::GameObject* knife = BagSlotShowing(kKnife);
    ASSERT_NE(knife, nullptr);
    auto* slot = knife->GetComponent<ItemCollectionSlotUI>();
    ASSERT_TRUE(slot && slot->itemCollection());
    struct Case {
        const char* name;
        std::vector<std::string> ignored;
        bool shown;
        // The first case hides the box although a trigger is in range: an ignored slot does not
        // fall back to it. The second shows the knife and not the lying item, so the hovered slot
        // wins. The id is compared only when the box is shown.
        std::uint32_t id;
    } cases[] = {{"the bag ignored", {slot->itemCollection()->collectionName}, false, 0},
                 {"another collection ignored", {"Storage"}, true, kKnife}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the pointer enters, so the list already applies when the slot is first looked
        // at.
        Tooltip()->ignoredCollections = c.ignored;
        platform::PointerEventData pointer;
        slot->OnPointerEnter(pointer);
        Step(2);
        EXPECT_EQ(Tooltip()->IsShown(), c.shown);
        if (c.shown) {
            EXPECT_EQ(Tooltip()->CurrentItem()->ID(), c.id);
        }
        slot->OnPointerExit(pointer);
        Step(2);
    }
    // Back to an empty list, so no collection stays ignored after the test.
    Tooltip()->ignoredCollections.clear();
}

TEST_F(ItemInfoTooltipForestTest, AnUnusableTriggerIsDescribedOnlyWithTheSwitchOn) {
    FillBag();
    Hover(*beans, true);
    ASSERT_EQ(game::general::TriggerUtility::hoveredTrigger(), beans);
    struct Case {
        bool showForUnusable;
        bool shown;
    } cases[] = {{false, false}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.showForUnusable ? "switch on" : "switch off");
        Tooltip()->showForUnusableTriggers = c.showForUnusable;
        // Hiding first makes the box decide afresh within the next two frames. Without it, the
        // state of the case before could be taken for the new result.
        Tooltip()->Hide();
        Step(2);
        EXPECT_EQ(Tooltip()->IsShown(), c.shown);
        if (c.shown) {
            EXPECT_EQ(NameShown(), NameOf(kBeans));
        }
    }
    // Switch and hover are both undone, so nothing unusable is still being described when the
    // scene is taken down.
    Tooltip()->showForUnusableTriggers = false;
    Hover(*beans, false);
}

TEST_F(ItemInfoTooltipForestTest, AHoveredTriggerThatGoesLeavesTheBoxHidden) {
    Hover(*beans, true);
    Step(2);
    ASSERT_TRUE(Tooltip()->IsShown());
    ASSERT_EQ(Tooltip()->ShownTrigger(), beans);
    // Destroyed at once and not at the end of the frame, so the next check sees the object gone
    // before the box has had a frame to react.
    platform::DestroyImmediate(beans->GetGameObject());
    // The fixture's own pointer would dangle from here on.
    beans = nullptr;
    EXPECT_EQ(Tooltip()->ShownTrigger(), nullptr) << "held weakly";
    // The weak pointer is empty at once, but the box hides and drops its item only when it next
    // updates.
    Step(2);
    EXPECT_FALSE(Tooltip()->IsShown());
    EXPECT_EQ(Tooltip()->CurrentItem(), nullptr);
}

}  // namespace
}  // namespace inventorytest
