#pragma once
// Gives game code the ads service without reaching into the services manager:
// a plain controller of AdvertisementManager, created by the service
// controllers' injector.
#include "framework/models/EmptyModel.h"
#include "services/ads/AdvertisementManager.h"
#include "services/controllers/ServiceController.h"

namespace services {

class AdvertisementServiceController : public ServiceController<AdvertisementManager, framework::EmptyModel> {
    HF_TYPE_BODY(AdvertisementServiceController)
};
HF_TYPE(AdvertisementServiceController, "Services.Advertisements.AdvertisementServiceController",
        HF_BASES(services::ServiceController<services::AdvertisementManager, framework::EmptyModel>),
        .module = "Services")

}  // namespace services
