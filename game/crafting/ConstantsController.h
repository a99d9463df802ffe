#pragma once
// Hands the balance constants to the code that reads them: a scene controller
// over the ConstantsModel whose one property gives the model as its reader.
// The scene sets the defaults that stand in for keys the table lacks; they
// reach the model when the controller is bound to it.

#include <vector>

#include "framework/controllers/SceneController.h"
#include "platform/codec/Record.h"
#include "game/core/manager/ConstantsModel.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class ConstantsController : public framework::SceneController<ConstantsModel> {
    HF_TYPE_BODY(ConstantsController)
public:
    // Null until the controller has its model.
    const IConstantsReader* ReadConstantsModel() const { return GetModel(); }

    std::vector<ConstantConfig> defaults;

    void Inject() override;
};

HF_TYPE(ConstantsController, "game.ConstantsController", HF_BASES(framework::SceneController<ConstantsModel>),
        .module = "Game")
HF_RECORD(ConstantsController, defaults)

} // namespace game
