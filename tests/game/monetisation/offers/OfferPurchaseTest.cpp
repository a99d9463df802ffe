// Buying an offer: the request becomes a store purchase of the product that
// sells the offer's reward; a successful one grants, prices and books the
// offer in that order and confirms the order only after the save point; a
// refused or failed one, or a reward without exactly one product row, publishes
// nothing. Also on the shipped game: every switched-on offer has its product,
// and a request logs "Purchase Offer {id}" and books the offer.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <stdexcept>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/GameBootstrap.h"
#include "game/core/GameControllersHost.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/events/SaveEvents.h"
#include "game/monetisation/offers/OffersController.h"
#include "game/monetisation/offers/purchase/OfferPriceRecord.h"
#include "game/monetisation/offers/purchase/OfferPurchaseController.h"
#include "game/monetisation/offers/purchase/OffersPurchaseModel.h"
#include "game/monetisation/shop/ShopEvents.h"
#include "game/monetisation/shop/ShopStore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Task.h"
#include "tests/game/GameWorld.h"
#include "tests/game/ShippedHome.h"

namespace offerpurchasetest {

// A store that answers each purchase as the test says, at once or when the
// test completes it, and writes what it was asked into the shared record.
class OfferStore : public game::IShopStore {
public:
    // Keeps a reference to the caller's list, so store calls and bus events land in one sequence
    // and a test can check their order against each other. The list must outlive the store.
    explicit OfferStore(std::vector<std::string>& heard) : heard_(heard) {}
    // Answers for coming purchases, taken from the front. Once it is empty, purchases succeed. It
    // is not read while throws or hold is set.
    std::deque<bool> outcomes;
    bool hold = false;
    bool throws = false;
    // Purchases waiting for Answer, in the order they were asked. Entries are not removed once
    // answered, so an index stays valid: index 0 is order1 and index 1 is order2, as long as hold
    // was set from the first purchase.
    std::deque<std::pair<platform::TaskCompletionSource<game::StorePurchase>, std::string>> held;
    int orders = 0;

