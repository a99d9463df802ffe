#pragma once
// Forwards every level change of the experience progress as LevelUp, for the
// HUD's level-up animation. The experience section may come after this
// controller is subscribed, so it is followed from the first frame it exists.

#include "framework/controllers/ModellessController.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class GameManagerExperienceController;

class LvlUpPopupController : public framework::ModellessSceneController {
    HF_TYPE_BODY(LvlUpPopupController)
public:
    platform::Event<> LevelUp;

    void Inject() override { Follow(); }
    void Subscribe() override;
    void Unsubscribe() override;
    void Update() override;

private:
    void Follow();
    GameManagerExperienceController* experience_ = nullptr;
    platform::Connection levelChanged_;
    bool subscribed_ = false;
};
HF_TYPE(LvlUpPopupController, "Scripts.LvlUpPopup.LvlUpPopupController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

} // namespace game
