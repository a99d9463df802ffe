/*
 * Builds the fixed set of pack offers and connects those that share a group. Create passes each
 * offer through Make, which sets the common values and binds the group's test, and then adjusts
 * the few offers that differ. Link runs on the finished list, as it compares every offer with the
 * others.
 */
#include "game/monetisation/offers/legacy/LegacyOfferCatalog.h"

#include <string>
#include <utility>

#include "game/monetisation/offers/legacy/LegacyOfferConditions.h"

namespace game {

namespace {

using P = LegacyPackId;

std::unique_ptr<LegacyOffer> Make(std::string id, LegacyOfferGroup group, std::string groupKey,
                                  std::vector<LegacyOfferTier> tiers) {
    auto offer = std::make_unique<LegacyOffer>();
    // The id is copied here because the next line moves from it; swapping the two would leave the
    // offer without an id, and Load and Save would skip it.
    offer->id = id;
    offer->textKey = std::move(id);
    offer->group = group;
    offer->groupKey = std::move(groupKey);
    offer->tiers = std::move(tiers);
    offer->inShopDuration = LegacyOfferCatalog::kDefaultInShopSeconds;
    // The test takes no arguments, so the lambda drops the group level. A group without a test
    // leaves the condition empty, and CanShow then answers no.
    if (LegacyOfferConditions::Test test = LegacyOfferConditions::ForGroup(group))
        offer->condition = [test](std::int32_t) { return test(); };
    return offer;
}

} // namespace

std::vector<std::unique_ptr<LegacyOffer>> LegacyOfferCatalog::Create() {
    using G = LegacyOfferGroup;
    std::vector<std::unique_ptr<LegacyOffer>> offers;
    offers.push_back(Make("pack_38", G::MillitaryBag, "groupProgressive_Bags",
                          {{1, P::pack_38_1}, {2, P::pack_75_1}, {3, P::pack_76_1}, {4, P::pack_102_1}, {5, P::pack_103_1}}));
    offers.push_back(Make("pack_48", G::PackForBeginner, "groupProgressive_Beginner", {{1, P::pack_48_1}}));
    // back() is the offer just added, so such adjustments must directly follow its push_back. A
    // limit of 1 makes the offer ineligible once shownCount reaches 1.
    offers.back()->shownLimit = 1;
    offers.push_back(Make("pack_51", G::Revenge, "groupProgressive_Revenge",
                          {{1, P::pack_51_1}, {2, P::pack_82_1}, {3, P::pack_83_1}, {4, P::pack_104_1}, {5, P::pack_105_1}}));
    offers.push_back(Make("pack_49", G::Unbreakable, "groupProgressive_Medical",
                          {{1, P::pack_49_1}, {2, P::pack_84_1}, {3, P::pack_85_1}, {4, P::pack_111_1}, {5, P::pack_112_1}}));
    // Group levels 3 to 5 also get pack_107_1, the highest tier there is.
    offers.push_back(Make("pack_50", G::XP3Days, "groupProgressive_Gold", {{1, P::pack_106_1}, {2, P::pack_107_1}}));
    // There is no tier 3, so group level 3 still gets pack_92_1.
    offers.push_back(Make("pack_52", G::SupreSetForHacking, "groupProgressive_ForRaider",
                          {{1, P::pack_90_1}, {2, P::pack_92_1}, {4, P::pack_52_1}}));
    offers.back()->shownLimit = 1;
    offers.push_back(Make("pack_53", G::BunkerResearch, "groupProgressive_BunkerResearch",
                          {{1, P::pack_53_1}, {2, P::pack_97_1}, {3, P::pack_98_1}, {4, P::pack_108_1}, {5, P::pack_109_1}}));
    offers.push_back(Make("pack_54", G::Unshackled, "test",
                          {{1, P::pack_54_1}, {2, P::pack_99_1}, {3, P::pack_100_1}, {4, P::pack_101_1}, {5, P::pack_110_1}}));
    offers.push_back(Make("pack_122", G::FrankiePack, "Frankie", {{1, P::pack_122_1}}));
    // Six hours in the shop and one hour of rest after a purchase; the rest without a purchase
    // keeps the class default of 43200 seconds.
    offers.back()->inShopDuration = 21600;
    offers.back()->cooldownAfterBuying = 3600;
    return offers;
}

void LegacyOfferCatalog::Link(std::vector<std::unique_ptr<LegacyOffer>>& offers) {
    for (auto& offer : offers) {
        // Clearing first lets Link run again without doubling entries. The stored pointers do not
        // own the offers and hold only while the list keeps them alive.
        offer->linked.clear();
        for (auto& other : offers)
            if (other != offer && other->group == offer->group) offer->linked.push_back(other.get());
    }
}

} // namespace game
