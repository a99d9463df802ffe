// The offers controller on the test's clocks and store connection: condition
// events start offers (only triggering ones, only while the store is
// connected), forced conditions end them, the per-frame pass ends what ran out
// and re-shows once per repush cooldown, purchases book once and end the
// excluded offers, groups pick their least shown offer or their fallback, and
// the developer hooks do what they answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/monetisation/offers/OffersWorld.h"

namespace offerstest {

// What the controller put on the bus, in order.
class BusRecorder : public platform::Object {
    HF_TYPE_BODY(BusRecorder)
public:
    // Holds one string per record in order of arrival, whatever its type, so a single comparison
    // covers the order across the three subscriptions.
    std::vector<std::string> heard;
    void OnState(const game::OfferPlacementStateRecord& r) { heard.push_back(r.PlacementId + (r.State ? " on" : " off")); }
    void OnRequest(const game::OfferPurchaseRequest& r) {
        heard.push_back("buy " + std::to_string(r.OfferId) + " " + std::to_string(r.RewardId) + " " + r.PlacementId);
    }
    void OnFirst(const game::OfferIdRecord& r) { heard.push_back("first " + std::to_string(r.OfferId)); }
};
HF_TYPE(BusRecorder, "Tests.Game.Offers.BusRecorder", HF_BASES(platform::Object))

namespace {

using game::ConditionType;
using Heard = std::vector<std::string>;

class OffersControllerTest : public OffersWorld {};

TEST_F(OffersControllerTest, OnlyATriggeringConditionStartsAnOfferAndOnlyWhenAllHold) {
    OfferTables rows;
    // The false makes the location a condition that must hold but cannot start the offer itself;
    // level_3 is the one that can.
    rows.conditions = {Condition("level_3", "3", ">=", ConditionType::Level),
                       Condition("home", "HomeLocation", "==", ConditionType::Location, false)};
    rows.offers = {Offer(1, "home,level_3")};
    StartOffers(rows);
    Publish<game::EnergyChangedCondition>(5.0f, 1.0f, "Test");
    Publish<game::LevelCondition>(3);
    EXPECT_EQ(Take(), Heard{}) << "the location has not arrived yet";
    Publish<game::LocationCondition>("HomeLocation");
    EXPECT_EQ(Take(), Heard{}) << "the location does not trigger";
    EXPECT_TRUE(model->Conditions()[1]->IsActive()) << "but its value is stored";
    // The offer had to wait for the next triggering event: level 4 passes >= 3, and the location
    // stored a moment ago now counts.
    Publish<game::LevelCondition>(4);
    EXPECT_EQ(Take(), (Heard{"repushed 1", "shown 1"})) << "an offer that is not active yet goes to both";
    EXPECT_TRUE(controller->IsActive(Entity(1)));
    // Shown again while active, without a repush.
    Publish<game::LevelCondition>(5);
    EXPECT_EQ(Take(), Heard{"shown 1"});
}

TEST_F(OffersControllerTest, HasOfferForPlacementHoldsUntilTheNextFrame) {
    OfferTables rows;
    rows.conditions = {Condition("level_3", "3", "==", ConditionType::Level)};
    rows.offers = {Offer(1, "level_3", "5"), Offer(2, "level_3", "7")};
    // Offer 2 is pushed to its own placement 7 and to its repush placement 4, which is why three
    // placements answer true from two offers.
    rows.offers[1].RepushPlacementId = "4";
    StartOffers(rows);
    // With nothing displaying the pushes, a push and a real display can be told apart below.
    display = false;
    EXPECT_FALSE(controller->HasOfferForPlacement(OfferPlacementId::Overlay_Single_Placement));
    Publish<game::LevelCondition>(3);
    for (auto placement : {OfferPlacementId::Overlay_Single_Placement, OfferPlacementId::HUDPlacement,
                           OfferPlacementId::Overlay_MultiView_Placement})
        EXPECT_TRUE(controller->HasOfferForPlacement(placement)) << static_cast<int>(placement);
    EXPECT_FALSE(controller->HasOfferForPlacement(OfferPlacementId::ShopPlacement));
    EXPECT_TRUE(game::IExitOffers::Current()->IsOverlayOfferShown()) << "what a location exit asks";
    EXPECT_FALSE(controller->IsShownAtPlacement(OfferPlacementId::Overlay_Single_Placement)) << "nothing displayed it";
    Step();
    EXPECT_FALSE(controller->HasOfferForPlacement(OfferPlacementId::Overlay_Single_Placement));
    EXPECT_FALSE(game::IExitOffers::Current()->IsOverlayOfferShown());
    controller->MarkShownAtPlacement(1, 5);
    EXPECT_TRUE(controller->IsShownAtPlacement(OfferPlacementId::Overlay_Single_Placement));
}

TEST_F(OffersControllerTest, AForcedConditionEndsEvenAnIdleOfferAndRestartsItsRest) {
    OfferTables rows;
    // 80, 70 and 65 meet fine, 10 meets low, and no value meets both, so each event has one
    // possible outcome.
    rows.conditions = {Condition("low", "25", "<", ConditionType::FoodOrWater),
                       Condition("fine", "60", ">=", ConditionType::FoodOrWater)};
    rows.offers = {Offer(1, "low")};
    rows.offers[0].ForcedCondition = "fine";
    StartOffers(rows);
    Publish<game::FoodOrWaterCondition>(80.0f);
    EXPECT_EQ(Take(), Heard{"ended 1"}) << "idle, and ended all the same";
    EXPECT_EQ(Entity(1).NextAvailableAt(), now + TimeSpan::FromSeconds(600));
    Advance(TimeSpan::FromSeconds(300));
    // Halfway through the first rest of 600 seconds the end comes again, which moves the end of
    // the rest from 600 to 900 seconds after the start.
    Publish<game::FoodOrWaterCondition>(70.0f);
    EXPECT_EQ(Take(), Heard{"ended 1"});
    EXPECT_EQ(Entity(1).NextAvailableAt(), now + TimeSpan::FromSeconds(600)) << "each trigger restarts the rest";
    Publish<game::FoodOrWaterCondition>(10.0f);
    EXPECT_EQ(Take(), Heard{}) << "low, but resting";
    // 601 seconds clear the rest of 600 counted from the second end, so the same value of 10 that
    // was refused before now starts the offer.
    Advance(TimeSpan::FromSeconds(601));
    Publish<game::FoodOrWaterCondition>(10.0f);
    EXPECT_EQ(Take(), (Heard{"repushed 1", "shown 1"}));
    // Active, then the forced condition holds: it ends at once.
    Publish<game::FoodOrWaterCondition>(65.0f);
    EXPECT_EQ(Take(), Heard{"ended 1"});
    EXPECT_FALSE(Entity(1).AvailableUntil());
}

TEST_F(OffersControllerTest, AShowLimitOfZeroLetsTheOfferStartOnce) {
    OfferTables rows;
    rows.conditions = {Condition("level", "1", ">=", ConditionType::Level)};
    rows.offers = {Offer(1, "level", "5", 60, 0)};
    // The limit is reached when the shown count is greater than it, not equal to it: 0 displays
    // against 0 leave it open, 1 against 0 closes it. A limit of 0 therefore means one display,
    // not none.
    rows.offers[0].ShowLimit = 0;
    StartOffers(rows);
    Publish<game::LevelCondition>(1);
    EXPECT_EQ(Take(), (Heard{"repushed 1", "shown 1"}));
    Advance(TimeSpan::FromSeconds(61));
    Step();
    EXPECT_EQ(Take(), Heard{"ended 1"}) << "the frame ends what ran out";
    // With a cooldown of 0 the rest is over at once, which leaves the show limit as the reason why
    // level 2 starts nothing.
    Advance(TimeSpan::FromSeconds(1));
    Publish<game::LevelCondition>(2);
    EXPECT_EQ(Take(), Heard{}) << "the one display reached the limit";
    EXPECT_TRUE(model->IsShowLimitReached(1));
}

TEST_F(OffersControllerTest, APurchaseBooksOnceEndsTheExcludedAndTriggersWhatFollowsIt) {
    ExpectError("[Offers] ");
    OfferTables rows;
    rows.conditions = {Condition("level", "1", ">=", ConditionType::Level),
                       Condition("level_9", "9", ">=", ConditionType::Level),
                       Condition("after_1", "1", "==", ConditionType::OfferBought)};
    // 2 stays idle: the player is below level 9.
    rows.offers = {Offer(1, "level", "5", 3600, 900), Offer(2, "level_9", "7", 3600, 1200), Offer(3, "after_1", "7")};
    rows.offers[0].ExcludedOffers = "2";
    rows.offers[0].PurchaseLimit = 1;
    StartOffers(rows);
    Publish<game::LevelCondition>(1);
    Take();
    Publish<game::OfferRewardClaimRecord>(1, 101);
    // The order is part of the check: the sale is booked first, then the offer waiting for it
    // starts, and the excluded one ends last.
    EXPECT_EQ(Take(), (Heard{"bought 1", "repushed 3", "shown 3", "ended 2"}));
    EXPECT_EQ(Entity(1).PurchaseCount(), 1);
    EXPECT_EQ(Entity(1).NextAvailableAt(), now + TimeSpan::FromSeconds(900));
    EXPECT_EQ(Entity(2).NextAvailableAt(), now + TimeSpan::FromSeconds(1200)) << "excluded while idle";
    // Sold out: the limit of 1 keeps it from starting again.
    Advance(TimeSpan::FromSeconds(901));
    // 901 seconds are past the rest of 900, so the purchase limit is what refuses offer 1. Offer 3
    // does not depend on the level, so this event leaves it silent.
    Publish<game::LevelCondition>(2);
    EXPECT_FALSE(controller->CanActivate(Entity(1)));
    EXPECT_EQ(Take(), Heard{});
    // A claim for an offer that is not running books nothing.
    Publish<game::OfferRewardClaimRecord>(40, 1);
    EXPECT_EQ(Take(), Heard{});
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0].message, "[Offers] A purchase of offer 40, which is not running: nothing is booked");
}

