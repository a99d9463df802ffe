/*
 * Puts a complete building window into the assistant's scene and leaves it closed, so a test
 * begins with Open and then inspects or taps what the window built. Results arrive in two logs:
 * hooks and messenger events go to `heard`, and typed bus records go to busHeard, which ClearHeard
 * empties together. Tabs and entries are read afresh from the children of the two groups on each
 * call, since the window may rebuild them. The constructor's order matters: the groups exist
 * before the assistant starts, the window component joins an object already switched off, and the
 * recording listeners precede the one that hides the window.
 */
#pragma once
// The building window over the assistant's home scene: a window object with a
// close button, a hint label, an empty-list label, a tab group and an item
// group, and inactive templates of a tab and of a blueprint entry (with its
// item icon, cost icon, cost label and lack overlay). A stand-in for the HUD
// opens the window as the HUD does and hides it on "CLOSE_BUILDING_WND"; the
// window's and the entries' neighbours record what they are asked to do into
// the assistant fixture's `heard` list, with the messenger events.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/building/BuildingInventoryType.h"
#include "game/building/messenger/BuildingWindowEvents.h"
#include "game/building/messenger/EventMessenger.h"
#include "game/building/messenger/WindowEventBroadcaster.h"
#include "game/building/window/BuildingBlueprintToggle.h"
#include "game/building/window/BuildingWindow.h"
#include "game/building/window/IBuildingCategoryTab.h"
#include "game/building/window/IBuildingCraftingWindow.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/manager/GameManagerInventoryController.h"
#include "game/crafting/GameEventRecords.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "platform/ui/widgets/ToggleGroup.h"
#include "platform/ui/UiSystem.h"
#include "tests/game/building/assistant/AssistantFixture.h"
#include "ui/windows/UIWindow.h"

namespace windowtest {

using Inventory = game::BuildingInventoryType;
using Events = game::BuildingWindowEvents;
using InventoryEvents = game::BuildingInventoryEvents;
using namespace assistanttest;

// A category tab that remembers what the window told it.
class TestTab : public platform::Behaviour, public game::IBuildingCategoryTab {
    HF_TYPE_BODY(TestTab)
public:
    void SetCategory(const game::BuildingCategory& category) override {
        // The title becomes the object's name, which is what TabsOn reports, so the category
        // "Build" reads back as "Build". The toggle is then switched off, so a newly filled tab
        // starts unselected whatever state it was copied with.
        category_ = category;
        GetGameObject().SetName(category.TitleKey);
        if (auto* toggle = GetComponent<platform::Toggle>()) toggle->SetIsOn(false);
    }
    const game::BuildingCategory& Category() const override { return category_; }
    // Holds only the last thing the window said about this tab, apart from the toggle's own state,
    // so a test can check that the two agree.
    void ShowSelected() override { shownSelected = true; }
    void ShowUnselected() override { shownSelected = false; }

