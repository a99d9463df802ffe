/*
 * Looks up the sound on the smoke's own object once, for Sound() to return.
 */
#include "game/locations/hazards/SmokeDamage.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"

namespace game {

void SmokeDamage::Awake() { sound_ = platform::WeakRef<platform::AudioSource>(GetComponent<platform::AudioSource>()); }

} // namespace game
