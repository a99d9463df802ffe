/*
 * Supplies the text form of a condition value, the mapping from quest priority to condition code,
 * and the whole-number figures derived from an energy change.
 */
#include "game/core/events/ConditionEvents.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/runtime/Errors.h"

namespace game {

std::string ConditionValueText(const ConditionValue& value) {
    struct Visitor {
        std::string operator()(std::int32_t v) const { return std::to_string(v); }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(float v) const {
            char buffer[32];
            // Writes the shortest text that reads back as the same float, such as "0.5"; 32
            // characters are enough for any float, so the error code needs no check.
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
            return std::string(buffer, result.ptr);
        }
    };
    return std::visit(Visitor{}, value);
}

// The codes are not consecutive (23, then 32 and 33), so each priority is mapped by its own case.
ConditionType QuestConditionEvent::TypeForPriority(std::int32_t priority) {
    switch (priority) {
        case 1: return ConditionType::QuestActive1;
        case 2: return ConditionType::QuestActive2;
        case 3: return ConditionType::QuestActive3;
        default: throw platform::ArgumentError("Quest priority must be 1, 2 or 3: " + std::to_string(priority));
    }
}

// A bad priority throws while type_ is being initialised, so no record with a wrong code can
// exist.
QuestConditionEvent::QuestConditionEvent(std::int32_t priority, std::int64_t smallestQuestId)
    : type_(TypeForPriority(priority)), value_(std::in_place_type<std::int64_t>, smallestQuestId) {}

// Each figure is cut towards zero on its own: newValue 10.5 with change -1.75 gives previous 12,
// total 10, change 1 and Spent, so the three need not add up. A change of 0 counts as Earned.
// ignore_ compares the member source_, which is declared first and so already filled; the
// parameter has been moved from by then.
EnergyChangedCondition::EnergyChangedCondition(float newValue, float change, std::string source)
    : ConditionRecord(ConditionValue(std::in_place_type<float>, newValue)),
      source_(std::move(source)),
      previous_(static_cast<std::int64_t>(newValue - change)),
      total_(static_cast<std::int64_t>(newValue)),
      change_(std::llabs(static_cast<std::int64_t>(change))),
      changeType_(change < 0 ? CurrencyChangeType::Spent : CurrencyChangeType::Earned),
      ignore_(source_ == kRegenerationSource) {}

} // namespace game
