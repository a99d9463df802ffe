#pragma once
// The example's panel: binding hands it the example controller.

#include "framework/example/ExampleController.h"
#include "framework/views/UIPanel.h"

namespace framework {

class ExampleView : public UIPanel, public IControllerHandler<ExampleController> {
    HF_TYPE_BODY(ExampleView)
public:
    void ListControllerHandlers(ControllerHandlerList& list) override { list.Add<ExampleController>(*this); }
};
HF_TYPE(ExampleView, "Architecture.Core.Example.ExampleView", HF_BASES(UIPanel), .module = "Framework")
HF_RECORD_DERIVED(ExampleView, UIPanel)

} // namespace framework
