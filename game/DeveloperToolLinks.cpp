#include "game/DeveloperToolLinks.h"

#include "game/core/developer/DeveloperLinks.h"
#include "game/monetisation/placements/AdDebugger.h"

namespace game {

void LinkDeveloperTools() {
    TheDeveloperLinks().openAdDebugger = [] {
        if (AdDebugger* ads = AdDebugger::Instance()) ads->ShowAdvertisementDebugger();
    };
}

} // namespace game
