#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/runtime/Errors.h"
#include "platform/tween/TweenManager.h"

namespace platform {

Sequence::Sequence() {
    SetEase(Ease::Linear);
}

Sequence::~Sequence() = default;

void Sequence::Place(float start, Tween& tween) {
    if (&tween == this || tween.inSequence_) throw ArgumentError("The tween is already in a sequence");
    std::unique_ptr<Tween> owned = TweenManager::Current().Release(tween);
    if (!owned) throw ArgumentError("The tween is not playing");
    owned->inSequence_ = true;
    lastStart_ = start;
    end_ = std::max(end_, start + owned->FullDuration());
    duration_ = end_;
    children_.push_back({start, std::move(owned)});
}

Sequence& Sequence::Append(Tween& tween) {
    Place(end_, tween);
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    Place(lastStart_, tween);
    return *this;
}

Sequence& Sequence::Insert(float time, Tween& tween) {
    Place(std::max(time, 0.0f), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    end_ += std::max(seconds, 0.0f);
    duration_ = end_;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(end_, std::move(callback));
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    time = std::max(time, 0.0f);
    // Kept in time order (insertion order among equal times) for the cursor.
    auto at = std::upper_bound(callbacks_.begin(), callbacks_.end(), time,
                               [](float t, const Callback& c) { return t < c.time; });
    callbacks_.insert(at, {time, std::move(callback)});
    end_ = std::max(end_, time);
    duration_ = end_;
    return *this;
}

float Sequence::StartOf(const Tween& tween) const {
    for (const auto& child : children_)
        if (child.tween.get() == &tween) return child.start;
    return -1;
}

int Sequence::KillChildrenOf(const Object* target, bool complete) {
    int killed = 0;
    // By index: a kill's callback may append to this sequence.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Tween* tween = children_[i].tween.get();
        if (!tween->active_) continue;
        if (auto* inner = dynamic_cast<Sequence*>(tween)) killed += inner->KillChildrenOf(target, complete);
        if (!tween->active_ || !tween->hasTarget_ || tween->Target() != target) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

void Sequence::Apply(float t, int loop) {
    const float position = Eased(t) * duration_;
    if (loop != loop_) {
        loop_ = loop;
        nextCallback_ = 0;
        for (auto& child : children_) child.tween->completed_ = false;
    }
    // By index: a callback may append to this sequence.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Tween& tween = *children_[i].tween;
        const float start = children_[i].start;
        // Killed (by target, or completed by a kill): never written again.
        if (!tween.active_) continue;
        if (tween.TargetLost()) {
            tween.Silence();
            continue;
        }
        const float local = position - start;
        if (local < 0 && !tween.started_) continue;
        const float full = tween.FullDuration();
        // A child done in this loop keeps its end value without writing it again,
        // so that whatever moves the value afterwards is not overridden.
        if (tween.completed_ && local >= full) continue;
        tween.GotoTime(std::clamp(local, 0.0f, full));
        if (local >= full && !tween.completed_) {
            tween.completed_ = true;
            if (tween.onComplete_) tween.onComplete_();
            if (!IsActive()) return;  // the callback killed this sequence
        }
    }
    // Callbacks the timeline has reached. The cursor moves before each call, so
    // that one which kills (or completes) this sequence is not called again.
    while (nextCallback_ < callbacks_.size() && callbacks_[nextCallback_].time <= position) {
        auto call = callbacks_[nextCallback_++].call;
        if (call) call();
        if (!IsActive()) return;
    }
}

}  // namespace platform
