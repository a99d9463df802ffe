/*
 * Fixes the model type to EmptyModel for a plain and a scene base, so controllers without state
 * are bound by the same path as the others, and GetModel returns the EmptyModel they were given.
 */
#pragma once
// Controllers without state: their model is the one shared EmptyModel.

#include "framework/controllers/Controller.h"
#include "framework/controllers/SceneController.h"
#include "framework/models/EmptyModel.h"

namespace framework {

class ModellessController : public Controller<EmptyModel> {
    HF_TYPE_BODY(ModellessController)
protected:
    // Protected, so the class serves only as a base.
    ModellessController() = default;
};

class ModellessSceneController : public SceneController<EmptyModel> {
    HF_TYPE_BODY(ModellessSceneController)
protected:
    ModellessSceneController() = default;
};

HF_TYPE(ModellessController, "Architecture.Core.Controller.ModellessController",
        HF_BASES(Controller<EmptyModel>), .module = "Framework")
HF_TYPE(ModellessSceneController, "Architecture.Core.Controller.ModellessSceneController",
        HF_BASES(SceneController<EmptyModel>), .module = "Framework")

} // namespace framework
