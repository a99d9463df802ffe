#pragma once
// A balance row that defines one analytics event without code: when any of the
// trigger events arrives on the bus, the event Name is sent with the latest
// members of the trigger and data events seen so far. Ids are the events'
// outside names ("System Scene Load"), comma-separated.
#include <string>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace services {

struct EventAggregateConfig {
    std::string Name;
    std::string TriggerIds;
    std::string DataIds;
    bool operator==(const EventAggregateConfig&) const = default;
};
HF_RECORD(EventAggregateConfig, Name, TriggerIds, DataIds)
HF_TYPE(EventAggregateConfig, "Services.Analytics.EventAggregateConfig", HF_NO_BASES, .module = "Services")

}  // namespace services
