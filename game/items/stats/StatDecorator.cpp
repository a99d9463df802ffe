/*
 * Converts a stat value between the text an item carries and numbers, and tests a character
 * against it. Both readers take the same path: trim spaces and tabs, drop one leading plus, then
 * require that the number fills the rest of the text. Nothing is cached, so a read after either
 * writer parses the new text.
 */
#include "game/items/stats/StatDecorator.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "game/items/stats/StatDefinition.h"
#include "game/items/stats/StatsCollection.h"
#include "game/items/stats/Stat.h"
#include "platform/runtime/Text.h"

namespace game {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::int32_t StatDecorator::intValue() const {
    std::string_view text = Trimmed(value);
    // std::from_chars accepts a minus sign but no plus, so "+5" would read as 0 without this step.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t result = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    // A partial match counts as failure: "12.5" stops at the point, so the result is 0 and not 12.
    // A number too large for 32 bits also gives 0.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return 0;
    return result;
}

void StatDecorator::intValue(std::int32_t v) { value = std::to_string(v); }

float StatDecorator::floatValue() const {
    std::string_view text = Trimmed(value);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float result = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return 0.0f;
    return result;
}

void StatDecorator::floatValue(float v) {
    char buffer[32];
    // Writes the shortest text that reads back as the same float, whatever the locale: 0.1f
    // becomes "0.1". No terminating zero is written, so the text must be cut at end.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
    value.assign(buffer, error == std::errc() ? end : buffer);
}

bool StatDecorator::IsCoveredBy(const ICharacterStats& character) const {
    if (!StatDefinition) return false;
    const Stat* stat = character.Stats().Get(StatDefinition->Category, StatDefinition->StatName);
    return stat && stat->currentValue() >= floatValue();
}

bool operator==(const StatDecorator& a, const StatDecorator& b) {
    // Past this line both definitions exist and can be read. Values are then compared as text, so
    // "1" and "1.0" differ.
    if (!a.StatDefinition || !b.StatDefinition) return !a.StatDefinition && !b.StatDefinition;
    return a.StatDefinition->ID == b.StatDefinition->ID && a.value == b.value && a.actionEffect == b.actionEffect;
}

}  // namespace game
