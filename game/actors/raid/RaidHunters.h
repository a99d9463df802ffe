#pragma once
// The raid location's hunters as the noise sees them: melee enemies whose
// aggression flag makes them chase the player at once. A hunter's death
// leaves nothing to loot and its body sinks away (FallingObject).

#include "game/locations/noise/IRaidHunters.h"

namespace game {

class RaidHunters final : public IRaidHunters {
public:
    // Makes the one provider the noise uses.
    static void Install();

    std::vector<platform::GameObject*> MeleeEnemies(platform::Transform& root) override;
    bool IsChasing(platform::GameObject& enemy) override;
    void StartChase(platform::GameObject& enemy) override;
    void PrepareHunter(platform::GameObject& enemy) override;
};

} // namespace game
