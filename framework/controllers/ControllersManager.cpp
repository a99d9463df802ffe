#include "framework/controllers/ControllersManager.h"

#include <algorithm>

#include "framework/FrameworkErrors.h"
#include "framework/events/EventManager.h"
#include "framework/models/ModelManager.h"
#include "platform/runtime/Errors.h"

namespace framework {

ControllersManager::ControllersManager(ModelManager& modelManager, EventManager& eventManager)
    : modelManager_(modelManager), eventManager_(eventManager) {}

void ControllersManager::Register(IController& controller) {
    if (IsRegistered(controller)) return;
    controllers_.push_back(&controller);
    Bind(controller);
}

void ControllersManager::Remove(IController& controller) {
    auto it = std::find(controllers_.begin(), controllers_.end(), &controller);
    if (it != controllers_.end()) controllers_.erase(it);
}

bool ControllersManager::IsRegistered(const IController& controller) const {
    return std::find(controllers_.begin(), controllers_.end(), &controller) != controllers_.end();
}

std::unique_ptr<IController> ControllersManager::Create(const platform::TypeInfo& type) const {
    std::unique_ptr<platform::Object> created = type.Create();
    if (!created) return nullptr;
    auto* controller = dynamic_cast<IController*>(created.get());
    if (!controller) throw InvalidCastError(type.fullName, platform::TypeOf<IController>().fullName);
    created.release();
    return std::unique_ptr<IController>(controller);
}

std::vector<std::unique_ptr<IController>> ControllersManager::CreateAll(
    std::span<const platform::TypeInfo* const> types) const {
    std::vector<std::unique_ptr<IController>> out;
    out.reserve(types.size());
    for (const platform::TypeInfo* type : types) out.push_back(type ? Create(*type) : nullptr);
    return out;
}

void ControllersManager::AddAndStart(std::span<IController* const> controllers) {
    for (IController* controller : controllers) {
        if (!IsRegistered(*controller)) controllers_.push_back(controller);
        Bind(*controller);
    }
    for (IController* controller : controllers) controller->Inject();
    for (IController* controller : controllers) controller->Subscribe();
    for (IController* controller : controllers) controller->Initialize();
}

void ControllersManager::UnsubscribeAll(std::span<IController* const> controllers) {
    for (IController* controller : controllers) controller->Unsubscribe();
}

IController* ControllersManager::Get(const platform::TypeInfo& type) const {
    IController* found = nullptr;
    for (IController* controller : controllers_) {
        if (controller->AsObject().GetTypeInfo().IsAssignableTo(type)) {
            if (found) ThrowMoreThanOne();
            found = controller;
        }
    }
    if (!found) LogMissing(type);
    return found;
}

void ControllersManager::Bind(IController& controller) {
    controller.SetEventManager(&eventManager_);
    controller.SetControllersManager(this);
    const platform::TypeInfo& modelType = controller.GetModelType();
    IModel* model = modelManager_.GetOrCreate(modelType);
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
