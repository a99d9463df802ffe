/*
 * Varies the base door for a bunker: waking also checks the parts, opening leaves out the
 * listener, and closing plays a different clip with sound. The state changes themselves stay in
 * the base's MarkOpen and MarkClosed.
 */
#include "game/locations/doors/BunkerDoorObject.h"

#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game {

platform::Sprite* BunkerDoorObject::BunkerIcon() {
    static platform::Sprite* icon = platform::Resources::Load<platform::Sprite>(kIconName);
    return icon;
}

void BunkerDoorObject::Awake() {
    // Must come first: it finds the sound source that CheckBunkerParts then tests.
    DoorObject::Awake();
    CheckBunkerParts();
    BunkerIcon();
}

void BunkerDoorObject::CheckBunkerParts() const {
    const std::string& objectName = GetGameObject().Name();
    if (blockers.empty())
        platform::Log::Error("[Doors] The bunker door \"" + objectName + "\" has no blockers: nothing is cleared when it opens",
                             this);
    if (!DoorSound())
        platform::Log::Error("[Doors] The bunker door \"" + objectName + "\" has no sound source: it opens and closes silently",
                             this);
}

void BunkerDoorObject::Open() {
    if (isOpen_) return;
    // The sound is optional here, so a door reported as silent still opens.
    if (platform::AudioSource* sound = DoorSound()) sound->Play();
    PlayOpenAnimation();
    MarkOpen();
    LogState("opened");
}

void BunkerDoorObject::Close() { CloseWithClip("Close", true); }

} // namespace game
