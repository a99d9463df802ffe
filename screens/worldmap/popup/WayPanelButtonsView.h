#pragma once
// The way panel of the location popup: the drive (first), run (second) and
// walk (third) buttons. Each option shows its button, interactable only when
// the trip ends in time; the run button is filled only when it can be made.

#include <functional>
#include <string>
#include <vector>

#include "game/map/travel/PathRows.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::worldmap {

class WayButtonView;

class WayPanelButtonsView : public platform::Behaviour {
    HF_TYPE_BODY(WayPanelButtonsView)
public:
    platform::WeakRef<WayButtonView> firstButton;
    platform::WeakRef<WayButtonView> secondButton;
    platform::WeakRef<WayButtonView> thirdButton;

    void Initialize(const std::vector<WayPanelParameters>& parameters, std::function<void()> closePopup,
                    std::function<void(MoveType)> move, const std::string& locationID);
    void Clear();
};
HF_TYPE(WayPanelButtonsView, "Scripts.Map.MVC.View.WayPanelButtonsView", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(WayPanelButtonsView, firstButton, secondButton, thirdButton)

}  // namespace game::worldmap
