#pragma once
// An array as JSON text and back: the array is wrapped in an object with one
// member, "Records", as the engine-style JSON of the codec writes every
// top-level sequence. The location save code stores its object records so.
//
// T is a record (platform/codec/Record.h); the .cpp that owns T instantiates
// the codec for std::vector<T> with HF_JSON_INSTANTIATE.
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/Json.h"

namespace game {

struct JsonArrayUtility {
    template <class T>
    static std::string ToJson(const std::vector<T>& items, bool prettyPrint = false) {
        return platform::Json::Write(items, platform::JsonStyle::Engine, prettyPrint);
    }
    // Throws FormatError for text that is not such an object.
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        std::vector<T> items;
        platform::Json::ReadInto(json, items, platform::JsonStyle::Engine);
        return items;
    }
};

} // namespace game
