/*
 * Indexes the objects set in the scene by name and hands them out through Get. Instance keeps a
 * weak reference to the pool it finds; while that is null, each call searches the scene again.
 */
#include "game/locations/raiders/NeighborObjectPool.h"

#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {
platform::WeakRef<NeighborObjectPool>& Kept() {
    static platform::WeakRef<NeighborObjectPool> kept;
    return kept;
}
} // namespace

NeighborObjectPool* NeighborObjectPool::Instance() {
    if (NeighborObjectPool* pool = Kept().Get()) return pool;
    NeighborObjectPool* found = platform::FindObjectOfType<NeighborObjectPool>(true);
    Kept() = platform::WeakRef<NeighborObjectPool>(found);
    return found;
}

void NeighborObjectPool::Awake() { Index(); }

void NeighborObjectPool::OnDestroy() {
    // Only the kept pool clears the reference, so destroying a second pool leaves it alone.
    if (Kept().Get() == this) Kept() = {};
}

void NeighborObjectPool::Index() {
    indexed_ = true;
    byName_.clear();
    for (const auto& entry : objects) {
        platform::GameObject* object = entry.Get();
        if (!object) continue;
        if (!byName_.emplace(object->Name(), entry).second)
            platform::Log::Error("[Raiders] the object pool holds two objects named \"" + object->Name() +
                                     "\"; the first is kept",
                                 this);
    }
}

platform::GameObject* NeighborObjectPool::Get(const std::string& name) {
    // A caller may ask before Awake has run, so the index is built on demand.
    if (!indexed_) Index();
    auto found = byName_.find(name);
    // An indexed object that has since been destroyed also comes back as null.
    return found == byName_.end() ? nullptr : found->second.Get();
}

} // namespace game
