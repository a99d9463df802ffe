/*
 * Draws from the numbers that the stored round does not hold, then adds the pick to the round and
 * writes it back.
 */
#include "game/map/neighbor/LocationNumberHandler.h"

#include <algorithm>
#include <vector>

#include "game/core/prefs/PrefsX.h"
#include "platform/runtime/Random.h"

namespace game {

std::int32_t LocationNumberHandler::PickBuildingNumber() {
    std::vector<std::int32_t> candidates(kBuildingNumbers.begin(), kBuildingNumbers.end());
    std::vector<std::int32_t> shown = PrefsX::GetIntArray(kShownKey);
    if (!shown.empty()) {
        // With 3 and 7 stored, eight candidates remain. With ten stored, all candidates stay and
        // the round is emptied, so the pick becomes its first entry.
        if (shown.size() < candidates.size())
            std::erase_if(candidates, [&shown](std::int32_t number) {
                return std::find(shown.begin(), shown.end(), number) != shown.end();
            });
        else
            shown.clear();
    }
    // A stored round holding numbers that are no buildings could leave none.
    if (candidates.empty()) {
        candidates.assign(kBuildingNumbers.begin(), kBuildingNumbers.end());
        shown.clear();
    }
    const std::int32_t pick =
        candidates[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
    shown.push_back(pick);
    PrefsX::SetIntArray(kShownKey, shown);
    return pick;
}

}  // namespace game