    bool shownSelected = false;
    std::string style;

private:
    game::BuildingCategory category_;
};
HF_TYPE(TestTab, "Tests.Building.Window.TestTab", HF_BASES(platform::Behaviour))
HF_RECORD(TestTab, style)

// The crafting window an entry of unowned furniture opens.
class TestCraftingWindow : public platform::Behaviour, public game::IBuildingCraftingWindow {
    HF_TYPE_BODY(TestCraftingWindow)
public:
    // Looks on its own object, so a test that needs a window here has to add a UIWindow beside
    // this component.
    game::windows::UIWindow* CraftingWindow() override { return GetComponent<game::windows::UIWindow>(); }
    void OnBlueprintRequested(const game::BlueprintEntity& blueprint) override {
        // A request for blueprint 7 is kept as "blueprint 7". These texts stay in this component's
        // own list, in call order; ClearHeard does not empty it.
        requests.push_back("blueprint " + std::to_string(blueprint.BlueprintId));
    }
    void OnWindowRequested() override { requests.push_back("window"); }
    std::vector<std::string> requests;
};
HF_TYPE(TestCraftingWindow, "Tests.Building.Window.TestCraftingWindow", HF_BASES(platform::Behaviour))

// A container storage of the scene, counted when the inventory is saved.
class TestContainerStorage : public platform::Behaviour, public game::IContainerStorage {
    HF_TYPE_BODY(TestContainerStorage)
public:
    // Counts calls and saves nothing, so a test compares `saves` before and after the action it
    // checks; ClearHeard leaves the count alone.
    void SaveContainer() override { ++saves; }
    int saves = 0;
};
HF_TYPE(TestContainerStorage, "Tests.Building.Window.TestContainerStorage", HF_BASES(platform::Behaviour))

// The bus records of the window and its entries, as texts in the order published.
struct BusHeard : platform::Object {
    // The subscriptions carry this object's address, so it must stay where it was built; the
    // fixture therefore holds it by pointer.
    explicit BusHeard(framework::EventManager& bus) {
        bus.Subscribe<game::BuildingCategoryEvent>(this, &BusHeard::OnCategory);
        bus.Subscribe<game::BuildingBlueprintChosenEvent>(this, &BusHeard::OnChosen);
        bus.Subscribe<game::WindowEvent>(this, &BusHeard::OnWindow);
    }
    void OnCategory(const game::BuildingCategoryEvent& event) { events.push_back("category " + event.InventoryType); }
    void OnChosen(const game::BuildingBlueprintChosenEvent& event) { events.push_back("chosen " + event.ResultName); }
    // The quotes make an empty id visible: it is recorded as "window closed ''".
    void OnWindow(const game::WindowEvent& event) { events.push_back("window closed '" + event.WindowId + "'"); }
    std::vector<std::string> events;
};

class WindowFixture : public AssistantFixture {
protected:
    WindowFixture() {
        platform::RegisterUiComponents();
        platform::ComponentRegistry::Register<TestTab>();
        // Set before the assistant starts and before the first Open. The order here is the order
        // in which the window finds the categories, and each title can be looked for later as a
        // tab name.
        assistant->Categories = {{"Build", nullptr, Inventory::Building}, {"Furniture", nullptr, Inventory::Furniture}};
        playMode = &platform::GameObject::Create("PlayMode");
        assistant->PlayModeObject = playMode;
        roof = &platform::GameObject::Create("Roof");
        platform::GameObject::Create("Shingle").GetTransform().SetParent(&roof->GetTransform(), false);
        assistant->RoofRoot = roof;
        platform::GameObject::Create("Broadcaster").AddComponent<game::WindowEventBroadcaster>();
        storage = &platform::GameObject::Create("Chest storage").AddComponent<TestContainerStorage>();
        inventoryController = &platform::GameObject::Create("Manager").AddComponent<game::GameManagerInventoryController>();
        // Subscribed before MakeWindow adds the component, so records published during the
        // window's own setup are caught too.
        busHeard = std::make_unique<BusHeard>(bus);
        MakeWindowObject();
        // The groups start while the window is up, as in a scene that shows it
        // once; the window itself starts closed.
        StartAssistant();
        // MakeWindow adds the component to an inactive object and fills in its references, bus and
        // hooks there; the first Open activates it with everything in place. Swapping this line
        // with the next would add the window to a live object with its fields still empty.
        windowObject->SetActive(false);
        MakeWindow();
        // Heard before the HUD acts on them.
        Listen({Events::CLOSE_CONFIRM_BUILDING_WND, Events::CLOSE_MANAGE_BUILDING_WND,
                Events::CLOSE_MANAGE_FURNITURE_WND, Events::CLOSE_BUILDING_WND, Events::SHOW_UI,
                InventoryEvents::UPDATE_FURNITURE_ITEMS});
        ListenAsHud();
    }
    // Closed while the base's parts still live: closing saves and restores.
    ~WindowFixture() override { windowObject->SetActive(false); }

    // What the HUD does on "OPEN_BUILDING_WND".
    void Open(std::optional<Inventory> requested) {
        assistant->CancelPlacement();
        // Has to be set before the activation below, because the window can only react to the
        // request if it is there when the object comes on. An empty optional means that no
        // particular inventory is asked for.
        assistant->requestedInventoryType = requested;
        windowObject->SetActive(true);
        // Comes after the activation, so code that runs while the window is switched on still sees
        // the previous building mode.
        assistant->buildingModeOn = true;
        assistant->ShowCells();
    }

