#pragma once
// The plain runner: registers controllers with one controllers manager and calls
// each step on every controller in array order. A failing controller stops that
// step's walk and the exception reaches the caller.

#include "framework/controllers/IControllersRunner.h"

namespace framework {

class ControllersManager;

class ControllersRunner final : public IControllersRunner {
public:
    explicit ControllersRunner(ControllersManager& manager) : manager_(manager) {}

    void AddControllers(Controllers controllers) override;
    void DoInject(Controllers controllers) override;
    void DoSubscribe(Controllers controllers) override;
    void DoUnsubscribe(Controllers controllers) override;
    void DoInitialize(Controllers controllers) override;
    void DoUpdate(Controllers controllers) override;
    void RemoveControllers(Controllers controllers) override;

private:
    ControllersManager& manager_;
};

HF_TYPE(ControllersRunner, "Architecture.Core.Controller.ControllersRunner", HF_BASES(IControllersRunner),
        .module = "Framework")

} // namespace framework
