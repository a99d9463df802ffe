/*
 * Turns a fire's particles and light on and off together as crafting starts and stops. Awake puts
 * the light out, so it stays dark until a refresh starts the particles.
 */
#include "game/crafting/effects/CraftingEffectFire.h"

#include "platform/engine/GameObject.h"

namespace game {

void CraftingEffectFire::Awake() {
    if (platform::Light* lamp = light.Get()) {
        lamp->GetGameObject().SetActive(true);
        lamp->SetEnabled(false);
    }
}

void CraftingEffectFire::Refresh() {
    platform::ParticleSystem* fire = particles.Get();
    if (!fire) return;
    const bool crafting = IsCrafting();
    // The particle system itself holds the current state, so Play and Stop run only on a change,
    // and the light is switched only along with them.
    if (crafting == fire->IsPlaying()) return;
    if (crafting)
        fire->Play(true);
    else
        fire->Stop(true);
    if (platform::Light* lamp = light.Get()) lamp->SetEnabled(crafting);
}

} // namespace game
