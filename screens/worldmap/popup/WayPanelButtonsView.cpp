/*
 * Hands each travel option to one of three fixed buttons and builds the click that closes the
 * popup and then starts the move. The buttons are hidden first, so one stays visible only if the
 * new list holds its option. If a type occurs twice, the later entry refills the same button.
 */
#include "screens/worldmap/popup/WayPanelButtonsView.h"

#include "screens/worldmap/popup/WayButtonView.h"
#include "ui/general/ReferenceConstants.h"

namespace game::worldmap {

void WayPanelButtonsView::Clear() {
    for (const auto* slot : {&firstButton, &secondButton, &thirdButton})
        if (WayButtonView* view = slot->Get()) view->SetActive(false);
}

void WayPanelButtonsView::Initialize(const std::vector<WayPanelParameters>& parameters,
                                     std::function<void()> closePopup, std::function<void(MoveType)> move,
                                     const std::string& locationID) {
    Clear();
    for (const WayPanelParameters& parameter : parameters) {
        WayButtonView* view = nullptr;
        general::ReferenceConstants key = general::ReferenceConstants::None;
        bool filled = true;
        // The walk button carries the drive key and the drive button the walk
        // key: the tutorial rows point at them by these keys.
        switch (parameter.Type) {
        case MoveType::Walk:
            view = thirdButton.Get();
            key = general::ReferenceConstants::LocationDriveButton;
            break;
        case MoveType::Run:
            view = secondButton.Get();
            key = general::ReferenceConstants::LocationRunButton;
            // A run option that cannot be made is shown disabled, and the check below leaves
            // before its cost, time, key and callback are written.
            filled = parameter.IsCanMove;
            break;
        case MoveType::Drive:
            view = firstButton.Get();
            key = general::ReferenceConstants::LocationWalkButton;
            break;
        default:
            // Inside the switch this continues the for loop, so an unknown type touches no button.
            continue;
        }
        if (!view) continue;
        view->SetActive(true);
        view->SetInteractable(parameter.IsCanMove);
        if (!filled) continue;
        // The click runs long after this loop, so the lambda holds its own copies of the type and
        // both callbacks, not references to the parameters.
        const MoveType type = parameter.Type;
        view->Initialize(
            parameter,
            [closePopup, move, type] {
                // The popup closes before the move starts; either callback may be empty.
                if (closePopup) closePopup();
                if (move) move(type);
            },
            locationID + std::string(general::TutorialKeyNames::ToKey(key).value_or("")));
    }
}

}  // namespace game::worldmap
