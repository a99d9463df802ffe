/*
 * Setters, Play and CrossFade only record values and one pending request; Animate later applies
 * them, advances the clips, sends their events and picks the next transition. States, transitions
 * and parameters are held as indices into the bound controller, so they mean nothing once the
 * controller field changes, and the code that uses them rebinds first or reports nothing. Event
 * receivers can run in the middle of Animate and change this object, which is why it checks a
 * generation count and a weak reference before going on.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/detail/ClipEvents.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/WeakRef.h"

namespace platform {

namespace {
const std::vector<AnimatorControllerParameter> kNoParameters;
}  // namespace

void Animator::Awake() {
    Bind();
}

void Animator::SetController(AnimatorController* value) {
    controller = value;
    Bind();
}

// Scene files set the field directly, so every entry point rebinds when the
// controller changed under it.
void Animator::Bind() {
    bound_ = controller;
    // Tells an Animate call further up the stack, whose clip event led here, that its indices and
    // references are stale and it must stop.
    ++generation_;
    values_.clear();
    pending_ = {};
    next_ = -1;
    fadeElapsed_ = fadeDuration_ = 0;
    state_ = -1;
    time_ = 0;
    if (!bound_) return;
    // values_ runs parallel to the controller's parameter list, so an index from FindParameter or
    // from a condition fits both.
    for (const auto& p : bound_->Parameters()) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    state_ = bound_->DefaultState();
    fresh_ = true;
}

void Animator::Rebind() {
    Bind();
}

const std::vector<AnimatorControllerParameter>& Animator::Parameters() const {
    // Reads the field rather than bound_, so the list is right even before the next rebind. The
    // shared empty vector gives the reference something to refer to when there is no controller.
    return controller ? controller->Parameters() : kNoParameters;
}

int Animator::Parameter(const AnimatorId& id, AnimatorControllerParameterType type) const {
    // A getter may be the first call after the field changed, so even this const path has to
    // rebuild the values before an index into them is handed out.
    if (controller != bound_) const_cast<Animator*>(this)->Bind();
    if (!bound_) return -1;
    int index = bound_->FindParameter(id.hash);
    bool matches = index >= 0;
    if (matches) {
        auto actual = bound_->Parameters()[index].type;
        // A trigger reads as a bool; other kinds must match.
        matches = actual == type || (type == AnimatorControllerParameterType::Bool &&
                                     actual == AnimatorControllerParameterType::Trigger);
    }
    if (!matches) {
        Log::Warning("Parameter '" + id.Describe() + "' does not exist.", this);
        return -1;
    }
    return index;
}

void Animator::SetTrigger(AnimatorId id) {
    int i = Parameter(id, AnimatorControllerParameterType::Trigger);
    if (i >= 0) values_[i].b = true;
}

void Animator::ResetTrigger(AnimatorId id) {
    int i = Parameter(id, AnimatorControllerParameterType::Trigger);
    if (i >= 0) values_[i].b = false;
}

void Animator::SetBool(AnimatorId id, bool value) {
    int i = Parameter(id, AnimatorControllerParameterType::Bool);
    if (i >= 0) values_[i].b = value;
}

void Animator::SetFloat(AnimatorId id, float value) {
    int i = Parameter(id, AnimatorControllerParameterType::Float);
    if (i >= 0) values_[i].f = value;
}

void Animator::SetInteger(AnimatorId id, int value) {
    int i = Parameter(id, AnimatorControllerParameterType::Int);
    if (i >= 0) values_[i].i = value;
}

bool Animator::GetBool(AnimatorId id) const {
    int i = Parameter(id, AnimatorControllerParameterType::Bool);
    return i >= 0 && values_[i].b;
}

float Animator::GetFloat(AnimatorId id) const {
    int i = Parameter(id, AnimatorControllerParameterType::Float);
    return i >= 0 ? values_[i].f : 0.0f;
}

int Animator::GetInteger(AnimatorId id) const {
    int i = Parameter(id, AnimatorControllerParameterType::Int);
    return i >= 0 ? values_[i].i : 0;
}

void Animator::Play(AnimatorId state, int layer, float normalizedTime) {
    CrossFade(state, 0.0f, layer, normalizedTime);
}

void Animator::CrossFade(AnimatorId state, float duration, int layer, float normalizedTime) {
    if (controller != bound_) Bind();
    // Negative layers pass as the base layer, so the default of -1 works here, while the state
    // getters accept 0 alone.
    if (layer > 0) {
        Log::Warning("Animator layer " + std::to_string(layer) + " does not exist", this);
        return;
    }
    int target = bound_ ? bound_->FindState(state.hash) : -1;
    if (target < 0) {
        Log::Warning("Animator state '" + state.Describe() + "' does not exist", this);
        return;
    }
    // There is one slot, so a second request before the next evaluation replaces the first.
    // generation_ is left alone: a Play from a clip event lets the running Animate finish and
    // takes effect in the following one.
    pending_.state = target;
    pending_.keepTime = std::isinf(normalizedTime) && normalizedTime < 0;
    // Infinity is swapped for 0 because Animate multiplies this by the state's length.
    pending_.normalizedTime = pending_.keepTime ? 0.0f : normalizedTime;
    pending_.crossFade = duration > 0;
    pending_.duration = duration;
}

bool Animator::Holds(const AnimatorTransition& transition, double previousNormalized, double normalized) const {
    if (transition.exitTime) {
        const double exit = *transition.exitTime;
        const AnimatorState& from = bound_->States()[state_];
        // A looping clip meets an exit time below 1 once per pass. With exit 0.75, going from 1.7
        // to 1.8 gives floor(0.95) = 0 and floor(1.05) = 1, so it is reached; from 1.8 to 1.9 both
        // floors are 1 and it is not. In other cases the exit time is a plain threshold, met for
        // as long as the time is at or beyond it.
        bool loops = from.clip && from.clip->loop && exit < 1;
        bool reached = loops ? (std::floor(normalized - exit) > std::floor(previousNormalized - exit))
                             : normalized >= exit;
        if (!reached) return false;
    }
    for (const AnimatorCondition& c : transition.conditions) {
        const Value& v = values_[c.parameter];
        const bool isFloat = bound_->Parameters()[c.parameter].type == AnimatorControllerParameterType::Float;
        const float number = isFloat ? v.f : static_cast<float>(v.i);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v.b; break;
            case AnimatorConditionMode::IfNot: ok = !v.b; break;
            case AnimatorConditionMode::Greater: ok = number > c.threshold; break;
            case AnimatorConditionMode::Less: ok = number < c.threshold; break;
            // Equality compares integers with the threshold's fraction cut off, so 2.9 tests for
            // 2.
            case AnimatorConditionMode::Equals: ok = v.i == static_cast<int>(c.threshold); break;
            case AnimatorConditionMode::NotEqual: ok = v.i != static_cast<int>(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::StartTransition(int to, float normalizedDuration, double startTime) {
    // The duration is a fraction of the current state's length: 0.25 of a 0.8 second state fades
    // for 0.2 seconds. A zero length or duration switches at once.
    const double seconds = normalizedDuration * bound_->States()[state_].Length();
    if (seconds <= 0) {
        state_ = to;
        time_ = startTime;
        fresh_ = true;
        next_ = -1;
        return;
    }
    // state_ stays the source until the fade ends, and a fade already under way loses its target
    // to the new one.
    next_ = to;
    nextTime_ = startTime;
    nextFresh_ = true;
    fadeElapsed_ = 0;
    fadeDuration_ = seconds;
}

void Animator::Animate(const AnimationFrame& frame) {
    if (controller != bound_) Bind();
    if (!bound_ || state_ < 0) return;
    const unsigned generation = generation_;
    WeakRef<Animator> self(this);
    // Receivers of the clip events may destroy this animator or rebuild its state.
    auto stillMine = [&] { return self && !IsDestroyFlagged() && generation_ == generation; };

    if (pending_.state >= 0) {
        Pending p = pending_;
        // Cleared before any event goes out, so a request made by a receiver survives for the next
        // evaluation.
        pending_ = {};
        const double length = bound_->States()[p.state].Length();
        if (p.crossFade) {
            // Asking again for the state already being faded to keeps its clip time, but the fade
            // itself starts over.
            double start = p.keepTime && p.state == next_ ? nextTime_ : p.normalizedTime * length;
            StartTransition(p.state, p.duration, start);
        } else {
            double start = p.keepTime && p.state == state_ ? time_ : p.normalizedTime * length;
            fresh_ = !(p.keepTime && p.state == state_);
            state_ = p.state;
            time_ = start;
            next_ = -1;
        }
    }

    const float dt = (updateMode == AnimatorUpdateMode::UnscaledTime ? frame.unscaledDeltaTime : frame.deltaTime) * speed;
    const AnimatorState& current = bound_->States()[state_];
    const double from = time_;
    time_ += dt * current.speed;
    // True only on the first advance after entry, so an event exactly at the start time is sent
    // then and not repeated where two frames meet.
    const bool includeFrom = fresh_;
    fresh_ = false;
    if (current.clip && !detail::SendClipEvents(*current.clip, from, time_, includeFrom, *this)) return;
    if (!stillMine()) return;
    if (next_ >= 0) {
        const AnimatorState& next = bound_->States()[next_];
        const double nextFrom = nextTime_;
        nextTime_ += dt * next.speed;
        const bool nextIncludeFrom = nextFresh_;
        nextFresh_ = false;
        if (next.clip && !detail::SendClipEvents(*next.clip, nextFrom, nextTime_, nextIncludeFrom, *this)) return;
        if (!stillMine()) return;
        // The size of the step counts, so a negative speed still brings the fade to its end.
        fadeElapsed_ += std::abs(dt);
        if (fadeElapsed_ >= fadeDuration_) {
            // The target takes over with the time it has already played. fresh_ stays false, as
            // its start was dealt with during the fade, and no transition is tried until the next
            // evaluation.
            state_ = next_;
            time_ = nextTime_;
            next_ = -1;
        }
        return;
    }

    const double length = current.Length();
    // Normalized times are not wrapped: 1.2 seconds into a 0.8 second state is 1.5. With no length
    // both are 0, so a positive exit time is not reached.
    const double previousNormalized = length > 0 ? from / length : 0;
    const double normalized = length > 0 ? time_ / length : 0;
    auto tryTransition = [&](int index) {
        const AnimatorTransition& t = bound_->Transitions()[index];
        if (t.from < 0 && t.to == state_ && !t.canTransitionToSelf) return false;
        if (!Holds(t, previousNormalized, normalized)) return false;
        // Triggers are cleared only once the whole transition holds, so one tested by a transition
        // that fails stays set for those tried after it.
        for (const AnimatorCondition& c : t.conditions)
            if (bound_->Parameters()[c.parameter].type == AnimatorControllerParameterType::Trigger)
                values_[c.parameter].b = false;
        StartTransition(t.to, t.duration, 0.0);
        return true;
    };
    for (int i = 0; i < bound_->AnyStateTransitionCount(); ++i)
        if (tryTransition(i)) return;
    // Leaving at the first success matters, because StartTransition may already have changed
    // state_.
    for (int index : bound_->TransitionsFrom(state_))
        if (tryTransition(index)) return;
}

AnimatorStateInfo Animator::InfoOf(int state, double time) const {
    AnimatorStateInfo info;
    if (!bound_ || state < 0) return info;
    const AnimatorState& s = bound_->States()[state];
    info.shortNameHash = s.nameHash;
    info.fullPathHash = s.fullPathHash;
    info.tagHash = s.tagHash;
    info.length = s.Length();
    info.normalizedTime = info.length > 0 ? static_cast<float>(time / info.length) : 0.0f;
    info.speed = s.speed;
    info.loop = s.clip && s.clip->loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (controller != bound_) const_cast<Animator*>(this)->Bind();
    return layer == 0 ? InfoOf(state_, time_) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (controller != bound_) const_cast<Animator*>(this)->Bind();
    return layer == 0 && next_ >= 0 ? InfoOf(next_, nextTime_) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    // Needs no rebind: a changed controller means the fade is going to be dropped, so the answer
    // is already no.
    return layer == 0 && controller == bound_ && next_ >= 0;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    if (controller != bound_) const_cast<Animator*>(this)->Bind();
    std::vector<AnimatorClipInfo> out;
    if (layer != 0 || !bound_ || state_ < 0) return out;
    const AnimatorState& s = bound_->States()[state_];
    if (!s.clip) return out;
    float weight = 1;
    // The weight falls as the fade runs: 0.05 seconds into a 0.2 second fade it is 0.75. The clip
    // being faded to is not listed.
    if (next_ >= 0 && fadeDuration_ > 0) weight = 1.0f - static_cast<float>(fadeElapsed_ / fadeDuration_);
    out.push_back({s.clip->Name(), s.clip->length, weight});
    return out;
}

bool Animator::HasState(int layer, int stateHash) const {
    return layer == 0 && controller && controller->FindState(stateHash) >= 0;
}

}  // namespace platform