    // The live children of a group, in order, by their component T.
    template <class T>
    std::vector<T*> Live(platform::ToggleGroup* group) const {
        // A child marked for destruction can still be in the parent's list, so entries from before
        // a rebuild would be counted beside the new ones without the flag check. Children that
        // lack a T are passed over, and the order of the remaining ones is kept.
        std::vector<T*> out;
        for (platform::Transform* child : group->GetTransform().Children())
            if (!child->GetGameObject().IsDestroyFlagged())
                if (T* found = child->GetGameObject().GetComponent<T>()) out.push_back(found);
        return out;
    }
    std::vector<TestTab*> Tabs() const { return Live<TestTab>(tabGroup); }
    std::vector<game::BuildingBlueprintToggle*> Entries() const { return Live<game::BuildingBlueprintToggle>(itemGroup); }
    std::vector<std::int32_t> ListedIds() const {
        std::vector<std::int32_t> ids;
        // An entry without a blueprint is listed as -1 and not skipped, so the result has one
        // number for each live entry and positions match Entries().
        for (const auto* entry : Entries()) ids.push_back(entry->Blueprint() ? entry->Blueprint()->BlueprintId : -1);
        return ids;
    }
    // The names of the tabs that are on.
    std::vector<std::string> TabsOn() const {
        std::vector<std::string> on;
        // Reads the toggle without a null check, so each tab must carry one; tabTemplate does.
        for (TestTab* tab : Tabs())
            if (tab->GetComponent<platform::Toggle>()->IsOn()) on.push_back(tab->GetGameObject().Name());
        return on;
    }
    game::BuildingBlueprintToggle& Entry(std::int32_t id) const {
        // Returns the first live entry with this id. A miss is recorded as a failure that does not
        // stop the test, and the first entry stands in as the result because a reference must be
        // returned; that needs at least one entry in the list.
        for (auto* entry : Entries())
            if (entry->Blueprint() && entry->Blueprint()->BlueprintId == id) return *entry;
        ADD_FAILURE() << "no entry " << id;
        return *Entries().front();
    }
    static platform::Toggle& ToggleOf(const platform::Component& part) { return *part.GetComponent<platform::Toggle>(); }
    // A click on the toggle, as the event system delivers it.
    static void Tap(const platform::Component& part) {
        platform::PointerEventData click;
        // Goes through the click handler and not SetIsOn, so the toggle applies its own rules for
        // clicks. The part must have a Toggle on its own object.
        ToggleOf(part).OnPointerClick(click);
    }
    static bool Shown(const platform::Component& part, const char* child) {
        // Searches direct children only and reads the child's own active flag, not that of its
        // parents. An entry's "Lacking" overlay can thus count as shown while the window itself is
        // closed.
        for (platform::Transform* each : part.GetTransform().Children())
            if (each->GetGameObject().Name() == child) return each->GetGameObject().ActiveSelf();
        ADD_FAILURE() << "no " << child;
        return false;
    }
    static platform::Color LabelColour(const platform::Component& part) {
        // An entry made from itemTemplate has a single Text, its "Cost" child, so this is the cost
        // label's colour, to be compared with kLacking or kEnough. The part must have a Text
        // somewhere below it.
        return part.GetComponentInChildren<platform::Text>(true)->GetColor();
    }
    static std::string LabelText(const platform::Component& part) {
        return part.GetComponentInChildren<platform::Text>(true)->GetText();
    }
    void ClearHeard() {
        // Emptied in place because the hooks and the HUD's listener were set up with this same
        // list; putting a new list in `heard` would leave the hooks writing to the old one.
        heard->clear();
        busHeard->events.clear();
    }
    // Counts exact matches in `heard` alone, so the whole text must be given, and bus records have
    // to be looked up in busHeard.
    int Heard(const std::string& name) const { return static_cast<int>(std::count(heard->begin(), heard->end(), name)); }

    // Two clearly different colours, so a test can tell which of them an entry applied to its cost
    // label.
    static inline const platform::Color kLacking{1, 0, 0, 1};
    static inline const platform::Color kEnough{0, 1, 0, 1};

    // Plain pointers to objects that live in the scene, null until the constructor fills them.
    // Only busHeard is owned by the fixture.
    platform::GameObject* windowObject = nullptr;
    game::BuildingWindow* window = nullptr;
    platform::ToggleGroup* tabGroup = nullptr;
    platform::ToggleGroup* itemGroup = nullptr;
    platform::Text* hintLabel = nullptr;
    platform::Button* closeButton = nullptr;
    platform::GameObject* emptyLabel = nullptr;
    platform::GameObject* tabTemplate = nullptr;
    platform::GameObject* itemTemplate = nullptr;
    platform::GameObject* playMode = nullptr;
    platform::GameObject* roof = nullptr;
    TestContainerStorage* storage = nullptr;
    game::GameManagerInventoryController* inventoryController = nullptr;
    std::unique_ptr<BusHeard> busHeard;

private:
    platform::GameObject& Child(const char* name, platform::GameObject& parent) {
        platform::GameObject& object = platform::GameObject::Create(name);
        object.AddComponent<platform::RectTransform>();
        object.GetTransform().SetParent(&parent.GetTransform(), false);
        return object;
    }

