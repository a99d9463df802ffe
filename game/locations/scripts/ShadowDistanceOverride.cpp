#include "game/locations/scripts/ShadowDistanceOverride.h"

#include "platform/engine/QualitySettings.h"

namespace game {

void ShadowDistanceOverride::Start() {
    remembered_ = platform::QualitySettings::shadowDistance();
    platform::QualitySettings::SetShadowDistance(shadowDistance);
}

void ShadowDistanceOverride::OnDestroy() { platform::QualitySettings::SetShadowDistance(remembered_); }

} // namespace game
