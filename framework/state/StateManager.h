#pragma once
// Gives each registered model its saved data and writes it back.
//
// A model declares its data types by implementing IDataHandler<T> once per type;
// the state manager walks its SavedDataTypes in registration order and asks the
// model, with dynamic_cast, which of them it handles. Loading asks the serializer
// for each type's stored object (a new one when it has none) and hands it to the
// model; saving reads each Data() and gives it to the serializer, then raises
// OnSerialized.
//
// At construction it loads the models already registered (and tells each
// StateUpdated), then follows the registry's ModelAdded: a model registered later
// is loaded but not told. Models stay in its list in the order it met them; a
// model announced twice stands twice. A scene model that leaves the registry
// leaves a copy of its data behind, so SaveAll still writes it. Only the newest
// such copy of each data type is kept (SaveAll writes it after any older one,
// so an older copy changes nothing), and an entry left with nothing to write (a
// model destroyed without leaving the registry, a departed one whose copies
// are all superseded) is dropped: loading scenes over and over keeps the list
// bounded.
//
// SaveAll isolates each model: one that fails to serialise is logged with its
// type name and every other model is still written; the result says whether all
// were. Loading isolates each data type: one that fails (its serializer throws,
// or InjectData does) is logged with its type and the model's, and the model is
// given that type's default instead. Failures of Serialize for one model, and of
// InjectData with a default, reach the caller.
//
// Main thread only; each write reaches the preferences store before Serialize
// returns.

#include <cstdint>
#include <deque>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/state/ISerializable.h"
#include "framework/state/ISerializer.h"
#include "framework/state/SavedDataType.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace framework {

class IModel;
class ModelManager;

class StateManager {
public:
    StateManager(ModelManager& modelManager, std::unique_ptr<ISerializer> serializer,
                 std::shared_ptr<const SavedDataTypes> dataTypes);
    virtual ~StateManager();
    StateManager(const StateManager&) = delete;
    StateManager& operator=(const StateManager&) = delete;

    // Writes every data object of one model.
    virtual void Serialize(ISerializable& model);
    // Loads every data object of one model.
    void Deserialize(ISerializable& model);

    // Serializes every model met so far, in order. False when one or more failed
    // (each failure is logged; the others are written all the same).
    bool SaveAll();
    void LoadAll();

    // After each write: the data object and its type.
    platform::Event<const void*, const SavedDataType&> OnSerialized{platform::EventErrorPolicy::Propagate};

    // The serializer when it can provide the type, else null.
    ISerializer* GetSerializer(const platform::TypeInfo& type) const;
    template <class T>
    ISerializer* GetSerializer() const {
        return GetSerializer(platform::TypeOf<T>());
    }

    const SavedDataTypes& DataTypes() const { return *dataTypes_; }
    // How many entries the list holds (repeats and the departed models whose
    // copies are kept included).
    std::size_t SerializableCount() const { return entries_.size(); }

protected:
    // For stand-ins in tests: no registry, no serializer.
    StateManager();

private:
    struct Retained {
        const SavedDataType* type;
        std::shared_ptr<void> data;
    };
    struct Entry {
        ISerializable* model;
        const platform::TypeInfo* modelType;
        platform::WeakRef<platform::Object> alive;
        // Filled when the model leaves the registry.
        std::vector<Retained> retained;
        bool departed = false;
    };

    void Append(IModel& model, ISerializable& serializable);
    void OnModelAdded(IModel& model);
    void OnModelRemoved(IModel& model);
    const std::vector<const SavedDataType*>& TypesOf(const ISerializable& model);
    void Write(const void* data, const SavedDataType& type);
    void SerializeEntry(Entry& entry);
    void DropStale();
    struct WalkGuard;

    std::unique_ptr<ISerializer> serializer_;
    std::shared_ptr<const SavedDataTypes> dataTypes_;
    // A deque, so that entries stay put while a handler registers more models.
    std::deque<Entry> entries_;
    // The data types each model class handles, by the class's dynamic type.
    std::unordered_map<std::type_index, std::vector<const SavedDataType*>> handled_;
    std::uint64_t handledVersion_ = 0;
    // While SaveAll or LoadAll walks the list nothing is dropped from it.
    int walking_ = 0;
    bool stale_ = false;
    platform::Connection added_;
    platform::Connection removed_;
};

HF_TYPE(StateManager, "Architecture.Core.State.StateManager", HF_NO_BASES, .module = "Framework")

} // namespace framework
