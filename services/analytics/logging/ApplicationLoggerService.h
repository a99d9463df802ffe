#pragma once
// Hands the messages of the log, at or above a minimum level (Error by
// default), to the logger behaviours that take part with its settings entry.
// Not necessary.
//
// Initialize collects the candidates of CreateLoggerBehaviours (each is
// injected; one of each class that Supports the entry is kept), subscribes to
// the log once (a second Initialize does not deliver twice), starts the kept
// behaviours one after another and ends Success. Only messages logged on the
// main thread are handed on; the subscription ends with the service.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/runtime/Event.h"
#include "services/analytics/logging/LoggerBehaviourBase.h"
#include "services/core/Service.h"

namespace services {

class ApplicationLoggerService : public Service {
    HF_TYPE_BODY(ApplicationLoggerService)
public:
    static constexpr std::string_view kTag = "[ApplicationLoggerService]";

    ApplicationLoggerService();
    ~ApplicationLoggerService() override;

    void Inject(ServicesManager& servicesManager) override;
    platform::Task<bool> Initialize() override;

    LoggerLevel MinimumLevel = LoggerLevel::Error;
    const std::vector<std::unique_ptr<LoggerBehaviourBase>>& Behaviours() const { return behaviours_; }

    static LoggerLevel LevelOf(platform::LogLevel type);
    void OnLogMessage(const platform::LogEntry& entry);

protected:
    bool IsNecessaryByDefault() const override { return false; }

private:
    std::vector<std::unique_ptr<LoggerBehaviourBase>> behaviours_;
    ServicesManager* servicesManager_ = nullptr;
    platform::Connection logSubscription_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
HF_TYPE(ApplicationLoggerService, "Services.Logger.ApplicationLoggerService", HF_BASES(Service),
        .module = "Services")

}  // namespace services
