#include "game/locations/fillers/LetterScatterer.h"

#include <algorithm>

#include "game/locations/save/LocationSaveManager.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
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
    for (std::int32_t i = 0; i < letters; ++i) {
        const auto pick = static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(free.size())));
        platform::Instantiate(*letter_, free[pick]);
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

} // namespace game
