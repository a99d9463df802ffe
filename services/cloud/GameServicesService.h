#pragma once
// Activates the store's game services once a run, when the device supports
// them and the internet answers. Sign-in and the saved games await Connect
// in their own initialisation, so whichever runs first activates and the
// others find it decided.
//
// The internet probe: nothing when the network is unreachable; else a ping of
// the first resolver and, when it does not answer, of the second. A ping that
// has not answered after 5 s of real time counts as no answer.
//
// The decision is made once: a run that starts without internet stays
// unactivated. An error inside Connect leaves it undecided, so the next call
// tries again. Not necessary; main thread only.

#include <optional>
#include <string>

#include "platform/runtime/Task.h"
#include "services/core/Service.h"
#include "services/time/ITimeServiceBehaviour.h"

namespace services {

class GameServicesService : public Service {
    HF_TYPE_BODY(GameServicesService)
public:
    static constexpr double kPingTimeoutSeconds = 5.0;
    static constexpr std::string_view kTag = "[GameServicesService]";

    // Takes the resolvers from GameServicesProbeSettings and, when the entry
    // has GameServicesStandInSettings, scripts the device stand-ins.
    void Inject(ServicesManager& servicesManager) override;
    // Initialization, then Success when activated and Failed otherwise; true.
    platform::Task<bool> Initialize() override;
    platform::Task<void> Connect();

    // None until the first Connect has decided.
    std::optional<bool> Activated() const { return activated_; }
    // Whether the game services' platform instance exists.
    static bool IsActivated();

    platform::Task<bool> HasInternet();
    platform::Task<bool> PingAsync(std::string address);

    const std::string& FirstResolver() const { return firstResolver_; }
    const std::string& SecondResolver() const { return secondResolver_; }
    void SetResolvers(std::string first, std::string second);
    // The real time the ping time-out is measured on; the engine's unless set.
    void SetClock(const FrameClock* clock) { clock_ = clock; }

protected:
    bool IsNecessaryByDefault() const override { return false; }

private:
    double Realtime() const;

    std::optional<bool> activated_;
    std::string firstResolver_ = "1.1.1.1";
    std::string secondResolver_ = "9.9.9.9";
    const FrameClock* clock_ = nullptr;
};

HF_TYPE(GameServicesService, "Services.Cloud.GameServicesService", HF_BASES(Service), .module = "Services")

} // namespace services
