// One legacy offer's state over time, its limits and tiers, its saved record
// and the repair of times saved far ahead; the pack amount tables; and a
// manager that waits for the trusted time before it reads any saved time.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/core/prefs/PlayerFlags.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/monetisation/offers/legacy/LegacyOffer.h"
#include "game/monetisation/offers/legacy/LegacyOfferCatalog.h"
#include "game/monetisation/offers/legacy/LegacyOffersManager.h"
#include "game/monetisation/offers/legacy/PackAmountTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/widgets/Image.h"
#include "platform/runtime/Log.h"
#include "tests/game/GameWorld.h"

namespace legacyoffers {
namespace {

using game::LegacyOffer;
using game::LegacyOfferState;
using game::LegacyPackId;
using game::PrefsStore;

// Saved times are 32-bit, so the tests cast from this value; even with the repair limit added it
// stays below 2'147'483'647.
constexpr std::int64_t kNow = 1'800'000'000;  // 2027

// The pack_38 offer as the game makes it, not loaded.
LegacyOffer BagOffer() {
    // The catalog builds its offers anew for each call and pack_38 stands first. The offer is
    // returned as a copy, so it outlives the list and a test can change its fields freely.
    auto offers = game::LegacyOfferCatalog::Create();
    return *offers.front();
}

class LegacyOfferTest : public gametest::PrefsWorld {};

// The window and the not-bought cooldown after it are open intervals: their end seconds read
// canShow. A purchase is judged before the window, so a buy at AS + 60 reads onCooldown_Bought at
// AS + 61 although the window is still open.
TEST_F(LegacyOfferTest, StateFollowsTheShopWindowAndTheCooldowns) {
    LegacyOffer offer = BagOffer();
    const std::int32_t as = 1'000'000, d = offer.inShopDuration, cool = offer.cooldownAfterBuying;
    // With 10800 seconds the window from 1'000'000 closes at 1'010'800, and the not-bought
    // cooldown of 43200 ends at 1'054'000.
    ASSERT_EQ(d, 10800);
    struct Case {
        const char* name;
        std::int32_t added, bought;
        std::int64_t now;
        LegacyOfferState state;
    } cases[] = {
        {"at AS", as, 0, as, LegacyOfferState::canShow},
        {"at AS + 1", as, 0, as + 1, LegacyOfferState::inShop},
        {"at AS + D - 1", as, 0, as + d - 1, LegacyOfferState::inShop},
        {"at AS + D", as, 0, as + d, LegacyOfferState::canShow},
        {"at AS + D + 1", as, 0, as + d + 1, LegacyOfferState::onCooldown_NotBought},
        {"at the end of the cooldown", as, 0, as + d + 43200, LegacyOfferState::canShow},
        {"bought in the shop", as, as + 60, as + 61, LegacyOfferState::onCooldown_Bought},
        // The rules are taken in order: past the bought cooldown the not-bought
        // one still runs from the shop's end.
        {"bought, its cooldown over", as, as + 60, as + 60 + cool, LegacyOfferState::onCooldown_NotBought},
        {"bought, both cooldowns over", as, as + 60, as + d + 43200 + 1, LegacyOfferState::canShow},
        {"never added", 0, 0, as, LegacyOfferState::canShow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        offer.timeAddedToShop = c.added;
        offer.timeLastBought = c.bought;
        EXPECT_EQ(offer.StateAt(c.now), c.state);
    }
}

// The tier and the limits are separate answers: at level 2 PackForLevel names pack_75_1 even when
// limit P is reached or the offer is in the shop, while IsEligible is false. Level 0 has no tier,
// which alone makes a fresh offer ineligible. A high bought count closes nothing for this offer.
TEST_F(LegacyOfferTest, EligibilityNeedsEveryLimitOpenAndATierAtTheLevel) {
    struct Case {
        const char* name;
        std::int32_t shown, bought, counterP, level;
        bool inShop;
        bool eligible;
        LegacyPackId pack;  // for the level
    } cases[] = {
        {"fresh at level 2", 0, 0, 0, 2, false, true, LegacyPackId::pack_75_1},
        {"level 1", 0, 0, 0, 1, false, true, LegacyPackId::pack_38_1},
        {"level 5", 0, 0, 0, 5, false, true, LegacyPackId::pack_103_1},
        {"level 0 has no tier", 0, 0, 0, 0, false, false, LegacyPackId::_unknown},
        {"limit P reached", 0, 0, 1, 2, false, false, LegacyPackId::pack_75_1},
        {"in the shop", 0, 0, 0, 2, true, false, LegacyPackId::pack_75_1},
        {"bought many times", 0, 1000, 0, 2, false, true, LegacyPackId::pack_75_1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LegacyOffer offer = BagOffer();
        offer.shownCount = c.shown;
        offer.boughtCount = c.bought;
        offer.counterP = c.counterP;
        if (c.inShop) offer.timeAddedToShop = static_cast<std::int32_t>(kNow - 10);
        EXPECT_EQ(offer.IsEligible(c.level, kNow), c.eligible);
        EXPECT_EQ(offer.PackForLevel(c.level), c.pack);
    }

    // The beginner pack may be shown once; the raider set skips level 3.
    auto offers = game::LegacyOfferCatalog::Create();
    // The list is read by position, so the ids are asserted before the checks: a reordered catalog
    // fails there and not in the limits.
    LegacyOffer& beginner = *offers[1];
    ASSERT_EQ(beginner.id, "pack_48");
    beginner.shownCount = 1;
    EXPECT_FALSE(beginner.IsEligible(5, kNow));
    ASSERT_EQ(offers[5]->id, "pack_52");
    EXPECT_EQ(offers[5]->PackForLevel(3), LegacyPackId::pack_92_1);
    EXPECT_EQ(offers[5]->PackForLevel(4), LegacyPackId::pack_52_1);
}

// CanShow looks at the linked offers before it calls the condition. The order matters because a
// condition may use up a saved flag when asked, and a flag spent on an offer that cannot be shown
// would be lost.
TEST_F(LegacyOfferTest, TheConditionIsAskedOnlyWhenEverythingElseAllows) {
    LegacyOffer offer = BagOffer();
    LegacyOffer linked = BagOffer();
    int asked = 0;
    // Counts its calls and answers true each time, so the first false below can come only from the
    // linked offer.
    offer.condition = [&asked](std::int32_t) { return ++asked > 0; };
    offer.linked = {&linked};
    linked.timeAddedToShop = static_cast<std::int32_t>(kNow - 10);  // the linked offer is in the shop
    EXPECT_FALSE(offer.CanShow(2, kNow));
    EXPECT_EQ(asked, 0) << "a consuming condition keeps its flag";
    linked.timeAddedToShop = 0;
    EXPECT_TRUE(offer.CanShow(2, kNow));
    EXPECT_EQ(asked, 1);
}

// Each key is a field's prefix followed by the offer's id. The times and counts all differ, so
// that two swapped keys would show.
TEST_F(LegacyOfferTest, ARecordIsSavedUnderItsKeysAndReadBack) {
    LegacyOffer offer = BagOffer();
    offer.timeAddedToShop = 100;
    offer.timeLastBought = 50;
    offer.boughtCount = 3;
    offer.shownCount = 4;
    offer.lastPack = LegacyPackId::pack_76_1;
    offer.takeInTier = true;
    offer.Save();
    EXPECT_EQ(PrefsStore::GetInt("Off_timeASpack_38"), 100);
    EXPECT_EQ(PrefsStore::GetInt("Off_timeLBpack_38"), 50);
    EXPECT_EQ(PrefsStore::GetInt("Off_amountBpack_38"), 3);
    EXPECT_EQ(PrefsStore::GetInt("Off_amountSpack_38"), 4);
    // The pack is saved as its enum value, 72 here, and not the number in its name; renumbering
    // LegacyPackId would change what saved records mean.
    EXPECT_EQ(PrefsStore::GetInt("Off_lastPackSpack_38"), 72) << "pack_76_1";
    EXPECT_EQ(PrefsStore::GetInt("Off_takeInTierpack_38"), 1);

    LegacyOffer read = BagOffer();
    read.Load(kNow);
    EXPECT_EQ(read.timeAddedToShop, 100);
    EXPECT_EQ(read.timeLastBought, 50);
    EXPECT_EQ(read.boughtCount, 3);
    EXPECT_EQ(read.shownCount, 4);
    EXPECT_EQ(read.lastPack, LegacyPackId::pack_76_1);
    EXPECT_TRUE(read.takeInTier);

    LegacyOffer fresh = BagOffer();
    // The store still holds the record of pack_38; with another id Load looks under keys that were
    // never written and gets the defaults.
    fresh.id = "pack_none";
    fresh.Load(kNow);
    EXPECT_EQ(fresh.lastPack, LegacyPackId::_unknown) << "an absent last pack reads -1";
}

// A time is pulled back only when it is more than the limit ahead: one second over is repaired,
// the exact limit stays. A single such time becomes now. When both are ahead, the later becomes
// now and the earlier now - 120, which keeps their order: added at ahead + 5 and bought at ahead
// become 1'800'000'000 and 1'799'999'880.
TEST_F(LegacyOfferTest, TimesSavedMoreThanFiveDaysAheadArePulledBackAndSaved) {
    const std::int32_t ahead = static_cast<std::int32_t>(kNow + LegacyOffer::kRepairAheadSeconds + 1);
    const std::int32_t edge = static_cast<std::int32_t>(kNow + LegacyOffer::kRepairAheadSeconds);
    const std::int32_t now = static_cast<std::int32_t>(kNow);
    struct Case {
        const char* name;
        std::int32_t added, bought;      // saved
        std::int32_t wantAdded, wantBought;
    } cases[] = {
        {"added five days ahead", ahead, 10, now, 10},
        {"bought five days ahead", 10, ahead, 10, now},
        {"bought and added ahead, bought first", ahead + 5, ahead, now, now - 120},
        {"both ahead, added first", ahead, ahead + 5, now - 120, now},
        {"exactly five days ahead stays", edge, 10, edge, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsStore::Clear();
        PrefsStore::SetInt("Off_timeASpack_38", c.added);
        PrefsStore::SetInt("Off_timeLBpack_38", c.bought);
        LegacyOffer offer = BagOffer();
        offer.Load(kNow);
        EXPECT_EQ(offer.timeAddedToShop, c.wantAdded);
        EXPECT_EQ(offer.timeLastBought, c.wantBought);
        EXPECT_EQ(PrefsStore::GetInt("Off_timeASpack_38"), c.wantAdded) << "the repair is saved";
        EXPECT_EQ(PrefsStore::GetInt("Off_timeLBpack_38"), c.wantBought);
        // The row seeds only the two times, so a bought count in the store shows that the repair
        // wrote the rest of the record too. This is why the store is cleared for each row: a count
        // left by an earlier one would fail the edge row.
        EXPECT_EQ(PrefsStore::HasKey("Off_amountBpack_38"), c.added != edge) << "saved only when repaired";
    }
}

// The group level goes up by one and is held at 5, so a stored 9 comes down to 5. MarkBought does
// not refuse an offer on cooldown: four buys in the same second count as four.
TEST_F(LegacyOfferTest, ABuyRaisesTheGroupLevelClampedAndSaves) {
    LegacyOffer offer = BagOffer();
    offer.takeInTier = true;
    for (const auto& [stored, after] : {std::pair{0, 1}, {2, 3}, {5, 5}, {9, 5}}) {
        PrefsStore::SetInt("groupProgressive_Bags", stored);
        offer.MarkBought(kNow);
        EXPECT_EQ(PrefsStore::GetInt("groupProgressive_Bags"), after) << "from " << stored;
    }
    EXPECT_EQ(offer.boughtCount, 4);
    EXPECT_FALSE(offer.takeInTier);
    EXPECT_EQ(PrefsStore::GetInt("Off_amountBpack_38"), 4);
    EXPECT_EQ(PrefsStore::GetInt("Off_timeLBpack_38"), static_cast<std::int32_t>(kNow));
}

// The amount is asked with an index or by a name whose suffix gives it, as pack_26_2. The two
// differ on an unknown pack: the index form gives 0, the name form 1. A known pack named without a
// suffix gives 0.
TEST_F(LegacyOfferTest, PackAmountsByIndexAndByNameWithUnknownsLogged) {
    platform::MemoryLogSink logged;
    platform::ScopedLogSink capture(logged, true);
    using game::PackAmountTables;
    struct Case {
        const char* pack;
        std::int32_t index;  // 0: asked by name
        std::int32_t amount;
        const char* logged;
    } cases[] = {
        {"pack_24", 1, 1, nullptr},   {"pack_24_3", 3, 10, nullptr}, {"pack_29", 2, 5, nullptr},
        {"pack_113", 2, 3, nullptr},  {"pack_35_1", 3, 5, nullptr},  {"pack_26_2", 0, 5, nullptr},
        {"pack_113_3", 0, 5, nullptr}, {"pack_24", 4, 0, "Not found index 4"},
        {"pack_30", 1, 0, "not found pack id pack_30"}, {"pack_30_1", 0, 1, "not found pack id pack_30_1"},
        {"pack_24", 0, 0, "Not found index pack_24"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pack) + " " + std::to_string(c.index));
        const std::int32_t amount = c.index ? PackAmountTables::GetAmount(c.pack, c.index)
                                            : PackAmountTables::GetAmount(c.pack);
        EXPECT_EQ(amount, c.amount);
        if (c.logged) {
            EXPECT_TRUE(logged.Contains(c.logged)) << c.logged;
        }
    }
    EXPECT_TRUE(PackAmountTables::Contains("pack_35_3"));
    EXPECT_FALSE(PackAmountTables::Contains("pack_36"));
}

// Without a trusted time the game clock stands near 1901: a manager must not
// judge or repair saved times against it.
TEST_F(LegacyOfferTest, TheManagerWaitsForTheTrustedTimeBeforeItReadsSavedTimes) {
    // Ten thousand seconds before kNow, which against a clock of 1901 is far more than five days
    // ahead; a Load at this point would pull it back and save it.
    PrefsStore::SetInt("Off_timeASpack_54", 1'799'990'000);
    // Once loaded, the manager's questions use up a death and rewrite group levels to 2, so an
    // unchanged 2 and 4 show that the questions asked below touched nothing.
    PrefsStore::SetInt(game::PlayerFlags::kWasDiedKey, 2);
    PrefsStore::SetInt("test", 4);
    auto& manager = platform::GameObject::Create("LegacyOffers").AddComponent<game::LegacyOffersManager>();
    Step();
    ASSERT_EQ(game::LegacyOffersManager::Instance(), &manager);
    EXPECT_FALSE(manager.IsLoaded());
    EXPECT_FALSE(manager.HasUnshackledOffer());
    EXPECT_FALSE(manager.AnyOfferInShop());
    EXPECT_EQ(PrefsStore::GetInt("Off_timeASpack_54"), 1'799'990'000) << "no repair against a clock of 1901";
    EXPECT_EQ(PrefsStore::GetInt(game::PlayerFlags::kWasDiedKey), 2) << "nothing consumed";
    EXPECT_EQ(PrefsStore::GetInt("test"), 4) << "no group level rewritten";

    // A second manager gives way to the first.
    auto& second = platform::GameObject::Create("LegacyOffers2").AddComponent<game::LegacyOffersManager>();
    (void)second;
    // The second manager is gone after this step, so its reference must not be used any more.
    Step();
    EXPECT_EQ(game::LegacyOffersManager::Instance(), &manager);
    EXPECT_EQ(platform::FindObjectsOfType<game::LegacyOffersManager>().size(), 1u);
}

// The count is kept as given, -1 included, and the shade is on only above zero. No frame is
// stepped here, yet FindOffer answers: the offers exist as soon as the component is added.
TEST_F(LegacyOfferTest, OpenPopupsEnableTheShadeAndTheBadgeFollowsItsSwitch) {
    auto& root = platform::GameObject::Create("LegacyOffers");
    auto& manager = root.AddComponent<game::LegacyOffersManager>();
    auto& shadeObject = platform::GameObject::Create("Shade");
    auto& shade = shadeObject.AddComponent<platform::Image>();
    auto& badge = platform::GameObject::Create("Badge");
    manager.popupShade = &shade;
    manager.badge = &badge.GetTransform();
    for (const auto& [count, enabled] : {std::pair{1, true}, {2, true}, {0, false}, {-1, false}}) {
        manager.SetOpenPopupCount(count);
        EXPECT_EQ(manager.OpenPopupCount(), count);
        EXPECT_EQ(shade.Enabled(), enabled) << count;
    }
    manager.SetBadgeActive(false);
    EXPECT_FALSE(badge.ActiveSelf());
    manager.SetBadgeActive(true);
    EXPECT_TRUE(badge.ActiveSelf());
    EXPECT_EQ(manager.FindOfferByLastPack(LegacyPackId::pack_4_1), nullptr) << "no offer offers it";
    EXPECT_EQ(manager.FindOffer("pack_99"), nullptr) << "a missing offer";
    // Windows differ between offers: six hours here against three for pack_38.
    ASSERT_NE(manager.FindOffer("pack_122"), nullptr);
    EXPECT_EQ(manager.FindOffer("pack_122")->inShopDuration, 21600);
}

} // namespace
} // namespace legacyoffers
