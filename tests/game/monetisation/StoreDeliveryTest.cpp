// The shipped game buys a real-money lot through the desktop store: the order
// is confirmed to the store only after the grant was saved, and a run killed
// after the payment, after the grant, after the save or after the confirm
// ends, once the next run has looked at the store, with the lot granted
// exactly once.
#include <gtest/gtest.h>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/events/SaveEvents.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "platform/device/StoreBillingStandIn.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/billing/BillingService.h"
#include "services/billing/store/EngineBillingBehaviour.h"
#include "services/core/ServicesManager.h"
#include "tests/game/BootedGame.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace shoptest {
namespace {

constexpr std::int32_t kStoreLot = 6;  // Equipment, backpack_offer, limit 1
constexpr std::int32_t kStoreOption = 6;

game::PurchaseController* Purchases() {
    // Gives null while no game is running, so a test can check for that before it buys anything.
    auto* root = game::GameBootstrap::Instance();
    return root ? root->GetControllersManager()->Get<game::PurchaseController>() : nullptr;
}

services::BillingService* Billing() {
    auto* services = services::ServicesManager::Instance();
    return services ? services->Get<services::BillingService>() : nullptr;
}

// The desktop store the running game sells through.
platform::StoreBillingStandIn* DesktopStore() {
    // Every step of the chain may yield null, and the casts do so when the behaviour or the store
    // is of another kind. Settings that sell some other way therefore end in a null the tests can
    // report, not in a crash.
    auto* billing = Billing();
    auto* behaviour = billing ? dynamic_cast<services::EngineBillingBehaviour*>(billing->Behaviour()) : nullptr;
    auto* client = behaviour ? behaviour->Client() : nullptr;
    return client ? dynamic_cast<platform::StoreBillingStandIn*>(client->Store()) : nullptr;
}

// Follows both pointers unchecked, so it may be called only while a game runs whose lot table
// holds kStoreLot.
std::int32_t Bought() { return Purchases()->GetLot(kStoreLot)->Data().PurchaseCount; }

} // namespace

// Runs an action at every save point of the game's bus, for as long as it lives.
class SaveHook : public platform::Object {
    HF_TYPE_BODY(SaveHook)
public:
    explicit SaveHook(std::function<void()> action) : action_(std::move(action)) {
        // Needs a started game, because the bootstrap is used without a check. The subscription is
        // keyed by this object, which is why the destructor has to remove it before the memory
        // goes.
        game::GameBootstrap::Instance()->GetEventManager()->Subscribe<game::BeforeSaveEvent>(this, &SaveHook::On);
    }
    ~SaveHook() override {
        // The game may already be gone when the hook dies; then there is no bus left to leave.
        if (auto* root = game::GameBootstrap::Instance())
            root->GetEventManager()->Unsubscribe<game::BeforeSaveEvent>(this, &SaveHook::On);
    }
    void On(const game::BeforeSaveEvent&) {
        if (action_) action_();
    }

private:
    std::function<void()> action_;
};
HF_TYPE(SaveHook, "Tests.Game.Shop.SaveHook", HF_BASES(platform::Object))

