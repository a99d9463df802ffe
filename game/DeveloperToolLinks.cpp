#include "game/DeveloperToolLinks.h"

#include "game/core/developer/DeveloperLinks.h"
#include "game/monetisation/placements/AdDebugger.h"

namespace game {

void LinkDeveloperTools() {
    TheDeveloperLinks().openAdDebugger = [] {
        if (AdDebugger* ads = AdDebugger::Instance()) ads->ShowAdvertisementDebugger();
    };
    TheDeveloperLinks().requestAd = [](const std::string& placementId) {
        if (AdDebugger* ads = AdDebugger::Instance()) ads->ShowPlacementAd(placementId, {}, "developer");
    };
}

} // namespace game
