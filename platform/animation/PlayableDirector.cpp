/*
 * Advances a clock while playing and raises an event on play, pause and stop, with the flags set
 * before listeners run. started_ outlasts a pause, which lets Resume and Stop tell a paused
 * director from a stopped one.
 */
#include "platform/animation/PlayableDirector.h"

#include <cmath>

namespace platform {

void PlayableDirector::OnEnable() {
    AnimatedBehaviour::OnEnable();
    if (playOnAwake && !awoken_) Play();
    awoken_ = true;
}

void PlayableDirector::Play() {
    playing_ = true;
    started_ = true;
    played.Invoke(*this);
}

void PlayableDirector::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused.Invoke(*this);
}

void PlayableDirector::Resume() {
    if (started_) playing_ = true;
}

void PlayableDirector::Stop() {
    const bool wasStarted = started_;
    playing_ = false;
    started_ = false;
    time_ = 0;
    if (wasStarted) stopped.Invoke(*this);
}

void PlayableDirector::Animate(const AnimationFrame& frame) {
    if (!playing_) return;
    time_ += timeUpdateMode == DirectorUpdateMode::UnscaledGameTime ? frame.unscaledDeltaTime : frame.deltaTime;
    if (time_ < duration) return;
    switch (extrapolationMode) {
        case DirectorWrapMode::None: Stop(); break;
        case DirectorWrapMode::Hold: time_ = duration; break;
        // Time 5 with duration 4 wraps to 1; the test keeps a zero duration out of fmod, which
        // would give NaN.
        case DirectorWrapMode::Loop: time_ = duration > 0 ? std::fmod(time_, duration) : 0; break;
    }
}

}  // namespace platform