    bool IsConnected() const override { return true; }
    std::optional<game::StoreProduct> GetProduct(const std::string&) const override { return std::nullopt; }
    // The form without a payload always fails, so a controller that used it would miss the grants
    // the tests expect.
    platform::Task<services::Result> Purchase(std::string) override {
        return platform::Task<services::Result>::FromResult(services::Result(false, "use the payload form"));
    }
    platform::Task<game::StorePurchase> PurchaseOrderWithPayload(std::string productId, std::string payload) override {
        // Written before the outcome is decided, so refused, failing and held purchases leave
        // their "store" line as well.
        heard_.push_back("store " + productId + " '" + payload + "'");
        const game::StoreOrder order{productId, "order" + std::to_string(++orders)};
        // The failure travels inside the returned task rather than being thrown from this call, so
        // it is the code that waits for the task that has to handle it. This case wins over hold
        // and outcomes.
        if (throws) {
            platform::TaskCompletionSource<game::StorePurchase> failing;
            failing.SetException(std::make_exception_ptr(std::runtime_error("store crashed")));
            return failing.GetTask();
        }
        if (hold) {
            // The order id is fixed now, at the request, so answers given in another order still
            // carry the id of their own purchase.
            held.emplace_back(platform::TaskCompletionSource<game::StorePurchase>(), order.OrderId);
            return held.back().first.GetTask();
        }
        bool success = true;
        if (!outcomes.empty()) {
            success = outcomes.front();
            outcomes.pop_front();
        }
        return platform::Task<game::StorePurchase>::FromResult(game::StorePurchase{
            success ? services::Result(true, "") : services::Result(false, "UserCancelled"), order});
    }
    void Answer(std::size_t index, bool success) {
        // An index that was never asked for throws here instead of answering some other purchase.
        // The controller's follow-up runs inside SetResult: the tests read its events straight
        // afterwards, without a frame in between.
        auto& [source, orderId] = held.at(index);
        source.SetResult(game::StorePurchase{success ? services::Result(true, "") : services::Result(false, "Declined"),
                                             game::StoreOrder{"", orderId}});
    }
    void MarkDelivered(const game::StoreOrder& order) override { heard_.push_back("delivered " + order.OrderId); }
    void Confirm(const game::StoreOrder& order) override { heard_.push_back("confirm " + order.OrderId); }
    platform::Connection ConnectOnConnected(std::function<void()>) override { return {}; }
    platform::Connection ConnectOnFailPurchase(std::function<void(const std::string&, const std::string&)>) override {
        return {};
    }

private:
    std::vector<std::string>& heard_;
};

class BusRecorder : public platform::Object {
    HF_TYPE_BODY(BusRecorder)
public:
    std::vector<std::string> heard;
    void OnReward(const game::RewardEvent& e) {
        // A reward 7 with amount 1 and source "Offer" becomes "grant 7x1 Offer". The tests compare
        // these lines as text and one of them by prefix, so a change to the format must be made in
        // the expectations too.
        heard.push_back("grant " + std::to_string(e.RewardId) + "x" + std::to_string(e.Amount) + " " + e.Source);
    }
    void OnPrice(const game::OfferPriceRecord& e) {
        heard.push_back("price " + std::to_string(e.OfferId) + " '" + e.Price + "'");
    }
    void OnClaim(const game::OfferRewardClaimRecord& e) {
        heard.push_back("claim " + std::to_string(e.OfferId) + " " + std::to_string(e.RewardId));
    }
    void OnDays(const game::DaysNoPaymentsCondition& e) { heard.push_back("days " + std::to_string(e.Value())); }
    void OnSave(const game::SaveRequestedEvent&) { heard.push_back("save"); }
};
HF_TYPE(BusRecorder, "Tests.Game.Offers.BusRecorder", HF_BASES(platform::Object))

game::OffersConfig Offer(std::int32_t id, std::int32_t reward) {
    game::OffersConfig row;
    row.IsOn = true;
    row.OfferId = id;
    row.RewardId = reward;
    return row;
}

class OfferPurchaseTest : public gametest::CoreWorld {
protected:
    // The object stays inactive until the rows and the store are in place, so the controller does
    // not wake without them. The recorder subscribes last and therefore hears nothing from the
    // start itself. The subscriptions are made without looking for earlier ones, so call this once
    // in a test.
    void Start(std::vector<game::OffersPurchaseConfig> rows, std::vector<game::OffersConfig> offers = {}) {
        auto& go = platform::GameObject::Create("Shop");
        go.SetActive(false);
        model = &go.AddComponent<game::OffersPurchaseModel>();
        go.AddComponent<game::GameControllersHost>();
        controller = &go.AddComponent<game::OfferPurchaseController>();
        // The type of the rows picks the overload: first the product rows, then the offers that
        // are checked against them.
        model->InjectBalance(std::move(rows));
        model->InjectBalance(std::move(offers));
        controller->SetStore(&store);
        go.SetActive(true);
        Step();
        shop = &go;
        Bus().Subscribe<game::RewardEvent>(&recorder, &BusRecorder::OnReward);
        Bus().Subscribe<game::OfferPriceRecord>(&recorder, &BusRecorder::OnPrice);
        Bus().Subscribe<game::OfferRewardClaimRecord>(&recorder, &BusRecorder::OnClaim);
        Bus().Subscribe<game::DaysNoPaymentsCondition>(&recorder, &BusRecorder::OnDays);
        Bus().Subscribe<game::SaveRequestedEvent>(&recorder, &BusRecorder::OnSave);
    }
    // Goes over the event bus as the game's own requests do, not straight to the controller. With
    // a store that answers at once, the whole purchase is finished when this returns.
    void Request(std::int32_t offerId, std::int32_t rewardId, std::string placement = "HUDPlacement") {
        Bus().Publish(game::OfferPurchaseRequest(offerId, rewardId, std::move(placement)));
    }
    // Hands over the lines and leaves the list empty, so each call shows what happened since the
    // previous one.
    std::vector<std::string> Take() { return std::exchange(recorder.heard, {}); }

