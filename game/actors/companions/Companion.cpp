/*
 * Keeps the companion's health within its limits and turns raw hits into dealt damage: TakeDamage
 * scales a hit by DamageFactor, rounds it and passes the new health to SetHP, which tells the
 * listeners.
 */
#include "game/actors/companions/Companion.h"

#include <algorithm>
#include <cmath>

namespace game {

Companion::Companion(std::optional<CompanionDefaults> defaults, std::int64_t endTime, std::int64_t now,
                     std::int32_t itemId)
    : defaults_(std::move(defaults)), itemId_(itemId) {
    if (!defaults_) {
        dead_ = true;
        return;
    }
    hp_ = defaults_->HP;
    start_ = now;
    end_ = endTime;
}

const std::string& Companion::Name() const {
    static const std::string none;
    return defaults_ ? defaults_->Name : none;
}

void Companion::SetHP(float value) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    hp_ = std::clamp(value, 0.0f, std::max(MaxHP(), 0.0f));
    onHpChange_.Invoke();
}

// At armour 65 the reduction is about 80.5, so the share of 0.195 is raised to 0.2 and a hit of 13
// deals 2.6, rounded to 3. At armour 1 the reduction is negative, and the upper bound holds the
// share at 1.
float Companion::DamageFactor(std::int32_t armor) {
    const float reduction = armor >= 1 ? std::log(static_cast<float>(armor)) * 21.523f - 9.3826f : 0.0f;
    return std::clamp((100.0f - reduction) / 100.0f, 0.2f, 1.0f);
}

float Companion::TakeDamage(std::int32_t damage) {
    const std::int32_t armor = defaults_ ? defaults_->Armor : 0;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const float dealt = std::nearbyint(DamageFactor(armor) * static_cast<float>(damage));
    SetHP(hp_ - dealt);
    return dealt;
}

} // namespace game
