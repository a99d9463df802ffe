// Reading the stored progress of the companion's quest chain:
//
//     <Root><Quests><Q index="3"><countFact>1</countFact><status>Agree</status><items>2;0</items></Q></Quests></Root>
//
// Each quest element is read whole before it is applied, so a quest whose
// values do not read is left as it was; reading stops there and the quests
// applied before it keep their values.

#include <algorithm>
#include <charconv>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "game/locations/quests/MiaQuests.h"
#include "platform/codec/EnumNames.h"
#include "platform/codec/Xml.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {

// Returns a view into the caller's characters, not a copy, so it must not outlive them. Text of
// blanks alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Accepts a decimal integer only if it fills the whole trimmed text. from_chars stops at the first
// character it cannot use, so "12a" fails the test on end, and a number too large for 32 bits
// fails with an error.
std::optional<std::int32_t> ReadInt(std::string_view text) {
    text = Trimmed(text);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Applies one quest element's values to quest; the first value that does not read is answered.
std::optional<std::string> ApplyQuestElement(const platform::XmlElement& element, MiaQuest& quest) {
    // Unknown child names are passed over, and a value the element lacks stays as it was in quest.
    // Children before a bad one have already been written by then, so the caller must pass a copy.
    for (const platform::XmlElement& child : element.children) {
        if (child.name == "countFact") {
            const auto value = ReadInt(child.text);
            if (!value) return "countFact \"" + child.text + "\"";
            quest.countFact = *value;
        } else if (child.name == "status") {
            const auto status = platform::EnumNames<MiaQuestStatus>::Parse(Trimmed(child.text));
            if (!status) return "status \"" + child.text + "\"";
            quest.status = *status;
        } else if (child.name == "items") {
            const std::string_view text = Trimmed(child.text);
            // Empty text or "{}" drops the whole target list, while numbers only overwrite the
            // counts of targets already there.
            if (text.empty() || text == "{}") {
                quest.items.reset();
                continue;
            }
            std::size_t target = 0;
            std::size_t from = 0;
            // For "2;0" the first cut is 1, which reads 2 and moves from to 2; no further
            // semicolon is found, so the cut becomes the length 3, 0 is read, and from = 4 ends
            // the loop. Because of the <=, a trailing semicolon leaves an empty last piece, which
            // does not read.
            while (from <= text.size()) {
                const std::size_t cut = std::min(text.find(';', from), text.size());
                const auto value = ReadInt(text.substr(from, cut - from));
                // Checked before the target range, so a bad value past the last target still
                // refuses the quest.
                if (!value) return "items \"" + child.text + "\"";
                // Values past the last target are skipped.
                if (quest.items && target < quest.items->size()) (*quest.items)[target].countFact = *value;
                ++target;
                from = cut + 1;
            }
        }
    }
    return std::nullopt;
}

} // namespace

// Merges the stored text into quests: a known index is updated, a new one appended, and quests the
// text does not name stay untouched. Text that parses but has no Quests group changes nothing and
// answers true.
bool MiaQuests::LoadProgress(std::string_view text) {
    platform::XmlDocument document;
    try {
        document = platform::Xml::Parse(text);
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("MiaQuests: the stored \"") + kProgressKey + "\" text does not parse (" +
                                 error.what() + "); the scene's quests stay as they are",
                             this);
        return false;
    }
    for (const platform::XmlElement* group : document.root.Children("Quests")) {
        for (const platform::XmlElement& element : group->children) {
            // The element's own name is not checked, and one without an index attribute keeps the
            // index of a fresh MiaQuest.
            MiaQuest read;
            if (const auto index = element.Attribute("index")) {
                const auto value = ReadInt(*index);
                if (!value) {
                    platform::Log::Error(std::string("MiaQuests: stored \"") + kProgressKey + "\" has a quest element <" +
                                             element.name + "> with index \"" + std::string(*index) +
                                             "\" that is not a number; reading stops there",
                                         this);
                    return false;
                }
                read.index = *value;
            }
            // Quests appended earlier in this same text are searched too, so a repeated index
            // updates that quest and adds no second one.
            auto existing = std::find_if(quests.begin(), quests.end(), [&](const MiaQuest& q) { return q.index == read.index; });
            // A known quest starts from its present values, a new one from the index alone.
            MiaQuest applied = existing != quests.end() ? *existing : read;
            if (const auto bad = ApplyQuestElement(element, applied)) {
                platform::Log::Error(std::string("MiaQuests: stored \"") + kProgressKey + "\" quest " +
                                         std::to_string(read.index) + " has " + *bad +
                                         " that does not read; reading stops there",
                                     this);
                return false;
            }
            // The iterator is still good because nothing was added since the search; push_back can
            // invalidate it, so each element searches afresh.
            if (existing != quests.end())
                *existing = std::move(applied);
            else
                quests.push_back(std::move(applied));
        }
    }
    return true;
}

} // namespace game
