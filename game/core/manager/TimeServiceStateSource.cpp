/*
 * Translates the time service's state and change events for the energy code. Both State and
 * OnStateChanged go through Service, which looks the service up and attaches Forward on the first
 * success; until then each call tries again.
 */
#include "game/core/manager/TimeServiceStateSource.h"

#include "services/core/ServicesManager.h"
#include "services/time/TimeService.h"

namespace game {
namespace {

TimeServiceState ToEnergyState(services::ServiceState state) {
    switch (state) {
    case services::ServiceState::Null: return TimeServiceState::None;
    case services::ServiceState::Initialization: return TimeServiceState::Pending;
    case services::ServiceState::Success: return TimeServiceState::Success;
    case services::ServiceState::Failed: return TimeServiceState::Failed;
    }
    return TimeServiceState::None;
}

}  // namespace

TimeServiceStateSource::~TimeServiceStateSource() {
    // The pair of object and method must equal the one added in Service, or the handler would stay
    // attached.
    if (services::TimeService* service = service_.Get())
        service->OnChangeState().Remove({this, &TimeServiceStateSource::Forward});
}

services::TimeService* TimeServiceStateSource::Service() const {
    // After the first success the manager is not asked again, so a dead service is not replaced by
    // a newer one.
    if (following_) return service_.Get();
    services::ServicesManager* manager = services::ServicesManager::Instance();
    services::TimeService* service = manager ? manager->Get<services::TimeService>() : nullptr;
    if (!service) return nullptr;
    service_ = service;
    following_ = true;
    service->OnChangeState().Add({const_cast<TimeServiceStateSource*>(this), &TimeServiceStateSource::Forward});
    return service;
}

TimeServiceState TimeServiceStateSource::State() const {
    const services::TimeService* service = Service();
    return service ? ToEnergyState(service->State()) : TimeServiceState::None;
}

platform::Event<TimeServiceState>& TimeServiceStateSource::OnStateChanged() {
    // Starts the following, so a listener gets changes even if nobody ever calls State.
    Service();
    return onStateChanged_;
}

void TimeServiceStateSource::Forward(services::ServiceState state) { onStateChanged_.Invoke(ToEnergyState(state)); }

}  // namespace game
