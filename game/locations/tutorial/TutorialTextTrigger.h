#pragma once
// A volume that shows the next floor hint of the tutorial bunker the first
// time the player walks into it: the callback is called once, then cleared.

#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class TutorialTextTrigger : public platform::Behaviour {
    HF_TYPE_BODY(TutorialTextTrigger)
public:
    std::function<void()> callback;

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
};
HF_TYPE(TutorialTextTrigger, "Survival.Tutorial.TutorialTextTrigger", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
