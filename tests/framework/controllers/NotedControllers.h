#pragma once
// Controllers that write each lifecycle step to the test record.

#include <memory>
#include <string>
#include <vector>

#include "framework/controllers/Controller.h"
#include "framework/controllers/ControllersHost.h"
#include "framework/controllers/ModellessController.h"
#include "framework/controllers/SceneController.h"
#include "tests/framework/FrameworkWorld.h"

namespace frameworktest {

// Writes "<name>.<Step>"; InjectModel is written as "<name>.bind". The step
// named by failStep throws after writing.
template <class TBase>
class Noted : public TBase {
public:
    std::string name = "controller";
    std::string failStep;

    void InjectModel(framework::IModel* model) override {
        Note(Label() + ".bind");
        TBase::InjectModel(model);
    }
    void Inject() override { Step("Inject"); }
    void Subscribe() override { Step("Subscribe"); }
    void Unsubscribe() override { Step("Unsubscribe"); }
    void Initialize() override { Step("Initialize"); }
    void Update() override { Step("Update"); }

private:
    void Step(const std::string& step) {
        Note(Label() + "." + step);
        if (step == failStep) throw platform::InvalidOperationError(Label() + " cannot " + step);
    }
    std::string Label() const {
        if constexpr (std::is_base_of_v<platform::Component, TBase>)
            return name == "controller" ? static_cast<const platform::Component*>(this)->Name() : name;
        else
            return name;
    }
};

class WalletController : public Noted<framework::Controller<NotedModel>> {
    HF_TYPE_BODY(WalletController)
};
HF_TYPE(WalletController, "Tests.Framework.WalletController", HF_BASES(framework::Controller<NotedModel>))

// Its model is a scene model, which the registry never makes.
class LampController : public Noted<framework::Controller<LampModel>> {
    HF_TYPE_BODY(LampController)
};
HF_TYPE(LampController, "Tests.Framework.LampController", HF_BASES(framework::Controller<LampModel>))

class IDoor {
public:
    virtual ~IDoor() = default;
};
HF_TYPE(IDoor, "Tests.Framework.IDoor", HF_NO_BASES)

class DoorController : public Noted<framework::Controller<RainModel>>, public IDoor {
    HF_TYPE_BODY(DoorController)
};
HF_TYPE(DoorController, "Tests.Framework.DoorController", HF_BASES(framework::Controller<RainModel>, IDoor))

class GateController : public Noted<framework::ModellessController>, public IDoor {
    HF_TYPE_BODY(GateController)
};
HF_TYPE(GateController, "Tests.Framework.GateController", HF_BASES(framework::ModellessController, IDoor))

// A scene controller: the host binds it, the engine updates it.
class FanController : public Noted<framework::SceneController<NotedModel>> {
    HF_TYPE_BODY(FanController)
};
HF_TYPE(FanController, "Tests.Framework.FanController", HF_BASES(framework::SceneController<NotedModel>))

// A host that makes two wallet controllers, "w1" and "w2".
class WalletHost : public framework::ControllersHost {
    HF_TYPE_BODY(WalletHost)
protected:
    std::vector<std::unique_ptr<framework::IController>> CreateControllers() override {
        std::vector<std::unique_ptr<framework::IController>> made;
        for (const char* label : {"w1", "w2"}) {
            auto controller = std::make_unique<WalletController>();
            controller->name = label;
            made.push_back(std::move(controller));
        }
        return made;
    }
};
HF_TYPE(WalletHost, "Tests.Framework.WalletHost", HF_BASES(framework::ControllersHost))

} // namespace frameworktest
