/*
 * Turns the older progress text into a map of index to done flag. The size is checked first, then
 * the text is parsed, then the children of Quests are walked in document order, with small parsers
 * that return no value instead of throwing. The first fault fills the error text and ends the
 * walk, so a caller can get both entries and an error and has to look at each.
 */
#include "game/progression/quests/QuestMigration.h"

#include <array>
#include <charconv>
#include <exception>
#include <optional>

#include "platform/codec/Xml.h"

namespace game {
namespace {

// The older statuses, by number.
constexpr std::array<std::string_view, 8> kStatusNames = {"None",    "AnimationPickupRadio", "Briefing",       "Agree",
                                                          "Success", "NextQuest",            "CompletedBefore", "Completed"};

// The blanks are trimmed because from_chars does not skip them, and the whole rest must be digits
// with at most a leading minus: " 12 " gives 12, while "12a", "+5", an empty text or a value
// beyond 32 bits gives none.
std::optional<std::int32_t> ParseInt(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A name's position in the table is its number, so "Success" gives 4. Names must match exactly,
// without blanks around them; numbers may have blanks but must lie in 0 to 7.
std::optional<std::int32_t> ParseStatus(std::string_view text) {
    for (std::size_t i = 0; i < kStatusNames.size(); ++i)
        if (text == kStatusNames[i]) return static_cast<std::int32_t>(i);
    const std::optional<std::int32_t> number = ParseInt(text);
    if (number && *number >= 0 && *number < static_cast<std::int32_t>(kStatusNames.size())) return number;
    return std::nullopt;
}

bool IsDone(std::int32_t status) { return status == 4 || status == 6 || status == 7; }

} // namespace

QuestMigration::OldProgress QuestMigration::ReadOldProgress(std::string_view text) {
    OldProgress progress;
    if (text.empty()) return progress;
    if (text.size() > kMaxOldProgressBytes) {
        progress.error = "the text is " + std::to_string(text.size()) + " bytes, more than " +
                         std::to_string(kMaxOldProgressBytes);
        return progress;
    }
    platform::XmlDocument document;
    try {
        document = platform::Xml::Parse(text);
    } catch (const std::exception& error) {
        progress.error = std::string("not XML: ") + error.what();
        return progress;
    }
    const platform::XmlElement* quests = document.root.Child("Quests");
    // A document without Quests yields no entries and no error, which the migration treats like
    // having no older progress.
    if (!quests) return progress;
    // Both values live outside the loop so that an element can inherit them. An inherited index
    // works only for the first element, as -1: a later one repeats the index just stored and ends
    // the reading as met twice.
    std::int32_t index = -1;
    bool done = false;
    for (const platform::XmlElement& quest : quests->children) {
        if (const auto attribute = quest.Attribute("index")) {
            const std::optional<std::int32_t> parsed = ParseInt(*attribute);
            if (!parsed) {
                progress.error = "index \"" + std::string(*attribute) + "\" is not an integer";
                return progress;
            }
            index = *parsed;
        }
        const std::vector<const platform::XmlElement*> statuses = quest.Children("status");
        if (!statuses.empty()) {
            // When an element has several statuses, the last one counts.
            const std::optional<std::int32_t> status = ParseStatus(statuses.back()->text);
            if (!status) {
                progress.error = "status \"" + statuses.back()->text + "\" of index " + std::to_string(index) +
                                 " is not an older quest status";
                return progress;
            }
            done = IsDone(*status);
        }
        if (!progress.done.emplace(index, done).second) {
            progress.error = "index " + std::to_string(index) + " is met twice";
            return progress;
        }
    }
    return progress;
}

} // namespace game
