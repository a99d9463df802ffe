#pragma once
// A clip as the headless engine sees it: a length, a loop flag and the named
// events it sends along its timeline. There is no pose. Clips come inline in an
// animator controller's states or as their own files (resources/*.anim.json,
// for the legacy Animation player); the asset database or the controller owns
// them.
//
//   {"name": "Swing" (the file stem when absent), "length": 0.8 (seconds, >= 0),
//    "loop": false, "events": [{"time": 0.3, "function": "Hit", "arg": 1}]}
//
// An event's "arg" is optional: a whole number is an int, any other number a
// float, or a string or a bool.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/assets/Asset.h"
#include "platform/engine/MessageArg.h"

namespace platform {

class AssetDatabase;

struct AnimationEvent {
    float time = 0;  // clip seconds
    std::string function;
    MessageArg arg;
};

class AnimationClip : public Asset {
    HF_TYPE_BODY(AnimationClip)
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float seconds, bool loops) : Asset(std::move(name)), length(seconds), loop(loops) {}

    float length = 0;
    bool loop = false;
    // Kept in time order.
    std::vector<AnimationEvent> events;

    void AddEvent(AnimationEvent event);

    // Reads the form above; throws FormatError naming the bad field.
    static std::unique_ptr<AnimationClip> FromJson(const nlohmann::json& json, std::string defaultName);
    // Adds the ".anim.json" kind to a database's loaders.
    static void RegisterKind(AssetDatabase& database);
};

HF_TYPE(AnimationClip, "Platform.Animation.AnimationClip", HF_BASES(Asset), .module = "Platform", .creatable = false)

}  // namespace platform
