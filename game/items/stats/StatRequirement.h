#pragma once
// A condition on a character's stat: its current value or its level compared
// with a required value.

#include <cstdint>

#include "platform/codec/EnumNames.h"

namespace game {

struct StatDefinition;
class ICharacterStats;

enum class StatRequirementKind : std::int32_t { CurrentValue = 0, Level = 1 };
HF_ENUM(StatRequirementKind, CurrentValue, Level)

enum class StatRequirementFilter : std::int32_t { Equal = 0, NotEqual = 1, GreaterThanOrEqual = 2, LessThanOrEqual = 3 };
HF_ENUM(StatRequirementFilter, Equal, NotEqual, GreaterThanOrEqual, LessThanOrEqual)

class StatRequirement {
public:
    virtual ~StatRequirement() = default;

    const StatDefinition* stat = nullptr;
    float statValue = 0.0f;
    StatRequirementKind statRequirementKind = StatRequirementKind::CurrentValue;
    StatRequirementFilter filterType = StatRequirementFilter::GreaterThanOrEqual;

    // False when the character lacks the stat. The Level kind compares the
    // level index + 1. Another kind throws ArgumentError.
    bool CanUse(const ICharacterStats& character) const;

protected:
    // Equal is approximate equality (Numeric.h); an unknown filter gives false.
    virtual bool Compare(float value, float required, StatRequirementFilter filter) const;
};

}  // namespace game