TEST_F(OffersControllerTest, WithTheStoreDisconnectedATriggeredOfferNeitherStartsNorEnds) {
    OfferTables rows;
    rows.conditions = {Condition("level", "1", ">=", ConditionType::Level),
                       Condition("max", "9", ">=", ConditionType::Level)};
    rows.offers = {Offer(1, "level", "5", 60), Offer(2, "level")};
    rows.offers[1].ForcedCondition = "max";
    StartOffers(rows);
    connected = false;
    // Level 9 meets both conditions, so the same event would start offer 2 and force its end;
    // without the store it does neither, and no rest is set.
    Publish<game::LevelCondition>(9);
    EXPECT_EQ(Take(), Heard{});
    EXPECT_FALSE(Entity(2).NextAvailableAt());
    connected = true;
    Publish<game::LevelCondition>(2);
    EXPECT_EQ(Take(), (Heard{"repushed 1", "shown 1", "repushed 2", "shown 2"}));
    connected = false;
    Advance(TimeSpan::FromSeconds(61));
    Step();
    EXPECT_EQ(Take(), Heard{"ended 1"}) << "the frame pass ends what ran out all the same";
}

TEST_F(OffersControllerTest, AnActiveOfferIsRepushedOncePerCooldownWhileItsConditionsHold) {
    OfferTables rows;
    rows.conditions = {Condition("level", "1", ">=", ConditionType::Level),
                       Condition("home", "HomeLocation", "==", ConditionType::Location),
                       Condition("quiet", "0", "==", ConditionType::IsEnemyPursuePlayer, false)};
    rows.offers = {Offer(1, "level", "5", 7200), Offer(2, "level", "5", 7200)};
    rows.offers[0].RepushCondition = "home";
    rows.offers[0].RepushPlacementId = "7";
    rows.offers[0].RepushCooldown = 600;
    rows.offers[1].RepushCondition = "quiet";
    rows.offers[1].RepushPlacementId = "7";
    StartOffers(rows);
    Publish<game::LevelCondition>(1);
    // Gives quiet the value it compares with, so what keeps offer 2 from being repushed is that
    // quiet does not trigger, not a missing value.
    Publish<game::SpottedCountChangedEvent>(0);
    // Its first push went to the repush placement too, which started the cooldown.
    EXPECT_EQ(Entity(1).RepushCooldown(), now + TimeSpan::FromSeconds(600));
    Take();
    Step();
    EXPECT_EQ(Take(), Heard{}) << "the push condition has no value yet; a non-triggering one never pushes";
    Publish<game::LocationCondition>("HomeLocation");
    Step();
    EXPECT_EQ(Take(), Heard{}) << "the cooldown runs";
    // The cooldown of 600 began with the first push. At 601 the frame pushes offer 1 again and
    // starts a new 600 from this moment.
    Advance(TimeSpan::FromSeconds(601));
    Step();
    EXPECT_EQ(Take(), Heard{"repushed 1"});
    EXPECT_EQ(Entity(1).RepushCooldown(), now + TimeSpan::FromSeconds(600));
    for (int frame = 0; frame < 3; ++frame) Step();
    Advance(TimeSpan::FromSeconds(599));
    Step();
    EXPECT_EQ(Take(), Heard{}) << "once per cooldown";
    Advance(TimeSpan::FromSeconds(2));
    Step();
    EXPECT_EQ(Take(), Heard{"repushed 1"});
}

