#include "screens/inventory/stats/HudVitalStats.h"

#include <cstring>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/items/ItemWorld.h"
#include "game/items/catalogue/ItemDatabase.h"
#include "game/items/stats/Stat.h"
#include "screens/inventory/stats/StatsWindowUI.h"

namespace game::inventory {
namespace {

StatDefinition DefinitionOf(const char* name) {
    ItemWorld* world = ItemWorld::Current();
    const ItemDatabase* database = world ? world->itemDatabase : nullptr;
    StatDefinition definition;
    if (database)
        for (const StatDefinition& known : database->statDefinitions)
            if (known.StatName == name) definition = known;
    definition.StatName = name;
    definition.Category = StatsWindowUI::kLifeCategory;
    definition.ShowInUI = true;
    return definition;
}

}  // namespace

HudVitalStats::HudVitalStats() = default;
HudVitalStats::~HudVitalStats() = default;

Stat* HudVitalStats::Vital(const char* name) const { return stats_.Get(StatsWindowUI::kLifeCategory, name); }

void HudVitalStats::Set(const char* name, float value) {
    if (Stat* stat = Vital(name)) stat->SetCurrentValueRaw(value, true);
}

void HudVitalStats::Start() {
    stats_.Clear();
    for (std::size_t i = 0; i < kVitals.size(); ++i) {
        definitions_[i] = DefinitionOf(kVitals[i]);
        stats_.Add(StatsWindowUI::kLifeCategory, std::make_shared<Stat>(definitions_[i]));
    }
    if (GameManager* manager = GameManager::Instance()) {
        GameManagerStatsController& vitals = manager->Stats();
        Set("HP", vitals.HP());
        Set("Food", vitals.Food());
        Set("Water", vitals.Water());
        Set("Radiation", vitals.Radiation());
        platform::WeakRef<HudVitalStats> self(this);
        auto follow = [self](const char* name) {
            return [self, name](float value) {
                if (HudVitalStats* source = self.Get()) source->Set(name, value);
            };
        };
        changed_[0] = vitals.OnHealthChanged.Connect(follow("HP"));
        changed_[1] = vitals.OnHungerChanged.Connect(follow("Food"));
        changed_[2] = vitals.OnThirstChanged.Connect(follow("Water"));
        changed_[3] = vitals.OnRadiationChanged.Connect(follow("Radiation"));
    }
    if (StatsWindowUI* window = statsWindow.Get()) window->SetStats(&stats_);
}

}  // namespace game::inventory
