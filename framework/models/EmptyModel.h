#pragma once
// The model of controllers that need none: one shared instance, created by the
// registry on first demand.

#include "framework/models/Model.h"

namespace framework {

class EmptyModel final : public Model {
    HF_TYPE_BODY(EmptyModel)
};

HF_TYPE(EmptyModel, "Architecture.Core.Model.EmptyModel", HF_BASES(Model), .module = "Framework")

} // namespace framework
