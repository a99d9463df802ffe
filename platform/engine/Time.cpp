#include "platform/engine/Time.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"

namespace platform {

void TimeState::BeginFrame(float dt, double realtime) {
    ++frameCount_;
    unscaledDeltaTime_ = dt;
    deltaTime_ = dt * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += dt;
    realtime_ = realtime;
    fixedAccumulator_ += deltaTime_;
}

int TimeState::TakeFixedSteps() {
    // A step of no scaled time (time scale 0, or a zero fixed delta) never runs.
    double step = static_cast<double>(fixedDeltaTime_);
    if (step <= 0 || timeScale_ <= 0) {
        if (timeScale_ <= 0) fixedAccumulator_ = 0;
        return 0;
    }
    // A small tolerance keeps a frame delta equal to the fixed delta at one step
    // despite float rounding.
    int steps = 0;
    while (fixedAccumulator_ + 1e-7 >= step) {
        fixedAccumulator_ -= step;
        ++steps;
    }
    return steps;
}

void TimeState::BeginFixedStep() {
    inFixed_ = true;
    fixedTime_ += fixedDeltaTime_;
}

void TimeState::EndFixedSteps() {
    inFixed_ = false;
}

float TimeState::DeltaTime() const {
    return inFixed_ ? fixedDeltaTime_ : deltaTime_;
}

void TimeState::SetTimeScale(float value) {
    if (value < 0) {
        Log::Error("[Time] timeScale cannot be negative (" + std::to_string(value) + "); it is set to 0");
        value = 0;
    }
    timeScale_ = value;
}

namespace {
TimeState& State() {
    return Engine::Current().GetTime();
}
}  // namespace

float Time::deltaTime() {
    return State().DeltaTime();
}
float Time::unscaledDeltaTime() {
    return State().UnscaledDeltaTime();
}
float Time::time() {
    return static_cast<float>(State().Time());
}
double Time::timeAsDouble() {
    return State().Time();
}
float Time::unscaledTime() {
    return static_cast<float>(State().UnscaledTime());
}
float Time::fixedTime() {
    return static_cast<float>(State().FixedTime());
}
float Time::timeSinceLevelLoad() {
    return static_cast<float>(State().TimeSinceLevelLoad());
}
float Time::fixedDeltaTime() {
    return State().FixedDeltaTime();
}
void Time::SetFixedDeltaTime(float value) {
    State().SetFixedDeltaTime(value);
}
float Time::timeScale() {
    return State().TimeScale();
}
void Time::SetTimeScale(float value) {
    State().SetTimeScale(value);
}
float Time::maximumDeltaTime() {
    return State().MaximumDeltaTime();
}
void Time::SetMaximumDeltaTime(float value) {
    State().SetMaximumDeltaTime(value);
}
double Time::realtimeSinceStartup() {
    return State().RealtimeSinceStartup();
}
int Time::frameCount() {
    return static_cast<int>(State().FrameCount());
}

}  // namespace platform
