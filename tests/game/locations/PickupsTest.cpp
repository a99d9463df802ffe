// One-touch and hinted pickups: experience before or after the items, removal
// delays, what each kind grants, availability per object, a yield that does
// not fit staying on the object, the walkie's notification, the letter's note,
// the seed roll, and the hint markers.
#include <gtest/gtest.h>

#include "game/locations/pickups/HintedPickups.h"
#include "game/locations/pickups/NotePickedUpEvent.h"
#include "game/locations/pickups/OneTouchPickups.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/Random.h"
#include "tests/game/locations/LocationWorld.h"

namespace locationstest {
namespace {

// Builds one row of a pickup's weighted seed list. The count is how many of the item the bag gets
// when this row wins, the weight its share in the draw.
game::SeedData Seed(std::uint32_t id, std::uint32_t count, float weight) {
    game::SeedData seed;
    seed.itemId = id;
    seed.count = count;
    seed.weight = weight;
    return seed;
}

class PickupsTest : public LocationWorld {
protected:
    // Experience seen by the bus's experience event when the first item arrived.
    template <class T>
    T& Pickup(const std::string& name, std::uint32_t itemId, std::uint32_t count = 0) {
        // Spawn runs this lambda while the scene object is still inactive, so the item id and
        // count are in place before the pickup wakes.
        return Spawn<T>(name, {}, [&](T& p) {
            p.itemId = itemId;
            // A count of 0 leaves the pickup class's own default, which is what the table of
            // granted amounts in the first test relies on.
            if (count) p.itemCount = count;
            p.rewardMultiplier = game::RewardMultiplierType::NoMultiplierWithPremium;
        });
    }
};

// Records the experience at the moment the first item reaches the bag.
class OrderProbe : public platform::Object {
    HF_TYPE_BODY(OrderProbe)
public:
    // -1 means that no item has arrived yet. The first item event replaces it with the experience
    // total of that moment, and as that total is 0 or more, later events leave it alone.
    std::int32_t experienceAtItems = -1;
    void OnItem(const game::ItemEventRecord&) {
        if (experienceAtItems < 0) experienceAtItems = game::GameManager::Instance()->Experience().Experience();
    }
};
HF_TYPE(OrderProbe, "Tests.Locations.OrderProbe", HF_BASES(platform::Object))

TEST_F(PickupsTest, ExperienceComesBeforeOrAfterTheItemsAndTheObjectGoesAfterItsDelay) {
    struct Case {
        const char* name;
        // A function rather than a finished object, so that each pickup is spawned in its own
        // turn, after the bag was cleared and the probe subscribed.
        std::function<game::PickupBase&()> make;
        std::uint32_t granted;
        bool experienceFirst;
        float removalDelay;  // < 0: stays
    };
    const std::vector<Case> cases = {
        {"blood lead", [&]() -> game::PickupBase& { return Pickup<game::BloodLeadObject>("krovolist", kWheat); }, 1,
         true, 1.0f},
        {"bush", [&]() -> game::PickupBase& { return Pickup<game::BushObject>("Bush", kWheat); }, 2, false, -1},
        {"loose item", [&]() -> game::PickupBase& { return Pickup<game::PickUpObject>("Item", kWheat); }, 2, false,
         1.0f},
        {"pine log", [&]() -> game::PickupBase& { return Pickup<game::PineLogPickUpObject>("Log", kWheat); }, 2, true,
         1.0f},
        {"wheat", [&]() -> game::PickupBase& { return Pickup<game::WheatObject>("Wheat", kWheat); }, 2, true, 1.0f},
    };
    for (const Case& c : cases) {
        bag->Clear(false);
        OrderProbe probe;
        Bus().Subscribe<game::ItemEventRecord>(&probe, &OrderProbe::OnItem);
        // The game manager lives through all rows and its experience adds up, so each row compares
        // against its own starting total.
        const std::int32_t before = Experience();
        game::PickupBase& pickup = c.make();
        // The pickup may be destroyed further down, after which the plain reference must not be
        // used; the weak reference tells whether the object is still there.
        const platform::WeakRef<game::PickupBase> watched(&pickup);
        pickup.Interact();
        EXPECT_EQ(InBag(kWheat), c.granted) << c.name;
        EXPECT_EQ(Experience() - before, 10) << c.name;
        // If the total stands at 10 before the bush is used, the items arrive while it is still
        // 10, a difference of 0; a pickup that pays first shows 20 by then, a difference of 10.
        // Without an item event the probe keeps -1 and matches neither.
        EXPECT_EQ(probe.experienceAtItems - before, c.experienceFirst ? 10 : 0) << c.name;
        EXPECT_FALSE(pickup.CanInteract()) << c.name;
        pickup.Interact();
        EXPECT_EQ(InBag(kWheat), c.granted) << c.name << ": a second use does nothing";
        if (c.removalDelay < 0) {
            StepSeconds(1.5f);
            EXPECT_TRUE(watched.Get()) << c.name;
            // The bush does not remove itself, so the row has to, or it would still stand there in
            // the next one.
            platform::Destroy(pickup.GetGameObject());
        } else {
            // For a delay of 1 s this runs 7 frames of 0.1 s, and the 5 frames below bring it to
            // 1.2 s, so the check falls on both sides of the removal.
            StepSeconds(c.removalDelay - 0.3f);
            EXPECT_TRUE(watched.Get()) << c.name;
            StepSeconds(0.5f);
            EXPECT_FALSE(watched.Get()) << c.name;
        }
        // The probe ends with this iteration while the bus lives on, so the subscription made with
        // its address is withdrawn first.
        Bus().Unsubscribe<game::ItemEventRecord>(&probe, &OrderProbe::OnItem);
        Step();
    }
}

// The fault: the object was taken although the bag took only part of it.
TEST_F(PickupsTest, APickupIsTakenOnlyOnceItsWholeYieldHasArrived) {
    // Slot 0 gets 10 - 1 = 9 logs and the other three slots 10 stones each. Of the two logs
    // offered one fits, which fills the stack to 10, and one stays owed.
    LeaveRoomFor(kLog, 1);
    auto& logPickup = Pickup<game::PineLogPickUpObject>("Log", kLog, 2);
    const std::int32_t before = Experience();
    logPickup.Interact();
    EXPECT_EQ(InBag(kLog), 10u);
    EXPECT_TRUE(logPickup.CanInteract());
    EXPECT_EQ(logPickup.Yield().Owed(), std::optional<std::uint32_t>(1u));
    // The use is announced only with the last owed unit, so quest-like listeners on the bus hear
    // nothing of a partial pickup.
    EXPECT_TRUE(log.used.empty());
    bag->Clear(false);
    logPickup.Interact();
    // Only the owed log comes on the second use. A count of 2 here would mean that the whole yield
    // was granted again.
    EXPECT_EQ(InBag(kLog), 1u);
    EXPECT_FALSE(logPickup.CanInteract());
    EXPECT_EQ(Experience() - before, 10) << "experience once";
    EXPECT_EQ(log.used.size(), 1u);
}

// The fault: a class-wide cached answer let a stone that did not fit refuse a log.
TEST_F(PickupsTest, ALogStaysAvailableAfterAStoneDidNotFit) {
    LeaveRoomFor(kLog, 1);
    // Both pickups are of the same class and differ only in item id. The stone is asked first and
    // refused, so the log's answer has to come from its own item: 9 logs leave room for one, the
    // stone stacks for none.
    auto& stone = Pickup<game::StonePickUpObject>("Stone", kStone);
    auto& logPickup = Pickup<game::StonePickUpObject>("Log", kLog);
    stone.ResetAvailability();
    EXPECT_FALSE(stone.IsAvailable());
    EXPECT_TRUE(logPickup.IsAvailable());
    logPickup.Interact();
    EXPECT_EQ(InBag(kLog), 10u);
}

// The fault: the walkie published its use when destroyed, also unused at the scene's end.
TEST_F(PickupsTest, TheWalkieNotifiesWhenPickedUpAndNotWhenTheSceneEnds) {
    auto& unused = Spawn<game::WalkieObject>("Walkie");
    platform::Destroy(unused.GetGameObject());
    Step();
    EXPECT_TRUE(log.used.empty());
    // The name assigned in the lambda, not the "Walkie2" given at creation, is the target expected
    // on the bus.
    auto& walkie = Spawn<game::WalkieObject>("Walkie2", {}, [](game::WalkieObject& w) { w.name = "Walkie"; });
    const platform::WeakRef<game::WalkieObject> watched(&walkie);
    walkie.Interact();
    EXPECT_EQ(log.used, (std::vector<std::string>{"Walkie"}));
    EXPECT_EQ(bag->GetItemCount(kLog), 0u);
    StepSeconds(1.2f);
    EXPECT_FALSE(watched.Get());
    // Checked again once the object is gone, because its destruction must not publish a second
    // use.
    EXPECT_EQ(log.used.size(), 1u);
}

// Counts the notes the bus hears of.
class NoteProbe : public platform::Object {
    HF_TYPE_BODY(NoteProbe)
public:
    int notes = 0;
    void OnNote(const game::NotePickedUpEvent&) { ++notes; }
};
HF_TYPE(NoteProbe, "Tests.Locations.NoteProbe", HF_BASES(platform::Object))

TEST_F(PickupsTest, ALetterAnnouncesOneNoteAndGoesAfterHalfASecond) {
    NoteProbe probe;
    Bus().Subscribe<game::NotePickedUpEvent>(&probe, &NoteProbe::OnNote);
    auto& letter = Spawn<game::LetterObject>("Letter");
    // Nothing in the test sets a tag, so the letter has to bring it itself.
    EXPECT_EQ(letter.GetGameObject().Tag(), "Resource");
    const platform::WeakRef<game::LetterObject> watched(&letter);
    letter.Interact();
    letter.Interact();
    EXPECT_EQ(probe.notes, 1);
    // 3 frames of 0.1 s, then 4 more: the letter is still there at 0.3 s and gone by 0.7 s.
    StepSeconds(0.3f);
    EXPECT_TRUE(watched.Get());
    StepSeconds(0.4f);
    EXPECT_FALSE(watched.Get());
    Bus().Unsubscribe<game::NotePickedUpEvent>(&probe, &NoteProbe::OnNote);
}

TEST_F(PickupsTest, TheSeedComesWithItsChanceByWeight) {
    struct Case {
        const char* name;
        float chance;
        bool seed;
    };
    // A fixed start for the random numbers makes every run draw the same rolls. The chances used
    // are 0 and 1, so the expected result does not hang on a particular roll.
    platform::Random::InitState(7);
    for (const Case& c : {Case{"chance 0", 0.0f, false}, Case{"chance 1", 1.0f, true}}) {
        for (int round = 0; round < 20; ++round) {
            bag->Clear(false);
            auto& wheat = Spawn<game::WheatObject>("Wheat", {}, [&](game::WheatObject& w) {
                w.itemId = kWheat;
                w.seedChance = c.chance;
                w.rewardMultiplier = game::RewardMultiplierType::NoMultiplierWithPremium;
                // The rows of weight 0 stand before and after the only row that can win, so a draw
                // at either end of the range would show up as a wheat seed in the bag.
                w.seeds = {Seed(kSeedA, 1, 0.0f), Seed(kSeedB, 2, 1.0f),
                           Seed(kSeedA, 3, 0.0f)};
            });
            wheat.Interact();
            EXPECT_EQ(InBag(kSeedA), 0u) << c.name << ": weight 0 never wins";
            EXPECT_EQ(InBag(kSeedB), c.seed ? 2u : 0u) << c.name;
            platform::Destroy(wheat.GetGameObject());
            Step();
        }
    }
}

// The yucca is given no seed list, and that alone makes it unavailable although the bag is empty.
// The refused use must leave no trace: neither an item nor the hint flag, which the fixture had
// cleared.
TEST_F(PickupsTest, AYuccaWithoutSeedsIsNeverAvailable) {
    auto& yucca = Pickup<game::YuccaObject>("Yucca", kYucca);
    EXPECT_FALSE(yucca.IsAvailable());
    yucca.Interact();
    EXPECT_EQ(InBag(kYucca), 0u);
    EXPECT_FALSE(Manager().Hints().HintYucca());
}

// A body tagged "Player" for the hint volumes.
platform::SphereCollider& PlayerBody(platform::Vector3 at) {
    platform::GameObject& go = platform::GameObject::Create("PlayerBody");
    go.SetTag("Player");
    go.GetTransform().SetPosition(at);
    return go.AddComponent<platform::SphereCollider>();
}

TEST_F(PickupsTest, HintMarkersComeAndGoUntilTheUseSetsTheFlag) {
    struct Case {
        const char* name;
        bool yucca;
        bool hidesOnLeave;
    };
    for (const Case& c : {Case{"pine log", false, true}, Case{"yucca", true, false}}) {
        // A use in an earlier row sets a flag that lasts, and a set flag keeps the marker hidden,
        // so both are cleared for each row.
        Manager().Hints().SetHintTwo(false);
        Manager().Hints().SetHintYucca(false);
        platform::GameObject& marker = platform::GameObject::Create("HintMarker");
        marker.SetActive(false);
        auto prepare = [&](game::HintedPickup& p) {
            p.itemId = kLog;
            p.maxRange = 1.5f;
            p.hintMarker = &marker;
            // Added before the pickup wakes and without a radius; the 1.5 expected below can only
            // come from the pickup applying its maxRange to the collider.
            p.GetGameObject().AddComponent<platform::SphereCollider>().SetIsTrigger(true);
        };
        game::HintedPickup* pickup = nullptr;
        if (c.yucca)
            pickup = &Spawn<game::YuccaObject>("Yucca", {}, [&](game::YuccaObject& y) {
                prepare(y);
                // One seed row is needed here, since a yucca without seeds refuses the use and
                // would never set its flag.
                y.seeds = {Seed(kSeedB, 1, 1.0f)};
            });
        else
            pickup = &Spawn<game::PineLogPickUpObject>("Log", {}, [&](game::PineLogPickUpObject& p) { prepare(p); });
        EXPECT_FLOAT_EQ(pickup->GetComponent<platform::SphereCollider>()->radius, 1.5f) << c.name;
        platform::SphereCollider& body = PlayerBody({0, 0, 0});
        // The trigger callbacks are called directly, and no frame runs until the end of the row,
        // so the physics step has no part in the result.
        pickup->OnTriggerEnter(body);
        EXPECT_TRUE(marker.ActiveSelf()) << c.name;
        pickup->OnTriggerExit(body);
        EXPECT_EQ(marker.ActiveSelf(), !c.hidesOnLeave) << c.name;
        EXPECT_FALSE(c.yucca ? Manager().Hints().HintYucca() : Manager().Hints().HintTwo()) << c.name;
        pickup->Interact();
        EXPECT_TRUE(c.yucca ? Manager().Hints().HintYucca() : Manager().Hints().HintTwo()) << c.name;
        // The yucca's marker is still showing after the leave, so it is hidden by hand; otherwise
        // the check after re-entering could not tell a marker shown anew from one left over.
        marker.SetActive(false);
        pickup->OnTriggerEnter(body);
        EXPECT_FALSE(marker.ActiveSelf()) << c.name << ": given hints show no marker";
        StepSeconds(1.2f);
    }
}

} // namespace
} // namespace locationstest
