// The shipped game's rewards controller: it stands on the start scene's shop
// object and checks the shipped reward tables without an error; coin lots
// bought in the shop pay at once (the survivor's bundle into a bag with one
// free slot, the rest into the mail; a night of free energy; an experience
// boost) and all of it is found again after a restart; a store lot's grant is
// saved before it is reported, so that it survives a kill right after.
#include <gtest/gtest.h>

#include "framework/controllers/ControllersManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerEnergyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemAmount.h"
#include "game/items/ItemController.h"
#include "game/loot/mail/MailController.h"
#include "game/monetisation/rewards/RewardGrantEvents.h"
#include "game/monetisation/rewards/RewardsController.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "tests/game/BootedGame.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace rewardstest {
namespace {

constexpr std::int32_t kBundleLot = 25, kBundleOption = 31, kBundlePrice = 500;  // reward 40
constexpr std::int32_t kEnergyLot = 27, kEnergyOption = 33, kEnergyPrice = 300;  // reward 42
constexpr std::int32_t kBoostLot = 28, kBoostOption = 34, kBoostPrice = 200;     // reward 43
constexpr std::int32_t kCrateLot = 29, kCrateOption = 35;                        // reward 44: loot box 101
constexpr std::int32_t kStoreCoinLot = 13, kStoreCoinOption = 2;                 // gold_pack_small, reward 4: 100 gold

framework::ControllersManager* Controllers() {
    auto* root = game::GameBootstrap::Instance();
    return root ? root->GetControllersManager() : nullptr;
}
game::PurchaseController* Purchases() { return Controllers()->Get<game::PurchaseController>(); }
game::RewardsController* Rewards() { return Controllers()->Get<game::RewardsController>(); }
std::uint32_t Id(const char* name) { return *game::ItemController::Controller()->ItemIdByName(name); }
std::uint32_t InBag(const char* name) { return game::InventoryManager::Current()->GetItemCount(Id(name), false); }

std::int32_t InMail(const char* name) {
    std::int32_t units = 0;
    for (const game::MailRecord& record : game::GameManager::Instance()->Mail()->Model().MailRecords())
        if (record.Id == static_cast<std::int32_t>(Id(name))) units += record.Count;
    return units;
}

void BuyWithCoins(std::int32_t lot, std::int32_t option, std::int32_t price) {
    auto& currency = game::GameManager::Instance()->Currency();
    currency.AddGold(price, "Test");
    Purchases()->Purchase(lot, option);
}

// Stone stacks into the bag until one slot is left free.
void FillBagToOneFreeSlot() {
    game::InventoryManager& inventory = *game::InventoryManager::Current();
    const std::uint32_t stone = Id("stone");
    while (inventory.CanAddItems({game::ItemAmount(stone, 50), game::ItemAmount(stone, 50)}, true))
        inventory.AddItem(game::ItemAmount(stone, 50), "Test");
}

class Heard : public platform::Object {
    HF_TYPE_BODY(Heard)
public:
    std::vector<std::string> events;
    void OnLootbox(const game::LootboxGrant& e) {
        events.push_back("lootbox " + std::to_string(e.LootboxId) + "x" + std::to_string(e.Count));
    }
    void OnSaved(const game::RewardSavedEvent& e) { events.push_back("saved " + std::to_string(e.RewardId) + " " + e.PurchaseId); }
};
HF_TYPE(Heard, "Tests.Game.Rewards.Heard", HF_BASES(platform::Object))

struct Found {
    std::int32_t gold = 0, provisions = 0, reanimators = 0;
    std::uint32_t beansInBag = 0;
    std::int32_t waterInMail = 0, aidInMail = 0;
    bool freeEnergy = false, boost = false;
    friend bool operator==(const Found&, const Found&) = default;
};
Found LookAround() {
    game::GameManager& manager = *game::GameManager::Instance();
    return {manager.Currency().Gold(), manager.Currency().Provisions(), manager.Currency().ReanimatorsCount(),
            InBag("canned_beans"), InMail("water_bottle"), InMail("first_aid_kit"),
            manager.Energy().IsInfiniteEnergyActive(), manager.Experience().IsXpBoosterActive()};
}

TEST(RewardsRun, CoinLotsPayAtOnceIntoBagAndMailAndAllOfItSurvivesARestart) {
    platform::testing::TemporaryFolder data;
    Found bought;
    {
        gametest::BootedGame run(data.Path());
        ASSERT_TRUE(run.StartUp(true));
        game::RewardsController* rewards = Rewards();
        ASSERT_NE(rewards, nullptr) << "the shop object carries the rewards controller";
        Heard heard;
        game::GameManager::Instance()->Bus()->Subscribe<game::LootboxGrant>(&heard, &Heard::OnLootbox);

        FillBagToOneFreeSlot();
        EXPECT_TRUE(rewards->CanAddRewardItems(4)) << "a reward without bag items fits a full bag";
        EXPECT_FALSE(rewards->CanAddRewardItems(40)) << "beans and water fit only one at a time";
        for (const game::RewardItem& item : rewards->GetModel()->GetRewardItems(40))
            EXPECT_TRUE(rewards->CanAddRewardItem(item)) << item.ItemName << " fits alone";

        const Found before = LookAround();
        BuyWithCoins(kBundleLot, kBundleOption, kBundlePrice);
        Found now = LookAround();
        EXPECT_EQ(now.gold, before.gold + 100) << "the coins paid, the bundle's 100 back";
        EXPECT_EQ(now.provisions, before.provisions + 3);
        EXPECT_EQ(now.reanimators, before.reanimators + 1);
        EXPECT_EQ(now.beansInBag, before.beansInBag + 4) << "the beans took the free slot";
        EXPECT_EQ(now.waterInMail, before.waterInMail + 4) << "the water the full bag refused waits in the mail";
        EXPECT_EQ(now.aidInMail, before.aidInMail + 2);
        EXPECT_TRUE(run.log.Contains("[RewardsController] Reward 40 x1 (Shop/Purchase)"));
        EXPECT_TRUE(run.log.Contains("the bag took 0 of 4 \"water_bottle\"; 4 go to the mail"));

        BuyWithCoins(kEnergyLot, kEnergyOption, kEnergyPrice);
        BuyWithCoins(kBoostLot, kBoostOption, kBoostPrice);
        BuyWithCoins(kCrateLot, kCrateOption, 350);
        bought = LookAround();
        EXPECT_TRUE(bought.freeEnergy) << "a night of free energy runs";
        EXPECT_TRUE(bought.boost) << "the experience boost runs";
        EXPECT_EQ(heard.events, std::vector<std::string>{"lootbox 101x1"}) << "the crate is handed to the loot boxes";
        run.Engine().Quit();
        gametest::ExpectNoErrors(run.log);
    }
    gametest::BootedGame next(data.Path());
    ASSERT_TRUE(next.StartUp(true));
    EXPECT_EQ(LookAround(), bought);
    gametest::ExpectNoErrors(next.log);
}

// The store's coin pack pays 100; the first store purchase of a save adds the starter bundle's 150.
constexpr std::int32_t kPackAndBundle = 250;

// In the child: buy the store's coin pack, wait until it is paid (the store
// purchase saves its grant in the same step), report it, and wait for the kill
// (no save point of its own).
[[noreturn]] void BuyFromTheStoreAndWait(const std::filesystem::path& dataDir, int reportFd) {
    char report = 'E';
    {
        gametest::BootedGame game(dataDir);
        if (game.StartUp(true) && Purchases()) {
            // No coins before: what the next run finds is the pack's and, this
            // being the save's first store purchase, the starter bundle's.
            auto& currency = game::GameManager::Instance()->Currency();
            currency.SpendGold(currency.Gold(), "Test");
            Purchases()->Purchase(kStoreCoinLot, kStoreCoinOption);
            game.Engine().RunUntil([&] { return currency.Gold() == kPackAndBundle; }, 300);
            if (currency.Gold() == kPackAndBundle) report = 'R';
        }
        gametest::ReportAndAwaitKill(reportFd, report);
    }
}

TEST(RewardsRun, AStoreLotsGrantIsSavedBeforeItIsReportedAndSurvivesAKill) {
    platform::testing::TemporaryFolder data;
    const gametest::KilledChild child =
        gametest::RunChildAndKill([&](int reportFd) { BuyFromTheStoreAndWait(data.Path(), reportFd); });
    ASSERT_EQ(child.report, 'R') << "the child heard no report of a saved grant";
    ASSERT_TRUE(child.killed);
    gametest::BootedGame next(data.Path());
    ASSERT_TRUE(next.StartUp(true));
    EXPECT_EQ(game::GameManager::Instance()->Currency().Gold(), kPackAndBundle)
        << "the pack's coins and the first-purchase bundle's were saved with the grant";
    gametest::ExpectNoErrors(next.log);
}

} // namespace
} // namespace rewardstest
