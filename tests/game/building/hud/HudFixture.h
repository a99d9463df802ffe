/*
 * Builds a HUD on an inactive object and wires it to the inherited bus, a building-view callback
 * and four inactive windows, so that a test can still change fields before the HUD starts.
 * StartHome then runs the assistant first and activates the HUD object after it. A test drives the
 * windows through Click and reads the results from the active flags of their parts, from the
 * recorded badges and from calls. The bus recorder and the building-view callback append to that
 * same list, so it also shows the order in which things happened.
 */
#pragma once
// The home scene of the assistant tests with the building HUD over it: the
// four building windows (tagged, hidden at first) with the controllers and the
// parts they show and hide, and a recorder of the HUD's bus events. The HUD's
// camera calls land in the fixture's calls, as the assistant's do.

#include <string>
#include <utility>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/building/hud/BuildingHud.h"
#include "game/building/hud/BuildingWindowBusEvents.h"
#include "game/building/hud/ConfirmBuildingWndController.h"
#include "game/building/hud/ManageBuildingWndController.h"
#include "game/building/hud/ManageFurnitureWndController.h"
#include "game/building/hud/RequireResourceItemController.h"
#include "game/core/events/NotificationSetEvent.h"
#include "game/core/events/ProgressEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "tests/game/building/assistant/AssistantFixture.h"

namespace hudtest {

inline constexpr const char* kWindowTag = "BuildingWnd";

// The HUD's bus events: the building badges and the window's opening and closing.
struct HudHeard : platform::Object {
    // The bus is given this object's address and the list is held by reference, so the recorder
    // must stay in place while events can arrive, and the list must outlive it. The fixture meets
    // both: it keeps the recorder on the heap, and the list belongs to a base class, which is
    // destroyed later.
    HudHeard(framework::EventManager& bus, std::vector<std::string>& heard) : calls(heard) {
        bus.Subscribe<game::NotificationSetEvent>(this, &HudHeard::OnBadge);
        bus.Subscribe<game::BuildingWindowOpenedEvent>(this, &HudHeard::OnOpened);
        bus.Subscribe<game::BuildingWindowClosedEvent>(this, &HudHeard::OnClosed);
    }
    void OnBadge(const game::NotificationSetEvent& e) {
        // Badges of other notification types are dropped; the kept values stay in order of
        // arrival, repeats included.
        if (e.Type == game::NotificationType::BuildingHud) badges.push_back(e.Value);
    }
    // Both window events land in the shared list as plain words, so a test can compare their place
    // with that of the building-view entries.
    void OnOpened(const game::BuildingWindowOpenedEvent&) { calls.push_back("opened"); }
    void OnClosed(const game::BuildingWindowClosedEvent&) { calls.push_back("closed"); }
    std::vector<std::string>& calls;
    std::vector<std::int32_t> badges;
};

class HudFixture : public assistanttest::AssistantFixture {
protected:
    HudFixture() {
        heardOnBus = std::make_unique<HudHeard>(bus, calls);
        // The object is made inactive before the component is added, so the HUD does not start
        // until StartHome activates it, when the fields below are already set.
        hudObject.SetActive(false);
        hud = &hudObject.AddComponent<game::BuildingHud>();
        hud->WindowTag = kWindowTag;
        hud->bus = &bus;
        hud->showBuildingView = [this](bool isAutoBuild) {
            calls.push_back(isAutoBuild ? "building view, auto" : "building view");
        };
        hud->BuildingWindow = &buildingWindow;
        hud->ConfirmBuildingWindow = &confirmWindow;
        hud->ManageBuildingWindow = &manageBuildingWindow;
        hud->ManageFurnitureWindow = &manageFurnitureWindow;
        // The windows carry the same tag that the HUD was given in WindowTag. They are hidden
        // before their controllers are added further down, so those controllers are also wired
        // while inactive.
        for (platform::GameObject* window : Windows()) {
            window->SetTag(kWindowTag);
            window->SetActive(false);
        }
        MakeConfirmWindow();
        MakeManageBuildingWindow();
        MakeManageFurnitureWindow();
    }

    // Starts the assistant, then the HUD (a frame each).
    void StartHome() {
        // The assistant goes first, so whatever it sets up exists by the time the HUD gets its own
        // first frame from Step.
        StartAssistant();
        hudObject.SetActive(true);
        Step();
    }

    std::vector<platform::GameObject*> Windows() {
        return {&buildingWindow, &confirmWindow, &manageBuildingWindow, &manageFurnitureWindow};
    }
    // Reads the object's own flag and not its parents' flags: a label switched on inside a hidden
    // panel still counts as shown. Null counts as hidden.
    static bool Shown(const platform::GameObject* object) { return object && object->ActiveSelf(); }
    template <class C>
    static bool Shown(const platform::WeakRef<C>& part) {
        // An empty or expired reference is caught by Get before it is dereferenced, and counts as
        // hidden.
        return part.Get() && part->GetGameObject().ActiveSelf();
    }
    static bool Shown(const platform::WeakRef<platform::GameObject>& object) { return Shown(object.Get()); }
    // Runs the handlers directly, without asking whether the button is visible or interactable.
    // The reference must be set, as it is dereferenced unchecked.
    static void Click(const platform::WeakRef<platform::Button>& button) { button->onClick.Invoke(); }

    // A part of a window on an object of its own under parent.
    template <class C>
    static C& Part(platform::GameObject& parent, const char* name) {
        // Each part gets an object of its own because controllers show and hide whole objects. Two
        // labels on one object would share a single active flag, and Shown could not tell them
        // apart.
        platform::GameObject& object = platform::GameObject::Create(name);
        object.GetTransform().SetParent(&parent.GetTransform());
        return object.AddComponent<C>();
    }
    // A bare object used as a panel or container; hiding it leaves the own flags of its children
    // as they were.
    static platform::GameObject& Group(platform::GameObject& parent, const char* name) {
        platform::GameObject& object = platform::GameObject::Create(name);
        object.GetTransform().SetParent(&parent.GetTransform());
        return object;
    }