TEST_F(OffersControllerTest, AGroupShowsItsLeastShownOfferThenItsFallback) {
    OfferTables rows;
    rows.conditions = {Condition("level", "5", ">=", ConditionType::Level)};
    rows.offers = {Offer(1, "level", "1", 60, 10), Offer(2, "level", "1", 60, 10), Offer(3, "level", "1", 60, 10)};
    // Group 1 holds offers 1, 2 and 3, falls back to offer 2 and has a cooldown of 30 seconds,
    // which replaces the offers' own 10.
    rows.groups = {{1, "level", "1,2,3", 2, 30}};
    StartOffers(rows);
    // All three counts are 0, so the tie goes to the first offer; the other two are put to rest
    // although they never ran.
    Publish<game::LevelCondition>(5);
    EXPECT_EQ(Take(), (Heard{"repushed 1", "shown 1", "ended 2", "ended 3"}));
    EXPECT_EQ(Entity(2).NextAvailableAt(), now + TimeSpan::FromSeconds(30)) << "the group's cooldown";
    Publish<game::LevelCondition>(6);
    EXPECT_EQ(Take(), Heard{"shown 1"}) << "the group is active";
    // Each round waits 61 seconds, past the lifetime of 60 and the group's rest of 30. Offer 1 has
    // been shown already, so the first round picks 2 with a count of 0 and the second picks 3.
    for (std::int32_t next : {2, 3}) {
        Advance(TimeSpan::FromSeconds(61));
        Step();
        Take();
        Publish<game::LevelCondition>(6);
        EXPECT_EQ(Entity(next).ShownCount(), 1) << next;
        Take();
    }
    Advance(TimeSpan::FromSeconds(61));
    Step();
    Take();
    // With no unshown offer left the group turns to its fallback, offer 2, whose count goes from 1
    // to 2; the other two are put to rest again.
    Publish<game::LevelCondition>(6);
    EXPECT_EQ(Take(), (Heard{"ended 1", "repushed 2", "shown 2", "ended 3"})) << "all were shown: the fallback";
    EXPECT_EQ(Entity(2).ShownCount(), 2);
}

