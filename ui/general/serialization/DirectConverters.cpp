/*
 * Converts two records to JSON objects with hand-set keys and back, collecting failures instead of
 * stopping at the first. On reading, each key goes through Member, which turns a reader's
 * exception into a ConversionResult, and Merge gathers these. The JsonCodec hooks at the end turn
 * a failed result into a single FormatError. The motion clip alone depends on shared state: its
 * index refers to the object list of the running JsonSerializer call, so it has to be converted
 * inside such a call.
 */
#include "ui/general/serialization/DirectConverters.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "platform/animation/AnimationClip.h"
#include "platform/codec/JsonRecord.h"
#include "platform/runtime/Errors.h"
#include "ui/general/serialization/JsonAssetCodec.h"

HF_JSON_INSTANTIATE(game::audio::LocalizedAudioClipInfo);
HF_JSON_INSTANTIATE(game::general::MotionInfo);

namespace game::general {

namespace {

using Json = nlohmann::ordered_json;

ConversionResult Missing(const char* key) {
    return ConversionResult::Fail(std::string("member '") + key + "' is missing");
}

ConversionResult Wrong(const char* key, const std::string& detail) {
    return ConversionResult::Fail(std::string("member '") + key + "': " + detail);
}

// Reads one member with `read`, or sets `zero` when the key is missing or unreadable.
template <class T, class Read>
ConversionResult Member(const Json& data, const char* key, T& field, T zero, Read&& read) {
    const auto it = data.find(key);
    // The zero stored here is not the CreateInstance default: without "volume" the field becomes
    // 0, not 1.
    if (it == data.end()) {
        field = std::move(zero);
        return Missing(key);
    }
    try {
        read(*it, field);
        return {};
    } catch (const std::exception& error) {
        // Replaces whatever the reader left behind, so a failed field has a known value. Catching
        // std::exception covers the JSON library's own errors as well as FormatError.
        field = std::move(zero);
        return Wrong(key, error.what());
    }
}

void ReadNumber(const Json& in, float& value) {
    // Integers pass too, so 1 reads as 1.0, while true and "1" fail the member.
    if (!in.is_number()) throw platform::FormatError("not a number");
    value = in.get<float>();
}

void ReadBool(const Json& in, bool& value) {
    // Strict on purpose of the format: 0 and 1 are refused as flags.
    if (!in.is_boolean()) throw platform::FormatError("not true or false");
    value = in.get<bool>();
}

// Checked before any member is read, so input such as [1] gives one message and leaves the model
// untouched, rather than reporting every key as missing and zeroing the fields.
ConversionResult CheckObject(const Json& data) {
    if (data.is_object()) return {};
    return ConversionResult::Fail("not a JSON object");
}

// For MotionInfo read from {} the thrown text is "MotionInfo: member 'motion' is missing; member
// 'speed' is missing".
void ThrowIfFailed(const ConversionResult& result, const char* type) {
    if (!result.Succeeded) throw platform::FormatError(std::string(type) + ": " + result.Text());
}

}  // namespace

void ConversionResult::Merge(const ConversionResult& other) {
    // Success can only be lost here, never regained, so the order of merging affects the messages
    // but not the outcome.
    Succeeded = Succeeded && other.Succeeded;
    Messages.insert(Messages.end(), other.Messages.begin(), other.Messages.end());
}

std::string ConversionResult::Text() const {
    std::string text;
    for (const std::string& message : Messages) {
        if (!text.empty()) text += "; ";
        text += message;
    }
    return text;
}

ConversionResult Tessary_General_LocalizedAudioClipInfo_DirectConverter::DoSerialize(const Model& model,
                                                                                     Json& serialized) {
    // Starts from an empty object, dropping earlier content. An ordered_json keeps insertion
    // order, so the order of the statements below is the order of the keys in the text.
    serialized = Json::object();
    serialized["audioClip"] = Json::object({{"key", model.audioClip.Key()}});
    platform::Json::WriteValue(serialized["volume"], model.volume);
    platform::Json::WriteValue(serialized["pitch"], model.pitch);
    serialized["loop"] = model.loop;
    return {};
}

ConversionResult Tessary_General_LocalizedAudioClipInfo_DirectConverter::DoDeserialize(const Json& data, Model& model) {
    ConversionResult result = CheckObject(data);
    if (!result.Succeeded) return result;
    // Member runs before Merge looks at its result, so an earlier failure does not skip the later
    // members.
    result.Merge(Member(data, "audioClip", model.audioClip, LocalizedAudioClip(), [](const Json& in, LocalizedAudioClip& clip) {
        // An explicit null is a valid way to say no clip; only an absent key or a value without
        // key text fails.
        if (in.is_null()) {
            clip = LocalizedAudioClip();
            return;
        }
        const auto key = in.is_object() ? in.find("key") : in.end();
        if (key == in.end() || !key->is_string()) throw platform::FormatError("no key text");
        clip = LocalizedAudioClip(key->get<std::string>());
    }));
    result.Merge(Member(data, "volume", model.volume, 0.0f, ReadNumber));
    result.Merge(Member(data, "pitch", model.pitch, 0.0f, ReadNumber));
    result.Merge(Member(data, "loop", model.loop, false, ReadBool));
    return result;
}

ConversionResult Tessary_General_MotionInfo_DirectConverter::DoSerialize(const Model& model, Json& serialized) {
    serialized = Json::object();
    ConversionResult result;
    // Writing the index throws when a clip is set but the running call has no object list. The
    // error is kept as a result so that speed is still written.
    try {
        detail::WriteObjectIndex(serialized["motion"], model.motion.Get());
    } catch (const std::exception& error) {
        // Indexing by "motion" has already created the key, so this gives it a definite value and
        // keeps it ahead of "speed".
        serialized["motion"] = nullptr;
        result.Merge(Wrong("motion", error.what()));
    }
    platform::Json::WriteValue(serialized["speed"], model.speed);
    return result;
}

ConversionResult Tessary_General_MotionInfo_DirectConverter::DoDeserialize(const Json& data, Model& model) {
    ConversionResult result = CheckObject(data);
    if (!result.Succeeded) return result;
    using ClipRef = platform::WeakRef<const platform::AnimationClip>;
    result.Merge(Member(data, "motion", model.motion, ClipRef(), [](const Json& in, ClipRef& clip) {
        // The current clip is passed only to be described in the log if the index is out of range.
        platform::Object* object = detail::ReadObjectIndex(in, "Motion", clip.Get());
        // Null passes this check, since a null reference or a list entry whose object was
        // destroyed means no clip. A live object of another type fails the member.
        if (object && !dynamic_cast<const platform::AnimationClip*>(object))
            throw platform::FormatError("object is not an animation clip");
        clip = dynamic_cast<const platform::AnimationClip*>(object);
    }));
    result.Merge(Member(data, "speed", model.speed, 0.0f, ReadNumber));
    return result;
}

}  // namespace game::general

