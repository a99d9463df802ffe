// The whole game, headless, with the developer canvas: the play script levels
// the player to 3, taps the starter pack's HUD icon and buys the offer in the
// overlay it opened. The log tells the offer's way through its placements,
// and the offer's saved purchase count is one.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/GameRun.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/runtime/Log.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace {

int SavedPurchases(const platform::testing::TemporaryFolder& data, int offerId) {
    auto prefs = platform::SqlitePreferences::OpenInFolder(data.Path());
    const std::string text = prefs->GetString("Survival.Offers.OffersData", "{}");
    const nlohmann::json saved = nlohmann::json::parse(text, nullptr, false);
    if (!saved.is_object() || !saved.contains("Offers")) return -1;
    for (const auto& offer : saved["Offers"])
        if (offer.value("OfferId", 0) == offerId) return offer.value("PurchaseCount", 0);
    return -1;
}

TEST(OfferIconPlay, TheStarterPackIconOpensTheOverlayWhereItIsBought) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    hollowfield::AppOptions options;
    options.headless = true;
    options.contentDir = HF_CONTENT_DIR;
    options.passTutorial = true;
    options.developer = true;
    options.play = std::string(HF_TEST_DATA_DIR) + "/offers/StarterPackIcon.play";
    ASSERT_EQ(hollowfield::RunGame(options, data.Path()), 0);

    EXPECT_TRUE(log.Contains("[OffersDiag] OfferActivation offerId=1 "));
    EXPECT_TRUE(log.Contains("[OffersDiag] ProcessPlacementActivation placementId=HUDPlacement"));
    EXPECT_TRUE(log.Contains("Purchase Offer 1"));
    EXPECT_EQ(SavedPurchases(data, 1), 1);
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

}  // namespace
