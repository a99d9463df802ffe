/*
 * Keeps a list of entries for serializable models and moves data between those models and the
 * serializer. Loading and saving both ask TypesOf which data types a model handles, then reach the
 * model through the type's Inject or DataOf. A model leaving the registry has its data cloned into
 * its entry, and SaveAll writes the clones in its place. SaveAll and LoadAll may run handlers that
 * change the list, so removal of entries waits until the outermost walk ends.
 */
#include "framework/state/StateManager.h"

#include <exception>
#include <unordered_set>

#include "framework/models/IModel.h"
#include "framework/models/ModelManager.h"
#include "platform/runtime/Log.h"

namespace framework {

namespace {

// Used for log texts; a model that is not a platform::Object is named as plain ISerializable.
const platform::TypeInfo& DynamicTypeOf(const ISerializable& model) {
    if (const auto* object = dynamic_cast<const platform::Object*>(&model)) return object->GetTypeInfo();
    return platform::TypeOf<ISerializable>();
}

} // namespace

StateManager::StateManager() = default;

StateManager::StateManager(ModelManager& modelManager, std::unique_ptr<ISerializer> serializer,
                           std::shared_ptr<const SavedDataTypes> dataTypes)
    : serializer_(std::move(serializer)), dataTypes_(std::move(dataTypes)) {
    if (!dataTypes_) dataTypes_ = std::make_shared<SavedDataTypes>();
    for (IModel* model : modelManager.Models())
        if (auto* serializable = dynamic_cast<ISerializable*>(model)) Append(*model, *serializable);
    const std::size_t initial = entries_.size();
    for (std::size_t i = 0; i < initial; ++i) {
        Deserialize(*entries_[i].model);
        // Runs once this model's own data is in; models further down the list are not loaded yet
        // at this point.
        entries_[i].model->StateUpdated();
    }
    added_ = modelManager.ModelAdded.Connect([this](IModel& model) { OnModelAdded(model); });
    removed_ = modelManager.ModelRemoved.Connect([this](IModel& model) { OnModelRemoved(model); });
}

StateManager::~StateManager() = default;

void StateManager::Append(IModel& model, ISerializable& serializable) {
    // The type is recorded now so that a failed save can be named even after the object is gone.
    // The raw model pointer may be used only while the weak reference is alive.
    entries_.push_back(Entry{&serializable, &model.AsObject().GetTypeInfo(), platform::WeakRef<platform::Object>(&model.AsObject()), {}, false});
}

void StateManager::OnModelAdded(IModel& model) {
    auto* serializable = dynamic_cast<ISerializable*>(&model);
    if (!serializable) return;
    Append(model, *serializable);
    Deserialize(*serializable);
}

void StateManager::OnModelRemoved(IModel& model) {
    auto* serializable = dynamic_cast<ISerializable*>(&model);
    if (!serializable) return;
    // The object goes away after this; what SaveAll would have written stays.
    for (Entry& entry : entries_) {
        // A new object can get the address of a destroyed one, so an equal pointer is not enough:
        // departed and dead entries are passed over to keep their copies from being replaced.
        if (entry.model != serializable || entry.departed || !entry.alive) continue;
        entry.retained.clear();
        for (const SavedDataType* type : TypesOf(*serializable)) {
            try {
                // A clone is needed because DataOf points to data reached through the model. A
                // type that fails to clone is logged and the remaining ones are still kept.
                entry.retained.push_back(Retained{type, type->Clone(type->DataOf(*serializable))});
            } catch (const std::exception& error) {
                platform::Log::Error("[StateManager] Cant keep " + std::string(type->Type().shortName) + " of " +
                                     std::string(DynamicTypeOf(*serializable).fullName) + ": " + error.what());
            }
        }
        entry.departed = true;
    }
    DropStale();
}

void StateManager::DropStale() {
    // Erasing now would shift entries under a running walk, so the request is only noted and
    // WalkGuard repeats it at the end.
    if (walking_ > 0) {
        stale_ = true;
        return;
    }
    stale_ = false;
    std::unordered_set<const SavedDataType*> newer;
    // Walks from newest to oldest, so the first copy seen of a type is the one that stays. If an
    // older entry holds types A and B and a newer one holds A, the older keeps only B. Entries
    // still in the registry are skipped and supersede nothing.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (!it->departed) continue;
        std::erase_if(it->retained, [&](const Retained& kept) { return !newer.insert(kept.type).second; });
    }
    std::erase_if(entries_, [](const Entry& entry) { return (entry.departed || !entry.alive) && entry.retained.empty(); });
}

