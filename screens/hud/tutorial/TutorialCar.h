#pragma once
// The van of the home tutorial: the first time its loot box is used, the
// tutorial's van-search step goes out on the bus. It listens from its wake
// and lets go when destroyed.

#include "game/loot/BoxTrigger.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::hud {

class TutorialCar : public platform::Behaviour {
    HF_TYPE_BODY(TutorialCar)
public:
    // Scene settings.
    platform::WeakRef<BoxTrigger> box;
    bool once = true;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnBoxUsed();

    platform::WeakRef<BoxTrigger> listened_;
};
HF_TYPE(TutorialCar, "Survival.Tutorial.TutorialCar", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TutorialCar, box, once)

} // namespace game::hud
