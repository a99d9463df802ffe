/*
 * Copies a live stat into a plain record, writes that record as JSON and goes the same way back.
 * From and ToJson lead out; Parse and ToStat lead in, and ToStat also needs the item database,
 * because the record keeps only the definition's id. Both inward steps log a problem and return an
 * empty result, so callers must test each one.
 */
#include "game/items/stats/StatSerializationModel.h"

#include <nlohmann/json.hpp>

#include "game/items/catalogue/ItemDatabase.h"
#include "game/items/stats/Stat.h"
#include "game/items/stats/StatDefinition.h"
#include "platform/codec/detail/NumberText.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// The five float fields pass through here before they are written, since 0.1f widened plainly to
// double would print as 0.10000000149011612.
double Short(float value) { return platform::detail::FloatAsShortestDouble(value); }

}  // namespace

StatSerializationModel StatSerializationModel::From(const Stat& stat) {
    StatSerializationModel model;
    model.statID = stat.definition().ID;
    model.currentMaxValueRaw = stat.currentMaxValueRaw();
    model.currentFactorMax = stat.currentFactorMax();
    model.currentFactor = stat.currentFactor();
    model.currentValueRaw = stat.currentValueRaw();
    model.currentExperience = stat.currentExperience();
    model.currentLevelIndex = stat.currentLevelIndex();
    return model;
}

std::unique_ptr<Stat> StatSerializationModel::ToStat(const ItemDatabase& database) const {
    const StatDefinition* definition = nullptr;
    for (const StatDefinition& each : database.statDefinitions)
        if (each.ID == statID) {
            definition = &each;
            break;
        }
    if (!definition) {
        platform::Log::Warning("Saved stat id " + std::to_string(statID) + " is not in the item database; it is skipped");
        return nullptr;
    }
    auto stat = std::make_unique<Stat>(*definition);
    // The limits go in before the value they bound: with a definition's maximum of 100 still in
    // place, a saved raw value of 150 could be cut down.
    stat->SetMaxValueRaw(currentMaxValueRaw, false, false);
    stat->SetFactorMax(currentFactorMax, false, false);
    stat->SetFactor(currentFactor, false);
    stat->SetCurrentValueRaw(currentValueRaw, false);
    stat->SetExperience(currentExperience, false);
    // Comes last so that the saved index has the final word, whatever the experience step did to
    // the level.
    stat->SetLevel(currentLevelIndex, false, true);
    return stat;
}

std::string StatSerializationModel::ToJson() const {
    // The ordered JSON type keeps the keys in the order written here instead of sorting them.
    return Json{{"statID", statID},
                {"currentMaxValueRaw", Short(currentMaxValueRaw)},
                {"currentFactorMax", Short(currentFactorMax)},
                {"currentFactor", Short(currentFactor)},
                {"currentValueRaw", Short(currentValueRaw)},
                {"currentExperience", Short(currentExperience)},
                {"currentLevelIndex", currentLevelIndex}}
        .dump();
}

std::optional<StatSerializationModel> StatSerializationModel::Parse(const std::string& text) {
    try {
        const Json json = Json::parse(text);
        // Texts such as "[1]" are valid JSON and get this far; the throw sends them to the same
        // handler as a syntax error.
        if (!json.is_object()) throw std::runtime_error("the text is not a JSON object");
        StatSerializationModel model;
        // A missing key takes the default, so "{}" gives a model of zeros. A key with a value of
        // the wrong type, such as text for statID, throws and the whole parse fails.
        model.statID = json.value("statID", 0);
        model.currentMaxValueRaw = json.value("currentMaxValueRaw", 0.0f);
        model.currentFactorMax = json.value("currentFactorMax", 0.0f);
        model.currentFactor = json.value("currentFactor", 0.0f);
        model.currentValueRaw = json.value("currentValueRaw", 0.0f);
        model.currentExperience = json.value("currentExperience", 0.0f);
        model.currentLevelIndex = json.value("currentLevelIndex", 0);
        return model;
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Couldn't deserialize type StatSerializationModel - ") + error.what());
        return std::nullopt;
    }
}

}  // namespace game
