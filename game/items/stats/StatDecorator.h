#pragma once
// A stat value carried by an item: which stat, the value as text (an integer or
// an invariant float) and how it acts on a character's stat.

#include <cstdint>
#include <string>

#include "game/items/ItemTypes.h"

namespace game {

struct StatDefinition;
class ICharacterStats;

class StatDecorator {
public:
    StatDecorator() = default;
    StatDecorator(const game::StatDefinition* definition, std::string valueText,
                  StatDecoratorActionEffect effect = StatDecoratorActionEffect::Restore)
        : StatDefinition(definition), value(std::move(valueText)), actionEffect(effect) {}

    // Shared with the item database, which outlives every item; null when the
    // row named a stat no definition has.
    const game::StatDefinition* StatDefinition = nullptr;
    std::string value;
    StatDecoratorActionEffect actionEffect = StatDecoratorActionEffect::Restore;

    // The value as a 32-bit integer; 0 when it is not one.
    std::int32_t intValue() const;
    void intValue(std::int32_t v);
    // The value as an invariant float (sign, fraction, exponent allowed); 0 when it is not one.
    float floatValue() const;
    void floatValue(float v);
    const std::string& stringValue() const { return value; }

    // Whether the character has this stat with a current value of at least floatValue.
    bool IsCoveredBy(const ICharacterStats& character) const;

    // Equal when neither has a definition, or when both have one and the ids,
    // value texts and effects agree.
    friend bool operator==(const StatDecorator& a, const StatDecorator& b);
};

}  // namespace game
