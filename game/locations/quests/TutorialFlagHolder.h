#pragma once
// The first-run tutorial flags of the home screen: whether its tutorial is on
// (the companion's building hint turns it off) and whether this is the first
// run. When it starts it reads the saved "Tutorial" flag (PrefsX): with one, the
// tutorial follows it and it is not the first run; without, both are on.
// Instance is the holder that woke last, none once it is destroyed.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class TutorialFlagHolder : public platform::Behaviour {
    HF_TYPE_BODY(TutorialFlagHolder)
public:
    static constexpr const char* kTutorialKey = "Tutorial";

    bool tutorialOn = true;
    bool firstRun = true;

    static TutorialFlagHolder* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
HF_TYPE(TutorialFlagHolder, "Survival.Quests.TutorialFlagHolder", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TutorialFlagHolder, tutorialOn, firstRun)

} // namespace game
