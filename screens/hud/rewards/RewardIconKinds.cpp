/*
 * Translates the kinds that key reward icons to and from text, using one constant table of name
 * and value pairs for each enum. The public functions pick a table, and two shared templates scan
 * it from the front, one by text and one by value. A kind added to an enum needs a row here too,
 * or its name is not recognised and it is written as a number.
 */
#include "screens/hud/rewards/RewardIconKinds.h"

#include <array>
#include <utility>

namespace game::hud {
namespace {

constexpr std::array<std::pair<std::string_view, Mentor>, 6> kMentors{{{"Undefined", Mentor::Undefined},
                                                                      {"Mia", Mentor::Mia},
                                                                      {"Raider", Mentor::Raider},
                                                                      {"Adventurer", Mentor::Adventurer},
                                                                      {"Main", Mentor::Main},
                                                                      {"Ginger", Mentor::Ginger}}};
constexpr std::array<std::pair<std::string_view, QuestGoalColour>, 5> kColours{{{"Undefined", QuestGoalColour::Undefined},
                                                                               {"Yellow", QuestGoalColour::Yellow},
                                                                               {"Red", QuestGoalColour::Red},
                                                                               {"Blue", QuestGoalColour::Blue},
                                                                               {"Green", QuestGoalColour::Green}}};
constexpr std::array<std::pair<std::string_view, SelectionState>, 2> kSelections{
    {{"Selected", SelectionState::Selected}, {"Unselected", SelectionState::Unselected}}};

// The match is exact, including case, so "red" gives nullopt. "Undefined" is an ordinary row and
// returns a value, which keeps it apart from an unknown name.
template <class E, std::size_t N>
std::optional<E> ByName(const std::array<std::pair<std::string_view, E>, N>& table, std::string_view name) {
    for (const auto& [text, value] : table)
        if (text == name) return value;
    return std::nullopt;
}

// A value without a row falls back to its decimal number: a QuestGoalColour of 7 becomes "7",
// which ByName does not read back.
template <class E, std::size_t N>
std::string NameOf(const std::array<std::pair<std::string_view, E>, N>& table, E value) {
    for (const auto& [text, kind] : table)
        if (kind == value) return std::string(text);
    return std::to_string(static_cast<std::int32_t>(value));
}

}  // namespace

std::optional<Mentor> MentorByName(std::string_view name) { return ByName(kMentors, name); }
std::optional<QuestGoalColour> GoalColourByName(std::string_view name) { return ByName(kColours, name); }
std::optional<SelectionState> SelectionByName(std::string_view name) { return ByName(kSelections, name); }
std::string KindName(Mentor kind) { return NameOf(kMentors, kind); }
std::string KindName(QuestGoalColour kind) { return NameOf(kColours, kind); }
std::string KindName(SelectionState kind) { return NameOf(kSelections, kind); }

}  // namespace game::hud
