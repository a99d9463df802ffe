// The user statistics in runs of the shipped game: what counts, what each
// change publishes, the shipped rates and item values, and the counters across
// restarts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "framework/models/ModelManager.h"
#include "game/core/GameCore.h"
#include "game/core/GameRoot.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/events/GameEvents.h"
#include "game/core/statistics/UserStatisticsController.h"
#include "game/core/statistics/UserStatisticsModel.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "services/billing/BillingService.h"
#include "services/billing/PurchaseEventRecords.h"
#include "services/core/ServicesManager.h"
#include "tests/game/BootedGame.h"
#include "tests/game/building/HeldHomeBox.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {
namespace {

using game::UserStatisticsModel;

// Every condition event of the bus, by type code and value text.
class ConditionRecorder : public platform::Object {
public:
    void On(const game::IConditionEventData& event) {
        std::string value;
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::string>)
                    value = v;
                else if constexpr (std::is_arithmetic_v<V>)
                    value = std::to_string(v);
            },
            event.ConditionData());
        seen.push_back(std::to_string(static_cast<int>(event.Type())) + "=" + value);
    }
    std::vector<std::string> seen;
};

UserStatisticsModel& Model() {
    return *game::GameRoot::Current()->Core().GetModelManager()->Get<UserStatisticsModel>();
}

services::BillingService& Billing() { return *services::ServicesManager::Instance()->Get<services::BillingService>(); }

framework::EventManager& Bus() { return *game::GameCore::Instance()->Bus(); }

void Buy(float price, const std::string& currency, bool valid) {
    Billing().OnPurchaseCompleted().Invoke(services::PurchaseCompletedRecord("order", price, "pack", currency, valid));
}

int Code(game::ConditionType type) { return static_cast<int>(type); }

TEST(UserStatistics, DaysSinceRegistrationAreWholeDaysTowardZero) {
    using C = game::UserStatisticsController;
    const std::int64_t hour = 3'600'000;
    EXPECT_EQ(C::DaysBetween(1000, 1000), 0);
    EXPECT_EQ(C::DaysBetween(0, 36 * hour), 1);
    EXPECT_EQ(C::DaysBetween(0, 24 * hour - 1), 0);
    EXPECT_EQ(C::DaysBetween(0, 7 * 24 * hour), 7);
    EXPECT_EQ(C::DaysBetween(36 * hour, 0), -1);
}

TEST(UserStatistics, AShippedRunCountsAndPublishesEachChange) {
    platform::testing::TemporaryFolder data;
    BootedGame game(data.Path());
    ASSERT_TRUE(game.StartUp(true));
    EXPECT_EQ(Model().QuantitySessions(), 1) << "the first session";
    EXPECT_NE(Model().DayRegistration(), 0) << "the shipped game clock has the time";
    ConditionRecorder recorder;
    Bus().Subscribe<game::IConditionEventData>(&recorder, &ConditionRecorder::On);

    // 149 in a currency whose rate is 74.5 is 2 of the accounting currency.
    Buy(149.0f, "RUB", true);
    EXPECT_EQ(Model().QuantityPayment(), 1);
    EXPECT_FLOAT_EQ(Model().QuantityUserPaid(), 2.0f);
    Buy(5.0f, "USD", false);  // not signed by the store: no money paid
    EXPECT_EQ(Model().QuantityPayment(), 1);
    game.log.Clear();
    Buy(9.0f, "XYZ", true);  // no rate: counted, worth 0, logged
    EXPECT_EQ(Model().QuantityPayment(), 2);
    EXPECT_FLOAT_EQ(Model().QuantityUserPaid(), 2.0f);
    ASSERT_EQ(game.log.Errors().size(), 1u);
    EXPECT_NE(game.log.Errors()[0].message.find("Config Error. Currency Not Found: 'XYZ'"), std::string::npos);
    game.log.Clear();

    Bus().Publish(game::PlayerRestoredEvent());
    Bus().Publish(game::SessionOpenedEvent());
    Bus().Publish(game::SessionClosedEvent());
    ASSERT_EQ(recorder.seen.size(), 8u);
    // The session's length is the local clock's: only its kind is fixed here.
    EXPECT_EQ(recorder.seen.back().rfind(std::to_string(Code(game::ConditionType::SessionTime)) + "=", 0), 0u);
    recorder.seen.pop_back();
    EXPECT_EQ(recorder.seen,
              (std::vector<std::string>{
                  std::to_string(Code(game::ConditionType::UserPayment)) + "=1",
                  std::to_string(Code(game::ConditionType::PaymentQuantity)) + "=" + std::to_string(2.0f),
                  std::to_string(Code(game::ConditionType::UserPayment)) + "=2",
                  std::to_string(Code(game::ConditionType::PaymentQuantity)) + "=" + std::to_string(2.0f),
                  std::to_string(Code(game::ConditionType::ResurrectionDroneCount)) + "=1",
                  std::to_string(Code(game::ConditionType::SessionsNumber)) + "=2",
                  std::to_string(Code(game::ConditionType::DaySinceRegistration)) + "=0",
              }));
    Bus().Unsubscribe<game::IConditionEventData>(&recorder, &ConditionRecorder::On);
    ExpectNoErrors(game.log);
}

