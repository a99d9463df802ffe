/*
 * Checks the service clock from its first reading to its recovery after failures. A behaviour
 * supplies a reading in milliseconds; the service carries it on by the frame time and reads it
 * again after more than a second of real time. The tests move a manual clock and run frames by
 * hand, so each expected value can be worked out exactly. Server behaviours run against a scripted
 * local endpoint, where the order of setting the answer, building the services and initialising
 * them matters. Readings are static, so a service left alive in one test would show in another.
 */
#include <gtest/gtest.h>

#include "platform/net/LocalHttpServer.h"
#include "platform/net/WebRequest.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/DeviceClock.h"
#include "services/core/GameEngineEventListener.h"
#include "services/ServicesTypes.h"
#include "services/core/ServicesManager.h"
#include "services/internet/InternetService.h"
#include "services/internet/InternetServiceSettings.h"
#include "services/time/TimeConversions.h"
#include "services/time/TimeService.h"
#include "services/time/TimeServiceBehaviours.h"
#include "services/time/TimeServiceSettings.h"
#include "tests/platform/engine/TestWorld.h"
#include "tests/services/ServicesTestSupport.h"

namespace services::testing {
namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;

// A clock source whose reading the test sets.
class FixedBehaviour : public ITimeServiceBehaviour {
public:
    std::int64_t time = 0;
    // What Initialize reports. Its task is already completed, so a start with this behaviour needs
    // no frames.
    bool answer = true;
    std::int64_t GetTime() override { return time; }
    platform::Task<bool> Initialize() override { return platform::Task<bool>::FromResult(answer); }
    std::string_view Id() const override { return "Fixed"; }
};

// The device says 2026-12-30 08:00 UTC, two hours east of UTC.
class TimeServiceTest : public ServicesTest {
protected:
    TimeServiceTest() : device_(TimeSpan::FromHours(2), DateTime(2026, 12, 30, 8, 0, 0, DateTimeKind::Utc)) {}

    // Turns the device's local wall clock into milliseconds as if it were UTC: 08:00 UTC at two
    // hours east counts as 10:00.
    static std::int64_t DeviceLocalMsNow() { return TimeConversions::ToUnixMs(platform::DeviceClock::Now()); }

    // A time service with the fixed behaviour, initialised at once.
    std::unique_ptr<TimeService> StartFixed(FixedBehaviour*& behaviour) {
        // The caller gets a borrowed pointer, valid while the service keeps this behaviour, and
        // can change the reading through it. The caller also makes the call to Initialize, after
        // setting the first reading.
        auto fixed = std::make_unique<FixedBehaviour>();
        behaviour = fixed.get();
        auto service = std::make_unique<TimeService>();
        service->SetBehaviour(std::move(fixed));
        service->SetClock(&clock);
        service->SetUpdateNotifier(&frames);
        return service;
    }

