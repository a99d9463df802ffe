/*
 * Takes hits on a prop until its health is used up, then swaps it for loose debris. TakeHit is the
 * way in: it plays a sound, shows the effect through OnHitAt, subtracts the damage and calls Break
 * once health is below 1. Break raises broken_ first, and from then on TakeHit does nothing but
 * return the damage.
 */
#include "game/locations/raiders/DestructObject.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Random.h"

namespace game {

namespace {
constexpr float kHitEffectLife = 1;
constexpr float kDebrisLife = 5;
constexpr float kPieceLift = 2;
constexpr float kPiecePush = 100;
} // namespace

// The base class gets the hit as well, whether or not an effect template is set.
void DestructObject::OnHitAt(platform::Vector3 pos) {
    if (platform::Prefab* effect = hitEffectTemplate.Get())
        if (platform::GameObject* made = platform::Instantiate(*effect, pos, GetTransform().Rotation()))
            platform::Destroy(*made, kHitEffectLife);
    DamageManager::OnHitAt(pos);
}

std::int32_t DestructObject::TakeHit(std::int32_t damage, platform::Vector3, platform::GameObject*) {
    // A broken prop waits for its removal at the end of the frame.
    if (broken_) return damage;
    const platform::Vector3 at = GetTransform().Position();
    // An empty list must not reach the draw, which would have no valid index to return.
    if (!hitSounds.empty()) {
        const int pick = platform::Random::Range(0, static_cast<int>(hitSounds.size()));
        if (platform::AudioClip* clip = hitSounds[static_cast<std::size_t>(pick)].Get())
            platform::AudioSource::PlayClipAtPoint(*clip, at, 1);
    }
    OnHitAt(at);
    health -= damage;
    // Health 10 with damage 9 leaves 1 and the prop stands; damage 10 leaves 0 and it breaks.
    if (health < 1) Break();
    return damage;
}

void DestructObject::Break() {
    broken_ = true;
    platform::Transform& self = GetTransform();
    const platform::Vector3 at = self.Position();
    if (platform::AudioClip* clip = destroySound.Get()) platform::AudioSource::PlayClipAtPoint(*clip, at, 1);
    if (platform::Prefab* debris = debrisTemplate.Get())
        if (platform::GameObject* made = platform::Instantiate(*debris, at, self.Rotation()))
            platform::Destroy(*made, kDebrisLife);
    if (!pieceTemplates.empty()) {
        const int pick = platform::Random::Range(0, static_cast<int>(pieceTemplates.size()));
        if (platform::Prefab* piece = pieceTemplates[static_cast<std::size_t>(pick)].Get()) {
            const platform::Vector3 above = at + platform::Vector3(0, kPieceLift, 0);
            if (platform::GameObject* made = platform::Instantiate(*piece, above, self.Rotation())) {
                if (auto* body = made->GetComponent<platform::Rigidbody>()) {
                    // Up minus forward throws the piece up and backwards: facing (0, 0, 1), the
                    // push is (0, 100, -100).
                    const platform::Vector3 push = (platform::Vector3(0, 1, 0) - self.Forward()) * kPiecePush;
                    body->AddForce(push);
                    body->AddTorque(push);
                }
                platform::Destroy(*made, pieceLifetime);
            }
        }
    }
    platform::Destroy(GetGameObject());
}

} // namespace game
