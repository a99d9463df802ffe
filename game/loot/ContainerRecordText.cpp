/*
 * Cuts saved text into item records and builds such text again. Reading goes from the outside in:
 * Parse splits at ';', ParseRecord splits each piece at '&' and '=', and ParseNumber decides
 * whether a value counts, so one bad value in a known field sends its whole piece to the
 * unreadable list. Writing goes from Of through Write to Join. Nothing is kept between calls.
 */
#include "game/loot/ContainerRecordText.h"

#include <algorithm>
#include <charconv>

#include "game/items/InventoryItemBase.h"

namespace game {

namespace {

bool ParseNumber(std::string_view text, std::int64_t& out) {
    // The whole text must be a number: from_chars stops at the x of "12x" and the end check fails
    // it, and an empty text or a value beyond 64 bits fails too. For "12x" out has already been
    // set to 12, so a caller must drop the result on false.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

// False when a known field holds something that is not a number.
bool ParseRecord(std::string_view group, ContainerRecord& record) {
    while (!group.empty()) {
        const auto amp = group.find('&');
        const std::string_view pair = group.substr(0, amp);
        group = amp == std::string_view::npos ? std::string_view{} : group.substr(amp + 1);
        const auto eq = pair.find('=');
        if (eq == std::string_view::npos || eq == 0) continue;
        const std::string_view name = pair.substr(0, eq);
        // Fields may come in any order; a missing one keeps its default and a repeated one takes
        // its last value.
        std::int64_t* field = name == "ID"           ? &record.Id
                              : name == "index"      ? &record.Index
                              : name == "amount"     ? &record.Amount
                              : name == "durability" ? &record.Durability
                              : name == "repair"     ? &record.Repair
                                                     : nullptr;
        if (field && !ParseNumber(pair.substr(eq + 1), *field)) return false;
    }
    return true;
}

} // namespace

ContainerRecordText::Parsed ContainerRecordText::Parse(std::string_view text) {
    Parsed parsed;
    while (!text.empty()) {
        const auto semi = text.find(';');
        const std::string_view group = text.substr(0, semi);
        text = semi == std::string_view::npos ? std::string_view{} : text.substr(semi + 1);
        // A trailing or doubled ';' adds no record.
        if (group.empty()) continue;
        ContainerRecord record;
        if (ParseRecord(group, record))
            parsed.records.push_back(record);
        else
            parsed.unreadable.emplace_back(group);
    }
    return parsed;
}

std::string ContainerRecordText::Write(const ContainerRecord& record) {
    return "ID=" + std::to_string(record.Id) + "&index=" + std::to_string(record.Index) +
           "&amount=" + std::to_string(record.Amount) + "&durability=" + std::to_string(record.Durability) +
           "&repair=" + std::to_string(record.Repair);
}

std::string ContainerRecordText::Join(const std::vector<ContainerRecord>& records) {
    std::string text;
    for (const ContainerRecord& record : records) {
        if (!text.empty()) text += ';';
        text += Write(record);
    }
    return text;
}

ContainerRecord ContainerRecordText::Of(const InventoryItemBase& item, std::size_t index) {
    return {item.ID(), static_cast<std::int64_t>(index), item.CurrentStackSize(), item.CurrentDurability,
            item.CurrentRepair};
}

std::string ContainerRecordText::Blanked(std::string_view name) {
    std::string out(name);
    std::replace(out.begin(), out.end(), ' ', '_');
    return out;
}

} // namespace game
