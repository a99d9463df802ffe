#pragma once
// The home screen's countdown to the next energy point ("mm:ss", hidden at
// full energy), and the rest bonus granted when the home screen starts: the
// energy regenerated since the last visit home counts extra with one bed or
// one sofa built (see RestBonus).
//
// The bonus and its stored moment move with trusted time only: without it
// nothing is granted or stored, a negative time at home adds nothing, and a
// zero date is never stored as the moment.

#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Text.h"

namespace game::hud {

class EnergyRefillTimer : public platform::Behaviour {
    HF_TYPE_BODY(EnergyRefillTimer)
public:
    platform::WeakRef<platform::Text> timerLabel;
    platform::WeakRef<platform::GameObject> timerObject;

    // "mm:ss" of whole seconds (minutes within the hour).
    static std::string FormatCountdown(float seconds);
    // The names of the built items of the home base.
    static std::vector<std::string> BuiltNames();

    // Grants the rest bonus (the view does so when it starts, on the time
    // service's clock); `trusted` false leaves the bonus and the moment as they are.
    void ApplyRestBonus();
    void ApplyRestBonus(bool trusted, platform::DateTime now);
    void Refresh(float seconds);

    void Start() override;
    void Update() override;

private:
    float lastShown_ = -3.4028235e38f;
};
HF_TYPE(EnergyRefillTimer, "Survival.UI.Energy.EnergyRefillTimer", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(EnergyRefillTimer, timerLabel, timerObject)

// The "+20%" (a bed) or "+10%" (a sofa) badge of the rest bonus, shown at home only.
class RestBonusBadge : public platform::Behaviour {
    HF_TYPE_BODY(RestBonusBadge)
public:
    platform::WeakRef<platform::Text> label;

    void Refresh();
    void OnEnable() override { Refresh(); }
};
HF_TYPE(RestBonusBadge, "Survival.UI.Energy.RestBonusBadge", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RestBonusBadge, label)

// Closes the home screen's popups at once.
class HomePopupsCloser : public platform::Behaviour {
    HF_TYPE_BODY(HomePopupsCloser)
public:
    std::vector<platform::WeakRef<platform::GameObject>> popups;

    void CloseAll();
};
HF_TYPE(HomePopupsCloser, "Survival.UI.Energy.HomePopupsCloser", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(HomePopupsCloser, popups)

}  // namespace game::hud
