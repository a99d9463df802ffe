#pragma once
// A volume that starts a cutscene of the tutorial bunker the first time the
// player walks into it: the scenario sets the callback, which is called with
// the scene's cutscene index and then cleared. The player counts as in it
// while standing over its box (see TutorialTriggers.cpp).

#include <functional>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class CutsceneTrigger : public platform::Behaviour {
    HF_TYPE_BODY(CutsceneTrigger)
public:
    // Scene setting.
    int cutsceneIndex = 0;

    std::function<void(int)> callback;

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
};
HF_TYPE(CutsceneTrigger, "Survival.Tutorial.CutsceneTrigger", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(CutsceneTrigger, cutsceneIndex)

} // namespace game
