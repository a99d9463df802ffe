#pragma once
// Plays a timeline of a given duration. Headless there are no tracks: the
// director keeps time (in the animation phase, on scaled or unscaled time) and
// raises its events. At the end, wrap mode None stops it (time back to 0,
// `stopped` raised), Hold keeps it at the end, Loop wraps.

#include "platform/animation/AnimatedBehaviour.h"
#include "platform/codec/EnumNames.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"

namespace platform {

enum class DirectorWrapMode { Hold, Loop, None };
HF_ENUM(DirectorWrapMode, Hold, Loop, None)
enum class DirectorUpdateMode { GameTime, UnscaledGameTime };
HF_ENUM(DirectorUpdateMode, GameTime, UnscaledGameTime)
enum class PlayState { Paused, Playing };

class PlayableDirector : public AnimatedBehaviour {
    HF_TYPE_BODY(PlayableDirector)
public:
    void Play();
    void Pause();
    void Resume();
    // Time back to 0; raises stopped if it was playing or paused.
    void Stop();
    PlayState State() const { return playing_ ? PlayState::Playing : PlayState::Paused; }
    double Time() const { return time_; }
    void SetTime(double time) { time_ = time; }
    double Duration() const { return duration; }

    // Listeners may destroy the director.
    Event<PlayableDirector&> played{EventErrorPolicy::LogAndContinue};
    Event<PlayableDirector&> paused{EventErrorPolicy::LogAndContinue};
    Event<PlayableDirector&> stopped{EventErrorPolicy::LogAndContinue};

    void OnEnable() override;
    void Animate(const AnimationFrame& frame) override;

    double duration = 0;  // seconds
    DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    bool playOnAwake = true;

private:
    double time_ = 0;
    bool playing_ = false;
    bool started_ = false;  // played since the last stop
    bool awoken_ = false;
};

HF_TYPE(PlayableDirector, "Platform.Animation.PlayableDirector", HF_BASES(AnimatedBehaviour), .module = "Platform")
HF_RECORD(PlayableDirector, duration, extrapolationMode, timeUpdateMode, playOnAwake)

}  // namespace platform
