/*
 * Gathers the cables once on waking, then hands over to a routine that loops between making a
 * spark and waiting. The routine draws from the list of weak references that Awake filled, so it
 * is started only when that list is not empty. Each spark gets its own DeleteOnTime, which leaves
 * the loop nothing to track.
 */
#include "game/locations/hazards/BreakWiringInLocation.h"

#include <cmath>

#include "game/locations/hazards/DeleteOnTime.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {
namespace {

bool Contains(const std::string& name, const std::string& marker) { return name.find(marker) != std::string::npos; }

// The turn about the vertical in [0, 360).
float Yaw(const platform::Transform& cable) {
    // fmod keeps the sign, so negative turns are lifted by a full circle: 450 gives 90 and the
    // cable is kept, -90 gives 270 and it is left out.
    const float y = std::fmod(cable.LocalEulerAngles().y, 360.0f);
    return y < 0 ? y + 360.0f : y;
}

} // namespace

void BreakWiringInLocation::Awake() {
    for (platform::Transform* room : GetTransform().Children()) {
        if (!Contains(room->GetGameObject().Name(), roomMarker)) continue;
        for (platform::Transform* cable : room->Children())
            if (Contains(cable->GetGameObject().Name(), cableMarker) && Yaw(*cable) < 180.0f)
                cables_.emplace_back(cable);
    }
    if (cables_.empty()) {
        platform::Log::Warning(kNoCables, this);
        return;
    }
    StartRoutine(Sparks());
}

platform::Routine BreakWiringInLocation::Sparks() {
    const platform::WeakRef<BreakWiringInLocation> self(this);
    const platform::Prefab* spark = sparkPrefab.empty() ? nullptr : platform::Resources::Load<platform::Prefab>(sparkPrefab);
    if (!spark) {
        platform::Log::Error("[Hazards] The wiring " + GetGameObject().Name() + " has no spark \"" + sparkPrefab + "\"",
                             this);
        co_return;
    }
    for (;;) {
        // Indexing relies on the upper bound being excluded; with 3 cables the pick is 0, 1 or 2.
        const int at = platform::Random::Range(0, static_cast<int>(cables_.size()));
        // A cable destroyed since waking gives no spark this time, but the wait below still runs.
        if (platform::Transform* cable = cables_[static_cast<std::size_t>(at)].Get()) {
            if (platform::GameObject* made = platform::Instantiate(*spark, cable, false)) {
                made->GetTransform().SetLocalPosition({0, 0, 0});
                made->AddComponent<DeleteOnTime>().Delete(platform::Random::Range(lifeMin, lifeMax));
                ++sparks_;
            }
        }
        co_await platform::WaitSeconds(platform::Random::Range(waitMin, waitMax));
        // The component may be gone after the wait, so this check must come before cables_ is
        // touched again.
        if (!self.Get()) co_return;
    }
}

} // namespace game
