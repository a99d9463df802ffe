// The first-purchase reward in both flows: paid once per save on the first
// store purchase of any product, held back by the balance switch (shop flow)
// or a table without reward 1000, flagged at once, and never paid by two flows.
#include <gtest/gtest.h>

#include <optional>

#include "framework/models/ModelManager.h"
#include "game/core/manager/ConstantsModel.h"
#include "game/monetisation/firstpurchase/FirstPurchaseRewardController.h"
#include "game/monetisation/firstpurchase/FirstPurchaseRewardModel.h"
#include "game/monetisation/firstpurchase/PurchaseRewardController.h"
#include "game/monetisation/firstpurchase/PurchaseRewardModel.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/monetisation/rewards/RewardsWorld.h"

namespace firstpurchasetest {
namespace {

using rewardstest::Calls;
using rewardstest::Item;
using rewardstest::Pack;
using game::RewardActionType;

class FirstPurchaseTest : public rewardstest::RewardsWorld {
protected:
    FirstPurchaseTest() {
        Start(Table(), {Item(1000, RewardActionType::ADD_GOLD, "gold", 50)});
        SetSwitch("true");
    }

    static std::vector<game::RewardConfig> Table(bool withReward = true) {
        std::vector<game::RewardConfig> rows{Pack(7)};
        if (withReward) rows.push_back(Pack(1000));
        return rows;
    }

    void SetSwitch(const char* value) {
        auto& constants = Core().GetModelManager()->GetOrCreate<game::ConstantsModel>();
        constants.InjectBalance({{"CanGiveFirstPurchaseReward", value}});
        constants.Initialize();
    }

    // One flow on its own object, over the flag given, or (none) the one the saved state holds.
    template <class Model, class Controller>
    Controller& StartFlow(std::optional<bool> paidBefore = false, bool withReward = true) {
        auto& go = platform::GameObject::Create("FirstPurchase");
        go.SetActive(false);
        auto& model = go.AddComponent<Model>();
        go.AddComponent<game::GameControllersHost>();
        auto& flow = go.AddComponent<Controller>();
        go.SetActive(true);
        if (paidBefore) model.InjectData({*paidBefore});
        model.InjectBalance(Table(withReward));
        Step();
        return flow;
    }
    game::PurchaseRewardController& ShopFlow(std::optional<bool> paidBefore = false, bool withReward = true) {
        return StartFlow<game::PurchaseRewardModel, game::PurchaseRewardController>(paidBefore, withReward);
    }
    game::FirstPurchaseRewardController& SimpleFlow(std::optional<bool> paidBefore = false, bool withReward = true) {
        return StartFlow<game::FirstPurchaseRewardModel, game::FirstPurchaseRewardController>(paidBefore, withReward);
    }

    int Paid() const {
        return static_cast<int>(std::count(fake.calls.begin(), fake.calls.end(), "AddGold 50 FirstPurchaseReward"));
    }
};

TEST_F(FirstPurchaseTest, TheShopFlowPaysOnTheFirstPurchaseTheSwitchAllows) {
    game::PurchaseRewardController& flow = ShopFlow();
    int added = 0;
    auto heard = flow.OnRewardAdded.Connect([&](const game::RewardConfig& config) { added += config.RewardId; });
    const struct {
        const char* switchValue;
        const char* product;
        int paid;
        bool rewarded;
    } purchases[] = {
        {"false", "gold_pack_small", 0, false},  // switched off: nothing, the flag stays unset
        {"true", "backpack_offer", 1, true},     // switched on later: the next purchase pays
        {"true", "gold_pack_large", 1, true},    // a second purchase pays nothing more
    };
    for (const auto& p : purchases) {
        SCOPED_TRACE(p.product);
        SetSwitch(p.switchValue);
        flow.OnProductPurchased(p.product);
        EXPECT_EQ(Paid(), p.paid);
        EXPECT_EQ(flow.GetModel()->IsRewarded(), p.rewarded);
    }
    EXPECT_EQ(added, 1000);
}

TEST_F(FirstPurchaseTest, ATableWithoutTheRewardPaysNothingAndKeepsItOwed) {
    ExpectError("the reward table has no reward 1000");
    for (bool simple : {false, true}) {
        SCOPED_TRACE(simple);
        fake.calls.clear();
        if (simple) {
            auto& flow = SimpleFlow(false, false);
            flow.OnProductPurchased("starter_pack");
            EXPECT_FALSE(flow.GetModel()->IsRewarded());
            flow.GetModel()->InjectBalance(Table());
            flow.OnProductPurchased("starter_pack");
            EXPECT_TRUE(flow.GetModel()->IsRewarded());
            platform::Destroy(flow.GetGameObject());
        } else {
            auto& flow = ShopFlow(false, false);
            flow.OnProductPurchased("starter_pack");
            EXPECT_FALSE(flow.GetModel()->IsRewarded());
            flow.GetModel()->InjectBalance(Table());
            flow.OnProductPurchased("starter_pack");
            EXPECT_TRUE(flow.GetModel()->IsRewarded());
            platform::Destroy(flow.GetGameObject());
        }
        EXPECT_EQ(Paid(), 1);
        Step();
    }
}

TEST_F(FirstPurchaseTest, TheSimpleFlowSavesItsFlagAtOnceSoARestartDoesNotPayAgain) {
    SetSwitch("false");  // the simple flow has no switch
    auto& first = SimpleFlow();
    first.OnProductPurchased("bundle1");
    first.OnProductPurchased("bundle2");
    EXPECT_EQ(Paid(), 1);
    EXPECT_TRUE(first.GetModel()->Data().IsRewarded);
    platform::Destroy(first.GetGameObject());
    Step();
    // No save of every model ran: the next flow finds the flag in the saved state all the same.
    auto& next = SimpleFlow(std::nullopt);
    EXPECT_TRUE(next.GetModel()->IsRewarded());
    next.OnProductPurchased("bundle1");
    EXPECT_EQ(Paid(), 1);
}

TEST_F(FirstPurchaseTest, ASecondFlowInPlayIsRefusedSoTheRewardIsPaidOnce) {
    auto& shop = ShopFlow();
    auto& simple = SimpleFlow();
    EXPECT_FALSE(shop.IsRefused());
    EXPECT_TRUE(simple.IsRefused());
    EXPECT_TRUE(log.Contains("FirstPurchaseRewardController is refused: PurchaseRewardController already pays",
                             platform::LogLevel::Warning));
    shop.OnProductPurchased("bundle1");
    simple.OnProductPurchased("bundle1");
    EXPECT_EQ(Paid(), 1);
    EXPECT_FALSE(simple.GetModel()->IsRewarded());
    // Once the claiming flow is gone, a new flow may take over.
    platform::Destroy(shop.GetGameObject());
    Step();
    auto& later = SimpleFlow();
    EXPECT_FALSE(later.IsRefused());
}

} // namespace
} // namespace firstpurchasetest
