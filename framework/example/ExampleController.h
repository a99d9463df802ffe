#pragma once
// The example's controller of ExampleModel, the components it gathers while they
// are enabled, and the host that drives it in the example scene.

#include <memory>
#include <vector>

#include "framework/controllers/Controller.h"
#include "framework/controllers/ControllersHost.h"
#include "framework/controllers/ModuleContainer.h"
#include "framework/example/ExampleModel.h"

namespace framework {

class ExampleComponent;

class ExampleController : public Controller<ExampleModel>,
                          public IComponentAggregator<ModuleContainer<ExampleComponent>> {
    HF_TYPE_BODY(ExampleController)
public:
    ModuleContainer<ExampleComponent>& Components() override { return components_; }

private:
    ModuleContainer<ExampleComponent> components_;
};

HF_TYPE(ExampleController, "Architecture.Core.Example.ExampleController", HF_BASES(Controller<ExampleModel>),
        .module = "Framework")

// Wakes after the host, so that its controller is registered by then.
class ExampleComponent : public ControllerComponent<ExampleController, ExampleComponent> {
    HF_TYPE_BODY(ExampleComponent)
};

HF_TYPE(ExampleComponent, "Architecture.Core.Example.ExampleComponent",
        HF_BASES(platform::Behaviour, IControllerComponent), .module = "Framework", .executionOrder = 100)

class ExampleControllersHost : public ControllersHost {
    HF_TYPE_BODY(ExampleControllersHost)
protected:
    std::vector<std::unique_ptr<IController>> CreateControllers() override;
};

HF_TYPE(ExampleControllersHost, "Architecture.Core.Example.ExampleControllersHost", HF_BASES(ControllersHost),
        .module = "Framework")

} // namespace framework