    // Must stay above the store, whose initialiser binds to this object's list: members are built
    // in the order of their declaration and destroyed in reverse.
    BusRecorder recorder;
    OfferStore store{recorder.heard};
    platform::GameObject* shop = nullptr;
    game::OffersPurchaseModel* model = nullptr;
    game::OfferPurchaseController* controller = nullptr;
};

TEST(OfferPriceDigitsTest, KeepsTheDigitsOfTheProductIdInOrder) {
    // The result is text, not a number, so leading zeros survive, and digits from separate places
    // are joined: "a1b2c3" gives "123".
    const std::vector<std::pair<std::string, std::string>> cases{
        {"pack_offer_0042", "0042"}, {"starter_pack", ""}, {"a1b2c3", "123"}, {"", ""}, {"bundle10_new", "10"}};
    for (const auto& [product, digits] : cases)
        EXPECT_EQ(game::OfferPurchaseController::PriceDigits(product), digits) << product;
}

TEST_F(OfferPurchaseTest, ASuccessfulPurchaseGrantsPricesBooksThenConfirmsAfterTheSave) {
    Start({{7, 0, "pack_offer_0042"}});
    Request(42, 7);
    // The price '0042' comes from the product id, not from the offer id 42. The save stands
    // between the delivery mark and the confirmation because a confirmed order is settled for the
    // store: if the game stopped after confirming but before saving, the player would have paid
    // and lost the reward.
    EXPECT_EQ(Take(), (std::vector<std::string>{"store pack_offer_0042 'Offer 42'", "grant 7x1 Offer",
                                                "price 42 '0042'", "claim 42 7", "days 0", "delivered order1",
                                                "save", "confirm order1"}));
    EXPECT_TRUE(log.Contains("Purchase Offer 42"));
}

TEST_F(OfferPurchaseTest, ProductIdWithoutDigitsGivesAnEmptyPrice) {
    Start({{7, 0, "starter_pack"}});
    Request(1, 7);
    const auto heard = Take();
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard[2], "price 1 ''");
}

TEST_F(OfferPurchaseTest, RefusedOrFailingStorePublishesNothing) {
    Start({{7, 0, "pack_1"}});
    // One refusal for the first request. The second finds the queue empty, but throws is set by
    // then and decides its outcome.
    store.outcomes = {false};
    Request(1, 7);
    EXPECT_EQ(Take(), (std::vector<std::string>{"store pack_1 'Offer 1'"}));
    store.throws = true;
    Request(1, 7);
    EXPECT_EQ(Take(), (std::vector<std::string>{"store pack_1 'Offer 1'"}));
    // The count must fall back after a refusal and after an exception alike; a purchase that ended
    // without being counted down would show here.
    EXPECT_EQ(controller->RunningPurchases(), 0);
    EXPECT_TRUE(log.Contains("store crashed"));
}

// A reward with no product row or two is reported once at load, and its
// request reaches no store and publishes nothing.
TEST_F(OfferPurchaseTest, RewardWithoutExactlyOneProductRowIsReportedAndNotSold) {
    // Both errors are announced before Start, because the first is already logged while the rows
    // load.
    ExpectError("cannot be bought");
    ExpectError("is not bought");
    // One row for reward 7, two for reward 8 and none for reward 9, so offers 1, 2 and 3 cover the
    // valid case and both faults.
    Start({{7, 0, "pack_7"}, {8, 0, "pack_8a"}, {8, 0, "pack_8b"}}, {Offer(1, 7), Offer(2, 8), Offer(3, 9)});
    EXPECT_TRUE(log.Contains("offer 2 cannot be bought: reward 8 has more than one product row"));
    EXPECT_TRUE(log.Contains("offer 3 cannot be bought: reward 9 has no product row"));
    EXPECT_FALSE(log.Contains("offer 1 cannot be bought"));
    Request(2, 8);
    Request(3, 9);
    // The store writes into the same list, so an empty one shows both that no event was published
    // and that the store was not asked.
    EXPECT_TRUE(Take().empty());
}

// Two purchases of one offer waiting at the store: each answer books its own
// request, in the order the answers come; a refused one books nothing.
TEST_F(OfferPurchaseTest, OverlappingPurchasesEachPublishTheirOwnResult) {
    Start({{7, 0, "pack_7"}, {9, 0, "pack_9"}});
    store.hold = true;
    Request(1, 7);
    Request(2, 9);
    Request(1, 7);
    // Drops the three "store" lines, so that the later check sees the results alone.
    Take();
    // Two requests for the same offer count separately; the second is not merged with the first.
    EXPECT_EQ(controller->RunningPurchases(), 3);
    // Index 1 is the request for offer 2, so order2 is booked first, with the price '9' from
    // "pack_9". Index 2 is refused and leaves no line. Index 0 then books offer 1 as order1. Each
    // run of lines is complete before the next begins.
    store.Answer(1, true);
    store.Answer(2, false);
    store.Answer(0, true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"grant 9x1 Offer", "price 2 '9'", "claim 2 9", "days 0",
                                                "delivered order2", "save", "confirm order2", "grant 7x1 Offer",
                                                "price 1 '7'", "claim 1 7", "days 0", "delivered order1", "save",
                                                "confirm order1"}));
}

