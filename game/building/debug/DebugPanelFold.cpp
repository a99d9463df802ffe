/*
 * Toggles a panel's body on each click; the listener is dropped on disable, so enabling the
 * component again does not register it twice.
 */
#include "game/building/debug/DebugPanelFold.h"

namespace game {

void DebugPanelFold::OnEnable() {
    if (platform::Button* live = button.Get()) live->onClick.AddListener({this, &DebugPanelFold::Switch});
}

void DebugPanelFold::OnDisable() {
    if (platform::Button* live = button.Get()) live->onClick.RemoveListener({this, &DebugPanelFold::Switch});
}

void DebugPanelFold::Switch() {
    if (platform::GameObject* live = body.Get()) live->SetActive(!live->ActiveSelf());
}

} // namespace game
