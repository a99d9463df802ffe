#pragma once
// The registry of models, one per core.
//
// AddModel appends a model (once; a model is registered by identity), injects the
// core into it, defers its Injected step until no model wait is pending, raises
// ModelAdded (the state manager loads its saved data, then the balance injector
// gives its tables) and initialises it; a failing initialisation is logged and the
// model stays registered. Only then does a wait for the model complete, so a
// waiter never sees a model without its data. Adding a registered model again
// only raises ModelAdded and initialises it again.
//
// Ownership: the registry owns the plain models it creates (GetOrCreate) and
// those handed over as unique_ptr; scene models belong to their scene objects,
// and other plain models to whoever made them. A model whose object has been
// destroyed is never returned.
//
// Main thread only.

#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/FrameworkErrors.h"
#include "framework/models/IModel.h"
#include "framework/models/Model.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace framework {

class ArchitectureCore;

class ModelManager {
public:
    // The initial models are listed without being prepared or announced.
    ModelManager(ArchitectureCore& core, std::vector<IModel*> initialModels = {});
    ~ModelManager();
    ModelManager(const ModelManager&) = delete;
    ModelManager& operator=(const ModelManager&) = delete;

    // The registered models that still exist, in registration order.
    std::vector<IModel*> Models() const;

    // The first model, in registration order, that is a `type` (subclasses and
    // interfaces count), or null.
    IModel* Get(const platform::TypeInfo& type) const;
    template <class T>
    T* Get() const {
        for (const Entry& entry : models_)
            if (entry.object)
                if (auto* match = dynamic_cast<T*>(entry.model)) return match;
        return nullptr;
    }

    // Get(type), or else, when `type` is a plain Model that can be made with its
    // parameterless constructor, a new one that is added. Null otherwise (scene
    // models are never created here).
    IModel* GetOrCreate(const platform::TypeInfo& type);
    template <class T>
        requires std::is_base_of_v<Model, T> && std::is_default_constructible_v<T>
    T& GetOrCreate() {
        if (T* found = Get<T>()) return *found;
        T& created = *new T();
        AddModel(std::unique_ptr<Model>(&created));
        return created;
    }

    // Get<T>(), or else a new `type` (a plain Model that is a T) that is added.
    // Null when `type` cannot be made; InvalidCastError when it is not a T.
    template <class T>
    T* GetOrCreate(const platform::TypeInfo& type) {
        if (T* found = Get<T>()) return found;
        std::unique_ptr<platform::Object> created = type.Create();
        auto* model = dynamic_cast<Model*>(created.get());
        if (!model) return nullptr;
        T* typed = dynamic_cast<T*>(model);
        if (!typed) throw InvalidCastError(type.fullName, platform::TypeOf<T>().fullName);
        created.release();
        AddModel(std::unique_ptr<Model>(model));
        return typed;
    }

    void AddModel(IModel& model);
    // Takes ownership, then adds as above.
    IModel& AddModel(std::unique_ptr<Model> model);
    // Drops the model from the list if it is there; raises ModelRemoved in any case.
    void RemoveModel(IModel& model);

    // A task completed with the first model whose exact type is T: at once when
    // one is registered now, else when one registers (after its data, balance
    // and initialisation). Until it completes, no model's Injected step runs.
    template <class T>
    platform::Task<IModel*> WaitForModel() {
        return WaitForModel(platform::TypeOf<T>(), [this]() -> IModel* { return dynamic_cast<IModel*>(Get<T>()); });
    }

    // Handlers receive the model; they run in subscription order and their
    // exceptions reach the caller of AddModel / RemoveModel.
    platform::Event<IModel&> ModelAdded{platform::EventErrorPolicy::Propagate};
    platform::Event<IModel&> ModelRemoved{platform::EventErrorPolicy::Propagate};

    ArchitectureCore& Core() const { return core_; }

private:
    struct Entry {
        IModel* model;
        platform::WeakRef<platform::Object> object;
    };

    bool Contains(const IModel& model) const;
    void DropDead();
    platform::Task<IModel*> WaitForModel(const platform::TypeInfo& type, const std::function<IModel*()>& find);
    void CompleteWait(IModel& model);
    bool TasksDone() const;
    void RunWhenTasksDone(IModel& model);
    // Forgets every model wait, completed or not. Nothing calls it.
    void ClearTasks();

    std::vector<Entry> models_;
    std::vector<platform::Task<IModel*>> pendingTasks_;
    std::unordered_map<const platform::TypeInfo*, platform::TaskCompletionSource<IModel*>> pendingCompletions_;
    std::vector<std::unique_ptr<Model>> owned_;
    ArchitectureCore& core_;
};

HF_TYPE(ModelManager, "Architecture.Core.Model.ModelManager", HF_NO_BASES, .module = "Framework")

} // namespace framework
