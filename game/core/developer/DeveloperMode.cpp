/*
 * Holds the process-wide developer flag, atomic and off until set, and the one DeveloperLinks
 * object, built on first use.
 */
#include "game/core/developer/DeveloperMode.h"

#include <atomic>

#include "game/core/developer/DeveloperLinks.h"

namespace game {
namespace {
std::atomic<bool> gEnabled{false};
}

bool DeveloperMode::IsEnabled() { return gEnabled; }
void DeveloperMode::SetEnabled(bool enabled) { gEnabled = enabled; }

DeveloperLinks& TheDeveloperLinks() {
    static DeveloperLinks links;
    return links;
}

} // namespace game