using game::general::Tessary_General_LocalizedAudioClipInfo_DirectConverter;
using game::general::Tessary_General_MotionInfo_DirectConverter;

void platform::JsonCodec<game::audio::LocalizedAudioClipInfo>::Write(nlohmann::ordered_json& out,
                                                                     const game::audio::LocalizedAudioClipInfo& value) {
    game::general::ThrowIfFailed(Tessary_General_LocalizedAudioClipInfo_DirectConverter::DoSerialize(value, out),
                  "LocalizedAudioClipInfo");
}

void platform::JsonCodec<game::audio::LocalizedAudioClipInfo>::Read(const nlohmann::ordered_json& in,
                                                                    game::audio::LocalizedAudioClipInfo& value,
                                                                    JsonReadContext&) {
    // Reads into a fresh record, so the zeros stored for failed members never reach the caller:
    // the throw comes before the assignment.
    auto read = Tessary_General_LocalizedAudioClipInfo_DirectConverter::CreateInstance();
    game::general::ThrowIfFailed(Tessary_General_LocalizedAudioClipInfo_DirectConverter::DoDeserialize(in, read),
                  "LocalizedAudioClipInfo");
    value = std::move(read);
}

void platform::JsonCodec<game::general::MotionInfo>::Write(nlohmann::ordered_json& out,
                                                           const game::general::MotionInfo& value) {
    game::general::ThrowIfFailed(Tessary_General_MotionInfo_DirectConverter::DoSerialize(value, out), "MotionInfo");
}

void platform::JsonCodec<game::general::MotionInfo>::Read(const nlohmann::ordered_json& in,
                                                          game::general::MotionInfo& value, JsonReadContext&) {
    // The cross-fade members are not in the JSON, so after a successful read they hold the
    // CreateInstance values, not those that value had before.
    auto read = Tessary_General_MotionInfo_DirectConverter::CreateInstance();
    game::general::ThrowIfFailed(Tessary_General_MotionInfo_DirectConverter::DoDeserialize(in, read), "MotionInfo");
    value = std::move(read);
}
