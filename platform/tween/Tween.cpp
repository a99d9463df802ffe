/*
 * Drives a tween from elapsed time to a written value and on to its end. Advance adds the frame's
 * time and Place turns the total into a loop number and a progress for the subclass's Apply; a
 * sequence enters through GotoTime instead. Ending only clears the active flag, so the owner frees
 * the object later. Callbacks can kill the tween or destroy its target, hence the repeated checks
 * after each step.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace platform {

Tween::~Tween() = default;

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    hasCurve_ = false;
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    curve_ = curve;
    hasCurve_ = true;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count becomes -1, endless, and 0 plays once.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    target_ = WeakRef<const Object>(target);
    hasTarget_ = target != nullptr;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    onKill_ = std::move(callback);
    return *this;
}

float Tween::FullDuration() const {
    return delay_ + duration_ * static_cast<float>(loops_ < 0 ? 1 : loops_);
}

float Tween::Eased(float t) const {
    return hasCurve_ ? curve_.Evaluate(t) : EaseValue(ease_, t);
}

bool Tween::EnsureStarted() {
    if (!started_) {
        // Set before Startup, so a nested call cannot read the start value twice.
        started_ = true;
        Startup();
    }
    return !TargetLost();
}

// With delay 1, duration 2 and endless Yoyo, elapsed 4.5 is position 3.5: loop 1, t = 0.75,
// applied as 0.25 because odd loops run backwards.
void Tween::Place(float elapsed) {
    const float position = elapsed - delay_;
    if (position < 0 || TargetLost() || !EnsureStarted()) return;
    const bool yoyo = loopType_ == LoopType::Yoyo;
    // Also catches finite tweens of zero duration, so only endless ones reach the next check,
    // which prevents a division by zero. Two Yoyo loops end at 0, back at the start.
    if (loops_ >= 0 && position >= duration_ * static_cast<float>(loops_)) {
        const int last = loops_ - 1;
        Apply(yoyo && last % 2 == 1 ? 0.0f : 1.0f, last);
        return;
    }
    if (duration_ <= 0) {
        Apply(1, 0);
        return;
    }
    const int loop = static_cast<int>(std::floor(position / duration_));
    const float t = (position - static_cast<float>(loop) * duration_) / duration_;
    Apply(yoyo && loop % 2 == 1 ? 1 - t : t, loop);
}

// Neither ends the tween nor calls OnComplete; Sequence::Apply does the latter for its children.
void Tween::GotoTime(float time) {
    elapsed_ = time;
    Place(time);
}

void Tween::Finish() {
    // Both flags change before the callbacks, so a Kill from within one returns at once.
    completed_ = true;
    active_ = false;
    if (onComplete_) onComplete_();
    if (onKill_) onKill_();
}

bool Tween::Advance(float dt) {
    if (!active_) return false;
    if (TargetLost()) {
        Silence();
        return false;
    }
    if (paused_) return true;
    elapsed_ += dt;
    Place(elapsed_);
    if (!active_) return false;  // killed by a callback it raised
    // Writing the value may have destroyed the target, and then no callback may run.
    if (TargetLost()) {
        Silence();
        return false;
    }
    if (loops_ >= 0 && elapsed_ >= FullDuration()) {
        Finish();
        return false;
    }
    return true;
}

void Tween::Kill(bool complete) {
    if (!active_ || killing_) return;
    killing_ = true;
    // A sequence child already completed skips this branch, so OnComplete does not run again for
    // it.
    if (complete && !completed_ && !TargetLost()) {
        if (loops_ >= 0) {
            elapsed_ = std::max(elapsed_, FullDuration());
            Place(FullDuration());
        } else {
            // An endless tween has no last loop: it completes at the end of the one it is in.
            const float position = std::max(elapsed_ - delay_, 0.0f);
            const int loop = duration_ > 0 ? static_cast<int>(std::floor(position / duration_)) : 0;
            if (EnsureStarted()) Apply(loopType_ == LoopType::Yoyo && loop % 2 == 1 ? 0.0f : 1.0f, loop);
        }
        if (TargetLost()) {
            Silence();
            return;
        }
        Finish();
        return;
    }
    active_ = false;
    if (onKill_ && !TargetLost()) onKill_();
}

void Tween::Complete() {
    Kill(true);
}

}  // namespace platform
