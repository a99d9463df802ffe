#pragma once
// A particle emitter as data: it counts particles, each living startLifetime
// seconds, emitted at rateOverTime while it plays and by Emit. Time runs in the
// animation phase (scaled unless main.useUnscaledTime). A system that does not
// loop stops emitting after main.duration and stays alive until its last
// particle dies, so it plays for duration plus lifetime. Nothing is drawn.

#include <cstddef>
#include <vector>

#include "platform/animation/AnimatedBehaviour.h"
#include "platform/codec/Record.h"

namespace platform {

struct ParticleSystemMainModule {
    float duration = 5;
    bool loop = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    float simulationSpeed = 1;
    int maxParticles = 1000;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
};
HF_RECORD(ParticleSystemMainModule, duration, loop, startLifetime, startSpeed, startSize, simulationSpeed,
          maxParticles, playOnAwake, useUnscaledTime)

struct ParticleSystemEmissionModule {
    bool enabled = true;
    float rateOverTime = 10;  // particles a second
    // Particles per unit of distance moved. Headless the emitter does not emit
    // as it moves; code that lays trails by hand reads it for their spacing.
    float rateOverDistance = 0;
};
HF_RECORD(ParticleSystemEmissionModule, enabled, rateOverTime, rateOverDistance)

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem : public AnimatedBehaviour {
    HF_TYPE_BODY(ParticleSystem)
public:
    // withChildren: also the particle systems below this object.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Adds count particles at once (up to maxParticles), playing or not.
    void Emit(int count);

    // Played and not stopped: emitting, or waiting for its particles to die.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const;
    bool IsPaused() const { return paused_; }
    bool IsStopped() const { return !playing_ && !paused_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    float Time() const { return time_; }

    void OnEnable() override;
    void Animate(const AnimationFrame& frame) override;

    ParticleSystemMainModule main;
    ParticleSystemEmissionModule emission;

private:
    template <class F>
    void ForTree(bool withChildren, F&& apply);

    std::vector<float> particles_;  // seconds each has left
    float time_ = 0;
    float owed_ = 0;  // fraction of a particle the rate has accumulated
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    bool awoken_ = false;
};

HF_TYPE(ParticleSystem, "Platform.Animation.ParticleSystem", HF_BASES(AnimatedBehaviour), .module = "Platform")
HF_RECORD(ParticleSystem, main, emission)

}  // namespace platform
