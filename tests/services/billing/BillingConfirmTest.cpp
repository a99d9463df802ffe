// The confirm step over the store behaviour: a paid order is confirmed to the
// store only after its grant was saved, orders never confirmed come back at
// connect and restore, and the saved set of delivered orders lets each order
// grant once, whatever point a run is killed at.
#include <gtest/gtest.h>

#include <map>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Random.h"
#include "services/billing/BillingService.h"
#include "services/core/ServicesManager.h"
#include "tests/services/billing/StoreTestSupport.h"

namespace services::testing {
namespace {

using Store = platform::StoreBillingStandIn;

BillingSettings StoreBillingSettings() {
    BillingSettings settings;
    settings.productDescriptions.emplace().descriptions = StoreDescriptions();
    return settings;
}

// Preferences whose committed state outlives the store, as a file would: a
// store made over the same disk reads what the last Save committed, and what
// was set but not saved is lost with the store.
using Disk = std::shared_ptr<std::map<std::string, platform::PreferenceValue>>;

class DiskPreferences final : public platform::PreferencesStore {
public:
    explicit DiskPreferences(Disk disk) : disk_(std::move(disk)) {
        for (const auto& [key, value] : *disk_) table_.Load(key, value);
    }

protected:
    platform::PreferenceTable& Table() override { return table_; }
    const platform::PreferenceTable& Table() const override { return table_; }
    bool Commit() override {
        disk_->clear();
        table_.ForEachValue([this](const std::string& key, const platform::PreferenceValue& value) { (*disk_)[key] = value; });
        return true;
    }

private:
    Disk disk_;
    platform::PreferenceTable table_;
};

// One run of the game over a data folder: its preferences (what a save point
// commits) and a billing service over the store, which outlives every run as a
// real store's server would. The buyer's grants are counted per order in the
// preferences, beside the service's set of delivered orders, so a save commits
// both at once and a kill loses both.
class GameRun {
public:
    GameRun(const Disk& data, std::shared_ptr<Store> store)
        : prefs_(std::make_unique<DiskPreferences>(data)), binding_(*prefs_) {
        service = std::make_unique<BillingService>();
        auto behaviour = std::make_unique<EngineBillingBehaviour>();
        behaviour->SetStore(std::move(store));
        behaviour->SetSettings(FixtureSettings());
        service->SetBehaviours(std::move(behaviour), nullptr);
        service->SetSettings(StoreBillingSettings());
        service->SetConnectTimeout(std::chrono::milliseconds(0));
        service->Inject(manager_);
    }
    ~GameRun() { service.reset(); }

    // What the shop does with a paid order: grant, mark, save, confirm.
    void Grant(const std::string& orderId) {
        platform::PlayerPrefs::SetInt("granted." + orderId, platform::PlayerPrefs::GetInt("granted." + orderId) + 1);
        service->MarkDelivered(orderId);
    }
    void Save() { platform::PlayerPrefs::Save(); }
    void GrantUndelivered() {
        std::vector<std::string> orders;
        for (const PurchaseData& record : service->TakeUndelivered()) {
            Grant(record.transactionId);
            orders.push_back(record.transactionId);
        }
        Save();
        for (const std::string& id : orders) service->ConfirmPurchase(id);
    }

