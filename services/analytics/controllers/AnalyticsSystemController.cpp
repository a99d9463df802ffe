/*
 * Feeds the analytics along two paths: one start-up measurement goes straight to the service's
 * behaviour, while scene loads and the service's initialisation are turned into bus events. Both
 * handlers capture the controller and look up the bus when they fire, so their connections are
 * kept as members and dropped in Unsubscribe.
 */
#include "services/analytics/controllers/AnalyticsSystemController.h"

#include "framework/events/EventManager.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "services/analytics/events/SystemAnalyticsEvents.h"

namespace services {

void AnalyticsSystemController::Initialize() {
    ServiceController::Initialize();
    AnalyticsService* service = Service();
    // Without a service or its behaviour the measurement is skipped; it is not kept for later.
    if (!service || !service->Behaviour()) return;
    const auto seconds = static_cast<float>(platform::Time::realtimeSinceStartup());
    service->Behaviour()->PushEvent(kEventName, kTimeParameter, AnalyticsValueText(seconds));
}

void AnalyticsSystemController::Subscribe() {
    ServiceController::Subscribe();
    sceneLoaded_ = platform::SceneManager::sceneLoaded().Connect([this](platform::Scene scene, platform::LoadSceneMode) {
        if (auto* bus = GetEventManager()) bus->Publish(SceneLoadedEvent(scene.name));
    });
    if (AnalyticsService* service = Service())
        initialized_ = service->ConnectOnInitialized([this] {
            if (auto* bus = GetEventManager()) bus->Publish(SessionStartEvent());
        });
}

void AnalyticsSystemController::Unsubscribe() {
    sceneLoaded_.Disconnect();
    initialized_.Disconnect();
    ServiceController::Unsubscribe();
}

}  // namespace services
