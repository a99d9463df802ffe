// The shipped game's offers: the start scene's kept shop object carries the
// offers model and controller over the shipped tables, which load without an
// error and name rewards that exist; reaching level 3 pushes the starter pack,
// a placement's display makes it active, and the next run over the same data
// folder finds its end and its display history again.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "framework/controllers/ControllersManager.h"
#include "framework/models/ModelManager.h"
#include "game/GameBootstrap.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/crafting/RewardProvider.h"
#include "game/monetisation/offers/OffersController.h"
#include "game/monetisation/offers/OffersModel.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace offerstest {
namespace {

using game::OfferPlacementId;
using platform::DateTime;
using platform::TimeSpan;

constexpr std::int32_t kStarterPack = 1;

// Null when no bootstrap object stands, so a failed start shows as a failed assertion and not a
// crash. Asked afresh in each run, since the first run's pointer means nothing in the second.
game::OffersController* Offers() {
    auto* root = game::GameBootstrap::Instance();
    return root ? root->GetControllersManager()->Get<game::OffersController>() : nullptr;
}

// Matches a part of a message, so a caller can leave out what may differ between runs, such as the
// frame number.
bool Logged(const platform::MemoryLogSink& log, const std::string& text) {
    const auto entries = log.Entries();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const auto& entry) { return entry.message.find(text) != std::string::npos; });
}

// Returns void because ASSERT_EQ needs it; a failed assertion leaves only this helper and the
// calling test goes on. The one on the groups guards the Groups()[0] after it.
void ExpectShippedTables(const game::OffersModel& model, const game::RewardProvider& rewards) {
    EXPECT_EQ(model.Conditions().size(), 32u);
    EXPECT_EQ(model.Offers().size(), 11u) << "twelve rows, one switched off";
    EXPECT_EQ(model.PlacementsConfigsCount(), 7u);
    ASSERT_EQ(model.Groups().size(), 1u);
    EXPECT_EQ(model.Groups()[0].Offers.size(), 3u);
    // Gathers the distinct limits: the comparison after the loop demands that both -1 and 1 occur
    // and that no other value does.
    std::set<std::int32_t> purchaseLimits;
    for (const auto& offer : model.Offers()) {
        SCOPED_TRACE(offer->OfferId());
        EXPECT_FALSE(rewards.GetRewardItems(offer->RewardId()).empty()) << "the offer's reward has items";
        EXPECT_FALSE(offer->Conditions().empty());
        EXPECT_FALSE(offer->PlacementIds().empty());
        for (OfferPlacementId placement : offer->PlacementIds()) {
            EXPECT_GT(model.GetPlacementConfig(placement).Positions, 0) << "a placement with a row";
        }
        // Both ends are allowed: one hour up to 172800 seconds, the two days that the starter pack
        // has.
        EXPECT_GE(offer->Lifetime(), TimeSpan::FromSeconds(3600));
        EXPECT_LE(offer->Lifetime(), TimeSpan::FromSeconds(2 * 86400));
        purchaseLimits.insert(offer->PurchaseLimit());
    }
    EXPECT_EQ(purchaseLimits, (std::set<std::int32_t>{-1, 1}));
    const game::OfferEntity& starter = *model.FindOffer(kStarterPack);
    EXPECT_EQ(starter.RewardId(), 17);
    EXPECT_EQ(starter.PushConditions().size(), 2u);
}

