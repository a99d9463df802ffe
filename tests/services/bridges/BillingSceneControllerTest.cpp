// The billing bridge republishes the billing service's purchase reports on the
// bus while it is subscribed, with one handler of each kind at most.

#include <gtest/gtest.h>

#include "framework/events/EventManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "services/bridges/BillingSceneController.h"
#include "services/bridges/PurchaseBusEvents.h"
#include "tests/services/ServicesTestSupport.h"

namespace services::testing {

// Writes both kinds of event into one list of text lines, so a single comparison checks their
// contents and the order in which they arrived.
class PurchaseListener : public platform::Object {
public:
    std::vector<std::string> seen;
    // The value is cut to a whole number before printing, so 149 reads "149" with no decimals.
    void OnStatus(const PurchaseStatusEvent& e) {
        seen.push_back("status " + e.BundleID + " " + e.Callback + " " + e.CurrencyType + " " +
                       std::to_string(static_cast<int>(e.CurrencyValue)));
    }
    void OnCompleted(const PurchaseCompletedEvent& e) {
        seen.push_back("completed " + e.PaymentId() + " " + e.InAppName() + " " + e.InAppCurrencyISOCode() +
                       (e.IsValid() ? " valid" : " invalid"));
    }
};

namespace {

class BillingSceneControllerTest : public ServicesTest {
protected:
    // Both bus subscriptions are made here, once, so whatever a test finds in the list depends on
    // the controller's own Subscribe() and Unsubscribe().
    BillingSceneControllerTest() {
        controller = &platform::GameObject::Create("Billing").AddComponent<BillingSceneController>();
        controller->SetEventManager(&bus);
        controller->Inject(&billing);
        bus.Subscribe<PurchaseStatusEvent>(&listener, &PurchaseListener::OnStatus);
        bus.Subscribe<PurchaseCompletedEvent>(&listener, &PurchaseListener::OnCompleted);
    }

    // Declared first, so it exists before the constructor creates the game object and is destroyed
    // after the bus and the service.
    platform::Engine engine;
    framework::EventManager bus;
    BillingService billing;
    PurchaseListener listener;
    // Not owned: the component belongs to its game object.
    BillingSceneController* controller = nullptr;
};

// The counts must go 1, 0, 1, 0 over the rounds. A handler left behind by Unsubscribe() would show
// as 1 after the first round, and a purchase would then be reported twice.
TEST_F(BillingSceneControllerTest, EnablingAgainAndAgainLeavesOneHandlerOfEachKindWhileEnabled) {
    for (int round = 0; round < 3; ++round) {
        controller->Subscribe();
        EXPECT_EQ(billing.OnPurchaseStatus().Count(), 1u);
        EXPECT_EQ(billing.OnPurchaseCompleted().Count(), 1u);
        controller->Unsubscribe();
        EXPECT_EQ(billing.OnPurchaseStatus().Count(), 0u);
        EXPECT_EQ(billing.OnPurchaseCompleted().Count(), 0u);
    }
}

TEST_F(BillingSceneControllerTest, PurchaseReportsBecomeBusEventsWhileSubscribed) {
    controller->Subscribe();
    billing.OnPurchaseCompleted().Invoke(PurchaseCompletedRecord("p-1", 1.49f, "gold_pack_small", "EUR", true));
    billing.OnPurchaseStatus().Invoke(PurchaseStatusRecord("gold_pack_small", "Complete", "Real", 149));
    controller->Unsubscribe();
    // Raised after Unsubscribe(), so "late" must be missing from the list, while the two earlier
    // reports stay in the order they were raised.
    billing.OnPurchaseStatus().Invoke(PurchaseStatusRecord("late", "Complete", "Real", 1));
    EXPECT_EQ(listener.seen, (std::vector<std::string>{"completed p-1 gold_pack_small EUR valid",
                                                       "status gold_pack_small Complete Real 149"}));
}

}  // namespace
}  // namespace services::testing
