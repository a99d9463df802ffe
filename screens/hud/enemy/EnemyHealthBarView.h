#pragma once
// The HUD bar of the enemy the player targets: its name, its health as a
// number and as a fill of the bar's maximum. One bar serves every enemy type;
// it remembers the type id it shows, so hiding another type leaves it up.
// A maximum of 0 or less shows an empty fill.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game::hud {

class EnemyHealthBarView : public platform::Behaviour {
    HF_TYPE_BODY(EnemyHealthBarView)
public:
    // Scene settings; the object shown and hidden is `bar` (the view's own by default).
    platform::WeakRef<platform::GameObject> bar;
    platform::WeakRef<platform::Text> nameLabel;
    platform::WeakRef<platform::Text> valueLabel;
    platform::WeakRef<platform::Image> fill;

    void Show(const std::string& enemyName, float value, std::int32_t typeId, float maxValue);
    void Hide();
    // Hides the bar when it shows that type; nothing otherwise.
    void Hide(std::int32_t typeId);

    bool Shown() const;
    std::int32_t ShownTypeId() const { return typeId_; }
    float MaxValue() const { return maxValue_; }

private:
    platform::GameObject& Bar();

    std::int32_t typeId_ = -1;
    float maxValue_ = 0;
    bool shown_ = false;
};
HF_TYPE(EnemyHealthBarView, "Survival.UI.Hud.EnemyHealthBarView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(EnemyHealthBarView, bar, nameLabel, valueLabel, fill)

} // namespace game::hud
