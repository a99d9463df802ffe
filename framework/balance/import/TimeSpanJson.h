#pragma once
// The JSON form of a time span in balance tables and records, as the balance
// cells have it (TimeSpanCell.h): the invariant text, or a number read as
// whole seconds. Include it only where JsonRecord.h instantiates a record with
// a TimeSpan field.

#include <nlohmann/json.hpp>

#include "framework/balance/import/TimeSpanCell.h"
#include "platform/codec/Json.h"

template <>
struct platform::JsonCodec<platform::TimeSpan> {
    static void Write(nlohmann::ordered_json& out, const platform::TimeSpan& value) { out = value.ToString(); }
    static void Read(const nlohmann::ordered_json& in, platform::TimeSpan& value, JsonReadContext& context) {
        if (in.is_null()) {
            value = platform::TimeSpan();
            return;
        }
        if (in.is_number_integer()) {
            value = framework::TimeSpanFromSecondsCell(in.get<std::int64_t>());
            return;
        }
        if (!in.is_string()) context.Fail("expected a time span text");
        try {
            value = framework::ParseTimeSpanCell(in.get_ref<const std::string&>());
        } catch (const platform::FormatError& error) {
            context.Fail(error.what());
        }
    }
};
