/*
 * Sets the common contract through which ControllersHost drives its controllers, one step per
 * call.
 */
#pragma once
// Drives the lifecycle steps of an array of controllers, in array order.

#include <span>

#include "platform/runtime/TypeInfo.h"

namespace framework {

class IController;

class IControllersRunner {
public:
    using Controllers = std::span<IController* const>;

    // Virtual because ControllersHost owns its runner through a pointer to this interface.
    virtual ~IControllersRunner() = default;

    // The span only views the caller's array, so an implementation that keeps the controllers must
    // copy the pointers, as ControllersHost does.
    virtual void AddControllers(Controllers controllers) = 0;
    virtual void DoInject(Controllers controllers) = 0;
    virtual void DoSubscribe(Controllers controllers) = 0;
    virtual void DoUnsubscribe(Controllers controllers) = 0;
    virtual void DoInitialize(Controllers controllers) = 0;
    virtual void DoUpdate(Controllers controllers) = 0;
    virtual void RemoveControllers(Controllers controllers) = 0;

protected:
    IControllersRunner() = default;
};

HF_TYPE(IControllersRunner, "Architecture.Core.Controller.IControllersRunner", HF_NO_BASES, .module = "Framework")

} // namespace framework
