/*
 * Keeps one building mode host in the engine's state, paired with a weakly held owner that tells
 * whether the host may still be used.
 */
#include "game/building/objects/IPlacedObjectHost.h"

#include "platform/engine/ObjectApi.h"
#include "platform/runtime/WeakRef.h"
#include "ui/general/EngineState.h"

namespace game {
namespace {

// The host is a raw pointer that cannot show whether it is still alive, so the owner is watched in
// its place.
struct HostSlot {
    IPlacedObjectHost* host = nullptr;
    platform::WeakRef<platform::Object> owner;
};

} // namespace

IPlacedObjectHost* IPlacedObjectHost::Current() {
    HostSlot* slot = general::FindEngineState<HostSlot>();
    if (!slot || !slot->host) return nullptr;
    platform::Object* owner = slot->owner.Get();
    return owner && !platform::IsDestroyed(owner) ? slot->host : nullptr;
}

// A later registration replaces the earlier host without notice.
void IPlacedObjectHost::Register(IPlacedObjectHost& host, const platform::Object& owner) {
    HostSlot& slot = general::EngineState<HostSlot>();
    slot.host = &host;
    slot.owner = platform::WeakRef<platform::Object>(const_cast<platform::Object*>(&owner));
}

void IPlacedObjectHost::Unregister(const IPlacedObjectHost& host) {
    HostSlot* slot = general::FindEngineState<HostSlot>();
    // An old host that unregisters after a new one has registered no longer matches, so the new
    // one stays.
    if (slot && slot->host == &host) *slot = HostSlot{};
}

} // namespace game
