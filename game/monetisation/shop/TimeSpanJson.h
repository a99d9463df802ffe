#pragma once
// The JSON form of a time span in balance tables and records: the invariant
// text "[-][d.]hh:mm[:ss[.fffffff]]" ("1.00:00:00" is one day); a number is
// read as whole seconds. Text that does not read fails the field with
// "TimeSpan :Parse Error: " and the text. Include it only where JsonRecord.h
// instantiates a record with a TimeSpan field.

#include <nlohmann/json.hpp>

#include "platform/codec/Json.h"
#include "platform/runtime/TimeSpan.h"

template <>
struct platform::JsonCodec<platform::TimeSpan> {
    static void Write(nlohmann::ordered_json& out, const platform::TimeSpan& value) { out = value.ToString(); }
    static void Read(const nlohmann::ordered_json& in, platform::TimeSpan& value, JsonReadContext& context) {
        if (in.is_null()) {
            value = platform::TimeSpan();
            return;
        }
        if (in.is_number_integer()) {
            value = platform::TimeSpan(in.get<std::int64_t>() * platform::TimeSpan::TicksPerSecond);
            return;
        }
        if (!in.is_string()) context.Fail("expected a time span text");
        const auto& text = in.get_ref<const std::string&>();
        if (!platform::TimeSpan::TryParse(text, value)) context.Fail("TimeSpan :Parse Error: " + text);
    }
};
