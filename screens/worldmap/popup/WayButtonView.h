#pragma once
// One way button of the location popup (walk, run or drive): its cost and
// travel time, a tutorial marker with the button's key, and the click that
// closes the popup and starts the trip.
//
// FormatTime shows whole hours and minutes, or minutes and seconds, or
// seconds, with the localised unit letters. Trips of a day or more show their
// total hours ("26 h 05 m "), not the hours past the last full day.

#include <functional>
#include <string>

#include "game/map/travel/PathRows.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace game::worldmap {

class WayButtonView : public platform::Behaviour {
    HF_TYPE_BODY(WayButtonView)
public:
    static constexpr const char* kHourTerm = "Death_Popup/Hour_Char";
    static constexpr const char* kMinuteTerm = "Death_Popup/Minute_Char";
    static constexpr const char* kSecondTerm = "Death_Popup/Second_Char";

    platform::WeakRef<platform::Button> button;
    platform::WeakRef<platform::GameObject> root;
    platform::WeakRef<platform::Text> costText;
    platform::WeakRef<platform::Text> timeText;

    void Initialize(const WayPanelParameters& parameter, std::function<void()> closePopup,
                    const std::string& tutorialKey);
    static std::string FormatTime(platform::TimeSpan duration);
    void SetActive(bool isActive);
    void SetInteractable(bool isInteractable);

    void OnEnable() override;
    void OnDisable() override;
    void Click();

private:
    std::function<void()> click_;
};
HF_TYPE(WayButtonView, "Scripts.Map.MVC.View.WayButtonView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(WayButtonView, button, root, costText, timeText)

}  // namespace game::worldmap