// Caches the answer per dynamic class, so the dynamic_cast tests run once for each class until a
// type is added. The returned reference survives later insertions into the map, but not the clear
// that follows a change of version; the type list must not grow while a caller is looping over it.
const std::vector<const SavedDataType*>& StateManager::TypesOf(const ISerializable& model) {
    if (handledVersion_ != dataTypes_->Version()) {
        handled_.clear();
        handledVersion_ = dataTypes_->Version();
    }
    const std::type_index modelType(typeid(model));
    auto it = handled_.find(modelType);
    if (it != handled_.end()) return it->second;
    std::vector<const SavedDataType*> types;
    for (const SavedDataType* type : dataTypes_->All())
        if (type->IsHandledBy(model)) types.push_back(type);
    return handled_.emplace(modelType, std::move(types)).first->second;
}

ISerializer* StateManager::GetSerializer(const platform::TypeInfo& type) const {
    return serializer_ && serializer_->CanProvide(type) ? serializer_.get() : nullptr;
}

void StateManager::Deserialize(ISerializable& model) {
    if (!dataTypes_) return;
    for (const SavedDataType* type : TypesOf(model)) {
        ISerializer* serializer = GetSerializer(type->Type());
        if (!serializer) {
            platform::Log::Error("Cant Deserialize " + std::string(type->Type().shortName));
            continue;
        }
        // One data type that cannot be loaded must not keep the model's other
        // types, or the models after it, from loading: it gets its default.
        try {
            std::shared_ptr<void> data = serializer->Deserialize(*type);
            if (!data) data = type->CreateDefault();
            type->Inject(model, data);
        } catch (const std::exception& error) {
            platform::Log::Error("[StateManager] Cant load " + std::string(type->Type().shortName) + " of " +
                                 std::string(DynamicTypeOf(model).fullName) + ": " + error.what() +
                                 "; it starts from its default");
            // Builds a fresh default because Inject may already have moved the contents out of the
            // first object before it threw.
            type->Inject(model, type->CreateDefault());
        }
    }
}

void StateManager::Write(const void* data, const SavedDataType& type) {
    ISerializer* serializer = GetSerializer(type.Type());
    if (!serializer) {
        platform::Log::Error("Cant Serialize " + std::string(type.Type().shortName));
        return;
    }
    serializer->Serialize(data, type);
    // Reached only when the serializer returned normally; a type without a serializer, or one
    // whose write threw, raises no event.
    OnSerialized.Invoke(data, type);
}

void StateManager::Serialize(ISerializable& model) {
    if (!dataTypes_) return;
    for (const SavedDataType* type : TypesOf(model)) Write(type->DataOf(model), *type);
}

void StateManager::SerializeEntry(Entry& entry) {
    // A live model is read afresh at each save. One destroyed without leaving the registry has no
    // copies, so its entry writes nothing.
    if (entry.alive && !entry.departed) {
        Serialize(*entry.model);
        return;
    }
    for (const Retained& kept : entry.retained) Write(kept.data.get(), *kept.type);
}

// Marks a walk over the list; what went stale during it is dropped at its end.
struct StateManager::WalkGuard {
    // A counter rather than a flag, since walks can nest: a LoadAll started from an OnSerialized
    // handler raises it to 2, and only the return to 0 lets entries be dropped.
    explicit WalkGuard(StateManager& owner) : manager(owner) { ++manager.walking_; }
    ~WalkGuard() {
        if (--manager.walking_ == 0 && manager.stale_) manager.DropStale();
    }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;
    StateManager& manager;
};

bool StateManager::SaveAll() {
    const WalkGuard walking(*this);
    bool allWritten = true;
    // Entries appended while saving (a handler that registers a model) wait for the next save.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference holds through the save: appending to a deque moves no element, and the
        // guard holds back erasing.
        Entry& entry = entries_[i];
        try {
            SerializeEntry(entry);
        } catch (const std::exception& error) {
            allWritten = false;
            platform::Log::Error("[StateManager] Cant save " + std::string(entry.modelType->fullName) + ": " +
                                 error.what());
        }
    }
    return allWritten;
}

void StateManager::LoadAll() {
    const WalkGuard walking(*this);
    const std::size_t count = entries_.size();
    // Departed entries are passed over and their copies stay as they were. Unlike the constructor,
    // this does not call StateUpdated.
    for (std::size_t i = 0; i < count; ++i)
        if (entries_[i].alive && !entries_[i].departed) Deserialize(*entries_[i].model);
}

} // namespace framework
