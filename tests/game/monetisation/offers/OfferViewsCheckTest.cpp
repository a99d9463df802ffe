// What a placement cannot show, found once when it binds: offers whose popup
// template the view collection lacks, and a placement that has no row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/monetisation/offers/placements/OffersViewCollection.h"
#include "platform/engine/Prefab.h"
#include "tests/game/monetisation/offers/OffersWorld.h"

namespace offerstest {
namespace {

// Builds a model from three offer rows and a view collection with two popups, then asks the
// collection for its missing views once per placement and postfix setting. The model and the
// collection meet in MissingViews, which takes the model as its argument. Each answer is compared
// as a whole list, so an extra line, a lost line or a changed order fails the case.
class OfferViewsCheckTest : public OffersWorld {};

TEST_F(OfferViewsCheckTest, NamesTheOfferAndThePlacementOfEveryMissingView) {
    OfferTables rows;
    rows.offers = {Offer(1, std::nullopt, "5"), Offer(2, std::nullopt, "5,3"), Offer(3, std::nullopt, "3")};
    rows.offers[0].ViewPrefab = "Starter";
    rows.offers[1].ViewPrefab = "Medic";
    rows.offers[2].ViewPrefab = "Starter";
    // Offer 3 names 5 as its repush placement alone, yet the postfix case expects it at
    // Overlay_Single_Placement, so repush placements are checked as well.
    rows.offers[2].RepushPlacementId = "5";
    StartOffers(std::move(rows));
    platform::Prefab starter("Starter", "Offers/Starter", nlohmann::ordered_json::object());
    game::OffersViewCollection views;
    views.SetPopup("Starter", &starter);
    // Medic has a view under its postfixed name alone and Starter under its plain one, so the two
    // settings find opposite gaps: offer 2 without the postfix, offers 1 and 3 with it.
    views.SetPopup("Medic_Single", &starter);

    struct Case {
        OfferPlacementId placement;
        bool postfix;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {OfferPlacementId::Overlay_Single_Placement, false,
         {"offer 2 has no view \"Medic\" at placement Overlay_Single_Placement"}},
        {OfferPlacementId::Overlay_Single_Placement, true,
         {"offer 1 has no view \"Starter_Single\" at placement Overlay_Single_Placement",
          "offer 3 has no view \"Starter_Single\" at placement Overlay_Single_Placement"}},
        {OfferPlacementId::BuilderPlacement, true,
         {"placement BuilderPlacement has no placement row with positions: its offers are not shown there"}},
        {OfferPlacementId::ShopPlacement, true, {}},  // named by no offer: nothing to say
    };
    for (const Case& c : cases)
        EXPECT_EQ(views.MissingViews(*model, c.placement, c.postfix), c.lines)
            << static_cast<int>(c.placement) << (c.postfix ? " with postfix" : "");
}

}  // namespace
}  // namespace offerstest
