// Seeded runs of condition events, displays, claims, frames and restarts over
// a small table: a purchase count never passes its limit, each claim books
// exactly one purchase, an offer is active only from its first display to its
// end, and the saved offers survive every restart unchanged. The saved form
// keeps its member names and ISO dates (a golden file).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "platform/codec/Json.h"
#include "tests/game/monetisation/offers/OffersWorld.h"
#include "tests/SourcePaths.h"

namespace offerstest {
namespace {

using game::ConditionType;

// Plays random steps from a seed against the model and its controller and checks the same rules
// after each one. The test stands in for the player, the placements and the store, and keeps its
// own book of claims, against which the purchase counts are held. The rules in CheckInvariants
// need just that book, the clock and the entities, so they can be asked at any point of a run. A
// separate test pins the saved form to a file, since a round trip alone would pass even if a name
// changed in both directions.
class OffersProperty : public OffersWorld, public ::testing::WithParamInterface<unsigned> {
protected:
    // The rows make the offers act on each other: buying 1 ends 2 and can start 5, 3 and 4 share a
    // group, and fed forces the end of 2.
    static OfferTables Tables() {
        OfferTables rows;
        rows.conditions = {Condition("level_2", "2", ">=", ConditionType::Level),
                           Condition("level_4", "4", ">=", ConditionType::Level),
                           Condition("hungry", "0,30", "[,]", ConditionType::FoodOrWater),
                           Condition("fed", "70", ">=", ConditionType::FoodOrWater),
                           Condition("bought_1", "1", "==", ConditionType::OfferBought)};
        rows.offers = {Offer(1, "level_2", "5,7", 600, 300), Offer(2, "hungry", "4", 120, 60),
                       Offer(3, "level_4", "1", 900, 100), Offer(4, "level_4", "1", 900, 100),
                       Offer(5, "bought_1", "7", 300, 0)};
        rows.offers[0].PurchaseLimit = 1;
        rows.offers[0].ExcludedOffers = "2";
        rows.offers[0].RepushCondition = "level_4";
        rows.offers[0].RepushPlacementId = "7";
        rows.offers[0].RepushCooldown = 30;
        rows.offers[1].ForcedCondition = "fed";
        rows.offers[1].PurchaseLimit = 2;
        rows.offers[2].ShowLimit = 3;
        rows.offers[4].PurchaseLimit = 3;
        rows.groups = {{1, "level_4", "3,4", 3, 200}};
        return rows;
    }

