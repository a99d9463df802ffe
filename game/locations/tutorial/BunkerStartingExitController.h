#pragma once
// The home's bunker hatch. Arriving from the tutorial bunker (the end hatch
// raised "FlagAnimateCloseHatch"), the hatch is shown open and shuts with its
// sound, and the tutorial's last step, HomeLocationEntered, is published; the
// flag is lowered so the next visit finds the hatch closed and quiet.
//
// The step goes out only on that arrival: published on every entry of the
// home it would count the milestone again each time.

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class BunkerStartingExitController : public platform::Behaviour {
    HF_TYPE_BODY(BunkerStartingExitController)
public:
    // Scene settings.
    platform::WeakRef<platform::Animator> animator;
    platform::WeakRef<platform::AudioSource> sound;

    void Start() override;
    bool ClosesHatch() const { return closeHatch_; }

private:
    bool closeHatch_ = false;
};
HF_TYPE(BunkerStartingExitController, "Survival.Tutorial.BunkerStartingExitController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(BunkerStartingExitController, animator, sound)

} // namespace game
