#pragma once
// Calls off the raider wave heading for the home base, for 200 gold: with
// less the shop opens at "Coins" and nothing else happens.

#include <functional>

#include "framework/controllers/ModellessController.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class RaidersController : public framework::ModellessSceneController {
    HF_TYPE_BODY(RaidersController)
public:
    static constexpr int kCancelCost = 200;
    static constexpr int kStatusAfterCancel = 60;

    // The callback, when given, learns whether the attack was called off.
    void CancelAttack(const std::function<void(bool)>& callback = {});
};
HF_TYPE(RaidersController, "Scripts.Map.MVC.Controller.RaidersController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

} // namespace game
