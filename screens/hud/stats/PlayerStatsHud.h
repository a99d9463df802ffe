#pragma once
// The HUD panel of the player's vitals and progress: health and radiation as
// bars out of 100, hunger, water, level, energy and reanimators as labels.
// While enabled it follows the game manager's change events; every display is
// refreshed from the current values on enable and again on the first frame.
// The radiation bar shows only while the player carries radiation.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/stats/StatBarView.h"

namespace game::hud {

class PlayerStatsHud : public platform::Behaviour {
    HF_TYPE_BODY(PlayerStatsHud)
public:
    static constexpr float kBarMax = 100.0f;

    // Scene settings; each is optional.
    platform::WeakRef<platform::Text> reanimatorLabel;
    platform::WeakRef<StatBarView> healthBar;
    platform::WeakRef<StatBarView> radiationBar;
    platform::WeakRef<platform::Text> hungerLabel;
    platform::WeakRef<platform::Text> waterLabel;
    platform::WeakRef<platform::Text> levelLabel;
    platform::WeakRef<platform::Text> energyLabel;

    bool Started() const { return started_; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Refresh();
    void OnHealth(float value);
    void OnRadiation(float value);
    void OnHunger(float value);
    void OnWater(float value);
    void OnLevel(std::int32_t level);
    void OnEnergy(float energy);
    void OnReanimators(std::int32_t count);
    void Listen(bool add);

    platform::WeakRef<platform::Object> manager_;
    bool started_ = false;
};
HF_TYPE(PlayerStatsHud, "Survival.UI.Hud.PlayerStatsHud", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(PlayerStatsHud, reanimatorLabel, healthBar, radiationBar, hungerLabel, waterLabel, levelLabel, energyLabel)

} // namespace game::hud
