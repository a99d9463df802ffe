#pragma once
// A waypoint of the tutorial bunker's guided walk: a volume that counts as
// reached while the player stands over it and the walk runs, and, for a
// waypoint past the locker, only once the locker has been looted. The scenario hands itself
// in through `walk` and takes it back when it goes.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class ITutorialWalk {
public:
    virtual ~ITutorialWalk() = default;
    virtual bool WalkRunning() const = 0;
    virtual bool LockerLooted() const = 0;
};

class TutorialStepTrigger : public platform::Behaviour {
    HF_TYPE_BODY(TutorialStepTrigger)
public:
    // Scene setting.
    bool needsLocker = false;

    ITutorialWalk* walk = nullptr;

    bool Reached() const { return reached_; }

    void Start() override { reached_ = false; }
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;

private:
    bool reached_ = false;
};
HF_TYPE(TutorialStepTrigger, "Survival.Tutorial.TutorialStepTrigger", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TutorialStepTrigger, needsLocker)

} // namespace game
