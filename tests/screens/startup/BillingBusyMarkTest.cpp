// The store purchase busy mark, kept from the start-up scene: on the shipped
// home it is hidden, shows while an offer's store purchase runs and hides
// again once the store has answered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/monetisation/offers/OffersController.h"
#include "game/monetisation/offers/OffersModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "screens/startup/BillingProcessViewController.h"
#include "services/billing/BillingService.h"
#include "services/core/ServicesManager.h"
#include "tests/game/ShippedHome.h"

namespace billingbusytest {
namespace {

// Buys an offer on the shipped home and watches the busy mark through the whole purchase. A
// listener on the billing service notes, at each change, the new busy state together with whether
// the mark is visible at that moment. Comparing the full list of notes then checks the order of
// the changes, their number and the mark's state at each of them.
class BillingBusyMarkTest : public gametest::ShippedHome {};

TEST_F(BillingBusyMarkTest, ShowsWhileAnOfferPurchaseRunsAndHidesOnItsResult) {
    auto* view = platform::FindObjectOfType<ui::BillingProcessViewController>(true);
    ASSERT_NE(view, nullptr) << "kept from the start-up scene";
    platform::GameObject* mark = view->busyMark.Get();
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->ActiveSelf());

    services::BillingService* billing = services::ServicesManager::Instance()->Get<services::BillingService>();
    ASSERT_NE(billing, nullptr);
    std::vector<std::string> seen;
    auto changes = billing->OnChangeProcessPurchase().Connect([&](bool busy) {
        seen.push_back(std::string(busy ? "busy" : "idle") + (mark->ActiveSelf() ? " shown" : " hidden"));
    });

    game::OffersController* offers = game::OffersController::Current();
    ASSERT_NE(offers, nullptr);
    game::OfferEntity* offer = offers->GetModel()->FindOffer(5);
    ASSERT_NE(offer, nullptr);
    // The wait below ends on a rise above this count, so it doesn't depend on how often the offer
    // was bought before.
    const std::int32_t before = offer->PurchaseCount();
    offers->RequestPurchase(*offer);
    ASSERT_TRUE(game_->Engine().RunUntil([&] { return offer->PurchaseCount() > before; }, 300));
    // The mark must already have followed the change when the listener runs: "busy hidden" would
    // mean it lagged behind. An exact list also rules out repeated changes.
    EXPECT_EQ(seen, (std::vector<std::string>{"busy shown", "idle hidden"}));
    EXPECT_FALSE(mark->ActiveSelf());
    EXPECT_FALSE(billing->IsProcessPurchase());
}

}  // namespace
}  // namespace billingbusytest
