/*
 * Connects the map controller's LocationClicked event to the radio popup for as long as the panel
 * is subscribed. A tap picks the popup's content by the location's window type.
 */
#include "screens/worldmap/popup/RadioLocationView.h"

#include "screens/worldmap/popup/RadioLocationPopupView.h"

namespace game::worldmap {

void RadioLocationView::Subscribe() {
    framework::UIPanel::Subscribe();
    MapController* map = GetController();
    // The flag keeps repeated calls from adding a second listener. Without a controller it stays
    // false, so a later Subscribe can still connect.
    if (subscribed_ || !map) return;
    map->LocationClicked.Add({this, &RadioLocationView::OnLocationClicked});
    subscribed_ = true;
}

void RadioLocationView::Unsubscribe() {
    framework::UIPanel::Unsubscribe();
    if (!subscribed_) return;
    subscribed_ = false;
    if (MapController* map = GetController()) map->LocationClicked.Remove({this, &RadioLocationView::OnLocationClicked});
}

void RadioLocationView::OnLocationClicked(LocationEntity& location) {
    RadioLocationPopupView* view = popup.Get();
    if (!view || location.State() == LocationState::NotClickable) return;
    switch (location.GetWindowType()) {
    case WindowType::RadioLvl: view->ShowNeedLevel(location.RequiredValue()); break;
    case WindowType::RaiderQuest: view->ShowRaiderQuest(); break;
    case WindowType::RaiderWave: view->ShowRaiderWave(); break;
    // Other window types leave the popup's content untouched.
    default: break;
    }
}

}  // namespace game::worldmap
