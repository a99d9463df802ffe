#pragma once
// The home location's building HUD: owns the four building windows and shows
// and hides them on the window events of the messenger. Opening the building
// window is where building mode begins (the rest of the UI hides, the
// assistant enters building mode, the camera moves to the building view);
// building mode ends in the assistant, which then closes the window.
//
// It also keeps the red badge of the HUD's build button: the number of owned
// furniture the player can place, recounted whenever the player's first loot
// collection changes.
//
// Its messenger handlers and collection handlers exist only while it is
// enabled, so window events sent while it is disabled change nothing.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/building/BuildingInventoryType.h"

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace framework {
class EventManager;
}

namespace game {

class BuildingAssistant;
class ItemCollectionBase;

class BuildingHud : public platform::Behaviour {
    HF_TYPE_BODY(BuildingHud)
public:
    static constexpr const char* kWindowName = "building_window";

    // The tag every building window carries.
    std::string WindowTag;
    platform::WeakRef<platform::GameObject> BuildingWindow;
    platform::WeakRef<platform::GameObject> ConfirmBuildingWindow;
    platform::WeakRef<platform::GameObject> ManageBuildingWindow;
    platform::WeakRef<platform::GameObject> ManageFurnitureWindow;
    // Held for the scene.
    platform::WeakRef<platform::Image> ButtonImage;
    platform::WeakRef<platform::Text> ButtonLabel;

    // Seams: the bus (by default the game core's), the assistant (by default
    // its running instance) and the building camera's switch to the building
    // view, which the scene's wiring sets (nothing is called while empty).
    platform::WeakRef<framework::EventManager> bus;
    platform::WeakRef<BuildingAssistant> assistant;
    std::function<void(bool isAutoBuild)> showBuildingView;

    ~BuildingHud() override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Closes the building window, then the manage and confirm windows.
    void CloseAll();
    void RefreshBadge();

    // Messenger handlers.
    void OpenWindow(platform::GameObject* window, bool isCloseOthers);
    void CloseWindow(platform::GameObject* window);
    void OpenBuildingWindow(bool isAutoBuild, std::optional<BuildingInventoryType> buildingInventoryType);
    void CloseBuildingWindow();
    void OpenConfirmBuildingWindow() { SetActive(ConfirmBuildingWindow, true); }
    void CloseConfirmBuildingWindow() { SetActive(ConfirmBuildingWindow, false); }
    void OpenManageBuildingWindow() { SetActive(ManageBuildingWindow, true); }
    void CloseManageBuildingWindow() { SetActive(ManageBuildingWindow, false); }
    void OpenManageFurnitureWindow() { SetActive(ManageFurnitureWindow, true); }
    void CloseManageFurnitureWindow() { SetActive(ManageFurnitureWindow, false); }

    // Whether the collection handlers are connected (to the first loot collection).
    bool FollowsCollection() const { return !collectionHandlers_.empty(); }

private:
    framework::EventManager* Bus() const;
    BuildingAssistant* Assistant() const;
    static void SetActive(const platform::WeakRef<platform::GameObject>& window, bool active);
    void AddMessengerHandlers();
    void RemoveMessengerHandlers();
    void FollowFirstCollection();
    void DropCollectionHandlers() { collectionHandlers_.clear(); }

    std::vector<ItemCollectionBase*> lootCollections_;
    std::vector<platform::Connection> collectionHandlers_;
};
HF_TYPE(BuildingHud, "Survival.Building.BuildingHud", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(BuildingHud, WindowTag, BuildingWindow, ConfirmBuildingWindow, ManageBuildingWindow, ManageFurnitureWindow,
          ButtonImage, ButtonLabel)

} // namespace game