    void MakeWindowObject() {
        windowObject = &platform::GameObject::Create("BuildingWindow");
        windowObject->AddComponent<platform::RectTransform>();
        tabGroup = &Child("Tabs", *windowObject).AddComponent<platform::ToggleGroup>();
        itemGroup = &Child("Items", *windowObject).AddComponent<platform::ToggleGroup>();
        hintLabel = &Child("Hint", *windowObject).AddComponent<platform::Text>();
        closeButton = &Child("Close", *windowObject).AddComponent<platform::Button>();
        emptyLabel = &Child("Nothing to place", *windowObject);
        // Starts hidden, so a test that finds it active knows that it was switched on after setup.
        emptyLabel->SetActive(false);

        platform::GameObject& held = Child("Templates", *windowObject);
        // Only the holder is switched off; the templates keep their own active flags on, so a copy
        // placed under a live group needs no extra activation. The holder is also outside both
        // groups, which keeps the templates out of Tabs() and Entries().
        held.SetActive(false);
        tabTemplate = &Child("Tab", held);
        tabTemplate->AddComponent<platform::Toggle>();
        tabTemplate->AddComponent<TestTab>();
        itemTemplate = &Child("Entry", held);
        itemTemplate->AddComponent<platform::Toggle>();
        auto& entry = itemTemplate->AddComponent<game::BuildingBlueprintToggle>();
        entry.LackingColor = kLacking;
        entry.EnoughColor = kEnough;
        // These references point to children of the template itself, so the names given here, such
        // as "Lacking", are the ones to pass to Shown.
        entry.ItemIcon = &Child("Icon", *itemTemplate).AddComponent<platform::Image>();
        entry.CostIcon = &Child("Cost icon", *itemTemplate).AddComponent<platform::Image>();
        entry.CostLabel = &Child("Cost", *itemTemplate).AddComponent<platform::Text>();
        entry.LackOverlay = &Child("Lacking", *itemTemplate);
    }

    void MakeWindow() {
        window = &windowObject->AddComponent<game::BuildingWindow>();
        window->CloseButton = closeButton;
        window->HintLabel = hintLabel;
        window->TabGroup = tabGroup;
        window->TabTemplate = tabTemplate;
        window->ItemTemplate = itemTemplate;
        window->ItemGroup = itemGroup;
        window->EmptyListLabel = emptyLabel;
        // The same bus that busHeard subscribed to; with another one the window's records would
        // not reach the log.
        window->bus = &bus;
        window->inventoryController = inventoryController;
        game::BuildingWindowHooks& hooks = window->hooks;
        // Each hook captures its own copy of `heard` and not the fixture, so it does not depend on
        // `this`.
        hooks.startPlayerBuilding = [h = heard] { h->push_back("player builds"); };
        hooks.stopPlayerBuilding = [h = heard] { h->push_back("player stops"); };
        hooks.checkBuildQuests = [h = heard] { h->push_back("build quests"); };
        hooks.showQuestTip = [h = heard](platform::GameObject& entry, std::int32_t quest, float angle) {
            // Quest 14 at 90 degrees on an object named "Entry" becomes "tip 14 at 90 on Entry".
            // The cast drops fractions, so 90.5 would read as 90 too.
            h->push_back("tip " + std::to_string(quest) + " at " + std::to_string(static_cast<int>(angle)) + " on " +
                         entry.Name());
        };
    }

    // The HUD hides the window when it is told to close it.
    void ListenAsHud() {
        // Only the address counts: together with the receiver it identifies this listener. Being
        // static, it stays valid for as long as the handler may be kept.
        static const char key = 0;
        game::EventMessenger::AddListener(
            Events::CLOSE_BUILDING_WND,
            game::MessengerHandler<void()>(game::MessengerReceiver::Of(heard), &key,
                                           [object = platform::WeakRef<platform::GameObject>(windowObject)] {
                                               // The weak reference lets the handler outlive the
                                               // window object: once the object is gone, the event
                                               // does nothing.
                                               if (platform::GameObject* live = object.Get()) live->SetActive(false);
                                           }));
    }
};

} // namespace windowtest
