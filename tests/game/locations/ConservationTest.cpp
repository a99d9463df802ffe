// No unit is lost or paid twice: random strikes and pickups (fixed seed)
// against randomly filled bags; every unit of every yield ends in the bag or
// is still owed by a live object.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "game/locations/harvest/HarvestNode.h"
#include "game/locations/pickups/HintedPickups.h"
#include "game/locations/pickups/OneTouchPickups.h"
#include "tests/game/locations/LocationWorld.h"

namespace locationstest {
namespace {

// Plays forty rounds of random strikes and pick-ups and balances the books once at the end. In
// each round the bag is emptied and refilled at random, new yielding objects may appear, some are
// used, and a short or long time passes. Since the test itself adds and removes units, it keeps
// tallies of both, and what remains is what the objects paid. That amount plus what living objects
// still owe has to equal the sum of the yields, separately for logs and stones.
class LocationConservationTest : public LocationWorld {
protected:
    LocationConservationTest() : LocationWorld(3) {}
};

// One spawned object and what it has to pay in total. The object is held weakly because it goes
// once taken, while this entry stays for the final sum. The owed function refers to the object
// directly, so it may be called only while the weak reference is still set.
struct Source {
    platform::WeakRef<game::InteractableObject> object;
    std::uint32_t itemId;
    std::uint32_t total;  // after the bonus
    std::function<std::optional<std::uint32_t>()> owed;
};

TEST_F(LocationConservationTest, EveryUnitEndsInTheBagOrOnALiveObject) {
    // The seed fixes the generator, but the distribution below may map its numbers differently
    // from one standard library to another. The balance does not depend on which sequence results.
    std::mt19937 random(27);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    // Set before the first total is computed, so that the bonus in the expected totals and in the
    // payments starts from the same stat.
    stats.GetStat("Resource").Value = 50;
    std::map<std::uint32_t, std::uint64_t> takenOut;   // units the test removed from the bag
    std::map<std::uint32_t, std::uint64_t> preloaded;  // units the test put in
    std::vector<Source> sources;
    for (int round = 0; round < 40; ++round) {
        // A bag with a random amount of room: fillers of wheat, a partial stack of logs or stones.
        for (std::uint32_t id : {kLog, kStone}) takenOut[id] += InBag(id);
        // The units were added to the tally just before, since clearing makes them disappear from
        // the bag.
        bag->Clear(false);
        for (std::uint32_t slot = 0; slot < bag->CollectionSize(); ++slot) {
            // Kind 0 leaves the slot empty; the others put in wheat or a stack of logs or stones,
            // so the room for a yield ranges from none to plenty.
            const int kind = pick(0, 3);
            if (kind == 1) Put(*bag, slot, kWheat, 20);
            if (kind == 2) Put(*bag, slot, kLog, static_cast<std::uint32_t>(pick(1, 10)));
            if (kind == 3) Put(*bag, slot, kStone, static_cast<std::uint32_t>(pick(1, 10)));
        }
        // Counted before objects are used in this round, so the tally holds only what the test put
        // in.
        for (std::uint32_t id : {kLog, kStone}) preloaded[id] += InBag(id);
        // New objects now and then.
        if (pick(0, 2) == 0 || sources.size() < 3) {
            const std::uint32_t id = pick(0, 1) ? kLog : kStone;
            const std::uint32_t count = static_cast<std::uint32_t>(pick(1, 6));
            const auto mode = pick(0, 1) ? game::RewardMultiplierType::MultiplierWithPremium
                                         : game::RewardMultiplierType::NoMultiplierWithPremium;
            // Uses the same count and mode the object is given below, so this is the full amount
            // it owes, bonus included.
            const std::uint32_t total = grants.GrantedCount(count, mode);
            switch (pick(0, 3)) {
                case 0: {
                    auto& tree = Spawn<game::PineTreeObject>("Pine", {}, [&](game::PineTreeObject& t) {
                        t.itemId = id;
                        t.itemCount = count;
                        t.HitCount = pick(0, 3);
                        t.rewardMultiplier = mode;
                    });
                    // The capture refers to the spawned object itself, not to the local name, so
                    // it stays usable after this block for as long as the object lives.
                    sources.push_back({&tree, id, total, [&tree] { return tree.Yield().Owed(); }});
                    break;
                }
                case 1: {
                    auto& stone = Spawn<game::MiningObject>("Rock", {}, [&](game::MiningObject& s) {
                        s.itemId = id;
                        s.itemCount = count;
                        s.HitCount = pick(1, 2);
                        s.rewardMultiplier = mode;
                    });
                    sources.push_back({&stone, id, total, [&stone] { return stone.Yield().Owed(); }});
                    break;
                }
                case 2: {
                    auto& p = Spawn<game::PickUpObject>("Item", {}, [&](game::PickUpObject& o) {
                        o.itemId = id;
                        o.itemCount = count;
                        o.rewardMultiplier = mode;
                    });
                    sources.push_back({&p, id, total, [&p] { return p.Yield().Owed(); }});
                    break;
                }
                default: {
                    auto& p = Spawn<game::PineLogPickUpObject>("Log", {}, [&](game::PineLogPickUpObject& o) {
                        o.itemId = id;
                        o.itemCount = count;
                        o.rewardMultiplier = mode;
                    });
                    sources.push_back({&p, id, total, [&p] { return p.Yield().Owed(); }});
                    break;
                }
            }
        }
        // Random uses, then time for the taken ones to go.
        for (int use = pick(1, 6); use > 0; --use) {
            // The list is never empty here, because objects are added while there are fewer than
            // three. Entries are not removed, so a finished object may be drawn and is then
            // skipped, and a living one may be used again, which would expose a double payment.
            Source& s = sources[static_cast<std::size_t>(pick(0, static_cast<int>(sources.size()) - 1))];
            if (game::InteractableObject* object = s.object.Get()) object->Interact();
        }
        // The short wait can leave a used object in place for the next round, so that it is met
        // again with a different bag.
        StepSeconds(pick(0, 1) ? 1.2f : 0.1f);
    }
    std::map<std::uint32_t, std::uint64_t> yielded, owedOnLive;
    for (const Source& s : sources) {
        yielded[s.itemId] += s.total;
        if (s.object.Get()) {
            const std::optional<std::uint32_t> owed = s.owed();
            // An empty result counts as the full total still being owed. An object that is gone
            // adds nothing here, so its whole yield must have reached the bag.
            owedOnLive[s.itemId] += owed.value_or(s.total);
        }
    }
    for (std::uint32_t id : {kLog, kStone}) {
        // For example, with 10 units put in, 4 taken out by clearing and 9 in the bag at the end,
        // 4 + 9 - 10 = 3 have arrived; if living objects owe 2, the yields must sum to 5.
        const std::uint64_t arrived = takenOut[id] + InBag(id) - preloaded[id];
        EXPECT_EQ(arrived + owedOnLive[id], yielded[id]) << "item " << id;
    }
}

} // namespace
} // namespace locationstest
