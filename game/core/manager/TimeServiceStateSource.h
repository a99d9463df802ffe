#pragma once
// The running game's time service as the energy sees it: its state and its
// changes, in the energy's own terms.
//
// The service is found through the services manager when first asked for, so
// a source made before the services exist still finds it later. It is held
// weakly: once the service is gone the state reads None and no change comes.
#include "game/core/manager/GameManagerEnergyController.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/WeakRef.h"

namespace services {
class TimeService;
enum class ServiceState : std::int32_t;
}  // namespace services

namespace game {

class TimeServiceStateSource : public ITimeServiceState, public platform::Object {
public:
    TimeServiceStateSource() = default;
    ~TimeServiceStateSource() override;
    TimeServiceStateSource(const TimeServiceStateSource&) = delete;
    TimeServiceStateSource& operator=(const TimeServiceStateSource&) = delete;

    TimeServiceState State() const override;
    platform::Event<TimeServiceState>& OnStateChanged() override;

private:
    // Finds the registered time service and follows it, once.
    services::TimeService* Service() const;
    void Forward(services::ServiceState state);

    mutable platform::WeakRef<services::TimeService> service_;
    mutable bool following_ = false;
    platform::Event<TimeServiceState> onStateChanged_{platform::EventErrorPolicy::LogAndContinue};
};

}  // namespace game
