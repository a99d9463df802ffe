#pragma once
// The radio popup of the world map: the radio level a location needs (a craft
// text for level 1), or the raider-quest or raider-wave content. It keeps
// whichever content it showed last until the next radio tap.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
}

namespace game::worldmap {

class WindowTypeTextPanelView;

class RadioLocationPopupView : public platform::Behaviour {
    HF_TYPE_BODY(RadioLocationPopupView)
public:
    static constexpr const char* kNeedCraft = "Location_Map_Popup/Radio_NeedCraft";
    static constexpr const char* kNeedLevel = "Location_Map_Popup/Radio_NeedLvl";

    platform::WeakRef<WindowTypeTextPanelView> textPanel;
    platform::WeakRef<platform::GameObject> raiderQuest;
    platform::WeakRef<platform::GameObject> raiderWave;

    void ShowNeedLevel(std::int32_t radioLvl);
    void ShowRaiderQuest();
    void ShowRaiderWave();
    void HideAll();
};
HF_TYPE(RadioLocationPopupView, "Scripts.Map.MVC.View.RadioLocationPopupView", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(RadioLocationPopupView, textPanel, raiderQuest, raiderWave)

}  // namespace game::worldmap
