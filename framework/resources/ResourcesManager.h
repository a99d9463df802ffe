#pragma once
// The framework's registry of asset collections, one per core (created first of
// its managers). Game code asks it for a collection by the collection's type.
//
// Collections stay in the list in registration order. A collection whose object
// has been destroyed (a scene collection after its scene unloaded) is skipped,
// so it never hides a live one of the same type, and is dropped when the next
// collection registers; only when no live one is registered does Get load the
// packaged resource named after the type's short name
// (content/resources/<ShortName>...). A loaded collection is not registered.
//
// Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "framework/resources/IAssetCollection.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace framework {

class ResourcesManager {
public:
    ResourcesManager() = default;
    virtual ~ResourcesManager() = default;
    ResourcesManager(const ResourcesManager&) = delete;
    ResourcesManager& operator=(const ResourcesManager&) = delete;

    // Logs "Add Collection " + the collection's text form, appends it and raises
    // CollectionAdded.
    template <class T>
    void Register(T& assetsCollection) {
        static_assert(std::is_base_of_v<platform::Object, T> && std::is_base_of_v<IAssetCollection, T>,
                      "a collection is an engine object and an IAssetCollection");
        Add(assetsCollection, assetsCollection);
    }

    // The first live registered collection that is a T, else the packaged one
    // (or null). With a callback: calls it with that collection when there is
    // one, calls it again with every T registered later (for good), and returns
    // null.
    template <class T>
    T* Get(std::function<void(T&)> createAction = {}) {
        T* found = FirstLive<T>();
        if (!found) found = LoadPackaged<T>();
        if (!createAction) return found;
        if (found) createAction(*found);
        CollectionAdded
            .Connect([createAction](IAssetCollection& added) {
                if (auto* typed = dynamic_cast<T*>(&added)) createAction(*typed);
            })
            .Release();
        return nullptr;
    }

    // Does nothing.
    void Initialize() {}

    platform::Event<IAssetCollection&> CollectionAdded{platform::EventErrorPolicy::Propagate};

    // The registered collections still alive, in registration order.
    std::vector<IAssetCollection*> Collections() const;
    // How many registrations it holds, dead ones not yet dropped included.
    std::size_t RegistrationCount() const { return collections_.size(); }

private:
    struct Entry {
        IAssetCollection* collection;
        platform::WeakRef<platform::Object> alive;
    };

    void Add(platform::Object& object, IAssetCollection& collection);

    template <class T>
    T* FirstLive() const {
        for (const Entry& entry : collections_)
            if (entry.alive)
                if (auto* typed = dynamic_cast<T*>(entry.collection)) return typed;
        return nullptr;
    }

    template <class T>
    static T* LoadPackaged() {
        platform::AssetDatabase* database = platform::AssetDatabase::Current();
        return database ? database->Load<T>(platform::TypeOf<T>().shortName) : nullptr;
    }

    std::vector<Entry> collections_;
};

HF_TYPE(ResourcesManager, "Architecture.Core.Resources.ResourcesManager", HF_NO_BASES, .module = "Framework")

} // namespace framework
