#pragma once
// The engine's playing tweens. One per engine, made by InstallTween and owned
// by the engine's tween phase (A). Each phase advances the tweens that were
// playing when it began (in creation order), then destroys the ones that
// ended; a tween made during the phase starts at the next one. An exception
// from a callback is logged and the other tweens go on.

#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace platform {

class Engine;

class TweenManager {
public:
    explicit TweenManager(Engine& engine) : engine_(engine) {}
    ~TweenManager();

    // The running engine's manager; throws InvalidOperationError without one.
    static TweenManager& Current();

    template <class T>
    T& Add(std::unique_ptr<T> tween) {
        T& added = *tween;
        tweens_.push_back(std::move(tween));
        return added;
    }
    // Hands tween over (to a sequence); null when it is not in the list.
    std::unique_ptr<Tween> Release(Tween& tween);

    // Phase A.
    void Update();

    // Kills the playing tweens whose target is target, those inside sequences
    // too; the count killed.
    int KillTarget(const Object* target, bool complete);
    int KillAll(bool complete);
    // Tweens still playing (killed ones leave at the next phase).
    int PlayingCount() const;

private:
    Engine& engine_;
    std::vector<std::unique_ptr<Tween>> tweens_;
};

// Hooks the tween phase of engine.
void InstallTween(Engine& engine);

}  // namespace platform
