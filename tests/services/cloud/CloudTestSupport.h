#pragma once
// The cloud-save tests' stack: the game services, sign-in, time and cloud
// services over the device stand-ins, started by a services manager that the
// test drives frame by frame. Every process-wide stand-in starts and ends clean.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/GameServicesPlatform.h"
#include "platform/device/SavedGamesStandIn.h"
#include "platform/device/StandInClock.h"
#include "platform/net/Ping.h"
#include "services/cloud/CloudService.h"
#include "services/cloud/GameServicesAuthentication.h"
#include "services/cloud/GameServicesCloud.h"
#include "services/cloud/GameServicesService.h"
#include "services/core/ServicesManager.h"
#include "services/device/AuthenticationService.h"
#include "services/time/TimeConversions.h"
#include "services/time/TimeService.h"
#include "tests/services/ServicesTestSupport.h"

namespace services::testing {

// A time source the test sets: milliseconds since 1970.
class SetTimeBehaviour : public ITimeServiceBehaviour {
public:
    explicit SetTimeBehaviour(std::int64_t* ms) : ms_(ms) {}
    std::int64_t GetTime() override { return *ms_; }
    platform::Task<bool> Initialize() override { return platform::Task<bool>::FromResult(true); }
    std::string_view Id() const override { return "Set"; }

private:
    std::int64_t* ms_;
};

// Puts the game services' stand-ins back to their defaults.
inline void ResetDeviceStandIns() {
    platform::GameServicesPlatform::Reset();
    platform::PingScript::Reset();
    platform::StandInClock::Set(nullptr);
}

class CloudTest : public ServicesTest {
protected:
    // 2026-12-30 08:00:00 UTC.
    static constexpr std::int64_t kStartMs = 1'798'617'600'000;

    void SetUp() override {
        ResetDeviceStandIns();
        savedGames = std::make_shared<platform::SavedGamesStandIn>();
        savedGames->SetClock([this] { return TimeConversions::FromUnixMs(nowMs); });
        platform::GameServicesPlatform::SetSavedGames(savedGames);
    }
    void TearDown() override {
        manager.reset();
        collection.reset();
        ResetDeviceStandIns();
        ServicesTest::TearDown();
    }

    // Builds and starts the stack; false when the start did not end.
    bool Start() {
        collection = std::make_unique<ServiceSettingsCollection>();
        auto time = std::make_unique<TimeService>();
        time->SetBehaviour(std::make_unique<SetTimeBehaviour>(&nowMs));
        time->SetClock(&clock);
        Add(std::move(time));
        Add(std::make_unique<GameServicesService>());
        auto authentication = std::make_unique<AuthenticationService>();
        authentication->SetBehaviour(std::make_unique<GameServicesAuthentication>());
        Add(std::move(authentication));
        auto cloud = std::make_unique<CloudService>();
        auto behaviour = std::make_unique<GameServicesCloud>();
        cloudBehaviour = behaviour.get();
        cloud->SetBehaviour(std::move(behaviour));
        Add(std::move(cloud));
        manager = std::make_unique<ServicesManager>(collection.get(), &frames);
        manager->BuildServices();
        auto startup = manager->InitializeServices();
        return FramesUntil([&] { return startup.IsCompleted(); });
    }

    template <class T>
    T Await(platform::Task<T> task) {
        EXPECT_TRUE(FramesUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    CloudService& Cloud() { return *manager->Get<CloudService>(); }
    AuthenticationService& SignIn() { return *manager->Get<AuthenticationService>(); }
    GameServicesService& GameServices() { return *manager->Get<GameServicesService>(); }

    // The time service's clock is re-read when the frame clock moves on.
    void SetNow(std::int64_t ms) {
        nowMs = ms;
        clock.realtime += 2.0;
        Frame();
    }

    std::int64_t nowMs = kStartMs;
    ManualFrameClock clock;
    std::shared_ptr<platform::SavedGamesStandIn> savedGames;
    GameServicesCloud* cloudBehaviour = nullptr;
    std::unique_ptr<ServiceSettingsCollection> collection;
    std::unique_ptr<ServicesManager> manager;

private:
    void Add(std::unique_ptr<Service> service) {
        ServiceSettings entry;
        entry.SetReferenceService(std::move(service));
        collection->Add(std::move(entry));
    }
};

} // namespace services::testing
