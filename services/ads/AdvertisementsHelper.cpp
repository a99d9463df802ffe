/*
 * Turns a platform value into its name for log texts and builds the logged failure for an unknown
 * placement id.
 */
#include "services/ads/AdvertisementsHelper.h"

namespace services {

std::string_view AdvertisementsHelper::PlatformName(platform::RuntimePlatform value) {
    // No default case, so compilers can warn about an unlisted enumerator; any other value falls
    // through to "Unknown". The views point at literals and stay valid.
    switch (value) {
    case platform::RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case platform::RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    case platform::RuntimePlatform::OSXPlayer: return "OSXPlayer";
    case platform::RuntimePlatform::Android: return "Android";
    case platform::RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case platform::RuntimePlatform::LinuxEditor: return "LinuxEditor";
    }
    return "Unknown";
}

AdRequestOutcome AdvertisementsHelper::PlacementNotFound(std::string_view placementId) {
    std::string error = std::string(kPlacementNotFound) + std::string(placementId);
    // Logged before the text is moved into the outcome, which would leave it unusable here.
    platform::Log::Error(std::string(kTag) + " " + error);
    return AdRequestOutcome(false, AdRequestResult(std::string(placementId), AdsResult::Failed, AdsFailedReason::Internal),
                            std::move(error));
}

} // namespace services
