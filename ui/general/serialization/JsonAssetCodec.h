#pragma once
// The JSON form of Asset<T> members: the index of the object in the running
// JsonSerializer call's object list (an integer), or null for none in a call
// without a list. Include it next to JsonRecord.h where a record family with
// Asset members is instantiated.

#include <nlohmann/json.hpp>

#include "platform/codec/Json.h"
#include "platform/runtime/TypeInfo.h"
#include "ui/general/serialization/Asset.h"

namespace game::general::detail {

// Both throw FormatError when the running call cannot hold or find the object.
void WriteObjectIndex(nlohmann::ordered_json& out, const platform::Object* value);
platform::Object* ReadObjectIndex(const nlohmann::ordered_json& in, std::string_view kind,
                                  const platform::Object* currentValue);

}  // namespace game::general::detail

template <class T>
struct platform::JsonCodec<game::general::Asset<T>> {
    static void Write(nlohmann::ordered_json& out, const game::general::Asset<T>& value) {
        game::general::detail::WriteObjectIndex(out, value.objectVal());
    }
    static void Read(const nlohmann::ordered_json& in, game::general::Asset<T>& value, JsonReadContext&) {
        value.SetObjectVal(game::general::detail::ReadObjectIndex(in, "Asset", value.objectVal()));
    }
};
