#pragma once
// Holds the start-up until the device has the configured free storage for the
// game's data folder. Too little space (or a probe that cannot answer, which
// is logged) ends Failed; the services manager's retry then waits until the
// free-space popup's retry calls MarkChecked, and checks again.
//
// Settings that are missing, or whose bytes would not fit 64 bits, are
// reported when injected, and the check then asks for nothing.

#include <cstdint>

#include "services/core/Service.h"
#include "services/device/PlayerAnswerWait.h"

namespace services {

class CheckSpaceService : public Service {
    HF_TYPE_BODY(CheckSpaceService)
public:
    static constexpr std::string_view kTag = "[CheckSpaceService]";

    std::int64_t RequiredBytes() const { return requiredBytes_; }
    bool CheckPending() const { return checkPending_; }
    // Lets a waiting Initialize run its check.
    void MarkChecked() { checkPending_ = true; }

    void Inject(ServicesManager& servicesManager) override;
    platform::Task<bool> Initialize() override;

protected:
    bool IsNecessaryByDefault() const override { return true; }
    bool IsEnoughSettingsHandler(const ServiceSettings& serviceSettings, std::vector<SettingsError>& errors) override;

private:
    std::int64_t requiredBytes_ = 0;
    bool checkPending_ = true;
    PlayerAnswerWait wait_;
};

HF_TYPE(CheckSpaceService, "Services.Device.CheckSpaceService", HF_BASES(Service), .module = "Services")

} // namespace services
