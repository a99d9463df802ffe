#pragma once
// Runs an AnimatorController on its object: parameters, the current state, the
// transition under way and the clip events. There is no pose headless.
//
// Evaluation happens in the animation phase (A), once per frame while the
// animator is enabled on an active object:
//   1. a Play or CrossFade asked for since the last evaluation takes effect;
//   2. the current state (and the one faded to) advance by the frame's time x
//      speed x state speed, sending the clip events passed, wraps included;
//   3. a finished transition completes; otherwise the any-state transitions
//      are tried, then the current state's, in order; the first whose
//      conditions hold starts and consumes the triggers it tested.
// So whatever a setter, Play or CrossFade does is seen at the next evaluation,
// never at once, and a trigger stays set until a transition consumes it or it is
// reset. A disabled animator keeps its parameters and its state.
//
// Only the base layer (0) exists. An unknown parameter logs the warning
// "Parameter '{0}' does not exist." and reads as the type's zero.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/animation/AnimatedBehaviour.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorTypes.h"
#include "platform/codec/Record.h"

namespace platform {

class Animator : public AnimatedBehaviour {
    HF_TYPE_BODY(Animator)
public:
    static int StringToHash(std::string_view name) { return AnimatorHash(name); }

    // Resets the parameters to the controller's defaults and enters its default
    // state. The controller must outlive the animator's use of it.
    AnimatorController* Controller() const { return controller; }
    void SetController(AnimatorController* value);

    void SetTrigger(AnimatorId id);
    void ResetTrigger(AnimatorId id);
    void SetBool(AnimatorId id, bool value);
    void SetFloat(AnimatorId id, float value);
    void SetInteger(AnimatorId id, int value);
    bool GetBool(AnimatorId id) const;  // also a trigger's state
    float GetFloat(AnimatorId id) const;
    int GetInteger(AnimatorId id) const;
    const std::vector<AnimatorControllerParameter>& Parameters() const;
    int ParameterCount() const { return static_cast<int>(Parameters().size()); }

    // A normalizedTime of -infinity keeps the time when the state is the current
    // one and starts at 0 otherwise. layer is -1 or 0. An unknown state logs a
    // warning and changes nothing.
    void Play(AnimatorId state, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());
    // Fades over duration (normalized to the current state's length).
    void CrossFade(AnimatorId state, float duration, int layer = -1,
                   float normalizedTime = -std::numeric_limits<float>::infinity());
    // Back to the defaults and the default state.
    void Rebind();

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state being faded to; the default info outside a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    bool HasState(int layer, int stateHash) const;

    void Awake() override;
    void Animate(const AnimationFrame& frame) override;

    // Fields (scene files): "controller" as {"$asset": path}, "speed", "updateMode".
    AnimatorController* controller = nullptr;
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Pending {
        int state = -1;
        float normalizedTime = 0;
        bool keepTime = false;
        bool crossFade = false;
        float duration = 0;
    };

    // The parameter index for id of type, or -1 after logging.
    int Parameter(const AnimatorId& id, AnimatorControllerParameterType type) const;
    void Bind();
    bool Holds(const AnimatorTransition& transition, double previousNormalized, double normalized) const;
    void StartTransition(int to, float normalizedDuration, double startTime);
    AnimatorStateInfo InfoOf(int state, double time) const;

    const AnimatorController* bound_ = nullptr;  // what values_ and the state were built from
    std::vector<Value> values_;
    int state_ = -1;
    double time_ = 0;  // seconds into the current state's clip
    bool fresh_ = false;
    int next_ = -1;
    double nextTime_ = 0;
    bool nextFresh_ = false;
    double fadeElapsed_ = 0, fadeDuration_ = 0;
    Pending pending_;
    unsigned generation_ = 0;  // bumped by anything that rebuilds the state
};

HF_TYPE(Animator, "Platform.Animation.Animator", HF_BASES(AnimatedBehaviour), .module = "Platform")
HF_RECORD(Animator, controller, speed, updateMode)

}  // namespace platform
