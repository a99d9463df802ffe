/*
 * Keeps the list of models and takes each new one through injection, the ModelAdded handlers and
 * initialisation. An entry pairs the model pointer with a weak reference to its object, which
 * lookups test before they use the pointer. Waits are held twice: as completion sources by type,
 * resolved when a model arrives, and as a list of tasks that holds back the Injected steps. The
 * owned list governs lifetime, not lookup.
 */
#include "framework/models/ModelManager.h"

#include <algorithm>
#include <exception>

#include "framework/core/ArchitectureCore.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Routine.h"

namespace framework {

namespace {

// Waits (checked once a frame, after the updates) until `ready` holds, then runs
// the model's deferred step, unless the model is gone by then.
platform::Routine RunDeferredInjected(std::function<bool()> ready, IModel* model,
                                      platform::WeakRef<platform::Object> alive) {
    co_await platform::WaitUntil(std::move(ready));
    if (alive) model->Injected();
}

} // namespace

ModelManager::ModelManager(ArchitectureCore& core, std::vector<IModel*> initialModels) : core_(core) {
    for (IModel* model : initialModels)
        if (model) models_.push_back(Entry{model, platform::WeakRef<platform::Object>(&model->AsObject())});
}

ModelManager::~ModelManager() {
    // Newest first, and while all owned models still exist, so an UnSubscribe can still reach the
    // models added earlier; the objects are freed afterwards with owned_.
    for (auto it = owned_.rbegin(); it != owned_.rend(); ++it) (*it)->Release();
}

std::vector<IModel*> ModelManager::Models() const {
    std::vector<IModel*> out;
    out.reserve(models_.size());
    for (const Entry& entry : models_)
        if (entry.object) out.push_back(entry.model);
    return out;
}

IModel* ModelManager::Get(const platform::TypeInfo& type) const {
    for (const Entry& entry : models_)
        if (entry.object && entry.object->GetTypeInfo().IsAssignableTo(type)) return entry.model;
    return nullptr;
}

IModel* ModelManager::GetOrCreate(const platform::TypeInfo& type) {
    if (IModel* found = Get(type)) return found;
    if (!type.IsAssignableTo<Model>()) return nullptr;
    std::unique_ptr<platform::Object> created = type.Create();
    auto* model = dynamic_cast<Model*>(created.get());
    if (!model) return nullptr;
    // Given up only once the cast has succeeded; on the null return above, the unique_ptr still
    // deletes the object.
    created.release();
    return &AddModel(std::unique_ptr<Model>(model));
}

bool ModelManager::Contains(const IModel& model) const {
    return std::any_of(models_.begin(), models_.end(), [&](const Entry& e) { return e.object && e.model == &model; });
}

// Entries whose model was destroyed without leaving the registry.
void ModelManager::DropDead() {
    std::erase_if(models_, [](const Entry& e) { return !e.object; });
}

void ModelManager::AddModel(IModel& model) {
    DropDead();
    // Remembered before the push, after which Contains would be true; a repeated add must skip
    // injection, the deferred step and the completion of waits.
    const bool added = !Contains(model);
    if (added) {
        models_.push_back(Entry{&model, platform::WeakRef<platform::Object>(&model.AsObject())});
        model.InjectCoreInternal(core_);
        // This only starts the routine. Its condition is checked after a frame's updates, so
        // Injected does not run inside AddModel.
        RunWhenTasksDone(model);
    }
    try {
        ModelAdded.Invoke(model);
    } catch (...) {
        // The model stays registered, so its waiters go on; the error still reaches the caller.
        if (added) CompleteWait(model);
        throw;
    }
    try {
        // Errors of this step end here and do not reach the caller, so the wait below is still
        // completed.
        model.InitializeInternal();
    } catch (const std::exception& error) {
        platform::Log::Exception(error, &model.AsObject());
    } catch (...) {
        platform::Log::Exception(std::runtime_error("[ModelManager] model initialisation threw a non-standard exception"),
                                 &model.AsObject());
    }
    if (added) CompleteWait(model);
}

IModel& ModelManager::AddModel(std::unique_ptr<Model> model) {
    Model& added = *model;
    // Stored before it is added: if a ModelAdded handler throws, the model stays registered and
    // its object must stay alive.
    owned_.push_back(std::move(model));
    AddModel(static_cast<IModel&>(added));
    return added;
}

void ModelManager::RemoveModel(IModel& model) {
    // The search below compares bare addresses, and a new model can occupy the address of a
    // destroyed one, so dead entries must go first.
    DropDead();
    auto it = std::find_if(models_.begin(), models_.end(), [&](const Entry& e) { return e.model == &model; });
    if (it != models_.end()) models_.erase(it);
    ModelRemoved.Invoke(model);
}

// A completion runs its waiters inline, and they may wait again: every source
// is taken out of the map before it is completed.
platform::Task<IModel*> ModelManager::WaitForModel(const platform::TypeInfo& type,
                                                   const std::function<IModel*()>& find) {
    // Completed waits hold nothing back; dropping them keeps the list short.
    std::erase_if(pendingTasks_, [](const platform::Task<IModel*>& t) { return t.IsCompleted(); });
    // The first waiter for a type creates the source here; later ones find it and share its
    // completion.
    platform::TaskCompletionSource<IModel*> source = pendingCompletions_[&type];
    platform::Task<IModel*> task = source.GetTask();
    pendingTasks_.push_back(task);
    if (IModel* found = find()) {
        pendingCompletions_.erase(&found->AsObject().GetTypeInfo());
        source.TrySetResult(found);
    }
    return task;
}

void ModelManager::CompleteWait(IModel& model) {
    // The key is the model's exact type, so adding a subclass does not complete a wait for its
    // base.
    auto node = pendingCompletions_.extract(&model.AsObject().GetTypeInfo());
    if (node.empty()) return;
    node.mapped().TrySetResult(&model);
}

void ModelManager::ClearTasks() { pendingTasks_.clear(); }

bool ModelManager::TasksDone() const {
    // True for an empty list, so with no wait pending the deferred step runs at its first check.
    return std::all_of(pendingTasks_.begin(), pendingTasks_.end(), [](const auto& t) { return t.IsCompleted(); });
}

void ModelManager::RunWhenTasksDone(IModel& model) {
    core_.StartRoutine(RunDeferredInjected([this] { return TasksDone(); }, &model,
                                           platform::WeakRef<platform::Object>(&model.AsObject())));
}

} // namespace framework
