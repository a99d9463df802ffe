/*
 * Shows which vehicle a trip needs and runs a stored callback when the button is tapped.
 * Initialize sets the content and replaces the callback, while the button listener exists only
 * between OnEnable and OnDisable. The two are independent, so the panel may be filled before or
 * after it is enabled.
 */
#include "screens/worldmap/popup/VehiclePanelView.h"

#include "platform/localization/Localize.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"

namespace game::worldmap {

void VehiclePanelView::Initialize(TransportType vehicleName, std::function<void()> clickCraft) {
    const char* term = nullptr;
    platform::Sprite* sprite = nullptr;
    switch (vehicleName) {
    case TransportType::HangGlider:
        term = "Location_Map_Popup/HandGlider_Text";
        sprite = hangGliderSprite;
        break;
    case TransportType::CrossCountryVehicle:
        term = "Location_Map_Popup/CrossCountryVehicle_Text";
        sprite = crossCountrySprite;
        break;
    case TransportType::Moto:
        term = "Location_Map_Popup/Motorcycle_Text";
        sprite = motorcycleSprite;
        break;
    default:
        break;
    }
    // A type outside the three cases keeps the text and picture already shown; the callback below
    // is replaced all the same.
    if (term) {
        if (platform::Localize* label = text.Get()) label->SetTerm(term);
        if (platform::Image* image = picture.Get()) image->sprite = sprite;
    }
    clickCraft_ = std::move(clickCraft);
}

void VehiclePanelView::OnEnable() {
    if (platform::Button* tap = button.Get()) tap->onClick.AddListener({this, &VehiclePanelView::Click});
}

void VehiclePanelView::OnDisable() {
    if (platform::Button* tap = button.Get()) tap->onClick.RemoveListener({this, &VehiclePanelView::Click});
}

void VehiclePanelView::Click() {
    // Calls a copy, so the callback may replace clickCraft_ or destroy this panel while it runs.
    // An empty callback is skipped.
    if (const auto click = clickCraft_) click();
}

}  // namespace game::worldmap
