/*
 * Answers the back button while enabled by trying three steps in turn: leave the building mode,
 * else close the top popups, else ask to quit. A press does just one of these and is always
 * reported as handled.
 */
#include "screens/hud/back/BackPressCloser.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/messenger/WindowEventBroadcaster.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"
#include "screens/hud/back/ClosablePopup.h"
#include "ui/windows/BackPressRegistry.h"

namespace game::hud {

void BackPressCloser::OnEnable() {
    if (windows::BackPressRegistry* registry = windows::BackPressRegistry::Instance()) registry->AddListener(this);
}

void BackPressCloser::OnDisable() {
    if (windows::BackPressRegistry* registry = windows::BackPressRegistry::Instance()) registry->RemoveListener(this);
}

// Without the broadcaster or the assistant, or outside the building mode, this returns false and
// the popups get their turn.
bool BackPressCloser::LeaveBuildingMode() {
    BuildingAssistant* assistant = BuildingAssistant::Instance();
    if (!WindowEventBroadcaster::Instance() || !assistant || !assistant->IsBuildingMode()) return false;
    platform::Log::Info("[BackPress] Leaving the building mode");
    assistant->CloseBuildingMode();
    return true;
}

bool BackPressCloser::CloseTopPopups() {
    std::vector<ClosablePopup*> open;
    for (ClosablePopup* popup : platform::FindObjectsOfType<ClosablePopup>(true))
        if (popup->IsOpen()) open.push_back(popup);
    if (open.empty()) return false;
    // Open popups that share the highest priority close together: with priorities 1, 5 and 5, top
    // is 5, both fives close and the 1 is left for another press. The empty check above guarantees
    // max_element something to point at.
    const std::int32_t top =
        (*std::max_element(open.begin(), open.end(),
                           [](const ClosablePopup* a, const ClosablePopup* b) { return a->priority < b->priority; }))
            ->priority;
    for (ClosablePopup* popup : open) {
        if (popup->priority != top) continue;
        platform::Log::Info("[BackPress] Closing " + popup->GetGameObject().Name() + " (priority " +
                            std::to_string(top) + ")");
        popup->Disable();
    }
    return true;
}

bool BackPressCloser::OnBackPress() {
    // The short circuit leaves popups open on the press that ends the building mode.
    if (LeaveBuildingMode() || CloseTopPopups()) return true;
    platform::Log::Info("[BackPress] Nothing to close: asking to quit");
    quitRequested_.Invoke(true);
    return true;
}

}  // namespace game::hud
