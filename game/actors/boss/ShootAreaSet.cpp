/*
 * Maps a kind number to one of four area objects. Awake hides them and caches their settings,
 * which Activate uses to set an area off.
 */
#include "game/actors/boss/ShootAreaSet.h"

#include "game/actors/boss/ShootAreaSettings.h"

namespace game {

// The null for unknown kinds is what makes Activate ignore them.
platform::GameObject* ShootAreaSet::AreaObject(std::int32_t kind) const {
    switch (kind) {
    case 0: return oneShotArea.Get();
    case 1: return twoShotArea.Get();
    case 2: return fourShotArea.Get();
    case 3: return lineArea.Get();
    default: return nullptr;
    }
}

void ShootAreaSet::Awake() {
    for (std::int32_t kind = 0; kind < kKinds; ++kind)
        if (platform::GameObject* area = AreaObject(kind)) {
            area->SetActive(false);
            settings_[kind] = area->GetComponent<ShootAreaSettings>();
        }
}

ShootAreaSettings* ShootAreaSet::Area(std::int32_t kind) const {
    return kind >= 0 && kind < kKinds ? settings_[kind].Get() : nullptr;
}

void ShootAreaSet::Activate(std::int32_t kind) {
    platform::GameObject* area = AreaObject(kind);
    if (!area) return;
    area->SetActive(true);
    // An area without settings is still shown, but nothing sets it off.
    if (ShootAreaSettings* settings = Area(kind)) settings->Explode();
}

} // namespace game
