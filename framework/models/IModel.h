#pragma once
// A model: a feature's state and rules, registered with the core's ModelManager.
//
// Registration calls, in this order: InjectCoreInternal (take the core's
// managers), then the model-added handlers (saved data, then balance tables),
// then InitializeInternal. Injected follows later, once no model wait is pending,
// from a routine on the core's scene object. The model bases Model and SceneModel
// map these steps to their own overridable hooks.

#include "platform/runtime/TypeInfo.h"

namespace platform {
class Object;
}

namespace framework {

class ArchitectureCore;

class IModel {
public:
    virtual ~IModel() = default;

    virtual void InjectCoreInternal(ArchitectureCore& core) = 0;
    virtual void Injected() = 0;
    virtual void InitializeInternal() = 0;

    // The model as an engine object (its identity, type and liveness).
    virtual platform::Object& AsObject() = 0;
    virtual const platform::Object& AsObject() const = 0;

protected:
    IModel() = default;
};

HF_TYPE(IModel, "Architecture.Core.Model.IModel", HF_NO_BASES, .module = "Framework")

} // namespace framework
