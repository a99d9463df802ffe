// Seeded runs of reward requests over a table that uses every action, into a
// bag that is nearly full and a mail box that is linked only after a restart:
// every receiver ends with the sum of Amount x Count asked of it (with the
// request's source where the action carries one), the bag and the mail
// together hold every item unit asked for, and the waiting mail is paid once.
#include <gtest/gtest.h>

#include <random>

#include "game/core/events/RewardEvents.h"
#include "game/core/manager/RewardGrantRouter.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/monetisation/rewards/RewardsWorld.h"

namespace rewardstest {
namespace {

using A = RewardActionType;
using Totals = std::map<std::string, std::int64_t>;

// Receivers that sum what reaches them; mail goes through a reward router
// while one runs, else into the router's saved list.
class Ledger : public game::IRewardReceivers, public game::IBattlePassRewards, public game::IAdsDisabler {
public:
    // Sums per receiver, keyed by the receiver's name and, where the call carries a source, "/"
    // and that source, such as "gold/Offer". The keys must be spelled as in Expect, since the two
    // maps are compared key by key.
    Totals totals;
    std::map<std::uint32_t, std::int64_t> bag;
    // Units the bag still takes, shared by all items; whichever request comes first uses it up.
    std::uint32_t bagRoom = 0;
    // Not owned. The test points it at the running router and sets it to null while none runs.
    game::RewardGrantRouter* router = nullptr;

