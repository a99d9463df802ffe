#pragma once
// Fixed-key JSON forms of two records, written by hand rather than through a
// field list, so that their keys and order never follow the record's members:
//   LocalizedAudioClipInfo  {"audioClip": {"key": ...}, "volume", "pitch", "loop"}
//   MotionInfo              {"motion": <object index>, "speed"}   (cross-fade not stored)
// "motion" is an engine object, written as its index in the running
// JsonSerializer call's object list.
//
// Both directions go member by member in key order and merge each member's
// result: every member is tried even after one failed, and the merged result
// names each failing member. A missing key sets that field to its zero value
// (no clip, 0, false) and fails that member. JsonSerializer reads through these
// converters into a copy, so a failed read leaves the caller's record unchanged.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/codec/Json.h"
#include "ui/audio/AudioClipInfo.h"
#include "ui/general/utility/MotionInfo.h"

namespace game::general {

// The merged outcome of a conversion: failed when any member failed, with all messages.
struct ConversionResult {
    bool Succeeded = true;
    std::vector<std::string> Messages;

    static ConversionResult Fail(std::string message) { return {false, {std::move(message)}}; }
    void Merge(const ConversionResult& other);
    // The messages joined with "; ".
    std::string Text() const;
};

class Tessary_General_LocalizedAudioClipInfo_DirectConverter {
public:
    using Model = audio::LocalizedAudioClipInfo;
    static ConversionResult DoSerialize(const Model& model, nlohmann::ordered_json& serialized);
    static ConversionResult DoDeserialize(const nlohmann::ordered_json& data, Model& model);
    // Volume 1, pitch 1, no loop, no clip.
    static Model CreateInstance() { return Model(); }
};

class Tessary_General_MotionInfo_DirectConverter {
public:
    using Model = MotionInfo;
    static ConversionResult DoSerialize(const Model& model, nlohmann::ordered_json& serialized);
    static ConversionResult DoDeserialize(const nlohmann::ordered_json& data, Model& model);
    // Speed 1, no cross-fade, cross-fade time 0.3, no clip.
    static Model CreateInstance() { return Model(); }
};

}  // namespace game::general

// The serializer's hooks: a failed conversion throws FormatError with every message.
template <>
struct platform::JsonCodec<game::audio::LocalizedAudioClipInfo> {
    static void Write(nlohmann::ordered_json& out, const game::audio::LocalizedAudioClipInfo& value);
    static void Read(const nlohmann::ordered_json& in, game::audio::LocalizedAudioClipInfo& value, JsonReadContext& context);
};

template <>
struct platform::JsonCodec<game::general::MotionInfo> {
    static void Write(nlohmann::ordered_json& out, const game::general::MotionInfo& value);
    static void Read(const nlohmann::ordered_json& in, game::general::MotionInfo& value, JsonReadContext& context);
};