    std::unique_ptr<BillingService> service;

private:
    platform::TypeRegistry types_;
    ServiceSettingsCollection collection_{&types_};
    ServicesManager manager_{&collection_};
    std::unique_ptr<platform::PreferencesStore> prefs_;
    platform::PlayerPrefs::ScopedBinding binding_;
};

class BillingConfirmTest : public ServicesTest {
protected:
    // The store answers on the main thread: frames alone move everything on.
    bool Frames(const std::function<bool()>& done) {
        for (int frame = 0; frame < 100 && !done(); ++frame) Frame();
        return done();
    }
    template <class T>
    T Await(platform::Task<T> task) {
        EXPECT_TRUE(Frames([&] { return task.IsCompleted(); }));
        return task.Result();
    }
    // Starts the run's service and lets its look at the unconfirmed orders end.
    void Start(GameRun& run) {
        ASSERT_TRUE(Await(run.service->Initialize()));
        for (int i = 0; i < 4; ++i) Frame();
    }
    static int Granted(const Disk& data, const std::string& orderId) {
        return DiskPreferences(data).GetInt("granted." + orderId, 0);
    }
};

TEST_F(BillingConfirmTest, AnOrderIsConfirmedOnlyAfterItsGrantWasSaved) {
    const Disk data = std::make_shared<std::map<std::string, platform::PreferenceValue>>();
    auto store = FixtureStore();
    GameRun run(data, store);
    Start(run);
    const ValueResult<PurchaseData> bought = Await(run.service->Purchase("gold"));
    ASSERT_TRUE(bought.IsSuccess) << bought.Error;
    const std::string order = bought.Data.transactionId;
    EXPECT_EQ(store->PendingOrderIds(), std::vector<std::string>{order});
    run.Grant(order);
    EXPECT_TRUE(store->Confirms().empty());
    run.Save();
    EXPECT_TRUE(run.service->ConfirmPurchase(order).IsSuccess);
    EXPECT_EQ(store->Confirms(), std::vector<std::string>{order});
    EXPECT_TRUE(store->PendingOrderIds().empty());
}

TEST_F(BillingConfirmTest, OrdersNeverConfirmedAreDeliveredAgainAtConnectAndOnRestore) {
    const Disk data = std::make_shared<std::map<std::string, platform::PreferenceValue>>();
    auto store = FixtureStore();
    // Paid while no game watched: a purchase that completed after its run ended.
    store->AddPendingOrder("gold", "store.gold", platform::StoreProductType::Consumable);
    const std::string late = store->PendingOrderIds().front();
    {
        GameRun run(data, store);
        int raised = 0;
        auto heard = run.service->OnUndelivered().Connect([&] { ++raised; });
        Start(run);
        EXPECT_EQ(raised, 1);
        ASSERT_TRUE(run.service->HasUndelivered());
        run.GrantUndelivered();
        EXPECT_EQ(store->Confirms(), std::vector<std::string>{late});

        // A restore finds one paid since the connect.
        store->AddPendingOrder("gems", "store.gems", platform::StoreProductType::Consumable);
        const ValueResult<PurchaseSequence> restored = Await(run.service->AsyncRestore());
        ASSERT_TRUE(restored.IsSuccess);
        for (int i = 0; i < 4; ++i) Frame();
        EXPECT_EQ(raised, 2);
        run.GrantUndelivered();
    }
    EXPECT_TRUE(store->PendingOrderIds().empty());
    EXPECT_EQ(Granted(data, late), 1);
}

// Seeded scripts of purchases that succeed, fail, are cancelled, never answer
// or are killed after the payment, the grant, the save or the confirm: when
// the last run has looked at the store, every paid order was granted exactly
// once and nothing else was.
TEST_F(BillingConfirmTest, EveryPaidOrderIsGrantedOnceWhateverTheScriptAndTheKills) {
    enum class Step { Success, Failure, Cancel, Silence, KillAfterPayment, KillAfterGrant, KillAfterSave, KillAfterConfirm };
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        const Disk data = std::make_shared<std::map<std::string, platform::PreferenceValue>>();
        platform::SystemRandom random(static_cast<std::int32_t>(seed));
        auto store = FixtureStore();
        std::vector<std::string> paid;
        auto run = std::make_unique<GameRun>(data, store);
        Start(*run);
        for (int purchase = 0; purchase < 8; ++purchase) {
            const auto step = static_cast<Step>(random.Next(8));
            Store::PurchaseScript script;
            if (step == Step::Failure) script = {Store::PurchaseOutcome::Fail, platform::StorePurchaseFailureReason::PaymentDeclined, "declined"};
            if (step == Step::Cancel) script = {Store::PurchaseOutcome::Fail};
            if (step == Step::Silence) script = {Store::PurchaseOutcome::Never};
            store->ScriptPurchases({script});
            const char* product = random.Next(2) == 0 ? "gold" : "gems";
            const std::size_t before = store->PendingOrderIds().size();
            platform::Task<ValueResult<PurchaseData>> bought = run->service->Purchase(product);
            if (step == Step::KillAfterPayment) {
                ASSERT_TRUE(Frames([&] { return store->PendingOrderIds().size() > before; }));
                paid.push_back(store->PendingOrderIds().back());
            } else if (step == Step::Silence) {
                for (int i = 0; i < 3; ++i) Frame();
                EXPECT_FALSE(bought.IsCompleted());
            } else {
                const ValueResult<PurchaseData> result = Await(bought);
                const bool success = step != Step::Failure && step != Step::Cancel;
                ASSERT_EQ(result.IsSuccess, success) << result.Error;
                if (success) {
                    const std::string order = result.Data.transactionId;
                    paid.push_back(order);
                    run->Grant(order);
                    if (step != Step::KillAfterGrant) {
                        run->Save();
                        if (step != Step::KillAfterSave) run->service->ConfirmPurchase(order);
                    }
                }
            }
            const bool kill = step >= Step::KillAfterPayment || step == Step::Silence;
            if (kill) {
                // The process ends: nothing more is saved, and what it queued never runs.
                run.reset();
                platform::MainThreadDispatcher::Clear();
                run = std::make_unique<GameRun>(data, store);
                Start(*run);
                run->GrantUndelivered();
            }
        }
        run.reset();
        platform::MainThreadDispatcher::Clear();
        GameRun last(data, store);
        Start(last);
        last.GrantUndelivered();
        EXPECT_TRUE(store->PendingOrderIds().empty());
        for (const std::string& order : paid) EXPECT_EQ(Granted(data, order), 1) << order;
        const DiskPreferences committed(data);
        int grants = 0;
        for (int number = 1; number < 40; ++number)
            for (const char* form : {"GPA.3301-0000-0000-", "DS-"}) {
                char id[32];
                std::snprintf(id, sizeof id, form[0] == 'G' ? "%s%05d" : "%s%d", form, number);
                grants += committed.GetInt(std::string("granted.") + id, 0);
            }
        EXPECT_EQ(grants, static_cast<int>(paid.size())) << "no unpaid order was granted";
    }
}

} // namespace
} // namespace services::testing
