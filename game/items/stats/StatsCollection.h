#pragma once
// A character's stats by category and name, filled from providers, and the
// operations items use to apply their StatDecorators.
//
// The collection owns its lists; the stats themselves are shared (a stat removed
// from the collection lives on with whoever still holds it). Stat changes are
// re-raised as OnStatValueChanged and OnStatLevelChanged.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"

namespace game {

class Stat;
class StatDecorator;
struct StatDefinition;
struct ItemDatabase;

using StatList = std::vector<std::shared_ptr<Stat>>;
using StatCategory = std::pair<std::string, StatList>;

class IStatsProvider {
public:
    virtual ~IStatsProvider() = default;
    // Category -> stats, categories in the order they were first met.
    virtual std::vector<StatCategory> Prepare() = 0;
};

// Makes one stat per enabled definition of the item database, one per id.
class StatsProvider : public IStatsProvider {
public:
    explicit StatsProvider(const ItemDatabase& database) : database_(&database) {}
    std::vector<StatCategory> Prepare() override;

private:
    const ItemDatabase* database_;
};

class StatsCollection : public platform::Object {
public:
    StatsCollection() = default;
    explicit StatsCollection(std::vector<IStatsProvider*> providers) : dataProviders(std::move(providers)) {}
    ~StatsCollection() override;

    platform::Event<Stat&> OnStatValueChanged;
    platform::Event<Stat&> OnStatLevelChanged;
    // Not owned; they must outlive the next Prepare.
    std::vector<IStatsProvider*> dataProviders;

    Stat* Get(std::string_view category, std::string_view name) const;
    Stat* Get(const StatDefinition& definition) const;
    bool Contains(std::string_view category, std::string_view name) const { return Get(category, name) != nullptr; }
    bool ContainsCategory(std::string_view category) const { return GetCategory(category) != nullptr; }
    const StatCategory* GetCategory(std::string_view category) const;

    // Adds even a stat that is already in the category's list, with a warning.
    void Add(const std::string& category, std::shared_ptr<Stat> stat);
    bool Remove(std::string_view category, std::string_view name);
    void Clear();
    void Prepare();

    // Applies one item stat: Add raises the maximum (and the value with it),
    // AddExperience adds experience, Restore raises and Decrease lowers the value;
    // v = floatValue × multiplier. A stat the collection lacks is ignored.
    void Set(const StatDecorator& decorator, float multiplier, bool fireEvents);
    void SetAll(const std::vector<StatDecorator>& decorators, float multiplier, bool fireEvents);
    // Changes the current value by floatValue × multiplier whatever the effect.
    void ChangeAll(const std::vector<StatDecorator>& decorators, float multiplier, bool fireEvents);

    const std::vector<StatCategory>& Categories() const { return stats_; }
    auto begin() const { return stats_.begin(); }
    auto end() const { return stats_.end(); }

private:
    void Subscribe(Stat& stat);
    void Unsubscribe(Stat& stat);
    void ForwardValue(Stat& stat);
    void ForwardLevel(Stat& stat);

    std::vector<StatCategory> stats_;
};

// What a character with stats implements (the player's inventory side).
class ICharacterStats {
public:
    virtual ~ICharacterStats() = default;
    virtual StatsCollection& Stats() = 0;
    virtual const StatsCollection& Stats() const = 0;
};

}  // namespace game