TEST(UserStatistics, ASelectedBlueprintIsWorthWhatTheHomeStorageLacks) {
    platform::testing::TemporaryFolder data;
    BootedGame game(data.Path());
    ASSERT_TRUE(game.StartUp(true));
    ASSERT_TRUE(game.Engine().RunUntil(
        [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 150));
    const game::BlueprintEntity* floor = game::BlueprintCatalog::Instance()->GetBlueprint(501);
    ASSERT_NE(floor, nullptr);
    ASSERT_FALSE(floor->RequiredItems.Items.empty());
    const game::ItemAmount first = floor->RequiredItems.Items.front();
    ASSERT_GE(first.Amount(), 2u);
    ConditionRecorder recorder;
    Bus().Subscribe<game::IConditionEventData>(&recorder, &ConditionRecorder::On);
    const auto worth = [&](std::uint32_t ownedOfFirst) {
        buildingtest::HeldBox box;
        box.held.emplace_back(first.ItemId(), ownedOfFirst);
        game::inventory::HomeStorageInventory::Instance()->RegisterBox(&box);
        recorder.seen.clear();
        Bus().Publish(game::CraftItemSelectedEvent(501));
        game::inventory::HomeStorageInventory::Instance()->UnregisterBox(&box);
        return recorder.seen;
    };
    std::int32_t rest = 0;
    for (std::size_t i = 1; i < floor->RequiredItems.Items.size(); ++i)
        rest += Model().GetItemValue(static_cast<std::int32_t>(floor->RequiredItems.Items[i].ItemId())) *
                static_cast<std::int32_t>(floor->RequiredItems.Items[i].Amount());
    const std::int32_t unit = Model().GetItemValue(static_cast<std::int32_t>(first.ItemId()));
    ASSERT_GT(unit, 0) << "the shipped values cover every item";
    const std::string code = std::to_string(Code(game::ConditionType::CraftValue)) + "=";
    EXPECT_EQ(worth(1), std::vector<std::string>{code + std::to_string(rest + unit * static_cast<int>(first.Amount() - 1))});
    EXPECT_EQ(worth(first.Amount() + 3), std::vector<std::string>{code + std::to_string(rest)}) << "more than enough adds nothing";
    recorder.seen.clear();
    Bus().Publish(game::CraftItemSelectedEvent(-12345));
    EXPECT_TRUE(recorder.seen.empty()) << "an id that names no blueprint counts as none";
    Bus().Unsubscribe<game::IConditionEventData>(&recorder, &ConditionRecorder::On);
    ExpectNoErrors(game.log);
}

TEST(UserStatistics, AKeyThatIsNotANumberReadsAsItsDefaultNamingTheKeyAndIsKeptAside) {
    platform::testing::TemporaryFolder data;
    BootedGame game(data.Path());
    ASSERT_TRUE(game.StartUp(true));
    game.log.Clear();
    struct Case {
        const char* key;
        const char* text;
        std::function<double()> read;
    };
    const std::vector<Case> cases = {
        {"QuantityUserPaid", "12abc", [] { return Model().QuantityUserPaid(); }},
        {"DayRegistration", "12abc", [] { return static_cast<double>(Model().DayRegistration()); }},
        {"SessionStart", "12abc", [] { return static_cast<double>(Model().SessionStart()); }},
        // Numbers cut short: moments in the first hour of 1970 and the first day of the year 1.
        {"DayRegistration", "1767225", [] { return static_cast<double>(Model().DayRegistration()); }},
        {"SessionStart", "63918", [] { return static_cast<double>(Model().SessionStart()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.text);
        platform::PlayerPrefs::DeleteKey(std::string(c.key) + "_Unreadable");
        platform::PlayerPrefs::SetString(c.key, c.text);
        EXPECT_EQ(c.read(), 0.0);
        ASSERT_FALSE(game.log.Errors().empty());
        EXPECT_NE(game.log.Errors().back().message.find(std::string("'") + c.key + "' is not a number"),
                  std::string::npos);
        EXPECT_EQ(platform::PlayerPrefs::GetString(std::string(c.key) + "_Unreadable"), c.text);
    }
    platform::PlayerPrefs::SetString("DayRegistration", "");
    EXPECT_EQ(Model().DayRegistration(), 0) << "empty text is 0";
    game.log.Clear();
    EXPECT_EQ(Model().GetItemValue(-5), 0) << "an item without a value is worth nothing, never less";
    ASSERT_EQ(game.log.Errors().size(), 1u);
    EXPECT_NE(game.log.Errors()[0].message.find("ItemValue balance not found for Id -5"), std::string::npos);
}

// Property: sessions, valid purchases and revives across restarts leave the
// counters equal to what counted.
TEST(UserStatistics, CountersAcrossRestartsEqualWhatCounted) {
    platform::testing::TemporaryFolder data;
    std::mt19937 random(64);
    int payments = 0;
    int revives = 0;
    float paid = 0.0f;
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        BootedGame game(data.Path());
        ASSERT_TRUE(game.StartUp(true));
        EXPECT_EQ(Model().QuantitySessions(), run);
        EXPECT_EQ(Model().QuantityPayment(), payments);
        EXPECT_EQ(Model().QuantityResurrectionDrone(), revives);
        EXPECT_NEAR(Model().QuantityUserPaid(), paid, 1e-3);
        const std::int64_t registered = Model().DayRegistration();
        for (int i = static_cast<int>(random() % 4); i > 0; --i) {
            Bus().Publish(game::PlayerRestoredEvent());
            ++revives;
        }
        for (int i = static_cast<int>(random() % 4); i > 0; --i) {
            const bool valid = random() % 3 != 0;
            const float price = static_cast<float>(1 + random() % 200);
            Buy(price, "EUR", valid);
            if (valid) {
                ++payments;
                paid += price / 0.92f;
            }
        }
        game.Engine().StepFrames(2);
        EXPECT_EQ(Model().DayRegistration(), registered) << "set once";
        game.Engine().Quit();
        ExpectNoErrors(game.log);
    }
}

} // namespace
} // namespace gametest
