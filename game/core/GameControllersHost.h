#pragma once
// A SceneControllersHost for scene files: when it wakes it takes every
// controller component of its own object (in component order) as its list,
// then registers and drives them like any scene controllers host.

#include "framework/controllers/SceneControllersHost.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class GameControllersHost : public framework::SceneControllersHost {
    HF_TYPE_BODY(GameControllersHost)
public:
    void Awake() override;
};

HF_TYPE(GameControllersHost, "Survival.CoreLogic.GameControllersHost", HF_BASES(framework::SceneControllersHost),
        .module = "Game")

} // namespace game
