/*
 * Forwards the engine's pause signal to the event bus, looking the bus up at each signal, so a
 * signal that finds no bus is dropped.
 */
#include "services/analytics/controllers/PauseAnalyticsController.h"

#include "framework/events/EventManager.h"
#include "services/analytics/events/SystemAnalyticsEvents.h"
#include "services/core/GameEngineEventListener.h"

namespace services {

void PauseAnalyticsController::InjectHandler() {
    ServiceController::InjectHandler();
    pause_ = GameEngineEventListener::SharedOnPause().Connect([this](bool paused) {
        if (auto* bus = GetEventManager()) bus->Publish(ApplicationPauseEvent(paused));
    });
}

}  // namespace services
