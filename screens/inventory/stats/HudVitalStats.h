#pragma once
// The game core's vitals (health, food, water, radiation) as the "Life"
// category of a stats collection, so that the HUD's stats window shows them.
// When it starts it reads them from the game manager and hands the collection
// to its stats window; afterwards each vital's change event sets its stat.
// The definitions are the item database's of the same names (in the "Life"
// category), or plain ones of range 0 to 100 when the database lacks them.

#include <array>
#include <memory>

#include "game/items/stats/StatDefinition.h"
#include "game/items/stats/StatsCollection.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {
class Stat;
}

namespace game::inventory {

class StatsWindowUI;

class HudVitalStats : public platform::Behaviour {
    HF_TYPE_BODY(HudVitalStats)
public:
    // The stat names, in the order shown.
    static constexpr std::array<const char*, 4> kVitals{"HP", "Food", "Water", "Radiation"};

    HudVitalStats();
    ~HudVitalStats() override;

    platform::WeakRef<StatsWindowUI> statsWindow;

    StatsCollection& Stats() { return stats_; }
    // The stat of a vital's name, or null.
    Stat* Vital(const char* name) const;

    void Start() override;

private:
    void Set(const char* name, float value);

    std::array<StatDefinition, 4> definitions_;
    StatsCollection stats_;
    std::array<platform::Connection, 4> changed_;
};
HF_TYPE(HudVitalStats, "Tessary.Inventory.UI.HudVitalStats", HF_BASES(platform::Behaviour))
HF_RECORD(HudVitalStats, statsWindow)

}  // namespace game::inventory
