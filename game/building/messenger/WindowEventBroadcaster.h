#pragma once
// Sends the building windows' open and close events, each without requiring a
// listener. The first broadcaster made becomes the instance; a later one takes
// over only when it is made after the current one has been destroyed.

#include <optional>

#include "game/building/BuildingInventoryType.h"
#include "platform/engine/Behaviour.h"

namespace platform {
class GameObject;
}

namespace game {

class WindowEventBroadcaster : public platform::Behaviour {
    HF_TYPE_BODY(WindowEventBroadcaster)
public:
    ~WindowEventBroadcaster() override;

    // The live instance of the running engine, or null.
    static WindowEventBroadcaster* Instance();

    void Awake() override;

    void OpenWindow(platform::GameObject* wnd, bool isCloseOthers);
    void CloseWindow(platform::GameObject* wnd);
    void OpenBuildingWindow(bool isAutoBuild, std::optional<BuildingInventoryType> buildingInventoryType);
    void CloseBuildingWindow();
    void OpenConfirmBuildingWindow();
    void CloseConfirmBuildingWindow();
    void OpenManageBuildingWindow();
    void CloseManageBuildingWindow();
    void OpenManageFurnitureWindow();
    void CloseManageFurnitureWindow();
    void ShowUI();
    void HideUI();
};
HF_TYPE(WindowEventBroadcaster, "Survival.Building.WindowEventBroadcaster", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
