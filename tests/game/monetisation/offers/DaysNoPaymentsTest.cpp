// The days-without-payment tracker: what it publishes at start and every
// 300 s for a given last payment, which DaysNoPaymentsCondition it takes for a
// payment, and that it records and counts only against a trusted time.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameControllersHost.h"
#include "game/core/events/ConditionEvents.h"
#include "game/monetisation/offers/payments/DaysNoPaymentsController.h"
#include "game/monetisation/offers/payments/DaysNoPaymentsModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/TimeSpan.h"
#include "framework/core/ArchitectureCore.h"
#include "services/time/TimeService.h"
#include "tests/game/BootedGame.h"
#include "tests/game/GameWorld.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace daysnopayments {

using platform::DateTime;
using platform::TimeSpan;

class Counts : public platform::Object {
    HF_TYPE_BODY(Counts)
public:
    std::vector<std::int32_t> heard;
    void OnDays(const game::DaysNoPaymentsCondition& e) { heard.push_back(e.Value()); }
};
HF_TYPE(Counts, "Tests.Game.DaysNoPayments.Counts", HF_BASES(platform::Object))

class DaysNoPaymentsTest : public gametest::CoreWorld {
protected:
    // The tracker over a saved last payment (none: never paid).
    void Start(std::optional<DateTime> lastPayment) {
        if (!Bus().IsSubscribed<game::DaysNoPaymentsCondition>(&counts, &Counts::OnDays))
            Bus().Subscribe<game::DaysNoPaymentsCondition>(&counts, &Counts::OnDays);
        auto& go = platform::GameObject::Create("Offers");
        go.SetActive(false);
        model = &go.AddComponent<game::DaysNoPaymentsModel>();
        go.AddComponent<game::GameControllersHost>();
        controller = &go.AddComponent<game::DaysNoPaymentsController>();
        controller->SetClock([this]() -> std::optional<DateTime> { return trusted ? std::optional(now) : std::nullopt; });
        go.SetActive(true);
        // After the wake's saved state, before the first frame's initialisation.
        if (lastPayment) model->InjectData({*lastPayment});
        Step();
        object = &go;
    }
    void Restart() {
        platform::Destroy(*object);
        Step();
        Start(std::nullopt);
    }
    // A purchase's record, which the counts do not keep.
    void Pay(std::int32_t value = 0) {
        Bus().Publish(game::DaysNoPaymentsCondition(value));
        counts.heard.pop_back();
    }
    // Game time passes in one-second frames.
    void Wait(int seconds) {
        for (int i = 0; i < seconds; ++i) engine.Step(1.0f);
    }

    DateTime now = DateTime(2026, 3, 10, 12, 0, 0, platform::DateTimeKind::Utc);
    bool trusted = true;
    Counts counts;
    platform::GameObject* object = nullptr;
    game::DaysNoPaymentsModel* model = nullptr;
    game::DaysNoPaymentsController* controller = nullptr;
};

TEST(DaysNoPaymentsDays, WholeDaysTruncateAndAClockBehindCountsNone) {
    const DateTime paid(2026, 3, 1, 8, 0, 0, platform::DateTimeKind::Utc);
    struct Case {
        TimeSpan since;
        std::int32_t days;
    };
    const std::vector<Case> cases{{TimeSpan(0, 23, 59, 0), 0},   {TimeSpan(1, 0, 0, 0), 1},
                                  {TimeSpan(6, 23, 59, 59), 6},  {TimeSpan(400, 0, 0, 0), 400},
                                  {TimeSpan(0, -1, 0, 0), 0},    {TimeSpan(-3, 0, 0, 0), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(game::DaysNoPaymentsController::WholeDays(paid, paid.Add(c.since)), c.days) << c.since.Ticks();
}

TEST_F(DaysNoPaymentsTest, StartPublishesTheDaysSinceTheSavedPayment) {
    struct Case {
        std::optional<TimeSpan> since;  // none: never paid
        std::vector<std::int32_t> heard;
    };
    const std::vector<Case> cases{{std::nullopt, {}},
                                  {TimeSpan(0, 23, 59, 0), {0}},
                                  {TimeSpan(1, 0, 0, 0), {1}},
                                  {TimeSpan(-2, 0, 0, 0), {0}}};
    for (const Case& c : cases) {
        counts.heard.clear();
        Start(c.since ? std::optional(now - *c.since) : std::nullopt);
        EXPECT_EQ(counts.heard, c.heard) << (c.since ? c.since->Ticks() : -1);
        platform::Destroy(*object);
        Step();
    }
}

// Its own count is no payment; anyone else's record is, whatever its value,
// and the next check (300 s later) counts from it.
TEST_F(DaysNoPaymentsTest, OnlyOthersRecordsArePaymentsAndTheCheckRepeats) {
    const DateTime paid = now - TimeSpan(3, 0, 0, 0);
    Start(paid);
    ASSERT_EQ(counts.heard, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(model->Data().lastPaymentTime, paid);
    Wait(299);
    EXPECT_EQ(counts.heard.size(), 1u);
    now = now.Add(TimeSpan(1, 0, 0, 0));
    Wait(2);
    EXPECT_EQ(counts.heard, (std::vector<std::int32_t>{3, 4}));
    EXPECT_EQ(model->Data().lastPaymentTime, paid);

    Pay(7);
    EXPECT_EQ(model->Data().lastPaymentTime, now);
    Wait(300);
    EXPECT_EQ(counts.heard.back(), 0);
}

// A payment heard before the time service has a time is stamped at its first
// reading, and the check waits for it; the payment is written at once.
TEST_F(DaysNoPaymentsTest, PaymentBeforeATrustedTimeIsStampedAtTheFirstReading) {
    trusted = false;
    Start(now - TimeSpan(5, 0, 0, 0));
    EXPECT_TRUE(counts.heard.empty());
    Pay();
    Step();
    EXPECT_EQ(model->Data().lastPaymentTime, now - TimeSpan(5, 0, 0, 0));
    now = now.Add(TimeSpan(0, 2, 0, 0));
    trusted = true;
    Step();
    EXPECT_EQ(model->Data().lastPaymentTime, now);
    EXPECT_EQ(counts.heard, (std::vector<std::int32_t>{0}));
    Restart();
    EXPECT_EQ(model->Data().lastPaymentTime, now);
}

// The shipped game carries the tracker: a store purchase's record stamps the
// payment with the time service's now, and it is kept over a restart.
TEST(DaysNoPaymentsShipped, APurchaseRecordIsKeptOverARestart) {
    platform::testing::TemporaryFolder data;
    DateTime paid;
    {
        gametest::BootedGame game(data.Path());
        ASSERT_TRUE(gametest::ReachHome(game));
        auto* model = gametest::Only<game::DaysNoPaymentsModel>();
        ASSERT_NE(model, nullptr);
        EXPECT_FALSE(model->HasPaid()) << "a new player never paid";
        ASSERT_TRUE(services::TimeService::HasTime());
        framework::ArchitectureCore::Instance()->GetEventManager()->Publish(game::DaysNoPaymentsCondition(0));
        paid = model->Data().lastPaymentTime;
        EXPECT_EQ(paid, services::TimeService::UtcNow());
        gametest::ExpectNoErrors(game.log);
    }
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(gametest::ReachHome(game));
    auto* model = gametest::Only<game::DaysNoPaymentsModel>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Data().lastPaymentTime, paid);
}

} // namespace daysnopayments
