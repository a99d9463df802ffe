/*
 * Registers controllers, binds them to their models and answers look-ups by type. Register and
 * AddAndStart both go through Bind, but only AddAndStart also runs the lifecycle steps and rolls
 * back on failure. Get and Find walk the live entries alone.
 */
#include "framework/controllers/ControllersManager.h"

#include <algorithm>
#include <exception>

#include "framework/FrameworkErrors.h"
#include "framework/events/EventManager.h"
#include "framework/models/ModelManager.h"
#include "platform/runtime/Errors.h"

namespace framework {

// Both are kept as references, so they must outlive this manager.
ControllersManager::ControllersManager(ModelManager& modelManager, EventManager& eventManager)
    : modelManager_(modelManager), eventManager_(eventManager) {}

void ControllersManager::Register(IController& controller) {
    // The entry is added before binding, so it is still listed when Bind throws;
    // ControllersHost::Awake takes it out in that case.
    if (controllers_.AddUnique(controller)) Bind(controller);
}

void ControllersManager::Remove(IController& controller) { controllers_.Remove(controller); }

bool ControllersManager::IsRegistered(const IController& controller) const {
    return controllers_.Contains(controller);
}

std::unique_ptr<IController> ControllersManager::Create(const platform::TypeInfo& type) const {
    std::unique_ptr<platform::Object> created = type.Create();
    if (!created) return nullptr;
    // The object stays owned by created during the cast, so a type that is not a controller is
    // freed when the error is thrown.
    auto* controller = dynamic_cast<IController*>(created.get());
    if (!controller) throw InvalidCastError(type.fullName, platform::TypeOf<IController>().fullName);
    // Ownership passes to the IController pointer, whose virtual destructor deletes the whole
    // object.
    created.release();
    return std::unique_ptr<IController>(controller);
}

std::vector<std::unique_ptr<IController>> ControllersManager::CreateAll(
    std::span<const platform::TypeInfo* const> types) const {
    std::vector<std::unique_ptr<IController>> out;
    out.reserve(types.size());
    // A null type yields a null entry, so result i belongs to type i.
    for (const platform::TypeInfo* type : types) out.push_back(type ? Create(*type) : nullptr);
    return out;
}

void ControllersManager::AddAndStart(std::span<IController* const> controllers) {
    std::vector<IController*> added;       // registered by this call
    std::vector<IController*> subscribed;  // of those, the ones whose Subscribe returned
    auto addedHere = [&](IController* controller) {
        return std::find(added.begin(), added.end(), controller) != added.end();
    };
    try {
        for (IController* controller : controllers) {
            // Noted before Bind, so a controller whose binding fails is rolled back as well. A
            // repeat in the array is added once but goes through the steps twice.
            if (controllers_.AddUnique(*controller)) added.push_back(controller);
            Bind(*controller);
        }
        for (IController* controller : controllers) controller->Inject();
        for (IController* controller : controllers) {
            controller->Subscribe();
            // Recorded only after Subscribe returns; a controller whose Subscribe throws gets no
            // Unsubscribe.
            if (addedHere(controller)) subscribed.push_back(controller);
        }
        for (IController* controller : controllers) controller->Initialize();
    } catch (...) {
        RollBack(added, subscribed);
        throw;
    }
}

void ControllersManager::RollBack(const std::vector<IController*>& added, const std::vector<IController*>& subscribed) {
    // Undone in reverse order. For new controllers [a, b, c] with c failing in Subscribe, b and
    // then a are unsubscribed, and all three are removed.
    for (auto it = subscribed.rbegin(); it != subscribed.rend(); ++it) {
        try {
            (*it)->Unsubscribe();
        } catch (const std::exception& error) {
            // Logged and not passed on, so the remaining controllers are still undone and the
            // caller gets the first error.
            platform::Log::Exception(error, &(*it)->AsObject());
        }
    }
    for (IController* controller : added) controllers_.Remove(*controller);
}

void ControllersManager::UnsubscribeAll(std::span<IController* const> controllers) {
    // The controllers stay registered, and an exception ends the walk at the one that threw.
    for (IController* controller : controllers) controller->Unsubscribe();
}

IController* ControllersManager::Get(const platform::TypeInfo& type) const {
    IController* found = Find(type);
    if (!found) LogMissing(type);
    return found;
}

IController* ControllersManager::Find(const platform::TypeInfo& type) const {
    IController* found = nullptr;
    bool many = false;
    controllers_.ForEachLive([&](IController* controller) {
        if (controller->AsObject().GetTypeInfo().IsAssignableTo(type)) {
            // A second match finds found already set and turns many true; the error is thrown
            // after the walk.
            many = many || found;
            found = controller;
        }
    });
    if (many) ThrowMoreThanOne();
    return found;
}

void ControllersManager::Bind(IController& controller) {
    controller.SetEventManager(&eventManager_);
    controller.SetControllersManager(this);
    const platform::TypeInfo& modelType = controller.GetModelType();
    IModel* model = modelManager_.GetOrCreate(modelType);
    // Thrown before InjectModel, because a null there would quietly clear the model.
    if (!model) throw platform::InvalidOperationError("Error: model == null : " + std::string(modelType.fullName));
    controller.InjectModel(model);
}

void ControllersManager::ThrowMoreThanOne() {
    throw platform::InvalidOperationError("Sequence contains more than one matching element");
}

void ControllersManager::LogMissing(const platform::TypeInfo& type) {
    platform::Log::Error("Controller Missing " + std::string(type.shortName));
}

} // namespace framework
