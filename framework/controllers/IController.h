#pragma once
// A controller: a feature's behaviour over one model.
//
// The controllers manager binds it (event bus, itself, then the model of the type
// GetModelType names); then it goes through Inject, Subscribe, Initialize, Update
// every frame and Unsubscribe, driven by a controller host or by AddAndStart.
// Subscribe and Unsubscribe may alternate while its host is enabled and disabled.

#include "platform/runtime/TypeInfo.h"

namespace platform {
class Object;
}

namespace framework {

class ControllersManager;
class EventManager;
class IModel;

class IController {
public:
    virtual ~IController() = default;

    virtual const platform::TypeInfo& GetModelType() const = 0;
    virtual void SetEventManager(EventManager* eventManager) = 0;
    virtual void SetControllersManager(ControllersManager* controllersManager) = 0;
    // Null clears the model; a model of another type throws InvalidCastError.
    virtual void InjectModel(IModel* model) = 0;

    virtual void Inject() = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void Initialize() = 0;
    virtual void Update() = 0;

    // The controller as an engine object (its identity, type and liveness).
    virtual platform::Object& AsObject() = 0;
    virtual const platform::Object& AsObject() const = 0;

protected:
    IController() = default;
};

HF_TYPE(IController, "Architecture.Core.Controller.IController", HF_NO_BASES, .module = "Framework")

} // namespace framework
