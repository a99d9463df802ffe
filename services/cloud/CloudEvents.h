#pragma once
// The cloud saves' bus events; each is empty.
//
// CloudSyncFinishedEvent ends every cloud exchange (start-up sync, load,
// disconnect, every save), whatever its outcome, so that nothing waits on the
// cloud for good: the start scene enters the first gameplay scene on the first
// one.

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace services {

struct CloudSyncFinishedEvent : framework::IEvent {
    HF_EVENT_BODY(CloudSyncFinishedEvent)
};
HF_TYPE(CloudSyncFinishedEvent, "Services.Cloud.CloudSyncFinishedEvent", HF_BASES(framework::IEvent), .module = "Services")

struct CloudDisconnectedEvent : framework::IEvent {
    HF_EVENT_BODY(CloudDisconnectedEvent)
};
HF_TYPE(CloudDisconnectedEvent, "Services.Cloud.CloudDisconnectedEvent", HF_BASES(framework::IEvent), .module = "Services")

struct CloudSnapshotLoadedEvent : framework::IEvent {
    HF_EVENT_BODY(CloudSnapshotLoadedEvent)
};
HF_TYPE(CloudSnapshotLoadedEvent, "Services.Cloud.CloudSnapshotLoadedEvent", HF_BASES(framework::IEvent), .module = "Services")

struct CloudSaveStartedEvent : framework::IEvent {
    HF_EVENT_BODY(CloudSaveStartedEvent)
};
HF_TYPE(CloudSaveStartedEvent, "Services.Cloud.CloudSaveStartedEvent", HF_BASES(framework::IEvent), .module = "Services")

} // namespace services
