#pragma once
// A value animated over time, and the base of sequences.
//
// A tween is made through Tweens (To, the shortcuts, Sequence) and owned by the
// engine's TweenManager until it ends; callers hold it by reference for the
// frame, and by WeakRef<Tween> beyond it (it is destroyed once killed).
//
// Playing: the tween starts itself at the next tween phase (A); after its delay
// it reads its start value, then advances on scaled time (or real time with
// SetUpdate(true)). A zero duration completes at the first update. Loops: -1
// repeats forever; Yoyo plays every other loop backwards; Incremental moves the
// range on by the change each loop.
//
// Ending: OnComplete runs before OnKill. Kill(false) leaves the value where it
// is and skips OnComplete; Complete() and Kill(true) jump to the end first (an
// endless tween to the end of the loop it is in). A
// tween whose target was destroyed is killed silently (no callbacks) before it
// writes again.

#include <functional>

#include "platform/engine/math/AnimationCurve.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/tween/Ease.h"

namespace platform {

class Sequence;
class TweenManager;

enum class LoopType { Restart, Yoyo, Incremental };

class Tween : public Object {
    HF_TYPE_BODY(Tween)
public:
    ~Tween() override;

    Tween& SetEase(Ease ease);
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUpdate(bool unscaled);
    Tween& SetTarget(const Object* target);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    void Kill(bool complete = false);
    void Complete();
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && !paused_; }
    bool IsComplete() const { return completed_; }

    const Object* Target() const { return target_.Get(); }
    bool HasTarget() const { return hasTarget_; }
    // The tween's length: delay plus duration × loops (infinite loops count once).
    float FullDuration() const;
    float Duration() const { return duration_; }
    float Delay() const { return delay_; }
    bool Unscaled() const { return unscaled_; }
    Ease GetEase() const { return ease_; }
    LoopType LoopKind() const { return loopType_; }
    int Loops() const { return loops_; }

    // Advances by dt seconds; returns false once the tween has ended.
    bool Advance(float dt);
    // Places the tween at time (delay included) from its start; used by sequences.
    void GotoTime(float time);

protected:
    Tween() = default;
    explicit Tween(float duration) : duration_(duration) {}

    // Reads the start value; called once, when the delay has passed.
    virtual void Startup() {}
    // Applies the linear progress t in [0, 1] of loop number loop (0 first);
    // backwards is set on the reversed loops of a yoyo.
    virtual void Apply(float t, int loop) = 0;
    // The eased progress.
    float Eased(float t) const;
    bool TargetLost() const { return hasTarget_ && !target_; }

    float duration_ = 0;

private:
    friend class Sequence;
    friend class TweenManager;

    // Reads the start value the first time; false when the target is gone.
    bool EnsureStarted();
    void Place(float elapsed);
    void Finish();
    void Silence() { active_ = false; }

    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    AnimationCurve curve_;
    bool hasCurve_ = false;
    bool unscaled_ = false;
    WeakRef<const Object> target_;
    bool hasTarget_ = false;
    std::function<void()> onComplete_, onKill_;
    float elapsed_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool active_ = true;
    bool killing_ = false;  // a Kill is running: callbacks it raises cannot start another
    bool paused_ = false;
    bool inSequence_ = false;
};

HF_TYPE(Tween, "Platform.Tween.Tween", HF_BASES(Object), .module = "Platform", .creatable = false)

}  // namespace platform
