#pragma once
// The calls the building assistant makes into parts of the home base that
// stand beside it (home waves and zombie damage, the building camera, the
// building HUD, the selection frame, the raider dialog, statistics, the plot's
// radio level, the window registry). Each is optional: an empty one is skipped.
// The scene's wiring or a test sets them.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/math/Vector3.h"

namespace platform {
class GameObject;
}

namespace game {

struct BuildingAssistantHooks {
    // Start-up and the refresh of the base.
    std::function<void()> applyZombieWaveDamage;
    std::function<void()> startHomeWave;
    // Shows the raider attack dialog when raiders took items while the player was away.
    std::function<void()> showRaiderAttackIfAny;
    // The statistics manager's count of a repaired item (the game core's
    // StatisticManager::AddRepairedItem unless set).
    std::function<void(const std::string& itemId)> recordRepairedItem;
    // The building camera.
    std::function<void(platform::GameObject& target)> moveOverObject;
    std::function<void()> selectCellAtViewCentre;
    std::function<void()> showFollowView;
    // The building HUD.
    std::function<void()> closeHud;
    // The selection frame on the cell cursor: its size.
    std::function<void(platform::Vector3 size)> setSelectionFrameSize;
    // The plot controller's radio level.
    std::function<void(std::int32_t level)> raiseRadioLevel;
    // The open-window registry forgets the building window.
    std::function<void()> forgetBuildingWindow;
};

} // namespace game
