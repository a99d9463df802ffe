#pragma once
// A stat definition of the item database: a named, categorised character value
// with its start value, maximum and levels. Definitions are equal when their ids
// are. Read from content/balance/StatDefinition.json.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct StatLevel {
    float maxValue = 0.0f;
    float experienceRequired = 0.0f;
};
HF_RECORD(StatLevel, maxValue, experienceRequired)

struct StatDefinition {
    std::int32_t ID = 0;
    std::string StatName;
    bool IsEnabled = true;
    std::string Category = "Default";
    bool ShowInUI = true;
    // RGBA, 0..1 per channel.
    std::vector<float> Color{1.0f, 1.0f, 1.0f, 1.0f};
    // Name of the icon sprite (empty: none).
    std::string Icon;
    float BaseValue = 0.0f;
    float MaxValue = 100.0f;
    std::int32_t StartLevel = 0;
    std::vector<StatLevel> Levels;

    // The term "StatsDefinition/Stat_" + StatName, translated on every read ("" when missing).
    std::string StatNameLocalize() const;
    // Color as a colour; white when the row does not give four channels.
    platform::Color ColorValue() const;

    friend bool operator==(const StatDefinition& a, const StatDefinition& b) { return a.ID == b.ID; }
};
HF_RECORD(StatDefinition, ID, StatName, IsEnabled, Category, ShowInUI, Color, Icon, BaseValue, MaxValue, StartLevel,
          Levels)

HF_TYPE(StatDefinition, "game.StatDefinition", HF_NO_BASES)

}  // namespace game
