/*
 * Keeps each particle as the seconds it has left, and ages, emits and removes particles in
 * Animate. Play and Pause only set flags and times, on this system or through ForTree on several,
 * and the next Animate acts on them. When emission ends by itself, emitting_ falls first and
 * playing_ holds until the list is empty.
 */
#include "platform/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"

namespace platform {

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& apply) {
    if (!withChildren) {
        apply(*this);
        return;
    }
    for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) apply(*system);
}

void ParticleSystem::OnEnable() {
    AnimatedBehaviour::OnEnable();
    // Starts by itself at the first enable only. awoken_ is set even with playOnAwake off, so
    // turning that on later starts nothing.
    if (main.playOnAwake && !awoken_) Play(false);
    awoken_ = true;
}

bool ParticleSystem::IsEmitting() const {
    return playing_ && !paused_ && emitting_;
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) {
        // A system still emitting keeps its time and owed fraction; one waiting for its last
        // particles starts over.
        if (!s.playing_ || !s.emitting_) {
            s.time_ = 0;
            s.owed_ = 0;
        }
        s.playing_ = true;
        s.paused_ = false;
        s.emitting_ = true;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) {
        if (s.playing_) {
            s.playing_ = false;
            s.paused_ = true;
        }
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem& s) {
        s.playing_ = false;
        s.paused_ = false;
        s.emitting_ = false;
        s.time_ = 0;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) s.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < main.maxParticles; ++i)
        particles_.push_back(main.startLifetime);
}

void ParticleSystem::Animate(const AnimationFrame& frame) {
    if (paused_) return;
    const float dt = (main.useUnscaledTime ? frame.unscaledDeltaTime : frame.deltaTime) * main.simulationSpeed;
    // Ageing comes before the playing_ test, so particles left by Stop still die, and before Emit,
    // so new ones start with their full lifetime.
    for (float& left : particles_) left -= dt;
    std::erase_if(particles_, [](float left) { return left <= 0; });
    if (!playing_) return;
    if (emitting_) {
        float emitFor = dt;
        // With duration 5, time_ 4.75 and dt 0.5 only 0.25 seconds emit. At rate 10 that owes 2.5
        // particles: 2 are emitted and 0.5 is kept.
        if (!main.loop) emitFor = std::clamp(main.duration - time_, 0.0f, dt);
        if (emission.enabled && emission.rateOverTime > 0) {
            owed_ += emission.rateOverTime * emitFor;
            const int whole = static_cast<int>(std::floor(owed_));
            owed_ -= static_cast<float>(whole);
            Emit(whole);
        }
        time_ += dt;
        if (main.loop && main.duration > 0) {
            time_ = std::fmod(time_, main.duration);
        } else if (time_ >= main.duration) {
            emitting_ = false;
        }
    }
    if (!emitting_ && particles_.empty()) {
        playing_ = false;
        time_ = 0;
    }
}

}  // namespace platform
