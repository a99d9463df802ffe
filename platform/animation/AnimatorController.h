#pragma once
// An animator controller: the parameters, states and transitions one or more
// Animators run. A JSON asset (resources/*.controller.json) owned by the asset
// database, or built with FromJson by its caller. It never changes once read,
// so animators share it.
//
//   {"parameters": [{"name": "Speed", "type": "Float"|"Int"|"Bool"|"Trigger", "default": 0}],
//    "defaultState": "Idle" (the first state when absent),
//    "states": [{"name": "Idle", "tag": "", "speed": 1, "clip": <AnimationClip form>}],
//    "transitions": [{"from": "Idle" or "Any", "to": "Attack",
//                     "conditions": [{"parameter": "Attack", "mode": "If"|"IfNot"|"Greater"|"Less"|
//                                     "Equals"|"NotEqual", "threshold": 0}],
//                     "exitTime": 0.9 (normalized; none when absent),
//                     "duration": 0.25 (normalized to the source state's length),
//                     "canTransitionToSelf": false (Any only)}]}
//
// A state without a clip lasts one second. A transition needs a condition or
// an exit time. "If"/"IfNot" suit bools and triggers, "Greater"/"Less" floats
// and ints, "Equals"/"NotEqual" ints.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorTypes.h"
#include "platform/assets/Asset.h"

namespace platform {

class AssetDatabase;
namespace detail {
struct ControllerReadings;
}

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
HF_ENUM(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

struct AnimatorCondition {
    int parameter = -1;  // index into Parameters()
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    int fullPathHash = 0;
    std::string tag;
    int tagHash = 0;
    float speed = 1;
    std::unique_ptr<AnimationClip> clip;  // null: an empty state

    float Length() const { return clip ? clip->length : 1.0f; }
};

struct AnimatorTransition {
    int from = -1;  // -1: any state
    int to = -1;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
    float duration = 0;
    bool canTransitionToSelf = false;
};

class AnimatorController : public Asset {
    HF_TYPE_BODY(AnimatorController)
public:
    // Throws FormatError naming the state, transition or field that is wrong.
    static std::unique_ptr<AnimatorController> FromJson(std::string_view text, std::string name = "Controller");
    // Adds the ".controller.json" kind to a database's loaders.
    static void RegisterKind(AssetDatabase& database);

    const std::vector<AnimatorControllerParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimatorState>& States() const { return states_; }
    // Any-state transitions first, then the rest, each group in file order.
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
    // The transitions leaving state (any-state ones excluded), as indexes.
    const std::vector<int>& TransitionsFrom(int state) const { return byState_[state]; }
    int AnyStateTransitionCount() const { return anyCount_; }
    int DefaultState() const { return defaultState_; }

    // -1 when there is none.
    int FindParameter(int hash) const;
    // By short name hash or full path hash; -1 when there is none.
    int FindState(int hash) const;

private:
    friend struct detail::ControllerReadings;

    std::vector<AnimatorControllerParameter> parameters_;
    std::unordered_map<int, int> parameterByHash_;
    std::vector<AnimatorState> states_;
    std::unordered_map<int, int> stateByHash_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<std::vector<int>> byState_;
    int anyCount_ = 0;
    int defaultState_ = 0;
};

HF_TYPE(AnimatorController, "Platform.Animation.AnimatorController", HF_BASES(Asset), .module = "Platform",
        .creatable = false)

}  // namespace platform