    // Lives in the fixture because services keep a pointer to it. Real time decides when to read
    // again, delta how far the clock moves in a frame.
    ManualFrameClock clock;

private:
    platform::ScopedDeviceClock device_;
};

// With no service the readings are zero, and the date has the kind Unspecified, which tells it
// apart from a real UTC reading.
TEST_F(TimeServiceTest, ReadsZeroBeforeAnyServiceStarts) {
    EXPECT_FALSE(TimeService::HasTime());
    EXPECT_EQ(TimeService::NowMs(), 0);
    EXPECT_EQ(TimeService::UtcNow().Ticks(), 0);
    EXPECT_EQ(TimeService::UtcNow().Kind(), DateTimeKind::Unspecified);
}

// Re-read from the behaviour after more than a second of real time, otherwise
// moved by the whole milliseconds of the unscaled frame time.
TEST_F(TimeServiceTest, ClockFollowsFrameTimeAndRereadsEverySecond) {
    FixedBehaviour* behaviour = nullptr;
    auto service = StartFixed(behaviour);
    behaviour->time = 1'000'000;
    ASSERT_TRUE(service->Initialize().Result());
    EXPECT_EQ(TimeService::NowMs(), 1'000'000);
    behaviour->time = 5'000'000;  // only a re-read can show this

    struct Step {
        double realtimeAdvance;
        float delta;
        std::int64_t expected;
    };
    // Real time adds up to 0.9918 s after the fourth step, so that step still adds its delta of
    // 500 ms, not the 950 ms that passed. The fifth brings it to 1.0018 s and the new reading
    // replaces the clock even with a delta of zero.
    const Step steps[] = {
        {0.016, 0.016f, 1'000'016},   // whole milliseconds of the frame
        {0.0009, 0.0009f, 1'000'016}, // below a millisecond adds nothing
        {0.0249, 0.0249f, 1'000'040}, // the fraction is dropped
        {0.95, 0.5f, 1'000'540},      // under a second since the read: still advancing
        {0.01, 0.0f, 5'000'000},      // more than one second: re-read
        {0.5, 0.5f, 5'000'500},
    };
    for (const auto& step : steps) {
        clock.realtime += step.realtimeAdvance;
        clock.delta = step.delta;
        Frame();
        EXPECT_EQ(TimeService::NowMs(), step.expected) << "at " << clock.realtime;
        EXPECT_EQ(TimeService::UtcNow(), TimeConversions::FromUnixMs(step.expected));
        EXPECT_EQ(TimeService::UtcNow().Kind(), DateTimeKind::Utc);
    }

    // A second initialisation (a retry) keeps one per-frame update.
    ASSERT_TRUE(service->Initialize().Result());
    // If the retry had added a second per-frame update, the 20 ms frame below would move the clock
    // by 40.
    std::int64_t reread = TimeService::NowMs();
    clock.realtime += 0.02;
    clock.delta = 0.02f;
    Frame();
    EXPECT_EQ(TimeService::NowMs(), reread + 20);
}

// The device stands at 08:00 UTC, two hours east, so the service shows 10:00 and labels it UTC.
// The listener is told of each successful Initialize until it is removed.
TEST_F(TimeServiceTest, LocalBehaviourShowsTheDeviceWallClockLabelledUtc) {
    auto service = std::make_unique<TimeService>();
    service->SetBehaviour(std::make_unique<LocalTimeServiceBehaviour>());
    service->SetClock(&clock);
    int initialized = 0;
    auto connection = TimeService::AddOnInitialized([&] { ++initialized; });
    ASSERT_TRUE(service->Initialize().Result());
    EXPECT_EQ(service->State(), ServiceState::Success);
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(TimeService::UtcNow(), DateTime(2026, 12, 30, 10, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(TimeService::NowMs(), DeviceLocalMsNow());
    // A removed listener hears no later success.
    TimeService::RemoveOnInitialized(connection);
    ASSERT_TRUE(service->Initialize().Result());
    EXPECT_EQ(initialized, 1);
}

// Conversion uses the date and time as written and ignores the kind, so the same digits marked
// Local and Utc give the same number. Times before 1970 are negative: one millisecond before it is
// -1, not 0.
TEST_F(TimeServiceTest, ConversionsKeepTheTimeLine) {
    DateTime local(2026, 12, 30, 23, 59, 59, 999, DateTimeKind::Local);
    std::int64_t ms = TimeConversions::ToUnixMs(local);
    EXPECT_EQ(ms, TimeConversions::ToUnixMs(DateTime(2026, 12, 30, 23, 59, 59, 999, DateTimeKind::Utc)));
    EXPECT_EQ(TimeConversions::FromUnixMs(ms), DateTime(2026, 12, 30, 23, 59, 59, 999));
    EXPECT_EQ(TimeConversions::StartOfDay(local), DateTime(2026, 12, 30));
    EXPECT_EQ(TimeConversions::StartOfDay(local).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(TimeConversions::ToUnixMs(DateTime(1969, 12, 31, 23, 59, 59, 999)), -1);
    EXPECT_EQ(TimeConversions::SecondsToMs(1.5), 1500);
}

TEST_F(TimeServiceTest, MissingBehaviourIsNotEnoughSettings) {
    TimeService service;
    ServiceSettings entry;
    // The old entry shows that the list is cleared first: afterwards it holds just the new error,
    // or nothing once a behaviour is set.
    std::vector<SettingsError> errors{{"old"}};
    EXPECT_FALSE(service.IsEnoughSettings(entry, &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Message, "Missing behaviour : ITimeServiceBehaviour");
    service.SetBehaviour(std::make_unique<LocalTimeServiceBehaviour>());
    EXPECT_TRUE(service.IsEnoughSettings(entry, &errors));
    EXPECT_TRUE(errors.empty());
}

// The server behaviours against a real endpoint on 127.0.0.1.
class TrustedTimeTest : public TimeServiceTest {
protected:
    void SetUp() override {
        endpoint.Start();
        RegisterServicesTypes(types);
    }
    void TearDown() override {
        endpoint.Stop();
        TimeServiceTest::TearDown();
    }
    void Answer(int status, std::string body, int delay = 0) { endpoint.Answer(status, std::move(body), delay); }

    // Internet check (optional here) and a time service with the given behaviour,
    // both pointed at the test server.
    void Configure(const std::string& behaviour) {
        ServiceSettings internet;
        internet.ServiceTypeName = "Services.Internet.InternetService, Services";
        internet.IsNecessary = false;
        auto internetSettings = std::make_unique<InternetServiceSettings>();
        internetSettings->Url = server.Url("/api/datetime");
        // One attempt lets a failed check end without repeats. Both services ask the same address,
        // so one scripted answer serves them both.
        internetSettings->Attempts = 1;
        internet.ConcreteSettings.push_back(std::move(internetSettings));
        // Entries are added to whatever the collection holds, so a test that configures more than
        // once must replace the collection first.
        settings.Add(std::move(internet));

        ServiceSettings time;
        time.ServiceTypeName = "Services.Time.TimeService, Services";
        auto timeSettings = std::make_unique<TimeServiceSettings>();
        timeSettings->Behaviour = behaviour;
        timeSettings->Url = server.Url("/api/datetime");
        time.ConcreteSettings.push_back(std::move(timeSettings));
        settings.Add(std::move(time));
    }

    // Valid only after Build, and only until the manager is reset.
    TimeService& Time() { return *manager->Get<TimeService>(); }

    // The manual clock is put in after the services are built and before anything initialises
    // them, so the first reading is already taken with it.
    void Build() {
        manager = std::make_unique<ServicesManager>(&settings, &frames);
        manager->BuildServices();
        Time().SetClock(&clock);
    }

    ScriptedEndpoint endpoint{"/api/datetime"};
    platform::LocalHttpServer& server = endpoint.server;
    // The order of these three matters: the collection points to the registry and the manager to
    // the collection, so they are destroyed in reverse.
    platform::TypeRegistry types;
    ServiceSettingsCollection settings{&types};
    std::unique_ptr<ServicesManager> manager;
};

// All three bodies name the same instant, one of them with an offset of two hours. Both behaviours
// must turn each into 10:59:55 on the device's local line.
TEST_F(TrustedTimeTest, QuotedAndBareAnswersParseAlike) {
    // 09:00 UTC is 11:00 on the device's local line; the clock runs 5 s behind.
    const std::int64_t expected =
        TimeConversions::ToUnixMs(DateTime(2026, 12, 30, 11, 0, 0, DateTimeKind::Utc)) - 5000;
    for (const char* body : {"\"2026-12-30T09:00:00.0000000Z\"", "2026-12-30T09:00:00.0000000Z",
                             "2026-12-30T11:00:00.0000000+02:00"}) {
        SCOPED_TRACE(body);
        Answer(200, body);
        for (const char* behaviour : {"Standard", "Shared"}) {
            SCOPED_TRACE(behaviour);
            settings = ServiceSettingsCollection(&types);
            Configure(behaviour);
            Build();
            auto startup = manager->InitializeServices();
            ASSERT_TRUE(FramesUntil([&] { return startup.IsCompleted(); }));
            EXPECT_EQ(Time().State(), ServiceState::Success);
            EXPECT_EQ(TimeService::NowMs(), expected);
            // The manager points to the settings, so it goes before the next turn replaces them.
            manager.reset();
        }
    }
}

// The internet check succeeds first and only then does the answer change, so its state afterwards
// shows the effect of the time request alone. A failed time request gives false and no
// notification, and the clock falls back to the device's wall time.
TEST_F(TrustedTimeTest, AFailedOrUnreadableAnswerLeavesTheDeviceClockAndFailed) {
    struct Case {
        int status;
        const char* body;
        ServiceState internetAfter;
    };
    const Case cases[] = {
        {500, "boom", ServiceState::Failed},         // the internet check counts the failure
        {200, "not a date", ServiceState::Success},  // answered, but nothing to read
        {200, "2026-12-30 09:00:00", ServiceState::Success},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        settings = ServiceSettingsCollection(&types);
        Configure("Standard");
        Answer(200, "\"2026-12-30T09:00:00.0000000Z\"");  // the internet check's own request succeeds
        Build();
        auto check = manager->Get<InternetService>()->Initialize();
        ASSERT_TRUE(FramesUntil([&] { return check.IsCompleted(); }));
        // Without this success, a Failed state of the internet check at the end could come from
        // its own request.
        ASSERT_TRUE(check.Result());
        Answer(c.status, c.body);
        int initialized = 0;
        auto connection = TimeService::OnInitialized().Connect([&] { ++initialized; });
        auto init = Time().Initialize();
        ASSERT_TRUE(FramesUntil([&] { return init.IsCompleted(); }));
        EXPECT_FALSE(init.Result());
        EXPECT_EQ(Time().State(), ServiceState::Failed);
        EXPECT_EQ(initialized, 0);
        EXPECT_EQ(TimeService::NowMs(), DeviceLocalMsNow());
        EXPECT_EQ(manager->Get<InternetService>()->State(), c.internetAfter);
        manager.reset();
    }
}

// While the answer is held back the clock reads zero and does not show the device time in the
// meantime. The five frames have to pass before the delayed answer arrives.
TEST_F(TrustedTimeTest, ZeroWhileTheEndpointIsStillAwaited) {
    Configure("Standard");
    Answer(200, "\"2026-12-30T09:00:00.0000000Z\"", 300);
    Build();
    auto init = Time().Initialize();
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
        EXPECT_EQ(TimeService::NowMs(), 0);
        EXPECT_EQ(TimeService::UtcNow().Ticks(), 0);
        EXPECT_EQ(Time().State(), ServiceState::Initialization);
        EXPECT_FALSE(TimeService::HasTime());
    }
    ASSERT_TRUE(FramesUntil([&] { return init.IsCompleted(); }));
    EXPECT_TRUE(init.Result());
    EXPECT_NE(TimeService::NowMs(), 0);
    EXPECT_TRUE(TimeService::HasTime());
}

// The trusted reading is carried on real time: moving the device clock after
// start-up does not move it.
TEST_F(TrustedTimeTest, ChangingTheDeviceClockDoesNotMoveTrustedTime) {
    Configure("Standard");
    Answer(200, "\"2026-12-30T09:00:00.0000000Z\"");
    Build();
    auto init = Time().Initialize();
    ASSERT_TRUE(FramesUntil([&] { return init.IsCompleted(); }));
    std::int64_t trusted = TimeService::NowMs();
    // A reading taken from the device clock would jump by 18,000,000 ms here; the expected move is
    // only the 2,000 ms of real time added below.
    platform::DeviceClock::Advance(TimeSpan::FromHours(5));
    clock.realtime += 2.0;  // force a re-read from the behaviour
    Frame();
    EXPECT_EQ(TimeService::NowMs(), trusted + 2000);
}

// The time service is necessary: a failed endpoint is asked again, a frame
// later, and the start-up ends once it answers.
TEST_F(TrustedTimeTest, StartUpGoesOnWhenTheEndpointFinallyAnswers) {
    Configure("Standard");
    Answer(503, "busy");
    Build();
    auto startup = manager->InitializeServices();
    // The first failure must be seen before the answer changes, otherwise the start could succeed
    // without a retry.
    ASSERT_TRUE(FramesUntil([&] { return Time().State() == ServiceState::Failed; }));
    EXPECT_FALSE(startup.IsCompleted());
    Answer(200, "2026-12-30T09:00:00.0000000Z");
    ASSERT_TRUE(FramesUntil([&] { return startup.IsCompleted(); }));
    EXPECT_EQ(Time().State(), ServiceState::Success);
    // At least one, because several tries may fail before the new answer is in place.
    EXPECT_GE(CountLog("Necessary service TimeService failed; trying it again next frame."), 1);
}

// On a running engine the clock ticks with the frame listener, which can be
// destroyed and made again: before the service starts or while it runs.
class TimeServiceOnEngineTest : public platform::testing::TestWorld {};

// The first turn replaces the listener between Inject and Initialize, the second after Initialize.
// In both the clock must be moved once per frame by whichever listener exists then.
TEST_F(TimeServiceOnEngineTest, ClockFollowsAFrameListenerMadeAgain) {
    for (bool beforeInitialize : {true, false}) {
        SCOPED_TRACE(beforeInitialize ? "listener replaced before Initialize" : "listener replaced after Initialize");
        ServicesManager manager(nullptr);
        auto fixed = std::make_unique<FixedBehaviour>();
        fixed->time = 1'000'000;
        TimeService service;
        service.SetBehaviour(std::move(fixed));
        ManualFrameClock clock;
        clock.delta = 0.010f;
        service.SetClock(&clock);
        // Makes the first listener before Inject, so that there is one to be replaced.
        GameEngineEventListener::Instance();
        service.Inject(manager);

        auto replaceListener = [&] {
            platform::Destroy(GameEngineEventListener::Instance().GetGameObject());
            // The destruction takes effect with the next step, so one is run before checking that
            // no listener is left.
            Step();
            ASSERT_EQ(GameEngineEventListener::InstanceOrNull(), nullptr);
        };
        if (beforeInitialize) replaceListener();
        ASSERT_TRUE(service.Initialize().Result());
        if (!beforeInitialize) {
            replaceListener();
            // Here the test makes the new listener itself. In the other turn none exists when
            // Initialize is called, and the clock has to tick all the same.
            GameEngineEventListener::Instance();
        }
        const std::int64_t before = service.CurrentMs();
        Step(3);
        // Three frames of 10 ms each. A lost connection would give 0 and a doubled one 60; real
        // time stands still, so no new reading interferes.
        EXPECT_EQ(service.CurrentMs() - before, 30);
    }
}

} // namespace
} // namespace services::testing
