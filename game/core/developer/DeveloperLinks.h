#pragma once
// What the developer tools reach in the features built after the core; the
// composition root fills these in (LinkDeveloperTools). Unset, they do nothing.

#include <functional>
#include <string>

namespace game {

struct DeveloperLinks {
    // Opens the ads service's debugger through the ad show controller, when there is one.
    std::function<void()> openAdDebugger;
    // Shows the ad of a placement through the ad show controller, when there is one.
    std::function<void(const std::string& placementId)> requestAd;
};

DeveloperLinks& TheDeveloperLinks();

} // namespace game