TEST_F(OfferPurchaseTest, AnswerAfterTheControllerIsGoneReachesNoOne) {
    Start({{7, 0, "pack_7"}});
    store.hold = true;
    Request(1, 7);
    Take();
    platform::Destroy(*shop);
    // A frame passes so that the destruction has taken effect before the answer arrives.
    Step();
    // The task still completes, though the controller that waits for it is gone. The recorder is
    // still subscribed, so a follow-up that went on to publish would be heard.
    store.Answer(0, true);
    EXPECT_TRUE(Take().empty());
}

// Seeded requests and answers: every successful purchase publishes exactly one
// grant and one claim of its own offer, and nothing else does.
TEST_F(OfferPurchaseTest, ConservationOverSeededRequestsAndAnswers) {
    Start({{7, 0, "pack_7"}, {9, 0, "pack_9"}});
    store.hold = true;
    // The fixed seed makes the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(1138);
    std::vector<std::pair<std::int32_t, std::int32_t>> asked;
    std::map<std::int32_t, int> expectedClaims;
    std::size_t answered = 0;
    for (int step = 0; step < 200; ++step) {
        // About half of the steps make a request. The others answer the oldest open one, or do
        // nothing when none is open.
        if (random() % 2 == 0) {
            const bool first = random() % 2 == 0;
            const std::int32_t offer = first ? 1 : 2;
            Request(offer, first ? 7 : 9);
            // Kept in step with the store's held list, so that one index finds both the request
            // and its answer.
            asked.emplace_back(offer, first ? 7 : 9);
        } else if (answered < asked.size()) {
            const bool success = random() % 3 != 0;
            // Must come before the Answer call, which moves the index on to the next request.
            if (success) ++expectedClaims[asked[answered].first];
            store.Answer(answered++, success);
        }
    }
    while (answered < asked.size()) store.Answer(answered++, false);
    // Both maps are keyed by offer, so reward 7 counts for offer 1 and reward 9 for offer 2. An
    // entry appears with its first hit, so an offer without a success is missing from the expected
    // and the counted map alike and they still compare equal.
    std::map<std::int32_t, int> grants;
    std::map<std::int32_t, int> claims;
    for (const std::string& line : Take()) {
        if (line.rfind("grant 7", 0) == 0) ++grants[1];
        if (line.rfind("grant 9", 0) == 0) ++grants[2];
        if (line == "claim 1 7") ++claims[1];
        if (line == "claim 2 9") ++claims[2];
    }
    EXPECT_EQ(claims, expectedClaims);
    EXPECT_EQ(grants, expectedClaims);
    // The loop above refused the requests still open, so none may be left running.
    EXPECT_EQ(controller->RunningPurchases(), 0);
}

class ShippedOfferPurchaseTest : public gametest::ShippedHome {};

// The shipped offers each have one product, and a request on the development
// store logs the purchase and books the offer.
TEST_F(ShippedOfferPurchaseTest, RequestIsLoggedAndBooksTheOffer) {
    EXPECT_FALSE(game_->log.Contains("cannot be bought"));
    game::OffersController* offers = game::OffersController::Current();
    ASSERT_NE(offers, nullptr);
    game::OfferEntity* offer = offers->GetModel()->FindOffer(5);
    ASSERT_NE(offer, nullptr);
    // The test waits for a rise above this count, so it does not depend on the offer starting at
    // zero.
    const std::int32_t before = offer->PurchaseCount();
    offers->RequestPurchase(*offer);
    // The purchase on the shipped game may take several frames, so the engine runs until the count
    // rises. The limit of 300 turns a purchase that never completes into a failure instead of an
    // endless wait.
    ASSERT_TRUE(game_->Engine().RunUntil([&] { return offer->PurchaseCount() > before; }, 300));
    EXPECT_TRUE(game_->log.Contains("Purchase Offer 5"));
}

} // namespace offerpurchasetest
