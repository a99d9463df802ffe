/*
 * Feeds the stats window with the player's vital values and progress stats in one collection.
 * Start builds the vital stats, copies their present values from the game manager and follows its
 * change signals. The progress stats aren't copied: BindPlayer puts the player's own stat objects
 * into the same collection. Update calls BindPlayer again and has the window repainted only when
 * that changed the collection.
 */
#include "screens/inventory/stats/HudVitalStats.h"

#include <cstring>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/items/ItemWorld.h"
#include "game/items/catalogue/ItemDatabase.h"
#include "game/items/stats/Stat.h"
#include "game/items/stats/StatsCollection.h"
#include "screens/inventory/stats/StatsWindowUI.h"

namespace game::inventory {
namespace {

// Starts from the database entry of that name, the last one if several match, or from a default
// definition when there is none. Name, category and visibility are then forced, so the stat can be
// found under the life category whatever the database says.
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

// The stat of that name in any category of the collection, shared.
std::shared_ptr<Stat> Named(const StatsCollection& stats, const char* name) {
    for (const auto& [category, list] : stats.Categories())
        for (const auto& stat : list)
            if (stat && stat->definition().StatName == name) return stat;
    return nullptr;
}

StatsCollection* CurrentPlayerStats() {
    ItemWorld* world = ItemWorld::Current();
    return world && world->currentPlayer ? &world->currentPlayer->Stats() : nullptr;
}

}  // namespace

HudVitalStats::HudVitalStats() = default;
HudVitalStats::~HudVitalStats() = default;

Stat* HudVitalStats::Vital(const char* name) const { return stats_.Get(StatsWindowUI::kLifeCategory, name); }

void HudVitalStats::Set(const char* name, float value) {
    // A name without a stat in the collection is ignored.
    if (Stat* stat = Vital(name)) stat->SetCurrentValueRaw(value, true);
}

void HudVitalStats::Start() {
    stats_.Clear();
    for (std::size_t i = 0; i < kVitals.size(); ++i) {
        definitions_[i] = DefinitionOf(kVitals[i]);
        // The stat is built from the stored array element, not from the temporary that
        // DefinitionOf returns.
        stats_.Add(StatsWindowUI::kLifeCategory, std::make_shared<Stat>(definitions_[i]));
    }
    if (GameManager* manager = GameManager::Instance()) {
        GameManagerStatsController& vitals = manager->Stats();
        // The present values are set by hand, since the signals connected below report only later
        // changes.
        Set("HP", vitals.HP());
        Set("Food", vitals.Food());
        Set("Water", vitals.Water());
        Set("Radiation", vitals.Radiation());
        // The handlers hold a weak reference, so a signal raised after this object is gone does
        // nothing.
        platform::WeakRef<HudVitalStats> self(this);
        // Only the pointer to the name is captured, so follow must be given strings that live as
        // long as the handler, as literals do.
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
    // The player's stats are bound before the window receives the collection, so it gets the
    // vitals and progress stats together.
    BindPlayer();
    if (StatsWindowUI* window = statsWindow.Get()) window->SetStats(&stats_);
}

void HudVitalStats::Update() {
    // A new player (or none) after a respawn or a scene change: show its stats, at once if the window is open.
    if (BindPlayer())
        if (StatsWindowUI* window = statsWindow.Get()) window->RepaintAll();
}

// Returns true when a progress stat was removed or added. While the player stays the same it
// returns false early, so calling it on every update costs little and causes no repaint.
bool HudVitalStats::BindPlayer() {
    StatsCollection* player = CurrentPlayerStats();
    // A destroyed player leaves player_ empty: hasPlayer_ tells that from never having had one.
    if (bound_ && player == player_.Get() && (player != nullptr) == hasPlayer_) return false;
    bool changed = false;
    // Remove stands before the "or" so that it runs for every name; the other way round, the first
    // success would skip the rest and leave the old player's stats in place.
    for (const char* name : kProgress) changed = stats_.Remove(StatsWindowUI::kDefaultCategory, name) || changed;
    player_ = player;
    hasPlayer_ = player != nullptr;
    bound_ = true;
    if (player)
        for (const char* name : kProgress)
            if (std::shared_ptr<Stat> stat = Named(*player, name)) {
                // The stat is shared with the player, so its later values are seen here without
                // any handler.
                stats_.Add(StatsWindowUI::kDefaultCategory, std::move(stat));
                changed = true;
            }
    return changed;
}

}  // namespace game::inventory
