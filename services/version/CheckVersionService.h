#pragma once
// Whether the installed build may run: reads the minimum version from a
// remote document through the internet service and fails when the build is
// below it (Failed: only an update or quitting remains). Success means the
// build may run (also for an empty address, a document without the key or a
// document that cannot be read, which is logged); Null means no answer came,
// so a later initialisation asks again. It never passes through
// Initialization. Without an address it passes at once, in the same frame.
//
// Versions compare part by part as numbers; a missing part counts as 0, so
// "2.1" is not below "2.0.1" (texts with different numbers of parts still log
// "[VersionControl] Wrong Version Naming. ").

#include <string>
#include <string_view>

#include "services/core/Service.h"

namespace services {

class InternetService;

class CheckVersionService : public Service {
    HF_TYPE_BODY(CheckVersionService)
public:
    static constexpr std::string_view kTag = "[CheckVersionService]";
    static constexpr std::string_view kMinimumVersionKey = "min_ver_android_update";

    const std::string& Url() const { return url_; }
    // The application's version, taken from the running engine when injected;
    // a run without an engine keeps the one set last.
    static const std::string& AppVersion();
    static void SetAppVersion(std::string version);
    // Throws platform::FormatError for a part that is not a 32-bit number.
    static bool IsUpdateRequired(std::string_view appVersion, std::string_view minimumVersion);

    void Inject(ServicesManager& servicesManager) override;
    platform::Task<bool> Initialize() override;

protected:
    bool IsNecessaryByDefault() const override { return true; }
    // Reports missing settings but answers true: an empty address passes.
    bool IsEnoughSettingsHandler(const ServiceSettings& serviceSettings, std::vector<SettingsError>& errors) override;

private:

    std::string url_;
    InternetService* internet_ = nullptr;
    std::shared_ptr<const bool> managerAlive_;
};

HF_TYPE(CheckVersionService, "Services.Version.CheckVersionService", HF_BASES(Service), .module = "Services")

} // namespace services
