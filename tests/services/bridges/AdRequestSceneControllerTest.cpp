// A scene controller derived from the ad-request base hears the requests on
// the bus while it is subscribed, and nothing once it is gone.

#include <gtest/gtest.h>

#include "framework/events/EventManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "services/bridges/AdRequestSceneController.h"
#include "tests/services/ServicesTestSupport.h"

namespace services::testing {

class PlacementListener : public AdRequestSceneController {
    HF_TYPE_BODY(PlacementListener)
public:
    std::vector<std::string> heard;

protected:
    void HandleRequest(const AdPlacementRequest& request) override { heard.push_back(request.PlacementId); }
};
HF_TYPE(PlacementListener, "Tests.Services.PlacementListener", HF_BASES(services::AdRequestSceneController),
        .module = "Tests")

namespace {

TEST(AdRequestSceneController, HearsRequestsWhileSubscribedAndNothingOnceGone) {
    platform::Engine engine;
    framework::EventManager bus;
    auto& object = platform::GameObject::Create("Ads");
    auto& listener = object.AddComponent<PlacementListener>();
    listener.SetEventManager(&bus);
    listener.Subscribe();
    bus.Publish(AdPlacementRequest("RewardCoins"));
    listener.Unsubscribe();
    bus.Publish(AdPlacementRequest("Unheard"));
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"RewardCoins"}));
    listener.Subscribe();
    platform::DestroyImmediate(object);
    bus.Publish(AdPlacementRequest("AfterDestroy"));  // reaches no destroyed listener
    EXPECT_EQ(bus.SubscriberCount<AdPlacementRequest>(), 0);
}

}  // namespace
}  // namespace services::testing
