#include "services/time/TimeServiceBehaviours.h"

#include "platform/net/WebRequest.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "services/core/ServicesManager.h"
#include "services/internet/InternetService.h"
#include "services/time/TimeConversions.h"

namespace services {

std::int64_t DeviceLocalMs() { return TimeConversions::ToUnixMs(platform::DeviceClock::Now()); }

void ServerTimeServiceBehaviour::Inject(ServicesManager& servicesManager, const FrameClock& clock) {
    manager_ = &servicesManager;
    clock_ = &clock;
    platform::WebRequest::AllowPlainHttp(url_);
}

std::int64_t ServerTimeServiceBehaviour::GetTime() {
    if (!anchorMs_ || !clock_) return DeviceLocalMs();
    double elapsed = clock_->RealtimeSinceStartup() - anchorRealtime_;
    return *anchorMs_ + TimeConversions::SecondsToMs(elapsed);
}

std::optional<std::int64_t> ServerTimeServiceBehaviour::ParseServerMs(std::string_view body) {
    while (!body.empty() && body.front() == '"') body.remove_prefix(1);
    while (!body.empty() && body.back() == '"') body.remove_suffix(1);
    platform::DateTime parsed;
    if (!platform::DateTime::TryParseRoundTrip(body, parsed)) return std::nullopt;
    return TimeConversions::ToUnixMs(parsed);
}

platform::Task<bool> ServerTimeServiceBehaviour::Initialize() {
    InternetService* internet = InternetForRequest();
    if (!internet) {
        platform::Log::Error(std::string("[TimeService] ") + std::string(Id()) +
                             " behaviour has no InternetService to ask " + url_);
        co_return false;
    }
    double startRealtime = clock_ ? clock_->RealtimeSinceStartup() : 0.0;
    auto request = platform::WebRequest::Get(url_);
    request->timeoutSeconds = timeoutSeconds_;
    std::shared_ptr<bool> alive = alive_;
    InternetService::RequestResult result = co_await internet->Request(*request);
    if (!*alive) co_return false;
    if (!result.IsSuccess) {
        platform::Log::Warning("[TimeService] " + url_ + " did not answer: " + request->error());
        co_return false;
    }
    std::optional<std::int64_t> server = ParseServerMs(request->text());
    if (!server) {
        platform::Log::Warning("[TimeService] " + url_ + " answered no date-time: '" + request->text() + "'");
        co_return false;
    }
    // offset = 5000 + start − server, so time = server − 5000 + elapsed since start.
    anchorMs_ = *server - kBehindServerMs;
    anchorRealtime_ = startRealtime;
    co_return true;
}

void StandardTimeServiceBehaviour::Inject(ServicesManager& servicesManager, const FrameClock& clock) {
    ServerTimeServiceBehaviour::Inject(servicesManager, clock);
    internet_ = servicesManager.Get<InternetService>();
}

InternetService* SharedTimeServiceBehaviour::InternetForRequest() {
    ServicesManager* manager = ServicesManager::Instance();
    return manager ? manager->Get<InternetService>() : nullptr;
}

std::unique_ptr<ITimeServiceBehaviour> MakeTimeServiceBehaviour(std::string_view id, std::string url,
                                                                int timeoutSeconds) {
    if (id == "Local") return std::make_unique<LocalTimeServiceBehaviour>();
    if (id == "Standard") return std::make_unique<StandardTimeServiceBehaviour>(std::move(url), timeoutSeconds);
    if (id == "Shared") return std::make_unique<SharedTimeServiceBehaviour>(std::move(url), timeoutSeconds);
    return nullptr;
}

} // namespace services