    // The requirement rows the furniture window listed: item amounts as texts.
    std::vector<std::string> RequirementRows() const {
        std::vector<std::string> rows;
        platform::Transform& container = furniture->RequirementsContainer->GetTransform();
        for (int i = 0; i < container.ChildCount(); ++i) {
            platform::GameObject& row = container.GetChild(i)->GetGameObject();
            // The template lives in the same container and is told apart by its address. Rows
            // flagged for destruction may still be children until the frame ends, so counting them
            // would mix an old listing with the new one.
            if (&row == rowTemplate || row.IsDestroyFlagged()) continue;
            auto* requirement = row.GetComponent<game::RequireResourceItemController>();
            if (!requirement) continue;
            const bool enough = Shown(requirement->EnoughLabel);
            // The amount is read from EnoughLabel in both cases, and only that label's active flag
            // picks the ending. With the text "5" the row reads "5 enough" when the label is shown
            // and "5 lacking" when it is hidden.
            rows.push_back(requirement->EnoughLabel->GetText() + (enough ? " enough" : " lacking"));
        }
        return rows;
    }

    // These references are bound before the constructor body runs, which is why Windows can
    // already be used there. The fixture does not delete the objects.
    platform::GameObject& hudObject = platform::GameObject::Create("BuildingHud");
    platform::GameObject& buildingWindow = platform::GameObject::Create("BuildingWindow");
    platform::GameObject& confirmWindow = platform::GameObject::Create("ConfirmBuildingWindow");
    platform::GameObject& manageBuildingWindow = platform::GameObject::Create("ManageBuildingWindow");
    platform::GameObject& manageFurnitureWindow = platform::GameObject::Create("ManageFurnitureWindow");
    // The controller pointers are filled in by the constructor and point at components that belong
    // to the window objects.
    game::BuildingHud* hud = nullptr;
    game::ConfirmBuildingWndController* confirm = nullptr;
    game::ManageBuildingWndController* manage = nullptr;
    game::ManageFurnitureWndController* furniture = nullptr;
    platform::GameObject* rowTemplate = nullptr;
    std::unique_ptr<HudHeard> heardOnBus;

private:
    void MakeConfirmWindow() {
        confirm = &confirmWindow.AddComponent<game::ConfirmBuildingWndController>();
        confirm->CancelButton = &Part<platform::Button>(confirmWindow, "Cancel");
        confirm->ConfirmButton = &Part<platform::Button>(confirmWindow, "Confirm");
        confirm->RotateButton = &Part<platform::Button>(confirmWindow, "Rotate");
    }
    void MakeManageBuildingWindow() {
        manage = &manageBuildingWindow.AddComponent<game::ManageBuildingWndController>();
        manage->ImproveButton = &Part<platform::Button>(manageBuildingWindow, "Improve");
        manage->DismantleButton = &Part<platform::Button>(manageBuildingWindow, "Dismantle");
        platform::GameObject& panel = Group(manageBuildingWindow, "ImprovePanel");
        manage->ImprovePanel = &panel;
        platform::GameObject& requirements = Group(panel, "Requirements");
        manage->RequirementsGroup = &requirements;
        // The owned count sits in the panel but outside the requirements group, so hiding the
        // group does not hide the count. The icons and the enough and lacking labels below sit
        // inside the group.
        manage->OwnedCountLabel = &Part<platform::Text>(panel, "Owned");
        manage->Icon1 = &Part<platform::Image>(requirements, "Icon1");
        manage->EnoughLabel1 = &Part<platform::Text>(requirements, "Enough1");
        manage->LackingLabel1 = &Part<platform::Text>(requirements, "Lacking1");
        manage->Icon2 = &Part<platform::Image>(requirements, "Icon2");
        manage->EnoughLabel2 = &Part<platform::Text>(requirements, "Enough2");
        manage->LackingLabel2 = &Part<platform::Text>(requirements, "Lacking2");
    }
    void MakeManageFurnitureWindow() {
        furniture = &manageFurnitureWindow.AddComponent<game::ManageFurnitureWndController>();
        furniture->PutBackButton = &Part<platform::Button>(manageFurnitureWindow, "PutBack");
        furniture->MoveButton = &Part<platform::Button>(manageFurnitureWindow, "Move");
        furniture->RotateButton = &Part<platform::Button>(manageFurnitureWindow, "Rotate");
        furniture->ImproveButton = &Part<platform::Button>(manageFurnitureWindow, "Improve");
        platform::GameObject& panel = Group(manageFurnitureWindow, "ImprovePanel");
        furniture->ImprovePanel = &panel;
        furniture->RequirementsContainer = &Group(panel, "Requirements");
        // The row template stays under the container, as scenes often keep it.
        rowTemplate = &Group(*furniture->RequirementsContainer, "RowTemplate");
        // This component is how RequirementRows recognises a row; children without it are passed
        // over. The template itself is left active, so it has to be excluded by address and not by
        // its flag.
        auto& row = rowTemplate->AddComponent<game::RequireResourceItemController>();
        row.Icon = &Part<platform::Image>(*rowTemplate, "Icon");
        row.EnoughLabel = &Part<platform::Text>(*rowTemplate, "Enough");
        row.LackingLabel = &Part<platform::Text>(*rowTemplate, "Lacking");
        furniture->RequirementRowTemplate = rowTemplate;
    }
};

} // namespace hudtest
