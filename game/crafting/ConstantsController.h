#pragma once
// Hands the balance constants to the code that reads them: a scene controller
// over the ConstantsModel whose one property gives the model as its reader.

#include "framework/controllers/SceneController.h"
#include "game/core/manager/ConstantsModel.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class ConstantsController : public framework::SceneController<ConstantsModel> {
    HF_TYPE_BODY(ConstantsController)
public:
    // Null until the controller has its model.
    const IConstantsReader* ReadConstantsModel() const { return GetModel(); }
};

HF_TYPE(ConstantsController, "game.ConstantsController", HF_BASES(framework::SceneController<ConstantsModel>),
        .module = "Game")

} // namespace game
