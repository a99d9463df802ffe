#pragma once
// What every view receives from its binder, and what the UI manager asks of the
// views of a UI tree.

#include "platform/runtime/Delegate.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {

class ResourcesManager;

class IView {
public:
    virtual ~IView() = default;
    virtual void SetResourcesManager(ResourcesManager* resourcesManager) = 0;
};
HF_TYPE(IView, "Architecture.Core.View.IView", HF_NO_BASES, .module = "Framework")

// The part of a tree view the UI manager drives.
class IUIView {
public:
    virtual ~IUIView() = default;
    // Listeners hear true when the view is shown and false when it is hidden.
    virtual void AddOnStateChanged(platform::Delegate<void(bool)> listener) = 0;
    virtual bool RemoveOnStateChanged(const platform::Delegate<void(bool)>& listener) = 0;
    virtual bool IsActive() const = 0;
    virtual void InitializeInternal() = 0;
};
HF_TYPE(IUIView, "Architecture.Core.View.IUIView", HF_NO_BASES, .module = "Framework")

} // namespace framework
