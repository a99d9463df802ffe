#pragma once
// Marks an enemy of the tutorial bunker: as it starts it hands its character
// to the scene's scenario, which counts its death. The boss starts switched
// off and is handed in when the scenario wakes it.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game::hud {

class TutorialEnemy : public platform::Behaviour {
    HF_TYPE_BODY(TutorialEnemy)
public:
    void Start() override;
};
HF_TYPE(TutorialEnemy, "Survival.Tutorial.TutorialEnemy", HF_BASES(platform::Behaviour), .module = "Screens")

}  // namespace game::hud
