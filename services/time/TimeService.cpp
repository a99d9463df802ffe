#include "services/time/TimeService.h"

#include <chrono>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Numeric.h"
#include "services/core/GameEngineEventListener.h"
#include "services/core/ServicesManager.h"
#include "services/time/TimeConversions.h"
#include "services/time/TimeServiceBehaviours.h"
#include "services/time/TimeServiceSettings.h"

namespace services {

namespace {

TimeService*& Registered() {
    static TimeService* instance = nullptr;
    return instance;
}

// The running engine's clocks; without an engine, the steady clock and no
// frame time.
class EngineFrameClock : public FrameClock {
public:
    double RealtimeSinceStartup() const override {
        if (auto* engine = platform::Engine::CurrentOrNull()) return engine->GetTime().RealtimeSinceStartup();
        static const auto start = std::chrono::steady_clock::now();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    float UnscaledDeltaTime() const override {
        if (auto* engine = platform::Engine::CurrentOrNull()) return engine->GetTime().UnscaledDeltaTime();
        return 0.0f;
    }
};

const EngineFrameClock& DefaultClock() {
    static const EngineFrameClock clock;
    return clock;
}

} // namespace

TimeService::TimeService() = default;

TimeService::~TimeService() {
    if (Registered() == this) Registered() = nullptr;
}

std::int64_t TimeService::NowMs() {
    TimeService* service = Registered();
    return service ? service->currentMs_ : 0;
}

platform::DateTime TimeService::UtcNow() {
    TimeService* service = Registered();
    return service ? service->currentTime_ : platform::DateTime();
}

bool TimeService::HasTime() {
    TimeService* service = Registered();
    return service && service->updated_;
}

platform::Event<>& TimeService::OnInitialized() {
    static platform::Event<> event{platform::EventErrorPolicy::LogAndContinue};
    return event;
}

const FrameClock& TimeService::Clock() const { return clock_ ? *clock_ : DefaultClock(); }

IUpdateNotifier* TimeService::Frames() const {
    if (frames_) return frames_;
    auto managerAlive = managerAlive_.lock();
    if (manager_ && managerAlive && *managerAlive) return manager_->UpdateNotifier();
    if (platform::Engine::CurrentOrNull()) return &GameEngineEventListener::Instance();
    return nullptr;
}

void TimeService::Inject(ServicesManager& servicesManager) {
    manager_ = &servicesManager;
    managerAlive_ = servicesManager.Liveness();
    if (behaviour_) {
        behaviour_->Inject(servicesManager, currentClock_);
        return;
    }
    TimeServiceSettings defaults;
    const TimeServiceSettings* settings = nullptr;
    if (auto* collection = servicesManager.SettingsCollection()) settings = collection->GetSettings<TimeServiceSettings>();
    if (!settings) {
        platform::Log::Warning("[TimeService] No TimeServiceSettings; using the Local behaviour.");
        settings = &defaults;
    }
    behaviour_ = MakeTimeServiceBehaviour(settings->Behaviour, settings->Url, settings->TimeoutSeconds);
    if (!behaviour_)
        platform::Log::Error("[TimeService] Unknown behaviour '" + settings->Behaviour + "'");
    else
        behaviour_->Inject(servicesManager, currentClock_);
}

bool TimeService::IsEnoughSettingsHandler(const ServiceSettings&, std::vector<SettingsError>& errors) {
    if (!behaviour_) {
        errors.push_back(SettingsError{"Missing behaviour : ITimeServiceBehaviour"});
        return false;
    }
    return true;
}

platform::Task<bool> TimeService::Initialize() {
    SetState(ServiceState::Initialization);
    Registered() = this;
    bool answered = false;
    if (behaviour_) {
        auto alive = LivenessToken();
        answered = co_await behaviour_->Initialize();
        if (!alive->load()) co_return false;  // destroyed while the behaviour was asked
    } else {
        platform::Log::Error("[TimeService] Missing behaviour : ITimeServiceBehaviour");
    }
    lastReread_ = Clock().RealtimeSinceStartup() - 2.0;
    UpdateTime();
    if (!updateConnection_.Connected()) {
        if (IUpdateNotifier* frames = Frames()) updateConnection_ = frames->OnUpdate().Connect([this] { UpdateTime(); });
    }
    if (answered) {
        SetState(ServiceState::Success);
        OnInitialized().Invoke();
    } else {
        SetState(ServiceState::Failed);
    }
    co_return State() == ServiceState::Success;
}

void TimeService::UpdateTime() {
    updated_ = true;
    double now = Clock().RealtimeSinceStartup();
    if (std::abs(now - lastReread_) > 1.0) {
        lastReread_ = now;
        currentMs_ = behaviour_ ? behaviour_->GetTime() : DeviceLocalMs();
        currentTime_ = TimeConversions::FromUnixMs(currentMs_);
        return;
    }
    float delta = Clock().UnscaledDeltaTime();
    // A frame time that is not a finite, non-negative number moves nothing.
    if (!std::isfinite(delta) || delta <= 0.0f) return;
    std::int64_t add = platform::CastToInt64(static_cast<double>(delta * 1000.0f));
    currentMs_ += add;
    currentTime_ = currentTime_.AddTicks(add * platform::TimeSpan::TicksPerMillisecond);
}

} // namespace services
