#include "game/locations/tutorial/ColorLightingControl.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/RenderSettings.h"

namespace game {

void ColorLightingControl::OnEnable() { Apply(enabledEquator, enabledSky, enabledGround); }

void ColorLightingControl::OnDisable() { Apply(disabledEquator, disabledSky, disabledGround); }

// Its own scene's settings, never another's: an object switched off while its
// scene unloads must not relight the scene loaded after it. A scene without
// lighting settings has no ambient colours to set.
void ColorLightingControl::Apply(platform::Color equator, platform::Color sky, platform::Color ground) {
    const platform::Scene own = GetGameObject().GetScene();
    for (platform::RenderSettings* settings : platform::FindObjectsOfType<platform::RenderSettings>()) {
        if (settings->GetGameObject().GetScene() != own) continue;
        settings->ambientEquatorColor = equator;
        settings->ambientSkyColor = sky;
        settings->ambientGroundColor = ground;
        return;
    }
}

} // namespace game
