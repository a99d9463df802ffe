/*
 * Builds animation clips from JSON and keeps their events in time order. The loader parses the
 * asset's text and passes the result to FromJson, which checks the fields, adds the events through
 * AddEvent and throws FormatError on a bad or unknown field, so a half-read clip is not returned.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetDatabase.h"
#include "platform/runtime/Errors.h"

namespace platform {

namespace {

// Integers are tested before numbers in general because is_number is true for both: 3 becomes an
// int, 3.0 a float. Null gives an empty argument; arrays and objects are refused.
MessageArg ReadArg(const nlohmann::json& value) {
    if (value.is_null()) return {};
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer()) return value.get<int>();
    if (value.is_number()) return value.get<float>();
    if (value.is_string()) return value.get<std::string>();
    throw FormatError("event 'arg' must be a number, a string or a bool");
}

}  // namespace

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound finds the place after events of equal time, so these keep the order they were
    // added in; it relies on the list being sorted already.
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float time, const AnimationEvent& e) { return time < e.time; });
    events.insert(at, std::move(event));
}

std::unique_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, std::string defaultName) {
    if (!json.is_object()) throw FormatError("a clip must be a JSON object");
    // Without a 'length' field the clip keeps length 0, so an event later than 0 is then refused
    // below.
    auto clip = std::make_unique<AnimationClip>(std::move(defaultName), 0.0f, false);
    for (const auto& [key, value] : json.items()) {
        if (key == "name") {
            if (!value.is_string()) throw FormatError("clip field 'name' must be a string");
            clip->SetName(value.get<std::string>());
        } else if (key == "length") {
            if (!value.is_number() || value.get<double>() < 0 || !std::isfinite(value.get<double>()))
                throw FormatError("clip field 'length' must be a number >= 0");
            clip->length = value.get<float>();
        } else if (key == "loop") {
            if (!value.is_boolean()) throw FormatError("clip field 'loop' must be a bool");
            clip->loop = value.get<bool>();
        } else if (key == "events") {
            if (!value.is_array()) throw FormatError("clip field 'events' must be an array");
            for (const auto& e : value) {
                if (!e.is_object() || !e.contains("function") || !e["function"].is_string() ||
                    e["function"].get<std::string>().empty())
                    throw FormatError("an event needs a non-empty 'function'");
                AnimationEvent event;
                event.function = e["function"].get<std::string>();
                if (e.contains("time")) {
                    if (!e["time"].is_number() || e["time"].get<double>() < 0)
                        throw FormatError("event '" + event.function + "': 'time' must be a number >= 0");
                    event.time = e["time"].get<float>();
                }
                if (e.contains("arg")) event.arg = ReadArg(e["arg"]);
                clip->AddEvent(std::move(event));
            }
        } else {
            throw FormatError("unknown clip field '" + key + "'");
        }
    }
    // Checked after the loop since the keys come in sorted order, 'events' before 'length'. With
    // length 2 an event at 2 passes and one at 2.5 throws.
    for (const auto& e : clip->events)
        if (e.time > clip->length)
            throw FormatError("event '" + e.function + "' lies after the clip's end");
    return clip;
}

void AnimationClip::RegisterKind(AssetDatabase& database) {
    database.Loaders().Add<AnimationClip>({".anim.json"}, [](const AssetLoadContext& context) {
        nlohmann::json json;
        try {
            json = nlohmann::json::parse(context.ReadText());
        } catch (const nlohmann::json::parse_error& error) {
            // Malformed text is reported as FormatError too, the type FromJson throws for a bad
            // field.
            throw FormatError(error.what());
        }
        return FromJson(json, context.name);
    });
}

}  // namespace platform
