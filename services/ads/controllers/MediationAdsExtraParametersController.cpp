/*
 * Collects the ad unit ids of the running platform's placements into one comma-separated string
 * and hands it to the mediation SDK when the ads service is injected.
 */
#include "services/ads/controllers/MediationAdsExtraParametersController.h"

#include "services/ads/mediation/MediationAdsBehaviour.h"

namespace services {

std::string MediationAdsExtraParametersController::UnitIds(const MediationAdsBehaviour& behaviour) {
    std::string ids;
    bool first = true;
    for (const auto& entry : behaviour.PlatformSettings().Placements) {
        // Ids are not deduplicated: entries "a", "b" and "a" give "a,b,a".
        ids += (first ? "" : ",") + std::string(entry.Value.Id());
        first = false;
    }
    return ids;
}

void MediationAdsExtraParametersController::InjectHandler() {
    ServiceController::InjectHandler();
    AdvertisementManager* service = Service();
    // A service past Null may already have started the SDK, so nothing is set then.
    if (!service || service->State() != ServiceState::Null) return;
    auto* mediation = dynamic_cast<MediationAdsBehaviour*>(service->Behaviour());
    if (!mediation) return;
    mediation->Sdk().SetExtraParameter(kKey, UnitIds(*mediation));
}

}  // namespace services
