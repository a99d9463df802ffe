/*
 * Converts raider items between records and one line of text, such as
 * "ID=5&amount=2&durability=80&repair=1", with ';' between records. Parse splits by record, then
 * by pair, and tolerates unknown names and missing fields; Write puts out all four fields in a
 * fixed order that Parse reads back.
 */
#include "game/core/manager/RaiderItemsText.h"

#include <charconv>
#include <optional>

namespace game {
namespace {

// The parts are views into the given text, which must outlive them. Empty parts are kept: "a;"
// gives "a" and "", and empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// A decimal value; text that is no number reads as 0.
template <class T>
T Number(std::string_view text) {
    T value{};
    // On failure or overflow value keeps its 0. Digits before other characters count, so "12x"
    // reads as 12, and a minus sign makes an unsigned field 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

std::vector<RaiderItemRecord> RaiderItemsText::Parse(std::string_view text) {
    std::vector<RaiderItemRecord> records;
    if (text.empty()) return records;
    for (std::string_view recordText : Split(text, ';')) {
        RaiderItemRecord record;
        std::optional<std::int32_t> id;
        for (std::string_view pair : Split(recordText, '&')) {
            const std::size_t eq = pair.find('=');
            // Skips pairs without '=' or without a name, such as "amount" or "=5".
            if (eq == std::string_view::npos || eq == 0) continue;
            const std::string_view name = pair.substr(0, eq);
            const std::string_view value = pair.substr(eq + 1);
            if (name == "ID") id = Number<std::int32_t>(value);
            else if (name == "amount") record.Amount = Number<std::uint32_t>(value);
            else if (name == "durability") record.Durability = Number<std::int32_t>(value);
            else if (name == "repair") record.Repair = Number<std::int32_t>(value);
        }
        // A record needs an ID that isn't negative. This also drops the empty part that a trailing
        // ';' leaves.
        if (!id || *id < 0) continue;
        record.Id = *id;
        records.push_back(record);
    }
    return records;
}

std::string RaiderItemsText::Write(const std::vector<RaiderItemRecord>& records) {
    std::string text;
    for (const RaiderItemRecord& r : records) {
        // The separator goes before each record but the first, so no records give empty text,
        // which Parse turns back into an empty list.
        if (!text.empty()) text += ';';
        text += "ID=" + std::to_string(r.Id) + "&amount=" + std::to_string(r.Amount) +
                "&durability=" + std::to_string(r.Durability) + "&repair=" + std::to_string(r.Repair);
    }
    return text;
}

} // namespace game
