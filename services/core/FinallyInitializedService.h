#pragma once
#include "platform/runtime/Event.h"
#include "services/core/Service.h"

namespace services {

// A service that is always necessary and succeeds the moment the manager
// reaches it: code that must run at that point of the start-up order listens
// to OnInitialize.
class FinallyInitializedService : public Service {
    HF_TYPE_BODY(FinallyInitializedService)
public:
    // Raised first thing in Initialize. A listener that throws faults the
    // returned task and leaves the state as it was.
    platform::Event<>& OnInitialize() { return onInitialize_; }

    platform::Task<bool> Initialize() override;

protected:
    bool IsNecessaryByDefault() const override { return true; }

private:
    platform::Event<> onInitialize_{platform::EventErrorPolicy::Propagate};
};

HF_TYPE(FinallyInitializedService, "Services.Core.FinallyInitializedService", HF_BASES(Service), .module = "Services")

} // namespace services