    // These ids are repeated in the map inside Expect; change both together, or asked and received
    // units land under different items.
    std::optional<std::uint32_t> FindItemId(std::string_view name) override {
        if (name == "wood") return 21u;
        if (name == "stone") return 22u;
        if (name == "bandage") return 16u;
        return std::nullopt;
    }
    void AddGold(std::int32_t count, const std::string& source) override { totals["gold/" + source] += count; }
    void AddReanimators(std::int32_t count, const std::string& source) override { totals["kits/" + source] += count; }
    void AddProvisions(std::int32_t count) override { totals["provisions"] += count; }
    void ExtendBoost(std::int32_t seconds) override { totals["boost"] += seconds; }
    void AddEnergy(std::int32_t count, const std::string& source) override { totals["energy/" + source] += count; }
    void ExtendInfiniteEnergy(std::int32_t seconds) override { totals["free energy"] += seconds; }
    // Takes what fits and returns that number, so the caller can send the rest to the mail: with
    // room for 5, a request for 12 returns 5 and leaves 7. The total counts the 12 asked for,
    // because that is the figure Expect can know without following the bag's room.
    std::uint32_t AddToBag(std::uint32_t itemId, std::uint32_t count, const std::string& source) override {
        const std::uint32_t taken = std::min(count, bagRoom);
        bagRoom -= taken;
        bag[itemId] += taken;
        totals["bag asked/" + source] += count;
        return taken;
    }
    // With a router the units travel as an event; without one they go straight to the static saved
    // list, so a grant made between two routers is not lost.
    void AddToMail(std::uint32_t itemId, std::int32_t count) override {
        if (router)
            router->OnRewardGrant(game::RewardGrantEvent(static_cast<std::int32_t>(itemId), count, ""));
        else
            game::RewardGrantRouter::Keep({static_cast<std::int32_t>(itemId), count, ""});
    }
    bool CanAddItems(const std::vector<game::ItemAmount>&) override { return true; }
    bool CanAddItem(const game::ItemAmount&) override { return true; }
    IBattlePassRewards* BattlePass() override { return this; }
    IAdsDisabler* AdsDisabler() override { return this; }
    void AddLevels(std::int32_t levels) override { totals["pass levels"] += levels; }
    void AddExperience(std::int32_t xp) override { totals["pass xp"] += xp; }
    void SetActivePremium() override { totals["pass premium"] += 1; }
    void DisableAds() override { totals["ads off"] += 1; }
};

// Sums the units that reach the linked mail box per item; the third argument plays no part in the
// sums.
class Mailbox : public game::IMailBox {
public:
    std::map<std::uint32_t, std::int64_t> units;
    void AddItem(std::int32_t itemId, std::int32_t amount, std::int32_t) override {
        units[static_cast<std::uint32_t>(itemId)] += amount;
    }
};

// Lootboxes and premium time are announced on the bus instead of through a receiver call. Writing
// them into the ledger's own totals lets one comparison cover both ways.
class EventLedger : public platform::Object {
    HF_TYPE_BODY(EventLedger)
public:
    // Must be set before the first event arrives: the handlers dereference it without a check.
    Totals* totals = nullptr;
    void OnLootbox(const game::LootboxGrant& e) { (*totals)["lootbox " + std::to_string(e.LootboxId)] += e.Count; }
    void OnPremium(const game::AddPremiumEvent& e) { (*totals)["premium minutes"] += e.Amount; }
};
HF_TYPE(EventLedger, "Tests.Game.Rewards.EventLedger", HF_BASES(platform::Object))

const std::vector<game::RewardConfig> kConfigs = {Pack(1), Pack(2), Pack(3), Pack(4),
                                                   Pack(5, game::RewardConfigType::LOOTBOX), Pack(6)};
// Reward 5 has no rows because a LOOTBOX reward pays its own id. Only the item and lootbox actions
// read ItemName in Expect; on the others "wood" is a filler. Reward 6 mixes a mailed item with a
// bagged one.
const std::vector<game::RewardItem> kItems = {
    Item(1, A::ADD_ITEM, "wood", 3),         Item(1, A::ADD_GOLD, "wood", 10),
    Item(1, A::ADD_ITEM_TO_INVENTORY, "stone", 4),
    Item(2, A::ADD_EXP_TIME, "wood", 60),    Item(2, A::ADD_ENERGY, "wood", 5),
    Item(2, A::ADD_ENERGY_TIME, "wood", 120), Item(2, A::ADD_REVIVAL_KIT, "wood", 1),
    Item(3, A::ADD_LOOTBOX, "7", 2),         Item(3, A::ADD_PROVISION, "wood", 2),
    Item(3, A::ADD_PREMIUM, "wood", 1),      Item(3, A::ADD_PREMIUM_MINUTES, "wood", 30),
    Item(4, A::ADD_ITEM_TO_INVENTORY, "bandage", 5), Item(4, A::DISABLE_AD, "wood", 1),
    Item(4, A::ADD_BATTLEPASS_LEVEL, "wood", 1), Item(4, A::ADD_BATTLEPASS_EXPERIENCE, "wood", 50),
    Item(4, A::BATTLEPASS_PREMIUM, "wood", 1),
    Item(6, A::ADD_ITEM, "bandage", 2),      Item(6, A::ADD_ITEM_TO_INVENTORY, "wood", 6),
};

// What a request must pay, added to the expected totals; units asked of the
// bag and of the mail per item.
void Expect(const game::RewardEvent& request, Totals& totals, std::map<std::uint32_t, std::int64_t>& units,
            std::map<std::uint32_t, std::int64_t>& mailed) {
    // Refused requests add nothing. The generator draws ids 0 to 6 or 90 to 96 and amounts from -4
    // to 4, so id 0 and amount 0 are refused too, not just the rare large ids and negative
    // amounts.
    if (request.Amount < 1 || request.RewardId < 1 || request.RewardId > 6) return;
    // The lootbox id is the reward's own id and Amount is the number of boxes; reward 3 instead
    // names lootbox 7 in its row.
    if (request.RewardId == 5) {
        totals["lootbox 5"] += request.Amount;
        return;
    }
    const std::map<std::string, std::uint32_t> ids{{"wood", 21}, {"stone", 22}, {"bandage", 16}};
    for (const game::RewardItem& item : kItems) {
        if (item.RewardId != request.RewardId) continue;
        // Widened before the multiplication, so the product is computed in 64 bits.
        const std::int64_t sum = static_cast<std::int64_t>(item.Count) * request.Amount;
        const std::string& s = request.Source;
        switch (item.ActionType) {
        // ADD_ITEM goes to the mail without trying the bag, so it counts both as asked and as
        // surely mailed.
        case A::ADD_ITEM: units[ids.at(item.ItemName)] += sum; mailed[ids.at(item.ItemName)] += sum; break;
        // Bag items count only as asked units, since how many overflow into the mail depends on
        // the room left at that moment.
        case A::ADD_ITEM_TO_INVENTORY: units[ids.at(item.ItemName)] += sum; totals["bag asked/" + s] += sum; break;
        case A::ADD_GOLD: totals["gold/" + s] += sum; break;
        case A::ADD_EXP_TIME: totals["boost"] += sum; break;
        case A::ADD_ENERGY: totals["energy/" + s] += sum; break;
        case A::ADD_ENERGY_TIME: totals["free energy"] += sum; break;
        case A::ADD_REVIVAL_KIT: totals["kits/" + s] += sum; break;
        case A::ADD_LOOTBOX: totals["lootbox " + item.ItemName] += sum; break;
        case A::ADD_PROVISION: totals["provisions"] += sum; break;
        // Converted to minutes so that it shares a total with ADD_PREMIUM_MINUTES: one unit with
        // Amount 3 adds 4320.
        case A::ADD_PREMIUM: totals["premium minutes"] += sum * 1440; break;
        case A::ADD_PREMIUM_MINUTES: totals["premium minutes"] += sum; break;
        // DisableAds takes no count, so the ledger can only count calls: one for each unit of
        // Amount, whatever the row's Count. The premium pass below is counted in the same way.
        case A::DISABLE_AD: totals["ads off"] += request.Amount; break;
        case A::ADD_BATTLEPASS_LEVEL: totals["pass levels"] += sum; break;
        case A::ADD_BATTLEPASS_EXPERIENCE: totals["pass xp"] += sum; break;
        case A::BATTLEPASS_PREMIUM: totals["pass premium"] += request.Amount; break;
        default: break;
        }
    }
}

class RewardsProperty : public RewardsWorld {};

TEST_F(RewardsProperty, SeededRequestsPayEveryReceiverItsSumAndTheWaitingMailOnce) {
    ExpectError("Refused reward");
    for (const std::uint32_t seed : {1u, 17u, 2024u}) {
        SCOPED_TRACE(seed);
        // The saved list lives in the prefs store and outlasts a router, so mail left by an
        // earlier seed would otherwise be paid in this one.
        game::PrefsStore::DeleteKey(game::RewardGrantRouter::kPendingKey);
        Ledger ledger;
        ledger.bagRoom = 25;  // a bag near full
        Mailbox mailbox;
        EventLedger events;
        events.totals = &ledger.totals;
        Bus().Subscribe<game::LootboxGrant>(&events, &EventLedger::OnLootbox);
        Bus().Subscribe<game::AddPremiumEvent>(&events, &EventLedger::OnPremium);
        Totals expected;
        std::map<std::uint32_t, std::int64_t> units, mailed;
        std::mt19937 random(seed);
        const char* sources[] = {"Shop/Purchase", "Offer", "Quest"};
        auto request = [&] {
            // Now and then an id no config has, or an amount below 1: refused.
            const game::RewardEvent e(static_cast<std::int32_t>(random() % 7) + (random() % 10 == 0 ? 90 : 0),
                                      static_cast<std::int32_t>(random() % 5) - (random() % 10 == 0 ? 4 : 0),
                                      sources[random() % 3]);
            Expect(e, expected, units, mailed);
            Bus().Publish(e);
        };

        // Before the restart: a router runs but has no mail box yet.
        auto first = std::make_unique<game::RewardGrantRouter>([] { return true; });
        ledger.router = first.get();
        // Start first installs the fixture's own fake receivers; the ledger replaces them before
        // any request is published.
        Start(kConfigs, kItems).SetReceivers(&ledger);
        for (int i = 0; i < 40; ++i) request();
        // The restart: router and controller go; what waits stays in the store.
        platform::DestroyImmediate(*rewardsObject);
        first.reset();
        // The old router is gone by now, so a pointer left behind would dangle at the next mailed
        // item.
        ledger.router = nullptr;
        game::RewardGrantRouter second([] { return true; });
        ledger.router = &second;
        Start(kConfigs, kItems).SetReceivers(&ledger);
        for (int i = 0; i < 40; ++i) request();
        // Eighty requests have been made and none could be delivered by mail, which shows that
        // everything mailed so far is still waiting.
        EXPECT_TRUE(mailbox.units.empty());
        // Linking the mail box releases the waiting units, including those saved by the first
        // router. The last forty requests then run with the box in place.
        second.Inject(nullptr, nullptr, &mailbox);
        for (int i = 0; i < 40; ++i) request();

        for (auto& [key, sum] : expected) EXPECT_EQ(ledger.totals[key], sum) << key;
        // The first loop sees only expected keys; this one finds payments under a key nobody asked
        // for, such as a wrong source. Indexing adds missing keys as zero, but only to the map
        // that is not being walked.
        for (auto& [key, sum] : ledger.totals) EXPECT_EQ(expected[key], sum) << key << " was paid unasked";
        for (const auto& [id, asked] : units) {
            SCOPED_TRACE(id);
            EXPECT_EQ(ledger.bag[id] + mailbox.units[id], asked) << "bag and mail hold what was asked";
            // A lower bound, because the mail also holds what the bag refused. Reward 6 with
            // Amount 2 mails 4 bandages for certain, and as much of its 12 wood as finds no room.
            EXPECT_GE(mailbox.units[id], mailed[id]);
        }
        // Proves that the overflow path really ran; with room left over, the sums above would not
        // have tested it.
        EXPECT_EQ(ledger.bagRoom, 0u) << "the bag filled up on the way";
        EXPECT_TRUE(game::RewardGrantRouter::Pending().empty()) << "nothing waits once the mail box is linked";
        // The controller still points at the ledger, and the bus at the event ledger. Both are
        // locals of this loop pass, so the ties are cut before they go out of scope.
        platform::DestroyImmediate(*rewardsObject);
        Bus().Unsubscribe<game::LootboxGrant>(&events, &EventLedger::OnLootbox);
        Bus().Unsubscribe<game::AddPremiumEvent>(&events, &EventLedger::OnPremium);
    }
}

} // namespace
} // namespace rewardstest
