/*
 * Passes log entries to the logger behaviours that fit the service's settings. Initialize fills
 * behaviours_, connects to the log and then starts the behaviours in turn, while OnLogMessage
 * filters entries by thread and level. The connection is made before the start loop, so a
 * behaviour can be handed entries before its own start has finished.
 */
#include "services/analytics/logging/ApplicationLoggerService.h"

#include <algorithm>
#include <typeinfo>

#include "platform/runtime/Errors.h"

#include "platform/runtime/MainThreadDispatcher.h"
#include "services/analytics/logging/CrashReporters.h"
#include "services/core/ServiceSettingsCollection.h"
#include "services/core/ServicesManager.h"

namespace services {

ApplicationLoggerService::ApplicationLoggerService() = default;
ApplicationLoggerService::~ApplicationLoggerService() { *alive_ = false; }

void ApplicationLoggerService::Inject(ServicesManager& servicesManager) { servicesManager_ = &servicesManager; }

LoggerLevel ApplicationLoggerService::LevelOf(platform::LogLevel type) {
    switch (type) {
        case platform::LogLevel::Info: return LoggerLevel::Log;
        case platform::LogLevel::Warning: return LoggerLevel::Warning;
        case platform::LogLevel::Error: return LoggerLevel::Error;
        case platform::LogLevel::Exception: return LoggerLevel::Exception;
    }
    throw platform::ArgumentError("type");
}

void ApplicationLoggerService::OnLogMessage(const platform::LogEntry& entry) {
    if (!platform::MainThreadDispatcher::IsMainThread()) return;
    // Relies on LoggerLevel being ordered by severity.
    if (LevelOf(entry.level) < MinimumLevel) return;
    for (auto& behaviour : behaviours_) behaviour->OnLog(entry.message, entry.stack, entry.level);
}

platform::Task<bool> ApplicationLoggerService::Initialize() {
    // The coroutine keeps its own share of the flag that the destructor sets to false. After a
    // co_await the service may be gone, so this copy is checked before any member is touched.
    const std::shared_ptr<bool> alive = alive_;
    const ServiceSettingsCollection* collection = servicesManager_ ? servicesManager_->SettingsCollection() : nullptr;
    const ServiceSettings* entry = collection ? collection->Find<ApplicationLoggerService>() : nullptr;
    for (auto& candidate : CreateLoggerBehaviours()) {
        const bool present = std::any_of(behaviours_.begin(), behaviours_.end(), [&](const auto& kept) {
            return typeid(*kept) == typeid(*candidate);
        });
        // Must come before Supports, which in AppPlatformCrashReporter needs the platform service
        // fetched by Inject.
        if (servicesManager_) candidate->Inject(*servicesManager_);
        if (!present && entry && candidate->Supports(*entry)) behaviours_.push_back(std::move(candidate));
    }
    if (!logSubscription_.Connected())
        logSubscription_ = platform::Log::OnMessage().Connect([this](const platform::LogEntry& logged) { OnLogMessage(logged); });
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        co_await behaviours_[i]->Initialize();
        if (!*alive) co_return false;
    }
    SetState(ServiceState::Success);
    co_return true;
}

}  // namespace services
