#pragma once
// The base of scene controllers that answer ad requests announced on the bus
// (AdPlacementRequest): while subscribed, every request reaches HandleRequest,
// which a derived controller overrides. It takes the first service the
// services manager built.
#include <any>
#include <string>
#include <utility>

#include "framework/events/EventManager.h"
#include "framework/events/IEvent.h"
#include "framework/models/IModel.h"
#include "services/controllers/SceneServiceController.h"
#include "services/core/IService.h"

namespace services {

struct AdPlacementRequest : framework::IEvent {
    HF_EVENT_BODY(AdPlacementRequest)
    explicit AdPlacementRequest(std::string placementId = {}, std::any data = {})
        : PlacementId(std::move(placementId)), Data(std::move(data)) {}
    std::string PlacementId;
    std::any Data;
};
HF_TYPE(AdPlacementRequest, "Services.Advertisements.AdPlacementRequest", HF_BASES(framework::IEvent),
        .module = "Services")

class AdRequestSceneController : public SceneServiceController<IService, framework::IModel> {
    HF_TYPE_BODY(AdRequestSceneController)
public:
    void Subscribe() override {
        SceneServiceController::Subscribe();
        if (auto* bus = GetEventManager()) bus->Subscribe<AdPlacementRequest>(this, &AdRequestSceneController::OnRequest);
    }
    void Unsubscribe() override {
        if (auto* bus = GetEventManager()) bus->Unsubscribe<AdPlacementRequest>(this, &AdRequestSceneController::OnRequest);
        SceneServiceController::Unsubscribe();
    }

protected:
    virtual void HandleRequest(const AdPlacementRequest&) {}

private:
    void OnRequest(const AdPlacementRequest& request) { HandleRequest(request); }
};
HF_TYPE(AdRequestSceneController, "Services.Advertisements.AdRequestSceneController",
        HF_BASES(services::SceneServiceController<services::IService, framework::IModel>), .module = "Services")

}  // namespace services