    void CheckInvariants(const std::map<std::int32_t, int>& claims) {
        for (const auto& offer : model->Offers()) {
            SCOPED_TRACE(offer->OfferId());
            if (offer->PurchaseLimit() != -1) {
                EXPECT_LE(offer->PurchaseCount(), offer->PurchaseLimit());
            }
            const auto found = claims.find(offer->OfferId());
            // Equality catches a lost claim as well as a doubled one; an offer without an entry in
            // the book must have no purchases.
            EXPECT_EQ(offer->PurchaseCount(), found == claims.end() ? 0 : found->second);
            if (offer->AvailableUntil()) {
                // The end is set from a display, so going back by the lifetime must land on a
                // recorded one: offer 2 displayed at 10:00:00 with 120 seconds ends at 10:02:00
                // and leads back to 10:00:00. An availability begun by a mere push would find no
                // entry.
                const DateTime start = *offer->AvailableUntil() - offer->Lifetime();
                const auto& history = offer->ShowHistory();
                EXPECT_NE(std::find(history.begin(), history.end(), start), history.end())
                    << "the availability began with a display";
                EXPECT_LE(start, now);
            }
            EXPECT_EQ(offer->ShownCount(), static_cast<std::int32_t>(offer->ShowHistory().size()));
        }
    }
};

TEST_P(OffersProperty, SeededRunsKeepLimitsClaimsActivityAndSavedState) {
    {
        const unsigned seed = GetParam();
        OfferTables rows = Tables();
        StartOffers(rows);
        display = false;
        // The standard fixes the sequence of mt19937 for a given seed, and plain remainders avoid
        // the distributions, whose results may differ between libraries, so a failing seed can be
        // replayed.
        std::mt19937 random(seed);
        std::map<std::int32_t, int> claims;
        std::vector<game::OfferEntity*> pushed;
        connections.push_back(controller->OfferShown.Connect([&](game::OfferEntity& o) { pushed.push_back(&o); }));
        for (int step = 0; step < 300; ++step) {
            switch (random() % 8) {
            case 0: Publish<game::LevelCondition>(static_cast<std::int32_t>(1 + random() % 5)); break;
            case 1: Publish<game::FoodOrWaterCondition>(static_cast<float>(random() % 100)); break;
            case 2:  // a placement displays one of the offers pushed to it
                if (!pushed.empty()) {
                    game::OfferEntity* offer = pushed[random() % pushed.size()];
                    if (!offer->PlacementIds().empty())
                        controller->MarkShownAtPlacement(offer->OfferId(),
                                                         static_cast<std::int32_t>(offer->PlacementIds().front()));
                }
                break;
            case 3: {  // the store sold an offer on view
                std::vector<game::OfferEntity*> active;
                for (const auto& offer : model->Offers())
                    if (controller->IsActive(*offer)) active.push_back(offer.get());
                if (!active.empty()) {
                    game::OfferEntity* offer = active[random() % active.size()];
                    // The claim is made whether the store is connected or not, and the book counts
                    // it either way: a sale must be booked even while offers cannot start.
                    ++claims[offer->OfferId()];
                    Publish<game::OfferRewardClaimRecord>(offer->OfferId(), offer->RewardId());
                }
                break;
            }
            case 4:
            case 5:
                // At most 119 seconds pass at a time, less than the shortest lifetime of 120, so
                // an offer needs more than one such step to run out.
                Advance(TimeSpan::FromSeconds(static_cast<double>(random() % 120)));
                Step();
                pushed.clear();
                break;
            case 6: connected = random() % 4 != 0; break;
            case 7:
                if (random() % 5 == 0) {
                    // The list holds raw pointers to the model's offers, so it is emptied before
                    // the restart builds them anew.
                    pushed.clear();
                    const game::OffersData before = model->Data();
                    Restart(rows);
                    display = false;
                    connections.push_back(
                        controller->OfferShown.Connect([&](game::OfferEntity& o) { pushed.push_back(&o); }));
                    EXPECT_EQ(model->Data(), before) << "a restart keeps the saved offers";
                }
                break;
            }
            CheckInvariants(claims);
            // Stops at the first broken rule, since the following steps would tend to report the
            // same failure again.
            if (HasFailure()) return;
        }
        const std::string text = platform::Json::Write(model->Data());
        game::OffersData read;
        platform::Json::ReadInto(text, read);
        EXPECT_EQ(read, model->Data()) << "the saved form reads back";
    }
}

// The upper bound is excluded: the seeds are 1 to 12.
INSTANTIATE_TEST_SUITE_P(Seeds, OffersProperty, ::testing::Range(1u, 13u));

// Reads in binary so that line ends reach the comparison as they are; a file that cannot be opened
// gives an empty string, which fails the comparison.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(OffersData, TheSavedFormMatchesTheGoldenFile) {
    game::OffersData data;
    game::OfferSaveData shown;
    shown.OfferId = 1;
    shown.AvailableUntil = DateTime(2026, 3, 3, 10, 0, 0, platform::DateTimeKind::Unspecified);
    shown.PurchaseCount = 0;
    shown.ShownCount = 2;
    shown.RepushCooldown = DateTime(2026, 3, 1, 14, 0, 0, platform::DateTimeKind::Utc);
    shown.ShowHistory = {DateTime(2026, 3, 1, 10, 0, 0, platform::DateTimeKind::Unspecified),
                         DateTime(2026, 3, 1, 10, 30, 15, platform::DateTimeKind::Unspecified) +
                             TimeSpan::FromSeconds(0.25)};
    game::OfferSaveData rested;
    rested.OfferId = 3;
    rested.NextAvailableAt = DateTime(2026, 3, 2, 0, 0, 0, platform::DateTimeKind::Unspecified);
    rested.PurchaseCount = 1;
    data.Offers = {shown, rested};
    const std::string golden = ReadFile(std::string(HF_TEST_DATA_DIR) + "/offers/OffersData.json");
    EXPECT_EQ(platform::Json::Write(data, platform::JsonStyle::Framework, true) + "\n", golden);
    game::OffersData read;
    // Reads the file rather than the text just written, which shows that data saved in this form
    // still loads.
    platform::Json::ReadInto(golden, read);
    EXPECT_EQ(read, data);
}

} // namespace
} // namespace offerstest
