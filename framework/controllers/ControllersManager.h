#pragma once
// The registry of controllers, one per core.
//
// Binding a controller gives it the event bus, this manager and the model of the
// type it names, taken from the model registry (a plain model is created there on
// demand; a missing one throws "Error: model == null : " + the type's full name).
// The registry does not own controllers: their hosts, or whoever calls
// AddAndStart, do. It holds each weakly, so a controller destroyed without
// being removed is no longer found, counted or returned.
//
// Main thread only.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/controllers/ControllerList.h"
#include "framework/controllers/IController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {

class EventManager;
class ModelManager;

class ControllersManager {
public:
    ControllersManager(ModelManager& modelManager, EventManager& eventManager);
    ControllersManager(const ControllersManager&) = delete;
    ControllersManager& operator=(const ControllersManager&) = delete;

    ModelManager& GetModelManager() const { return modelManager_; }
    EventManager& GetEventManager() const { return eventManager_; }

    // Adds and binds, unless registered already.
    void Register(IController& controller);
    // Drops it from the registry when present; nothing else happens to it.
    void Remove(IController& controller);
    bool IsRegistered(const IController& controller) const;

    // A new, unregistered controller of `type` made with its parameterless
    // constructor; null when the type cannot be made. A type that is not a
    // controller throws InvalidCastError.
    std::unique_ptr<IController> Create(const platform::TypeInfo& type) const;
    // One Create per type, in order (null entries where creation yields nothing).
    std::vector<std::unique_ptr<IController>> CreateAll(std::span<const platform::TypeInfo* const> types) const;

    // Registers and binds each (binding again when registered already), then
    // Inject, Subscribe and Initialize each, step by step in array order. A
    // failure stops the walk where it happened and reaches the caller, after
    // the batch is rolled back: the controllers it registered are unsubscribed
    // (those it subscribed) and removed again, so none stays registered once
    // the caller frees them. Controllers registered before the call stay.
    void AddAndStart(std::span<IController* const> controllers);
    void UnsubscribeAll(std::span<IController* const> controllers);

    // The one registered controller that is a T (an interface allowed). None:
    // logs the error "Controller Missing " + T's short name and returns null.
    // More than one: throws InvalidOperationError.
    template <class T>
    T* Get() const {
        T* found = nullptr;
        bool many = false;
        controllers_.ForEachLive([&](IController* controller) {
            if (auto* match = dynamic_cast<T*>(controller)) {
                many = many || found;
                found = match;
            }
        });
        if (many) ThrowMoreThanOne();
        if (!found) LogMissing(platform::TypeOf<T>());
        return found;
    }
    // The same look-up by a type given at run time.
    IController* Get(const platform::TypeInfo& type) const;
    // As Get(type), but a missing controller is left to the caller to report.
    IController* Find(const platform::TypeInfo& type) const;

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> out;
        controllers_.ForEachLive([&](IController* controller) {
            if (auto* match = dynamic_cast<T*>(controller)) out.push_back(match);
        });
        return out;
    }

    // The live registered controllers, in registration order (which nothing
    // may rely on).
    std::vector<IController*> Controllers() const { return controllers_.Live(); }

private:
    void Bind(IController& controller);
    void RollBack(const std::vector<IController*>& added, const std::vector<IController*>& subscribed);
    [[noreturn]] static void ThrowMoreThanOne();
    static void LogMissing(const platform::TypeInfo& type);

    ModelManager& modelManager_;
    EventManager& eventManager_;
    ControllerList controllers_;
};

HF_TYPE(ControllersManager, "Architecture.Core.Controller.ControllersManager", HF_NO_BASES, .module = "Framework")

} // namespace framework
