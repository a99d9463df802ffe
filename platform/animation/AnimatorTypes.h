#pragma once
// The small value types of the Animator: parameter ids and kinds, and what the
// state queries report.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/codec/EnumNames.h"

namespace platform {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };
HF_ENUM(AnimatorControllerParameterType, Float, Int, Bool, Trigger)

// Normal and AnimatePhysics run on scaled time, UnscaledTime on real frame time.
enum class AnimatorUpdateMode { Normal, AnimatePhysics, UnscaledTime };
HF_ENUM(AnimatorUpdateMode, Normal, AnimatePhysics, UnscaledTime)

// Stable 32-bit FNV-1a of the UTF-8 bytes, read as a signed int.
constexpr int AnimatorHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// A parameter or state named by text or by its hash. The name is kept (when
// given) only for messages; it must outlive the call.
struct AnimatorId {
    AnimatorId(int hashValue) : hash(hashValue) {}
    AnimatorId(std::string_view nameValue) : hash(AnimatorHash(nameValue)), name(nameValue) {}
    AnimatorId(const char* nameValue) : AnimatorId(std::string_view(nameValue)) {}
    AnimatorId(const std::string& nameValue) : AnimatorId(std::string_view(nameValue)) {}

    // The name, or the hash as text.
    std::string Describe() const { return name.empty() ? std::to_string(hash) : std::string(name); }

    int hash;
    std::string_view name;
};

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;  // of "Base Layer.<name>"
    int tagHash = 0;
    // Clip time over clip length: 0..1 over the first play, past 1 after.
    float normalizedTime = 0;
    float length = 0;  // clip seconds
    float speed = 1;
    bool loop = false;

    bool IsName(std::string_view name) const {
        int hash = AnimatorHash(name);
        return hash == shortNameHash || hash == fullPathHash;
    }
    bool IsTag(std::string_view tag) const { return AnimatorHash(tag) == tagHash; }
};

struct AnimatorClipInfo {
    std::string clipName;
    float clipLength = 0;
    float weight = 1;
};

}  // namespace platform
