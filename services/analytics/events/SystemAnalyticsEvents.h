#pragma once
// Events the analytics controllers publish on the bus so that event aggregates
// (EventAggregateConfig rows) can name them: a scene loaded, the analytics
// session started, the application paused or resumed.
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace services {

struct SceneLoadedEvent : framework::IEvent {
    HF_EVENT_BODY(SceneLoadedEvent)
    explicit SceneLoadedEvent(std::string name = {}) : sceneName(std::move(name)) {}
    std::string sceneName;
};
HF_RECORD(SceneLoadedEvent, sceneName)
HF_TYPE(SceneLoadedEvent, "Services.Analytics.SceneLoadedEvent", HF_BASES(framework::IEvent), .module = "Services",
        .stableName = "System Scene Load")

struct SessionStartEvent : framework::IEvent {
    HF_EVENT_BODY(SessionStartEvent)
};
HF_TYPE(SessionStartEvent, "Services.Analytics.SessionStartEvent", HF_BASES(framework::IEvent), .module = "Services",
        .stableName = "System Session Start")

struct ApplicationPauseEvent : framework::IEvent {
    HF_EVENT_BODY(ApplicationPauseEvent)
    explicit ApplicationPauseEvent(bool paused = false) : isPaused(paused) {}
    bool isPaused;
};
HF_RECORD(ApplicationPauseEvent, isPaused)
HF_TYPE(ApplicationPauseEvent, "Services.Analytics.ApplicationPauseEvent", HF_BASES(framework::IEvent),
        .module = "Services", .stableName = "System Pause")

}  // namespace services