TEST_F(OffersControllerTest, TheDeveloperHooksDoWhatTheyAnswer) {
    OfferTables rows;
    rows.conditions = {Condition("level", "50", ">=", ConditionType::Level)};
    rows.offers = {Offer(1, "level"), Offer(2, std::nullopt)};
    StartOffers(rows);
    EXPECT_FALSE(controller->DebugActivateOffer(7));
    // No level was published, so the condition of offer 1 does not hold; the hook starts the offer
    // regardless.
    EXPECT_TRUE(controller->DebugActivateOffer(1));
    EXPECT_EQ(Take(), (Heard{"repushed 1", "shown 1"}));
    EXPECT_TRUE(controller->IsActive(Entity(1)));
    EXPECT_TRUE(controller->DebugDeactivateOffer(1));
    EXPECT_FALSE(controller->DebugDeactivateOffer(7));
    EXPECT_EQ(Take(), Heard{"ended 1"});
    // Offer 1 does not come back: it has just ended and rests, and its level condition still has
    // no value. Offer 2 has nothing to wait for.
    EXPECT_TRUE(controller->DebugRefresh());
    EXPECT_EQ(Take(), (Heard{"repushed 2", "shown 2"})) << "the offer without conditions starts";
    const services::Result reset = controller->DebugResetOffers();
    EXPECT_FALSE(reset.IsSuccess);
    EXPECT_EQ(reset.Error, "not supported");
}

