#pragma once
// One HUD bar of a targeted enemy: its name over a stat bar. viewId names the
// enemy view (a row of the tracking table) the bar serves. Hidden on waking,
// unless the wake comes from Show itself activating the bar.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/stats/StatBarView.h"

namespace game::hud {

class EnemyHealthBar : public platform::Behaviour {
    HF_TYPE_BODY(EnemyHealthBar)
public:
    // Scene settings.
    platform::WeakRef<platform::Text> nameLabel;
    platform::WeakRef<StatBarView> bar;
    std::string viewId;

    void Show(const std::string& enemyName, float value, float maxValue);
    void Hide();
    bool Shown() const;

    void Awake() override;

private:
    bool showing_ = false;
};
HF_TYPE(EnemyHealthBar, "Survival.UI.Hud.EnemyHealthBar", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(EnemyHealthBar, nameLabel, bar, viewId)

} // namespace game::hud
