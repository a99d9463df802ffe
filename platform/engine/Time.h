#pragma once
// Frame time, read through the static Time facade from the running Engine.
//
// Units are seconds. deltaTime is the frame's delta times timeScale (inside
// FixedUpdate it is fixedDeltaTime); the unscaled values ignore the scale.
// frameCount is 0 before the first Step and 1 during the first frame.

#include <cstdint>

namespace platform {

// The engine's clocks; advanced once per frame in the time phase.
class TimeState {
public:
    // Phase T: one frame of dt real seconds (real seconds since start given
    // separately, since a wall clock measures them itself).
    void BeginFrame(float dt, double realtime);
    // How many fixed steps this frame runs, consuming the scaled time gathered.
    int TakeFixedSteps();
    void BeginFixedStep();
    void EndFixedSteps();
    void ResetLevelLoadTime() { levelLoadTime_ = time_; }

    float DeltaTime() const;
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double Time() const { return inFixed_ ? fixedTime_ : time_; }
    double UnscaledTime() const { return unscaledTime_; }
    double FixedTime() const { return fixedTime_; }
    double TimeSinceLevelLoad() const { return time_ - levelLoadTime_; }
    float FixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float value) { fixedDeltaTime_ = value; }
    float TimeScale() const { return timeScale_; }
    // A negative scale is clamped to 0 and logged as an error.
    void SetTimeScale(float value);
    float MaximumDeltaTime() const { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(float value) { maximumDeltaTime_ = value; }
    double RealtimeSinceStartup() const { return realtime_; }
    std::int64_t FrameCount() const { return frameCount_; }
    bool InFixedStep() const { return inFixed_; }

private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedTime_ = 0;
    double fixedAccumulator_ = 0;
    double levelLoadTime_ = 0;
    double realtime_ = 0;
    float fixedDeltaTime_ = 0.03f;
    float timeScale_ = 1.0f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    std::int64_t frameCount_ = 0;
    bool inFixed_ = false;
};

// Reads the running engine's clocks; throws InvalidOperationError without one.
struct Time {
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float fixedTime();
    static float timeSinceLevelLoad();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float value);
    static float timeScale();
    static void SetTimeScale(float value);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float value);
    static double realtimeSinceStartup();
    static int frameCount();
};

}  // namespace platform
