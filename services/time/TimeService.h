#pragma once
// The one clock of game logic: cooldowns, daily resets, offer timers, saved
// timestamps. Any code reads it through the static NowMs and UtcNow.
//
// Values are milliseconds since 1970-01-01 on the device's local wall-clock
// line (local time counted as if it were UTC; the date-time carries the Utc
// label). Every frame after initialisation the clock is re-read from the
// behaviour when more than one second of real time has passed since the last
// read, and otherwise advanced by the whole milliseconds of the unscaled frame
// time (the fraction of each frame is dropped until the next re-read).
//
// Before any time service has started initialising, and while the first
// behaviour answer is awaited, NowMs is 0 and UtcNow the zero date-time.
// After a failed or unreadable endpoint answer the state is Failed and the
// clock runs on the device clock; the services manager tries again, since
// the service is necessary.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Event.h"
#include "services/core/Service.h"
#include "services/time/ITimeServiceBehaviour.h"

namespace services {

class IUpdateNotifier;

class TimeService : public Service {
    HF_TYPE_BODY(TimeService)
public:
    TimeService();
    ~TimeService() override;

    // The registered service's values; 0 and the zero date-time without one.
    static std::int64_t NowMs();
    static platform::DateTime UtcNow();
    // True once a registered service has run its first update, so that code
    // which stores times can refuse the 0 it would read before that.
    static bool HasTime();
    // Raised when an initialisation succeeds.
    static platform::Event<>& OnInitialized();
    // Hears every successful initialisation until the connection ends.
    static platform::Connection AddOnInitialized(std::function<void()> handler) {
        return OnInitialized().Connect(std::move(handler));
    }
    static void RemoveOnInitialized(platform::Connection& connection) { connection.Disconnect(); }

    std::int64_t CurrentMs() const { return currentMs_; }
    platform::DateTime CurrentTime() const { return currentTime_; }

    // Takes the behaviour from TimeServiceSettings (Local when the collection has
    // none). The frame source is asked for when initialisation subscribes: the
    // manager's (while it lives), else the engine's frame listener, whose
    // subscribers outlive a listener destroyed and made again.
    void Inject(ServicesManager& servicesManager) override;
    platform::Task<bool> Initialize() override;
    // Advances or re-reads the clock; runs every frame once initialisation has run.
    void UpdateTime();

    ITimeServiceBehaviour* Behaviour() const { return behaviour_.get(); }
    void SetBehaviour(std::unique_ptr<ITimeServiceBehaviour> behaviour) { behaviour_ = std::move(behaviour); }
    // The clocks read by UpdateTime; the engine's Time unless set (tests).
    void SetClock(const FrameClock* clock) { clock_ = clock; }
    // A frame source of the caller's, which must outlive the service (tests).
    void SetUpdateNotifier(IUpdateNotifier* frames) { frames_ = frames; }

protected:
    bool IsNecessaryByDefault() const override { return true; }
    // False, with "Missing behaviour : ITimeServiceBehaviour", without a behaviour.
    bool IsEnoughSettingsHandler(const ServiceSettings& serviceSettings, std::vector<SettingsError>& errors) override;

private:
    // What behaviours are given: always reads the clock currently set.
    class CurrentClock : public FrameClock {
    public:
        explicit CurrentClock(const TimeService& owner) : owner_(owner) {}
        double RealtimeSinceStartup() const override { return owner_.Clock().RealtimeSinceStartup(); }
        float UnscaledDeltaTime() const override { return owner_.Clock().UnscaledDeltaTime(); }

    private:
        const TimeService& owner_;
    };

    const FrameClock& Clock() const;
    IUpdateNotifier* Frames() const;

    std::unique_ptr<ITimeServiceBehaviour> behaviour_;
    ServicesManager* manager_ = nullptr;
    std::weak_ptr<const bool> managerAlive_;
    const FrameClock* clock_ = nullptr;
    IUpdateNotifier* frames_ = nullptr;
    CurrentClock currentClock_{*this};
    platform::Connection updateConnection_;
    std::int64_t currentMs_ = 0;
    platform::DateTime currentTime_;
    double lastReread_ = 0;
    bool updated_ = false;
};

HF_TYPE(TimeService, "Services.Time.TimeService", HF_BASES(Service), .module = "Services")

} // namespace services
