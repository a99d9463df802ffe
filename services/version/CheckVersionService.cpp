#include "services/version/CheckVersionService.h"

#include <charconv>
#include <exception>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TaskUtilities.h"
#include "services/core/ServicesManager.h"
#include "services/internet/InternetService.h"
#include "services/version/CheckVersionServiceSettings.h"
#include "services/version/JsonDictionary.h"

namespace services {

namespace {

std::string& StoredAppVersion() {
    static std::string version;
    return version;
}

std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

std::int32_t Part(std::string_view part, std::string_view version) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || end != part.data() + part.size())
        throw platform::FormatError("the version \"" + std::string(version) + "\" has the part \"" + std::string(part) +
                                    "\", which is not a 32-bit number");
    return value;
}

} // namespace

const std::string& CheckVersionService::AppVersion() { return StoredAppVersion(); }
void CheckVersionService::SetAppVersion(std::string version) { StoredAppVersion() = std::move(version); }

bool CheckVersionService::IsUpdateRequired(std::string_view appVersion, std::string_view minimumVersion) {
    const auto app = Split(appVersion);
    const auto minimum = Split(minimumVersion);
    if (app.size() != minimum.size()) platform::Log::Error("[VersionControl] Wrong Version Naming. ");
    // A part one text lacks counts as 0: 2.0 against 2.0.1 is below, 2.1 is not.
    const std::size_t count = std::max(app.size(), minimum.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t a = i < app.size() ? Part(app[i], appVersion) : 0;
        const std::int32_t m = i < minimum.size() ? Part(minimum[i], minimumVersion) : 0;
        if (a != m) return a < m;
    }
    return false;
}

bool CheckVersionService::IsEnoughSettingsHandler(const ServiceSettings& serviceSettings,
                                                  std::vector<SettingsError>& errors) {
    if (!serviceSettings.GetBehaviour<CheckVersionServiceSettings>())
        errors.push_back({"Can't find CheckVersionServiceSettings"});
    return true;
}

void CheckVersionService::Inject(ServicesManager& servicesManager) {
    managerAlive_ = servicesManager.Liveness();
    if (platform::Engine::CurrentOrNull()) SetAppVersion(platform::Application::version());
    internet_ = servicesManager.Get<InternetService>();
    url_.clear();
    const ServiceSettings* entry =
        servicesManager.SettingsCollection() ? servicesManager.SettingsCollection()->Find<CheckVersionService>() : nullptr;
    std::vector<SettingsError> errors;
    if (entry) {
        IsEnoughSettings(*entry, &errors);
        if (const auto* settings = entry->GetBehaviour<CheckVersionServiceSettings>()) url_ = settings->Url;
    } else {
        errors.push_back({"Can't find CheckVersionServiceSettings"});
    }
    if (!url_.empty() && !internet_)
        errors.push_back({"CheckVersionServiceSettings name the address " + url_ +
                          ", but no InternetService runs to ask it; the version is not checked"});
    for (const auto& error : errors) platform::Log::Error(std::string(kTag) + " " + error.Message);
}

platform::Task<bool> CheckVersionService::Initialize() {
    auto alive = LivenessToken();
    // Nothing to ask: pass in this frame, so that the services after this one
    // (the time service among them) start as early as without the check.
    if (State() == ServiceState::Null && url_.empty()) {
        SetState(ServiceState::Success);
        co_return true;
    }
    co_await platform::Yield();
    if (!alive->load()) co_return false;
    if (State() != ServiceState::Null) co_return State() == ServiceState::Success;
    if (url_.empty()) {
        SetState(ServiceState::Success);
        co_return true;
    }
    if (!internet_ || !managerAlive_ || !*managerAlive_) co_return false;
    // A new address each time, so that no cache answers.
    auto request = platform::WebRequest::Get(url_ + std::to_string(static_cast<long long>(platform::Random::Value() * 100000000.0f)));
    std::shared_ptr<const bool> managerAlive = managerAlive_;
    const InternetService::RequestResult result = co_await internet_->Request(*request);
    if (!alive->load() || !*managerAlive) co_return false;
    if (!result.IsSuccess || request->text().empty()) {
        SetState(ServiceState::Null);
        co_return false;
    }
    try {
        for (const auto& [key, value] : JsonDictionary::FromJson(request->text())) {
            if (key == kMinimumVersionKey && IsUpdateRequired(AppVersion(), value)) {
                SetState(ServiceState::Failed);
                co_return false;
            }
        }
    } catch (const std::exception& error) {
        // A document nobody can read must not stop the game.
        platform::Log::Error(std::string(kTag) + " The version document cannot be read (" + error.what() +
                             "); the build may run");
    }
    SetState(ServiceState::Success);
    co_return true;
}

} // namespace services