namespace {

TEST(StoreDelivery, ARealMoneyLotIsConfirmedToTheStoreOnlyAfterItsGrantWasSaved) {
    platform::testing::TemporaryFolder data;
    // Declared after the folder and before the hook, so the hook goes first, then the game, then
    // the files it writes to.
    gametest::BootedGame run(data.Path());
    ASSERT_TRUE(run.StartUp(true));
    ASSERT_NE(Purchases(), nullptr);
    platform::StoreBillingStandIn* store = DesktopStore();
    ASSERT_NE(store, nullptr) << "the shipped settings sell through the store";
    EXPECT_TRUE(run.log.Contains("[BillingService] Behaviour EngineBillingBehaviour connected with marker: AndroidStore"));
    EXPECT_EQ(Billing()->GetProduct("backpack_offer")->PriceText, "$4.99");

    std::vector<std::string> seen;
    SaveHook saving([&] {
        // Records both facts at the moment of the save: the order must still be pending while the
        // lot already counts as bought.
        seen.push_back("save, pending " + std::to_string(store->PendingOrderIds().size()) + ", bought " +
                       std::to_string(Bought()));
    });
    store->SetBeforeConfirm([&](const platform::StoreOrder&) {
        // What a kill would leave: the committed preferences.
        const std::string committed = platform::PlayerPrefs::Open(data.Path())->GetString(services::DeliveredOrders::kKey, "");
        // The order being confirmed is still in the pending list here, which makes front() valid.
        // The bool prints as 1 when its id stands in the committed record and as 0 when it does
        // not.
        seen.push_back("confirm, saved delivered " +
                       std::to_string(committed.find(store->PendingOrderIds().front()) != std::string::npos));
    });
    Purchases()->Purchase(kStoreLot, kStoreOption);
    ASSERT_TRUE(run.Engine().RunUntil([] { return Bought() == 1; }, 60));
    // The whole list is compared, so a second save, a second confirm or a confirm ahead of the
    // save fails as well as a wrong count.
    EXPECT_EQ(seen, (std::vector<std::string>{"save, pending 1, bought 1", "confirm, saved delivered 1"}));
    EXPECT_TRUE(store->PendingOrderIds().empty());
    // The callback holds references to locals that are destroyed before the game is, so it must
    // not stay in the store.
    store->SetBeforeConfirm(nullptr);
    gametest::ExpectNoErrors(run.log);
}

// The points follow the order of a purchase; each leaves a different mix of pending order, granted
// lot and saved record for the next run to sort out.
enum class KillPoint { AfterPayment, AfterGrant, AfterSave, AfterConfirm };

// In the child: start, buy the store lot and wait for the kill at `point`.
[[noreturn]] void BuyAndDie(const std::filesystem::path& dataDir, KillPoint point, int reportFd) {
    gametest::BootedGame game(dataDir);
    platform::StoreBillingStandIn* store = game.StartUp(true) && Purchases() ? DesktopStore() : nullptr;
    // The letter tells the parent how far the child came: R for the wanted state, E for a missing
    // store or a wrong count, T when the point was never reached.
    if (!store) gametest::ReportAndAwaitKill(reportFd, 'E');
    // Stays empty for the other points, so that their saves run through undisturbed.
    std::optional<SaveHook> grant;
    // The event comes before the save is written, so the grant exists only in memory when the
    // child dies. The next run has to grant again from the pending order.
    if (point == KillPoint::AfterGrant)
        grant.emplace([reportFd] { gametest::ReportAndAwaitKill(reportFd, Bought() == 1 ? 'R' : 'E'); });
    // Runs when the grant is already committed but the order is still pending. The next run must
    // confirm it without adding a second lot.
    if (point == KillPoint::AfterSave)
        store->SetBeforeConfirm([reportFd](const platform::StoreOrder&) { gametest::ReportAndAwaitKill(reportFd, 'R'); });
    Purchases()->Purchase(kStoreLot, kStoreOption);
    // The bound keeps a purchase that never gets anywhere from hanging the child; it falls through
    // to the report of T.
    for (int frame = 0; frame < 60; ++frame) {
        game.Engine().Step();
        // The order is paid in this frame; its answer would come in the next.
        if (point == KillPoint::AfterPayment && !store->PendingOrderIds().empty())
            gametest::ReportAndAwaitKill(reportFd, Bought() == 0 ? 'R' : 'E');
        // Both conditions are needed: before the payment the pending list is empty too, but the
        // count is still 0.
        if (point == KillPoint::AfterConfirm && Bought() == 1 && store->PendingOrderIds().empty())
            gametest::ReportAndAwaitKill(reportFd, 'R');
    }
    gametest::ReportAndAwaitKill(reportFd, 'T');
}

TEST(StoreDelivery, ARunKilledAnywhereInAPurchaseEndsWithTheLotGrantedOnce) {
    const std::pair<const char*, KillPoint> points[] = {{"after the payment", KillPoint::AfterPayment},
                                                        {"after the grant", KillPoint::AfterGrant},
                                                        {"after the save", KillPoint::AfterSave},
                                                        {"after the confirm", KillPoint::AfterConfirm}};
    for (const auto& [name, point] : points) {
        SCOPED_TRACE(name);
        platform::testing::TemporaryFolder data;
        // A structured binding cannot portably be captured by reference in C++17, hence the copy
        // of point under its own name.
        const gametest::KilledChild child =
            gametest::RunChildAndKill([&, point = point](int reportFd) { BuyAndDie(data.Path(), point, reportFd); });
        // Any other letter means the child was not in the state under test, so the checks on the
        // next run would prove nothing.
        ASSERT_EQ(child.report, 'R');
        ASSERT_TRUE(child.killed);
        {
            // The inner scope ends this run before the later one opens the same folder.
            gametest::BootedGame next(data.Path());
            ASSERT_TRUE(next.StartUp(true));
            next.Engine().StepFrames(5);
            ASSERT_NE(DesktopStore(), nullptr);
            // A kill after the payment has to raise the count from 0 to 1, while one after the
            // save finds 1 and must leave it there.
            EXPECT_EQ(Bought(), 1);
            EXPECT_TRUE(DesktopStore()->PendingOrderIds().empty()) << "the order is confirmed at last";
            next.Engine().Quit();
            gametest::ExpectNoErrors(next.log);
        }
        // A third start catches a grant that was never saved (0) or an order delivered again (2).
        gametest::BootedGame later(data.Path());
        ASSERT_TRUE(later.StartUp(true));
        later.Engine().StepFrames(5);
        EXPECT_EQ(Bought(), 1) << "and stays granted once";
    }
}

} // namespace
} // namespace shoptest
