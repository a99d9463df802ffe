#pragma once
// The game core's vitals (health, food, water, radiation) as the "Life"
// category of a stats collection, so that the HUD's stats window shows them.
// When it starts it reads them from the game manager and hands the collection
// to its stats window; afterwards each vital's change event sets its stat.
// The definitions are the item database's of the same names (in the "Life"
// category), or plain ones of range 0 to 100 when the database lacks them.
//
// The current player's own "Level" and "Experience" stats join the collection
// in the "Default" category (the game core keeps them up to date), so that the
// window shows the player's progress too. They are shared, not copied, and
// are bound again whenever the current player changes.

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
    // The player's stats shown in the default section, in the order shown.
    static constexpr std::array<const char*, 2> kProgress{"Level", "Experience"};

    HudVitalStats();
    ~HudVitalStats() override;

    platform::WeakRef<StatsWindowUI> statsWindow;

    StatsCollection& Stats() { return stats_; }
    // The stat of a vital's name, or null.
    Stat* Vital(const char* name) const;

    void Start() override;
    void Update() override;

private:
    void Set(const char* name, float value);
    // Shares the current player's progress stats; true when that changed the collection.
    bool BindPlayer();

    std::array<StatDefinition, 4> definitions_;
    StatsCollection stats_;
    std::array<platform::Connection, 4> changed_;
    platform::WeakRef<StatsCollection> player_;
    bool bound_ = false;
    bool hasPlayer_ = false;
};
HF_TYPE(HudVitalStats, "Tessary.Inventory.UI.HudVitalStats", HF_BASES(platform::Behaviour))
HF_RECORD(HudVitalStats, statsWindow)

}  // namespace game::inventory
