/*
 * Builds a character's stats from providers, finds them by category and name, and applies item
 * values to them. Prepare empties the collection and passes each provided stat to Add, which also
 * subscribes to its events; a change in a stat then travels through the Forward methods to the
 * collection's own listeners. Since stats are shared and can outlive their place here, each way
 * out of the lists unsubscribes first.
 */
#include "game/items/stats/StatsCollection.h"

#include <algorithm>

#include "game/items/catalogue/ItemDatabase.h"
#include "game/items/stats/Stat.h"
#include "game/items/stats/StatDecorator.h"
#include "game/items/stats/StatDefinition.h"
#include "platform/runtime/Log.h"

namespace game {

std::vector<StatCategory> StatsProvider::Prepare() {
    std::vector<StatCategory> result;
    for (const StatDefinition& definition : database_->statDefinitions) {
        if (!definition.IsEnabled) continue;
        // A linear search over a vector keeps the categories in the order their first enabled
        // definition appears.
        auto category = std::find_if(result.begin(), result.end(),
                                     [&](const StatCategory& c) { return c.first == definition.Category; });
        // The iterator is taken from insert because growing the vector invalidates the old one.
        if (category == result.end()) category = result.insert(result.end(), {definition.Category, {}});
        // Within a category the first row with a given id wins; later ones are dropped.
        const bool known = std::any_of(category->second.begin(), category->second.end(),
                                       [&](const auto& stat) { return stat->definition().ID == definition.ID; });
        if (!known) category->second.push_back(std::make_shared<Stat>(definition));
    }
    return result;
}

// Stats still held elsewhere would otherwise call back into a destroyed collection.
StatsCollection::~StatsCollection() { Clear(); }

const StatCategory* StatsCollection::GetCategory(std::string_view category) const {
    for (const auto& entry : stats_)
        if (entry.first == category) return &entry;
    return nullptr;
}

Stat* StatsCollection::Get(std::string_view category, std::string_view name) const {
    const StatCategory* entry = GetCategory(category);
    if (!entry) return nullptr;
    // With two stats of one name in the category, the one added first is returned.
    for (const auto& stat : entry->second)
        if (stat->definition().StatName == name) return stat.get();
    return nullptr;
}

Stat* StatsCollection::Get(const StatDefinition& definition) const { return Get(definition.Category, definition.StatName); }

void StatsCollection::Add(const std::string& category, std::shared_ptr<Stat> stat) {
    auto entry = std::find_if(stats_.begin(), stats_.end(), [&](const StatCategory& c) { return c.first == category; });
    if (entry == stats_.end()) entry = stats_.insert(stats_.end(), {category, {}});
    if (std::find(entry->second.begin(), entry->second.end(), stat) != entry->second.end()) {
        platform::Log::Warning("Stat with same name already exists in this characterUI - " +
                               stat->definition().StatName +
                               " will still be added. Use GetStat() == null to verify if it exists first.");
    }
    // Must precede the push_back below, which moves the pointer out of stat and leaves it null.
    Subscribe(*stat);
    entry->second.push_back(std::move(stat));
}

bool StatsCollection::Remove(std::string_view category, std::string_view name) {
    auto entry = std::find_if(stats_.begin(), stats_.end(), [&](const StatCategory& c) { return c.first == category; });
    if (entry == stats_.end()) return false;
    auto& list = entry->second;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& s) { return s->definition().StatName == name; });
    if (it == list.end()) return false;
    // Must precede the erase, which may release the last reference and destroy the stat.
    Unsubscribe(**it);
    list.erase(it);
    return true;
}

void StatsCollection::Clear() {
    for (auto& entry : stats_)
        for (auto& stat : entry.second) Unsubscribe(*stat);
    stats_.clear();
}

void StatsCollection::Prepare() {
    // Lets go of the earlier stats before new ones are made, so a raw pointer obtained from Get
    // before this call may dangle afterwards.
    Clear();
    for (IStatsProvider* provider : dataProviders)
        for (auto& [category, list] : provider->Prepare())
            for (auto& stat : list) Add(category, stat);
}

void StatsCollection::Set(const StatDecorator& decorator, float multiplier, bool fireEvents) {
    if (!decorator.StatDefinition) return;
    Stat* stat = Get(decorator.StatDefinition->Category, decorator.StatDefinition->StatName);
    if (!stat) return;
    // Text "5" with multiplier 2 gives 10, which Restore applies as +10 and Decrease as -10. Text
    // that is no number reads as 0.
    const float v = decorator.floatValue() * multiplier;
    switch (decorator.actionEffect) {
        case StatDecoratorActionEffect::Add: stat->ChangeMaxValueRaw(v, true, fireEvents); break;
        case StatDecoratorActionEffect::AddExperience: stat->IncreaseExperience(v, fireEvents); break;
        case StatDecoratorActionEffect::Restore: stat->ChangeCurrentValueRaw(v, fireEvents); break;
        case StatDecoratorActionEffect::Decrease: stat->ChangeCurrentValueRaw(-v, fireEvents); break;
        default: platform::Log::Warning("Action effect" + NameOf(decorator.actionEffect) + " not found.");
    }
}

void StatsCollection::SetAll(const std::vector<StatDecorator>& decorators, float multiplier, bool fireEvents) {
    // Applied one by one in list order, so an Add placed before a Restore has already raised the
    // maximum when the Restore runs.
    for (const StatDecorator& decorator : decorators) Set(decorator, multiplier, fireEvents);
}

void StatsCollection::ChangeAll(const std::vector<StatDecorator>& decorators, float multiplier, bool fireEvents) {
    for (const StatDecorator& decorator : decorators) {
        if (!decorator.StatDefinition) continue;
        // The sign comes from the text and the multiplier alone: a Decrease of "5" with multiplier
        // 1 raises the value by 5 here, while Set would lower it.
        if (Stat* stat = Get(*decorator.StatDefinition))
            stat->ChangeCurrentValueRaw(decorator.floatValue() * multiplier, fireEvents);
    }
}

void StatsCollection::Subscribe(Stat& stat) {
    stat.OnValueChanged.Add({this, &StatsCollection::ForwardValue});
    stat.OnLevelChanged.Add({this, &StatsCollection::ForwardLevel});
}

void StatsCollection::Unsubscribe(Stat& stat) {
    // The object and method pairs must match those given in Subscribe, or the handlers stay
    // attached.
    stat.OnValueChanged.Remove({this, &StatsCollection::ForwardValue});
    stat.OnLevelChanged.Remove({this, &StatsCollection::ForwardLevel});
}

// Listeners receive the stat itself, so one subscription to the collection covers all its stats.
void StatsCollection::ForwardValue(Stat& stat) { OnStatValueChanged.Invoke(stat); }
void StatsCollection::ForwardLevel(Stat& stat) { OnStatLevelChanged.Invoke(stat); }

}  // namespace game