// The first run has its own block so that it is torn down before the second opens the folder. What
// the second is compared with is copied into end and history, as the first run's entities do not
// outlast it.
TEST(OffersRun, LevelThreePushesTheStarterPackAndTheNextRunKeepsItsEndAndHistory) {
    platform::testing::TemporaryFolder data;
    std::optional<DateTime> end;
    std::vector<DateTime> history;
    {
        gametest::BootedGame run(data.Path());
        ASSERT_TRUE(run.StartUp(true));
        // Cut off before the frame number, which is not fixed; the count and ids that follow it
        // are looked for on their own.
        EXPECT_TRUE(Logged(run.log, "[OffersDiag] OffersModel.InjectBalance<PlacementsConfig> frame="));
        EXPECT_TRUE(Logged(run.log, " count=7 ids=[1,2,3,4,5,6,7]"));
        EXPECT_TRUE(Logged(run.log, "[OffersDiag] OffersModel.Initialize conditions=32 offers=11 groups=1"));
        game::OffersController* offers = Offers();
        ASSERT_NE(offers, nullptr);
        EXPECT_EQ(game::OffersController::Current(), offers);
        EXPECT_EQ(game::IExitOffers::Current(), offers) << "what a location exit asks";
        const auto* model = platform::FindObjectOfType<game::OffersModel>();
        const auto* rewards = game::GameBootstrap::Instance()->GetModelManager()->Get<game::RewardProvider>();
        ASSERT_NE(model, nullptr);
        ASSERT_NE(rewards, nullptr);
        ExpectShippedTables(*model, *rewards);
        ASSERT_TRUE(run.Engine().RunUntil([offers] { return offers->IsStoreConnected(); }, 300))
            << "the development store connects";

        // A placement that displays what it is handed at its first spot.
        std::vector<std::int32_t> shown;
        // Connected before the level is raised, because the event comes inside SetLevel. Reporting
        // the display is what makes the offer active; front() relies on the offer having a
        // placement, as the table check expects of each one.
        platform::Connection placement = offers->OfferShown.Connect([&](game::OfferEntity& offer) {
            shown.push_back(offer.OfferId());
            offers->MarkShownAtPlacement(offer.OfferId(), static_cast<std::int32_t>(offer.PlacementIds().front()));
        });
        game::GameManager::Instance()->Experience().SetLevel(3, true);
        // No frame has been stepped since SetLevel, so the push is immediate; the list also shows
        // that no other offer came with it.
        EXPECT_EQ(shown, (std::vector<std::int32_t>{kStarterPack}));
        EXPECT_TRUE(offers->IsOverlayOfferShown()) << "pushed to the single overlay in this frame";
        const game::OfferEntity& starter = *model->FindOffer(kStarterPack);
        EXPECT_TRUE(offers->IsActive(starter));
        EXPECT_TRUE(offers->IsShownAtPlacement(OfferPlacementId::Overlay_Single_Placement));
        run.Engine().StepFrames(1);
        EXPECT_FALSE(offers->IsOverlayOfferShown()) << "only until the next frame's pass";
        end = starter.AvailableUntil();
        history = starter.ShowHistory();
        ASSERT_TRUE(end);
        // The end is counted from the first display: a pack first shown at 10:00 on the 1st ends
        // at 10:00 on the 3rd.
        EXPECT_EQ(*end, history.front() + TimeSpan::FromSeconds(2 * 86400));
        run.Engine().Quit();
        // Asked after Quit so that errors logged while shutting down count too.
        gametest::ExpectNoErrors(run.log);
    }
    // No handler displays offers in this run and the test does not touch the level, so the end and
    // history below come from the folder.
    gametest::BootedGame next(data.Path());
    ASSERT_TRUE(next.StartUp(true));
    const auto* model = platform::FindObjectOfType<game::OffersModel>();
    ASSERT_NE(model, nullptr);
    const game::OfferEntity& starter = *model->FindOffer(kStarterPack);
    // The first run asserted that end holds a value, so an offer without an end cannot pass here.
    EXPECT_EQ(starter.AvailableUntil(), end);
    EXPECT_EQ(starter.ShowHistory(), history);
    EXPECT_EQ(starter.ShownCount(), 1);
    ASSERT_NE(Offers(), nullptr);
    EXPECT_TRUE(Offers()->IsActive(starter)) << "still on offer";
    EXPECT_TRUE(starter.ActivatedPlacements().empty()) << "where it showed is not saved";
    gametest::ExpectNoErrors(next.log);
}

} // namespace
} // namespace offerstest
