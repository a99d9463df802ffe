#pragma once
// The threat-of-attack popup: a 24-hour countdown to an attack on the home and
// a price in gold that calls it off. Each enabling records when it was shown
// and draws the attack's hour (1 to 24) for the attack itself to read.
//
// Without a trusted time nothing is recorded (no zero date is stored). Paying
// short opens the shop at the coins and keeps the record; paying enough
// deletes the record only once the gold was taken.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Text;
}

namespace game::hud {

class AttackThreatTimer : public platform::Behaviour {
    HF_TYPE_BODY(AttackThreatTimer)
public:
    static constexpr const char* kShownKey = "ShowPopupAttackTime";
    static constexpr const char* kHourKey = "randomeAttackHouse";
    static constexpr float kCountdownSeconds = 86400;

    platform::WeakRef<platform::Text> timerLabel;
    float remainingSeconds = 0;
    std::int32_t gold = 0;
    std::int32_t price = 50;
    platform::WeakRef<platform::Text> priceLabel;
    platform::WeakRef<platform::Text> goldLabel;

    // "hh : mm : ss" of the whole seconds.
    static std::string Format(float seconds);
    void Pay();

    void OnEnable() override;
    void Update() override;
};
HF_TYPE(AttackThreatTimer, "Survival.UI.Home.AttackThreatTimer", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(AttackThreatTimer, timerLabel, remainingSeconds, gold, price, priceLabel, goldLabel)

}  // namespace game::hud
