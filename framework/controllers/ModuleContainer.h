#pragma once
// The scene components that belong to a controller (its modules), and the
// component base that joins its controller's container while it is enabled.

#include <algorithm>
#include <functional>
#include <vector>

#include "framework/controllers/ControllersManager.h"
#include "framework/core/ArchitectureCore.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace framework {

// Markers of the two roles.
class IModuleContainer {
public:
    virtual ~IModuleContainer() = default;
};
class IControllerComponent {
public:
    virtual ~IControllerComponent() = default;
};
HF_TYPE(IModuleContainer, "Architecture.Core.Controller.IModuleContainer", HF_NO_BASES, .module = "Framework")
HF_TYPE(IControllerComponent, "Architecture.Core.Controller.IControllerComponent", HF_NO_BASES, .module = "Framework")

// A list of modules (repeats allowed) with callbacks on add and remove.
template <class TComponent>
class ModuleContainer : public IModuleContainer {
public:
    using Callback = std::function<void(TComponent&)>;

    explicit ModuleContainer(Callback onAdd = {}, Callback onRemove = {}) {
        if (onAdd) onAddCallback.Connect(std::move(onAdd)).Release();
        if (onRemove) onRemoveCallback.Connect(std::move(onRemove)).Release();
    }

    const std::vector<TComponent*>& Modules() const { return modules_; }

    // Appends, then calls the add callback.
    void AddModule(TComponent& item) {
        modules_.push_back(&item);
        onAddCallback.Invoke(item);
    }
    // Removes the first equal entry if there is one, then calls the remove
    // callback in any case.
    void RemoveModule(TComponent& item) {
        auto it = std::find(modules_.begin(), modules_.end(), &item);
        if (it != modules_.end()) modules_.erase(it);
        onRemoveCallback.Invoke(item);
    }
    // Replaces the list without calling a callback.
    void SetModules(std::vector<TComponent*> states) { modules_ = std::move(states); }

    platform::Event<TComponent&> onAddCallback;
    platform::Event<TComponent&> onRemoveCallback;

private:
    std::vector<TComponent*> modules_;
};

// A controller that gathers components: its container of them.
template <class TAggregator>
class IComponentAggregator {
public:
    virtual ~IComponentAggregator() = default;
    virtual TAggregator& Components() = 0;
};

// A scene component of a controller. When it wakes it finds the one registered
// TController; while enabled it is one of that controller's modules. Without
// such a controller (the look-up logs "Controller Missing ...") it joins nothing.
template <class TController, class TComponent>
class ControllerComponent : public platform::Behaviour, public IControllerComponent {
public:
    TController* Controller() const { return controllerObject_ ? controller_ : nullptr; }

    void Awake() override {
        ArchitectureCore* core = ArchitectureCore::Instance();
        if (!core || !core->GetControllersManager()) return;
        controller_ = core->GetControllersManager()->template Get<TController>();
        if (controller_) controllerObject_ = platform::WeakRef<platform::Object>(&controller_->AsObject());
    }
    void OnEnable() override {
        if (TController* controller = Controller()) controller->Components().AddModule(Self());
    }
    void OnDisable() override {
        if (TController* controller = Controller()) controller->Components().RemoveModule(Self());
    }

protected:
    ControllerComponent() = default;

private:
    TComponent& Self() { return static_cast<TComponent&>(*this); }

    TController* controller_ = nullptr;
    platform::WeakRef<platform::Object> controllerObject_;
};

} // namespace framework
