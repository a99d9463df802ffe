#pragma once
// A waypoint zone of the tutorial bunker's guided walk. It marks itself
// interacted when something enters it while the scenario's additional
// tutorial (the walk) runs and, for a zone past the locker, once the locker
// step is done. Only an entry counts: a zone entered too early must be left
// and entered again, so the scene places each zone where the player comes to
// it after it can count. It stays interacted until the scenario clears it.
//
// The scenario lives in a later layer; it hands itself in through
// SetScenario and is held weakly, so a zone outliving it reads no flag.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

// What a waypoint zone reads of the tutorial's scenario.
class ITutorialStepScenario {
public:
    virtual ~ITutorialStepScenario() = default;
    virtual bool AdditionalTutorialStarted() const = 0;
    virtual bool TutorialStepCupboard() const = 0;
};

class TutorialStepTrigger : public platform::Behaviour {
    HF_TYPE_BODY(TutorialStepTrigger)
public:
    // Scene setting: the zone counts only after the locker step.
    bool RequiresCupboardStep = false;

    // An object that is also an ITutorialStepScenario, so that the zone can
    // tell when it is gone; any other object counts as no scenario.
    void SetScenario(platform::Object* scenario) { scenario_ = scenario; }
    const ITutorialStepScenario* Scenario() const;

    bool IsInteracted() const { return isInteracted_; }
    void SetIsInteracted(bool interacted) { isInteracted_ = interacted; }

    void Start() override { isInteracted_ = false; }
    void OnTriggerEnter(platform::Collider& other) override;

private:
    platform::WeakRef<platform::Object> scenario_;
    bool isInteracted_ = false;
};
HF_TYPE(TutorialStepTrigger, "Survival.Tutorial.TutorialStepTrigger", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TutorialStepTrigger, RequiresCupboardStep)

} // namespace game
