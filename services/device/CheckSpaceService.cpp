/*
 * Compares the free storage of the data folder with a requirement that Inject takes from the
 * settings. Each check uses up the pending flag, so a later Initialize waits frame by frame until
 * MarkChecked sets it again.
 */
#include "services/device/CheckSpaceService.h"

#include <exception>
#include <filesystem>

#include "platform/device/FreeSpaceProbe.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"
#include "services/core/ServicesManager.h"
#include "services/device/CheckSpaceServiceSettings.h"

namespace services {

bool CheckSpaceService::IsEnoughSettingsHandler(const ServiceSettings& serviceSettings,
                                                std::vector<SettingsError>& errors) {
    const auto* settings = serviceSettings.GetBehaviour<CheckSpaceServiceSettings>();
    if (!settings) {
        errors.push_back({"Can't find CheckSpaceServiceSettings"});
        return false;
    }
    // Keeps the shift to bytes in Inject from overflowing.
    if (settings->RequiredMebibytes > CheckSpaceServiceSettings::kMaxMebibytes) {
        errors.push_back({"CheckSpaceServiceSettings: " + std::to_string(settings->RequiredMebibytes) +
                          " MiB do not fit a 64-bit count of bytes (at most " +
                          std::to_string(CheckSpaceServiceSettings::kMaxMebibytes) + ")"});
        return false;
    }
    return true;
}

void CheckSpaceService::Inject(ServicesManager& servicesManager) {
    wait_.Bind(servicesManager);
    // Reset first, so a repeated Inject with missing or refused settings does not keep the old
    // requirement.
    requiredBytes_ = 0;
    const ServiceSettings* entry =
        servicesManager.SettingsCollection() ? servicesManager.SettingsCollection()->Find<CheckSpaceService>() : nullptr;
    std::vector<SettingsError> errors;
    if (!entry) errors.push_back({"Can't find CheckSpaceServiceSettings"});
    // The shift by 20 turns mebibytes into bytes: 500 becomes 524288000.
    if (entry && IsEnoughSettings(*entry, &errors))
        requiredBytes_ = entry->GetBehaviour<CheckSpaceServiceSettings>()->RequiredMebibytes << 20;
    for (const auto& error : errors) platform::Log::Error(std::string(kTag) + " " + error.Message);
}

platform::Task<bool> CheckSpaceService::Initialize() {
    auto alive = LivenessToken();
    // The flag starts true, so the first run goes straight to the check and only a retry waits
    // here.
    while (!checkPending_) {
        wait_.LogOnce(kTag, "free storage (" + std::to_string(requiredBytes_ >> 20) + " MiB) and a retry",
                      "nobody can press retry");
        // On false the coroutine leaves at once, without setting a state.
        if (!co_await wait_.NextFrame(alive)) co_return false;
    }
    SetState(ServiceState::Initialization);
    std::filesystem::path folder;
    if (platform::Engine::CurrentOrNull()) folder = platform::Application::persistentDataPath();
    // Stays false when the probe throws, so even a requirement of 0 bytes ends Failed then.
    bool enough = false;
    try {
        enough = platform::FreeSpaceProbes::Current()->AvailableBytes(folder) >= requiredBytes_;
    } catch (const std::exception& error) {
        // Failed, not stuck in Initialization: the popup (and its retry) shows.
        platform::Log::Error(std::string(kTag) + " " + error.what());
    }
    // Cleared before the state is set, so a MarkChecked called during SetState is kept for the
    // next Initialize.
    checkPending_ = false;
    SetState(enough ? ServiceState::Success : ServiceState::Failed);
    co_return enough;
}

} // namespace services
