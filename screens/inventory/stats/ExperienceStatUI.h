#pragma once
// One pooled row of the stats window: the stat's localised name in its colour
// and a value bar. With showLevels the bar counts levels; the "Experience"
// stat shows its value of the experience the player's level asks for
// (level x 80 - 20); any other stat its value of its maximum.

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/general/pools/IPoolable.h"
#include "screens/inventory/stats/ValueBarUI.h"

namespace platform {
class Image;
class Text;
}
namespace game {
class Stat;
}

namespace game::inventory {

class ExperienceStatUI : public platform::Behaviour, public general::IPoolable {
    HF_TYPE_BODY(ExperienceStatUI)
public:
    static constexpr const char* kExperienceStatName = "Experience";
    // The experience bar's maximum at a player level.
    static float ExperienceMaximum(std::int32_t level) { return static_cast<float>(level) * 80.0f - 20.0f; }

    platform::WeakRef<platform::Text> statName;
    bool showLevels = false;
    ValueBarUI valueBar;
    platform::WeakRef<platform::Image> icon;
    bool hideNameWhenIcon = false;
    // The player's level, or none without a game manager; reads the game manager unless replaced.
    std::function<std::optional<std::int32_t>()> playerLevel;

    ExperienceStatUI();
    Stat* CurrentStat() const { return stat_; }
    void Repaint(Stat& stat, bool isAnimation);
    void ResetStateForPool() override;

private:
    Stat* stat_ = nullptr;
};
HF_TYPE(ExperienceStatUI, "Tessary.Inventory.UI.ExperienceStatUI", HF_BASES(platform::Behaviour))
HF_RECORD(ExperienceStatUI, statName, showLevels, valueBar, icon, hideNameWhenIcon)

}  // namespace game::inventory
