/*
 * Listens to the class-wide wall hit event between enable and disable, and stores the start of the
 * raid in the preferences once.
 */
#include "game/locations/raiders/RaidFlag.h"

#include "game/core/prefs/PrefsStore.h"
#include "game/locations/raiders/AnothersWallObject.h"
#include "platform/runtime/Log.h"

namespace game {

void RaidFlag::OnEnable() { hit_ = AnothersWallObject::OnHit().Connect([this](AnothersWallObject& wall) { OnWallHit(wall); }); }

void RaidFlag::OnDisable() { hit_.Disconnect(); }

void RaidFlag::OnWallHit(AnothersWallObject&) {
    // A strike before the tables exist is dropped, and a later one can still set the flag.
    if (!PrefsStore::Tables() || PrefsStore::HasKey(Key())) return;
    PrefsStore::SetInt(Key(), 1);
    platform::Log::Info("[Raiders] The raid has begun", this);
}

} // namespace game
