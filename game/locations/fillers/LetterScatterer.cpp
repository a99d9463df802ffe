#include "game/locations/fillers/LetterScatterer.h"

#include <algorithm>

#include "game/locations/save/LocationSaveManager.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Random.h"

namespace game {

void LetterScatterer::Awake() { letter_ = platform::Resources::Load<platform::Prefab>(kLetterPath); }

void LetterScatterer::Start() {
    if (LocationSaveManager* saves = LocationSaveManager::Instance(); saves && saves->IsLocationSavable()) return;
    std::vector<platform::Transform*> free;
    for (const auto& spot : spots)
        if (platform::Transform* at = spot.Get()) free.push_back(at);
    if (free.empty()) return;
    const std::int32_t letters = std::min(count, static_cast<std::int32_t>(free.size()));
    if (letters < 1) return;
    if (!letter_) {
        platform::Log::Error(std::string("[LetterScatterer] No letter template at ") + kLetterPath, this);
        return;
    }
    // A generator of its own, seeded by the location and the scatterer: the
    // letters take no draws from the shared source, so the rest of the visit
    // plays the same whatever the number of letters.
    std::uint32_t seed = 2166136261u;
    for (const char c : GetGameObject().GetScene().name + "/" + GetGameObject().Name())
        seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
    platform::SystemRandom draws(static_cast<std::int32_t>(seed & 0x7fffffffu));
    for (std::int32_t i = 0; i < letters; ++i) {
        const auto pick = static_cast<std::size_t>(draws.Next(static_cast<std::int32_t>(free.size())));
        platform::Instantiate(*letter_, free[pick]);
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

} // namespace game
