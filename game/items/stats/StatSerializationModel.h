#pragma once
// The saved form of a live stat: its raw values, factors, experience and level.
// Nothing saves stats yet (a character's stats come from their definitions);
// the form is fixed so that a later save can keep them.
//
//   {"statID":2,"currentMaxValueRaw":200.0,"currentFactorMax":1.0,"currentFactor":1.0,
//    "currentValueRaw":150.0,"currentExperience":0.0,"currentLevelIndex":0}

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace game {

class Stat;
struct ItemDatabase;

struct StatSerializationModel {
    std::int32_t statID = 0;
    float currentMaxValueRaw = 0.0f;
    float currentFactorMax = 0.0f;
    float currentFactor = 0.0f;
    float currentValueRaw = 0.0f;
    float currentExperience = 0.0f;
    std::int32_t currentLevelIndex = 0;

    static StatSerializationModel From(const Stat& stat);
    // A new stat of the database's first definition of statID (null, with a
    // warning, for an id it does not know): maximum, maximum factor and factor
    // are set in turn, each clamping; then the raw value, the experience
    // (without events) and the level (keeping the maximum, with events).
    std::unique_ptr<Stat> ToStat(const ItemDatabase& database) const;

    std::string ToJson() const;
    // Null, after the error "Couldn't deserialize type StatSerializationModel - "
    // and the reader's message, for a text that is not such an object.
    static std::optional<StatSerializationModel> Parse(const std::string& text);
};

}  // namespace game