TEST_F(OffersControllerTest, PlacementStatesAndPurchaseRequestsGoOnTheBus) {
    BusRecorder recorder;
    // Subscribing before the start means that a record of these three types sent during the start
    // would be heard too; the expected list begins with the placement state instead.
    Bus().Subscribe<game::OfferPlacementStateRecord>(&recorder, &BusRecorder::OnState);
    Bus().Subscribe<game::OfferPurchaseRequest>(&recorder, &BusRecorder::OnRequest);
    Bus().Subscribe<game::OfferIdRecord>(&recorder, &BusRecorder::OnFirst);
    OfferTables rows;
    rows.offers = {Offer(1, std::nullopt)};
    StartOffers(rows);
    controller->SetPlacementState(OfferPlacementId::HUDPlacement, true);
    EXPECT_EQ(controller->OfferPlacementIds(), (std::set<OfferPlacementId>{OfferPlacementId::HUDPlacement}));
    controller->SetPlacementState(OfferPlacementId::HUDPlacement, false);
    controller->RequestPurchase(Entity(1), "HUDPlacement");
    // The second display is at another placement, yet "first 1" is heard once: the record goes out
    // per offer, not per placement.
    controller->MarkShownAtPlacement(1, 7);
    controller->MarkShownAtPlacement(1, 5);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"HUDPlacement on", "HUDPlacement off", "buy 1 101 HUDPlacement",
                                                        "first 1"}));
    EXPECT_TRUE(controller->OfferPlacementIds().empty());
    // The recorder is a local, so its subscriptions must end before the test returns. The checks
    // above are EXPECTs, which carry on after a failure and so still reach these lines.
    Bus().Unsubscribe<game::OfferPlacementStateRecord>(&recorder, &BusRecorder::OnState);
    Bus().Unsubscribe<game::OfferPurchaseRequest>(&recorder, &BusRecorder::OnRequest);
    Bus().Unsubscribe<game::OfferIdRecord>(&recorder, &BusRecorder::OnFirst);
}

TEST_F(OffersControllerTest, EventsAfterTheObjectIsGoneReachNothing) {
    OfferTables rows;
    rows.conditions = {Condition("level", "1", ">=", ConditionType::Level)};
    rows.offers = {Offer(1, "level")};
    StartOffers(rows);
    connections.clear();
    platform::Destroy(*shop);
    Step();
    EXPECT_EQ(game::OffersController::Current(), nullptr);
    EXPECT_EQ(game::IExitOffers::Current(), nullptr);
    // Both records now have no controller to act on them. Nothing is compared afterwards: the test
    // passes when publishing and one more frame get through.
    Publish<game::LevelCondition>(3);
    Publish<game::OfferRewardClaimRecord>(1, 101);
    Step();
}

} // namespace
} // namespace offerstest
