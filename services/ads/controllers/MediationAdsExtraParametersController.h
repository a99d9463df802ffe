#pragma once
// Before the ad mediation SDK starts, passes it the ad units configured for
// the running platform under "disable_b2b_ad_unit_ids": their ids in the order
// of the placement lookup, joined by commas (empty without entries). Acts once,
// when the ads service arrives, and only while that service is still Null and
// serves its ads through MediationAdsBehaviour.
#include <string>

#include "framework/models/EmptyModel.h"
#include "services/ads/AdvertisementManager.h"
#include "services/controllers/ServiceController.h"

namespace services {

class MediationAdsBehaviour;

class MediationAdsExtraParametersController : public ServiceController<AdvertisementManager, framework::EmptyModel> {
    HF_TYPE_BODY(MediationAdsExtraParametersController)
public:
    static constexpr const char* kKey = "disable_b2b_ad_unit_ids";
    // The parameter's value for a behaviour; throws as PlatformSettings does
    // when the running platform has none.
    static std::string UnitIds(const MediationAdsBehaviour& behaviour);

protected:
    void InjectHandler() override;
};
HF_TYPE(MediationAdsExtraParametersController, "Services.Advertisements.Mediation.MediationAdsExtraParametersController",
        HF_BASES(services::ServiceController<services::AdvertisementManager, framework::EmptyModel>),
        .module = "Services")

}  // namespace services
