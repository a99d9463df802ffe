/*
 * Moves a task row's free-form values between JSON and typed entries, and reads them back for the
 * task kinds. The codec keeps each value's kind and the written order; TaskValueReader then looks
 * values up by key, or takes the first entry, and reports a missing or unfit value with the key
 * and the row's id.
 */
#include "game/progression/quests/TaskData.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/codec/JsonRecord.h"

namespace platform {

void JsonCodec<game::TaskValues>::Write(nlohmann::ordered_json& out, const game::TaskValues& values) {
        out = nlohmann::ordered_json::object();
        for (const auto& [key, value] : values.entries) {
            switch (value.kind) {
            case game::TaskValue::Kind::Text: out[key] = value.text; break;
            case game::TaskValue::Kind::Number:
                // Whole numbers are written without a fraction, so 5.0 becomes 5 and 2.5 stays.
                // The bound lies just below 2^53, where doubles still hold every integer exactly,
                // and keeps the cast within 64 bits.
                if (std::trunc(value.number) == value.number && std::abs(value.number) < 9.0e15)
                    out[key] = static_cast<std::int64_t>(value.number);
                else
                    out[key] = value.number;
                break;
            case game::TaskValue::Kind::Flag: out[key] = value.flag; break;
            case game::TaskValue::Kind::Null: out[key] = nullptr; break;
            }
        }
}

void JsonCodec<game::TaskValues>::Read(const nlohmann::ordered_json& in, game::TaskValues& values,
                                        JsonReadContext& context) {
        values.entries.clear();
        if (in.is_null()) return;  // an absent map reads as an empty one
        if (!in.is_object()) context.Fail("taskValues must be an object");
        for (const auto& [key, json] : in.items()) {
            // Starts as Null, and a JSON kind not handled below leaves it so; its key still takes
            // its place in the order.
            game::TaskValue value;
            if (json.is_string()) {
                value.kind = game::TaskValue::Kind::Text;
                value.text = json.get<std::string>();
            } else if (json.is_number()) {
                value.kind = game::TaskValue::Kind::Number;
                value.number = json.get<double>();
                // The text form lets FirstText serve numbers too: 30 becomes "30", which the time
                // kind can parse as an integer.
                value.text = json.dump();
            } else if (json.is_boolean()) {
                value.kind = game::TaskValue::Kind::Flag;
                value.flag = json.get<bool>();
                value.text = value.flag ? "true" : "false";
            }
            values.entries.emplace_back(key, std::move(value));
        }
}

} // namespace platform

HF_JSON_INSTANTIATE(game::TaskData);
HF_JSON_INSTANTIATE(std::vector<game::TaskData>);
HF_JSON_INSTANTIATE(game::TaskState);

namespace game {

std::string TaskValueReader::RequiredText(std::string_view key) const {
    const TaskValue* value = row_.Values().Find(key);
    if (!value || value->kind != TaskValue::Kind::Text) throw NoKeyInTaskDataExeption(std::string(key), row_.Id());
    return value->text;
}

// Only a missing or null value takes the fallback; a number or flag under the key throws.
std::string TaskValueReader::OptionalText(std::string_view key, std::string fallback) const {
    const TaskValue* value = row_.Values().Find(key);
    if (!value || value->kind == TaskValue::Kind::Null) return fallback;
    if (value->kind != TaskValue::Kind::Text) throw NoKeyInTaskDataExeption(std::string(key), row_.Id());
    return value->text;
}

// Gives none for a missing or null value and leaves it to the callers whether that is an error. A
// value that is present but unfit, such as 2.5, "12a" or a flag, throws here, so even an optional
// number cannot hide it.
std::optional<std::int64_t> TaskValueReader::Number(std::string_view key) const {
    const TaskValue* value = row_.Values().Find(key);
    if (!value || value->kind == TaskValue::Kind::Null) return std::nullopt;
    if (value->kind == TaskValue::Kind::Number) {
        if (std::trunc(value->number) != value->number) throw NoKeyInTaskDataExeption(std::string(key), row_.Id());
        return static_cast<std::int64_t>(value->number);
    }
    if (value->kind == TaskValue::Kind::Text) {
        std::int64_t parsed = 0;
        const char* begin = value->text.data();
        const char* end = begin + value->text.size();
        const auto [last, error] = std::from_chars(begin, end, parsed);
        if (error == std::errc() && last == end && begin != end) return parsed;
    }
    throw NoKeyInTaskDataExeption(std::string(key), row_.Id());
}

std::int64_t TaskValueReader::RequiredNumber(std::string_view key) const {
    if (auto number = Number(key)) return *number;
    throw NoKeyInTaskDataExeption(std::string(key), row_.Id());
}

std::int64_t TaskValueReader::OptionalNumber(std::string_view key, std::int64_t fallback) const {
    return Number(key).value_or(fallback);
}

// Returns the text form whatever the kind, so callers must check the content themselves.
std::optional<std::string> TaskValueReader::FirstText() const {
    if (row_.Values().entries.empty()) return std::nullopt;
    return row_.Values().entries.front().second.text;
}

} // namespace game
