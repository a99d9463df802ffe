#include "game/actors/effects/Dismemberment.h"

namespace game {

float Dismemberment::RemainingPercent(float takenDamage, float maxHealth) {
    if (takenDamage == 0) return 100.0f;
    return 100.0f - takenDamage * 100.0f / maxHealth;
}

void Dismemberment::ShowWounds(float takenDamage, float maxHealth, bool bleeding, bool dying) {
    if (!Enabled()) return;
    const float remaining = RemainingPercent(takenDamage, maxHealth);
    for (BodyPartSeverance& part : parts)
        if (part.IsDue(remaining, dying)) part.Sever(GetTransform(), bleeding);
}

void Dismemberment::Prepare() {
    for (BodyPartSeverance& part : parts) part.Prepare();
}

} // namespace game
