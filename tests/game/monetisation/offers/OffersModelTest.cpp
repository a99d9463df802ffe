// The offers model and its offer entities over small tables: building from the
// rows and the saved records, a display, a purchase and an end, the show limit,
// groups, placement rows, the shared show history; and the rows that cannot
// work, which are left out with an error naming the table, the row and the
// field while the rest loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/monetisation/offers/OffersWorld.h"

namespace offerstest {
namespace {

using game::ConditionType;

// Drives the model and its entities directly, without condition events: a test starts small
// tables, calls OnShown, OnPurchased or Deactivate, and reads the effect from the entities and
// from the saved records behind them. Time stands still unless a test advances it, so ends and
// rests can be compared exactly. Where saved records matter, the model is put together by hand,
// with its data and tables injected between adding the component and the first Step.
class OffersModelTest : public OffersWorld {
protected:
    // The two offers differ in condition and placements. Both take a lifetime of 3600 and a
    // cooldown of 600 seconds from the helper's defaults, which the expected times below rely on.
    static OfferTables Basic() {
        OfferTables rows;
        rows.conditions = {Condition("level_3", "3", "==", ConditionType::Level),
                           Condition("full", "True", "==", ConditionType::InventoryFull)};
        rows.offers = {Offer(1, "level_3"), Offer(2, "full", "5,7")};
        return rows;
    }
};

TEST_F(OffersModelTest, AnOfferSwitchedOffGetsNoEntityAndKeepsItsOldRecord) {
    game::OffersData saved;
    game::OfferSaveData old;
    old.OfferId = 2;
    old.PurchaseCount = 4;
    saved.Offers.push_back(old);
    game::OfferSaveData gone;
    gone.OfferId = 99;
    saved.Offers.push_back(gone);
    OfferTables rows = Basic();
    // Offer 2 is known but switched off and 99 is in no row; neither gets an entity, and both
    // records must come through untouched, the four purchases included.
    rows.offers[1].IsOn = false;
    auto& go = platform::GameObject::Create("Shop");
    model = &go.AddComponent<game::OffersModel>();
    // After the wake, where the framework hands over its saved data.
    model->InjectData(saved);
    model->InjectBalance(rows.conditions);
    model->InjectBalance(rows.offers);
    Step();
    ASSERT_EQ(model->Offers().size(), 1u);
    EXPECT_EQ(model->Offers()[0]->OfferId(), 1);
    ASSERT_EQ(model->Data().Offers.size(), 3u) << "the two old records stay, the fresh offer gets one";
    EXPECT_EQ(model->Data().Offers[0], old);
    EXPECT_EQ(model->Data().Offers[1], gone);
    // New records go behind the loaded ones, so a record's index does not follow the row order:
    // offer 1 is the first row but has index 2.
    const game::OfferSaveData& fresh = model->Data().Offers[2];
    EXPECT_EQ(fresh.OfferId, 1);
    EXPECT_FALSE(fresh.AvailableUntil || fresh.NextAvailableAt || fresh.RepushCooldown);
    EXPECT_EQ(fresh.PurchaseCount + fresh.ShownCount, 0);
}

TEST_F(OffersModelTest, DisplaysStartTheAvailabilityOnceAndCountTowardsTheShowLimit) {
    OfferTables rows = Basic();
    rows.offers[0].ShowLimit = 2;
    rows.offers[0].RepushPlacementId = "7";
    rows.offers[0].RepushCooldown = 60;
    StartOffers(rows);
    const DateTime start = now;
    model->OnShown(1, {5});
    EXPECT_EQ(Entity(1).AvailableUntil(), start + TimeSpan::FromSeconds(3600));
    EXPECT_FALSE(Entity(1).RepushCooldown()) << "5 is no repush placement";
    Advance(TimeSpan::FromSeconds(10));
    // Placement 7 is the repush placement, so this display starts the repush cooldown, while the
    // end stays 3600 seconds after the first display and not after this one.
    model->OnShown(1, {7});
    EXPECT_EQ(Entity(1).AvailableUntil(), start + TimeSpan::FromSeconds(3600)) << "a second display keeps the end";
    EXPECT_EQ(Entity(1).RepushCooldown(), now + TimeSpan::FromSeconds(60));
    EXPECT_FALSE(model->IsShowLimitReached(1)) << "two displays with a limit of 2";
    model->OnShown(1, {5});
    EXPECT_TRUE(model->IsShowLimitReached(1)) << "the third display reaches it";
    EXPECT_EQ(model->GetShownCount(1), 3);
    EXPECT_EQ(Entity(1).ShownCount(), 3);
    EXPECT_EQ(Entity(1).ActivatedPlacements(), (std::set<std::int32_t>{5, 7}));
    EXPECT_FALSE(model->IsShowLimitReached(2)) << "unlimited";
    // The entity reads the record's history.
    EXPECT_EQ(&Entity(1).ShowHistory(), &model->Data().Offers[0].ShowHistory);
    // The last two displays share a moment and both are kept; merging equal times would no longer
    // match the shown count of 3.
    EXPECT_EQ(Entity(1).ShowHistory(), (std::vector<DateTime>{start, now, now}));
}

TEST_F(OffersModelTest, EndsAndPurchasesStartTheRestAndAreSavedAtOnce) {
    OfferTables rows = Basic();
    // The group covers offer 2 alone, so offer 1 rests by its own 600 seconds and offer 2 by the
    // group's 7200.
    rows.groups = {{1, "", "2", 2, 7200}};
    rows.offers[1].PurchaseLimit = 1;
    StartOffers(rows);
    // Never shown: the end still starts the cooldown.
    model->Deactivate(1);
    EXPECT_EQ(Entity(1).NextAvailableAt(), now + TimeSpan::FromSeconds(600));
    EXPECT_FALSE(Entity(1).AvailableUntil());
    model->OnShown(2, {5});
    // The purchase raises the count to the limit of 1, clears the end and forgets the activated
    // placements in one call; no Deactivate is needed after it.
    model->OnPurchased(2);
    EXPECT_EQ(Entity(2).PurchaseCount(), 1);
    EXPECT_FALSE(Entity(2).AvailableUntil());
    EXPECT_TRUE(Entity(2).ActivatedPlacements().empty());
    EXPECT_EQ(Entity(2).NextAvailableAt(), now + TimeSpan::FromSeconds(7200)) << "the group's cooldown";
    // The late view is still written to the history, which is why two entries are expected after
    // the restart, but it sets no new end because the offer is sold out.
    model->OnShown(2, {5});
    EXPECT_FALSE(Entity(2).AvailableUntil()) << "a late view of a sold-out offer does not put it back on sale";
    // Both reached the saved state without a display after them.
    Restart(rows);
    EXPECT_EQ(Entity(1).NextAvailableAt(), now + TimeSpan::FromSeconds(600));
    EXPECT_EQ(Entity(2).PurchaseCount(), 1);
    EXPECT_EQ(Entity(2).ShowHistory().size(), 2u);
}

TEST_F(OffersModelTest, EntitiesFollowTheRowsAndTheConditionOrder) {
    OfferTables rows;
    rows.conditions = {Condition("a", "1", "==", ConditionType::Level), Condition("b", "1", "==", ConditionType::Energy),
                       Condition("c", "1", "==", ConditionType::Water)};
    rows.offers = {Offer(1, "c,a,missing"), Offer(2, std::nullopt, std::nullopt, 0), Offer(3, "a")};
    rows.offers[0].ForcedCondition = "  ";
    rows.offers[0].RepushCondition = " b , c";
    // A dot separates ids just as a comma does: "2.3" gives 2 and 3, not the number 2.3.
    rows.offers[0].ExcludedOffers = "2.3";
    rows.offers[0].PlacementId = "5.7";
    rows.offers[2].PurchaseLimit = 0;
    StartOffers(rows);
    const game::OfferEntity& first = Entity(1);
    ASSERT_EQ(first.Conditions().size(), 2u);
    EXPECT_EQ(first.Conditions()[0]->Id(), "a") << "the rows' order, an unknown id dropped";
    EXPECT_EQ(first.Conditions()[1]->Id(), "c");
    EXPECT_TRUE(first.ForcedCondition().empty());
    ASSERT_EQ(first.PushConditions().size(), 2u) << "repush parts are trimmed";
    EXPECT_EQ(first.ExcludedOffers(), (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(first.PlacementIds(), (std::vector<OfferPlacementId>{OfferPlacementId::Overlay_Single_Placement,
                                                                   OfferPlacementId::HUDPlacement}));
    // The conditions are compared by pointer, so a value stored by one event is seen by both
    // offers at once.
    EXPECT_EQ(first.Conditions()[0], Entity(3).Conditions()[0]) << "one condition object is shared";
    EXPECT_TRUE(Entity(2).Conditions().empty());
    EXPECT_TRUE(Entity(2).PlacementIds().empty());
    // Stock: -1 is unlimited, 0 never in stock.
    EXPECT_TRUE(first.IsInStock());
    EXPECT_FALSE(Entity(3).IsInStock());
    // A lifetime of 0 ends at the moment of the first display.
    model->OnShown(2, {5});
    // The end equals the present moment, yet FirstActiveOffer still returns the offer: reaching
    // the end does not by itself clear the availability.
    EXPECT_EQ(Entity(2).AvailableUntil(), now);
    EXPECT_EQ(model->FirstActiveOffer(), &Entity(2));
    EXPECT_FALSE(model->GetGroup(first)) << "no groups";
    EXPECT_FALSE(model->FindGroup(1));
    // Placements: a row, and none.
    EXPECT_EQ(model->GetPlacementConfig(OfferPlacementId::HUDPlacement).Positions, 5);
    // A placement without a row answers with a config of 0 positions instead of failing, and the
    // count of 2 below shows that asking adds no row.
    const game::PlacementsConfig missing = model->GetPlacementConfig(OfferPlacementId::CraftPlacement);
    EXPECT_EQ(missing.Positions, 0);
    EXPECT_FALSE(missing.PrefabPostfix);
    EXPECT_EQ(model->PlacementsConfigsCount(), 2u);
}

TEST_F(OffersModelTest, ActiveOffersAreOrderedByTheirEnd) {
    OfferTables rows = Basic();
    rows.offers.push_back(Offer(3, std::nullopt, "5", 60));
    StartOffers(rows);
    // Offer 1 is displayed first but ends after 3600 seconds, offer 3 after 60, so ordering by the
    // end turns the display order round.
    model->OnShown(1, {5});
    model->OnShown(3, {5});
    std::vector<std::int32_t> ids;
    for (const game::OfferEntity* offer : model->ActiveOffers()) ids.push_back(offer->OfferId());
    EXPECT_EQ(ids, (std::vector<std::int32_t>{3, 1}));
}

TEST_F(OffersModelTest, RowsThatCannotWorkAreLeftOutAndTheRestLoads) {
    ExpectError("[Offers] ");
    OfferTables rows;
    // The last row has no id and an unknown comparer, but the expected list has no line for it: a
    // row without an id is dropped in silence.
    rows.conditions = {Condition("ok", "1", "==", ConditionType::Level),
                       Condition("bad", "1", "~", ConditionType::Level),
                       Condition("nan", "one", ">=", ConditionType::Level),
                       game::ConditionsConfig{std::nullopt, "1", "?", ConditionType::Level, true}};
    rows.offers = {Offer(1, "ok"), Offer(2, "ok", ""), Offer(3, "ok", "5,x"), Offer(1, "ok", "7"),
                   Offer(4, "ok"), Offer(5, "ok"), Offer(6, "ok"), Offer(7, "ok")};
    rows.offers[4].ExcludedOffers = "1,two";
    rows.offers[5].RepushPlacementId = " ";
    // Group 1 has an unreadable list and group 2 a fallback that is no running offer, so both go.
    // Group 3 loads. Group 4 lists no offers, which is logged but keeps the group, so 3 and 4
    // remain.
    rows.groups = {{1, "ok", "6,x", 6, 60}, {2, "ok", "6,7", 40, 60}, {3, "ok", "6,7", 7, 60}, {4, "", "", 6, 60}};
    game::OffersData saved;
    for (std::int32_t count : {2, 5}) {
        game::OfferSaveData entry;
        entry.OfferId = 6;
        entry.PurchaseCount = count;
        saved.Offers.push_back(entry);
    }
    auto& go = platform::GameObject::Create("Shop");
    model = &go.AddComponent<game::OffersModel>();
    model->InjectData(saved);
    model->InjectBalance(rows.conditions);
    model->InjectBalance(rows.offers);
    model->InjectBalance(rows.groups);
    Step();
    ASSERT_EQ(model->Conditions().size(), 1u);
    std::vector<std::int32_t> ids;
    for (const auto& offer : model->Offers()) ids.push_back(offer->OfferId());
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 6, 7}));
    EXPECT_EQ(Entity(1).PlacementIds(), (std::vector<OfferPlacementId>{OfferPlacementId::Overlay_Single_Placement}))
        << "the first row of an id counts";
    EXPECT_EQ(Entity(6).PurchaseCount(), 2) << "the first record of an id counts";
    ASSERT_EQ(model->Groups().size(), 2u);
    EXPECT_EQ(model->Groups()[0].GroupId, 3);
    EXPECT_EQ(model->Groups()[0].Offers.size(), 2u);
    EXPECT_TRUE(model->Groups()[1].Offers.empty()) << "an empty OffersId gives no offers";
    std::vector<std::string> errors;
    for (const auto& entry : log.Errors()) errors.push_back(entry.message);
    // The list is compared in order, so it also fixes the order of the checks: conditions, saved
    // records, offers, then groups. Groups have to come after the offers, as a fallback must be
    // one of those that run.
    const std::vector<std::string> expected = {
        "[Offers] ConditionsConfig row 1: Id 'bad', Comparer: Unknown comparer: ~ for type Object; the row is left out",
        "[Offers] ConditionsConfig row 2: Id 'nan', Param: 'one' is not a number for the comparer >=; the row is left out",
        "[Offers] OffersData record 1: OfferId 6 repeats an earlier record; the first counts",
        "[Offers] OffersConfig row 1: OfferId 2, PlacementId: an empty list; the row is left out",
        "[Offers] OffersConfig row 2: OfferId 3, PlacementId: 'x' is not a number; the row is left out",
        "[Offers] OffersConfig row 3: OfferId 1, OfferId: repeats row 0; the row is left out",
        "[Offers] OffersConfig row 4: OfferId 4, ExcludedOffers: 'two' is not a number; the row is left out",
        "[Offers] OffersConfig row 5: OfferId 5, RepushPlacementId: an empty list; the row is left out",
        "[Offers] OfferGroupConfig row 0: GroupId 1, OffersId: 'x' is not a number; the row is left out",
        "[Offers] OfferGroupConfig row 1: GroupId 2, FallbackOfferId: 40 is not a running offer; the row is left out",
        "[Offers] OfferGroupConfig row 3: OffersId is Empty",
    };
    EXPECT_EQ(errors, expected);
}

} // namespace
} // namespace offerstest
