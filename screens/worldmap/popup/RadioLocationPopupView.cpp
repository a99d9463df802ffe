/*
 * Switches the radio popup between a text panel, a raider-quest object and a raider-wave object.
 * Each show method hides all three first and then turns on its own, so two contents never stay
 * visible together.
 */
#include "screens/worldmap/popup/RadioLocationPopupView.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "screens/worldmap/popup/WindowTypeTextPanelView.h"

namespace game::worldmap {
namespace {

void Show(const platform::WeakRef<platform::GameObject>& object, bool state) {
    if (platform::GameObject* live = object.Get()) live->SetActive(state);
}

} // namespace

void RadioLocationPopupView::ShowNeedLevel(std::int32_t radioLvl) {
    // Level 1 takes the craft key; another level is appended to the prefix, so 3 gives
    // "Location_Map_Popup/Radio_NeedLvl3".
    const std::string key = radioLvl == 1 ? std::string(kNeedCraft) : kNeedLevel + std::to_string(radioLvl);
    HideAll();
    if (WindowTypeTextPanelView* panel = textPanel.Get()) {
        panel->GetGameObject().SetActive(true);
        panel->SetText(key);
    }
}

void RadioLocationPopupView::ShowRaiderQuest() {
    HideAll();
    Show(raiderQuest, true);
}

void RadioLocationPopupView::ShowRaiderWave() {
    HideAll();
    Show(raiderWave, true);
}

void RadioLocationPopupView::HideAll() {
    if (WindowTypeTextPanelView* panel = textPanel.Get()) panel->GetGameObject().SetActive(false);
    Show(raiderQuest, false);
    Show(raiderWave, false);
}

}  // namespace game::worldmap
