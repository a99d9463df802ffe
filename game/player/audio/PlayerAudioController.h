#pragma once
// The player character's footsteps. The walk and sneak animations send step
// events; each plays the next clip of the current scene's footstep set (or of
// the default set), at half the set's volume while sneaking. Steps closer than
// 200 ms on the real-time clock are one step (overlapping animation blends send
// two). The clips load from resources by path when the component starts; until
// a set has loaded, its steps are silent.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

struct FootstepSoundSet {
    std::string name;
    float volume = 1.0f;
    std::vector<std::string> paths;
    // Filled by the preload, one entry per path (none where a path did not load).
    std::vector<platform::AudioClip*> clips;
    bool loaded = false;
};
HF_RECORD(FootstepSoundSet, name, volume, paths)

struct SceneFootstepSoundSet : FootstepSoundSet {
    std::vector<std::string> sceneNames;
};
HF_RECORD_DERIVED(SceneFootstepSoundSet, FootstepSoundSet, sceneNames)

class PlayerAudioController : public platform::Behaviour {
    HF_TYPE_BODY(PlayerAudioController)
public:
    static constexpr double kStepGateSeconds = 0.2;

    platform::WeakRef<platform::AudioSource> audioSource;
    std::vector<SceneFootstepSoundSet> sceneSets;
    FootstepSoundSet defaultSet;

    // Animation events.
    void OnStepFootLeft() { Step(false); }
    void OnStepFootRight() { Step(false); }
    void OnStepFootLeftSquat() { Step(true); }
    void OnStepFootRightSquat() { Step(true); }

    // The set used in the active scene, or null.
    const FootstepSoundSet* CurrentSet() const;
    bool Preloaded() const { return preloaded_; }
    std::int32_t StepIndex() const { return stepIndex_; }

    static void RegisterMessages();

protected:
    void Start() override;

private:
    void Step(bool squat);
    platform::Routine PreloadAudioClips();
    platform::Routine PreloadAudiosInCollection(FootstepSoundSet& set);

    std::int32_t stepIndex_ = 0;
    double lastStep_ = 0;
    bool preloaded_ = false;
};
HF_TYPE(PlayerAudioController, "Survival.Player.PlayerAudioController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(PlayerAudioController, audioSource, sceneSets, defaultSet)

} // namespace game
