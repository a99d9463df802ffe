// Trees, plants and stones: strikes counted down to the last one, experience on
// every strike, a spent node takes no more strikes (with or without a model),
// a yield that does not fit stays on the node, availability per node, and a
// stone without the game core's experience.
#include <gtest/gtest.h>

#include "game/locations/harvest/HarvestNode.h"
#include "platform/runtime/Log.h"
#include "tests/game/locations/LocationWorld.h"

namespace locationstest {
namespace {

class HarvestNodeTest : public LocationWorld {};

TEST_F(HarvestNodeTest, TheLastStrikePaysTheYieldAndSpendsTheNode) {
    struct Case {
        const char* name;
        std::int32_t hitCount;
        int strikesToFall;
    };
    for (const Case& c : {Case{"HitCount 5", 5, 5}, Case{"HitCount 1", 1, 1}, Case{"HitCount 0", 0, 1}}) {
        bag->Clear(false);
        const std::int32_t before = Experience();
        auto& tree = Spawn<game::PineTreeObject>("Pine", {}, [&](game::PineTreeObject& t) {
            t.itemId = kLog;
            t.itemCount = 2;
            t.HitCount = c.hitCount;
            t.rewardMultiplier = game::RewardMultiplierType::NoMultiplierWithPremium;
        });
        const std::size_t usedBefore = log.used.size();
        for (int strike = 1; strike < c.strikesToFall; ++strike) tree.Interact();
        EXPECT_EQ(InBag(kLog), 0u) << c.name;
        EXPECT_FALSE(tree.Spent()) << c.name;
        tree.Interact();
        EXPECT_EQ(InBag(kLog), 2u) << c.name;
        EXPECT_TRUE(tree.Spent()) << c.name;
        EXPECT_FALSE(tree.CanInteract()) << c.name;
        EXPECT_EQ(tree.GetGameObject().Tag(), "Untagged") << c.name;
        EXPECT_EQ(log.used.size(), usedBefore + 1) << c.name;
        EXPECT_EQ(Experience() - before, 10 * c.strikesToFall) << c.name << ": experience on every strike";
        platform::Destroy(tree.GetGameObject());
        Step();
    }
}

// The fault: a tree or plant without a removable model stayed usable after its
// last strike, and every later strike paid the yield again.
TEST_F(HarvestNodeTest, ANodeWithoutAModelIsSpentAfterItsLastStrike) {
    auto& tree = Spawn<game::PineTreeObject>("Pine", {}, [](game::PineTreeObject& t) {
        t.itemId = kLog;
        t.itemCount = 1;
        t.HitCount = 1;
        t.rewardMultiplier = game::RewardMultiplierType::NoMultiplierWithPremium;
    });
    auto& plant = Spawn<game::CuttingObject>("Reed", {}, [](game::CuttingObject& p) {
        p.itemId = kWheat;
        p.itemCount = 1;
        p.HitCount = 1;
        p.rewardMultiplier = game::RewardMultiplierType::NoMultiplierWithPremium;
    });
    for (int strike = 0; strike < 4; ++strike) {
        tree.Interact();
        plant.Interact();
    }
    EXPECT_EQ(InBag(kLog), 1u);
    EXPECT_EQ(InBag(kWheat), 1u);
    EXPECT_FALSE(tree.CanInteract());
    EXPECT_FALSE(plant.CanInteract());
    EXPECT_EQ(log.used.size(), 2u);
}

TEST_F(HarvestNodeTest, TheModelGoesAfterItsDelay) {
    platform::GameObject& pineModel = platform::GameObject::Create("PineModel");
    auto& tree = Spawn<game::PineTreeObject>("Pine", {}, [&](game::PineTreeObject& t) {
        t.itemId = kLog;
        t.HitCount = 1;
        t.removableModel = &pineModel;
        t.removalDelay = 0.5f;
    });
    const platform::WeakRef<platform::GameObject> watched(&pineModel);
    tree.Interact();
    StepSeconds(0.3f);
    EXPECT_TRUE(watched.Get());
    StepSeconds(0.4f);
    EXPECT_FALSE(watched.Get());
    EXPECT_TRUE(tree.Spent());
}

// The fault: the node was spent even when the bag took only part of the yield.
// A bag with room for one of two logs: the node stays with the other.
TEST_F(HarvestNodeTest, AYieldThatDoesNotFitStaysOnTheNode) {
    LeaveRoomFor(kLog, 1);
    auto& tree = Spawn<game::PineTreeObject>("Pine", {}, [](game::PineTreeObject& t) {
        t.itemId = kLog;
        t.itemCount = 2;
        t.HitCount = 1;
        t.rewardMultiplier = game::RewardMultiplierType::NoMultiplierWithPremium;
    });
    tree.Interact();
    EXPECT_EQ(InBag(kLog), 10u);
    EXPECT_FALSE(tree.Spent());
    EXPECT_TRUE(tree.CanInteract());
    EXPECT_EQ(tree.Yield().Owed(), std::optional<std::uint32_t>(1u));
    EXPECT_TRUE(log.used.empty());
    bag->Clear(false);
    const std::int32_t experience = Experience();
    tree.Interact();
    EXPECT_EQ(InBag(kLog), 1u);
    EXPECT_TRUE(tree.Spent());
    EXPECT_EQ(log.used.size(), 1u);
    EXPECT_EQ(Experience(), experience) << "the rest comes without experience";
}

// A plant is always available: with a full bag its last strike pays nothing,
// and striking it on must not pay experience again and again.
TEST_F(HarvestNodeTest, StrikingAPlantTheBagCannotTakeGivesNoMoreExperience) {
    LeaveRoomFor(kWheat, 0, 20);
    auto& plant = Spawn<game::CuttingObject>("Reed", {}, [](game::CuttingObject& p) {
        p.itemId = kWheat;
        p.itemCount = 1;
        p.HitCount = 1;
        p.rewardMultiplier = game::RewardMultiplierType::NoMultiplierWithPremium;
    });
    const std::int32_t before = Experience();
    for (int strike = 0; strike < 5; ++strike) plant.Interact();
    EXPECT_EQ(Experience() - before, 10);
    EXPECT_TRUE(plant.CanInteract());
    bag->Clear(false);
    plant.Interact();
    EXPECT_EQ(InBag(kWheat), 1u);
    EXPECT_TRUE(plant.Spent());
}

TEST_F(HarvestNodeTest, ThePremiumShareIsOwedToo) {
    stats.GetStat("Resource").Value = 50;  // 2 become 3
    LeaveRoomFor(kLog, 2);
    auto& tree = Spawn<game::PineTreeObject>("Pine", {}, [](game::PineTreeObject& t) {
        t.itemId = kLog;
        t.itemCount = 2;
        t.HitCount = 1;
    });
    tree.Interact();
    EXPECT_EQ(tree.Yield().Owed(), std::optional<std::uint32_t>(1u));
    bag->Clear(false);
    tree.Interact();
    EXPECT_EQ(InBag(kLog), 1u);
    EXPECT_TRUE(tree.Spent());
}

TEST_F(HarvestNodeTest, AFullBagMakesEveryStrikeANoOp) {
    LeaveRoomFor(kStone, 0);
    auto& stone = Spawn<game::MiningObject>("Rock", {}, [](game::MiningObject& s) {
        s.itemId = kStone;
        s.HitCount = 2;
    });
    const std::int32_t before = Experience();
    stone.Interact();
    stone.Interact();
    EXPECT_EQ(stone.HitCount, 2);
    EXPECT_EQ(Experience(), before);
    EXPECT_EQ(stone.InteractCount(), 2);
}

// The fault: one cached answer per class let a stone that did not fit refuse a log.
TEST_F(HarvestNodeTest, AvailabilityIsAnsweredPerNode) {
    LeaveRoomFor(kLog, 1);  // stones fill every other slot
    auto& rock = Spawn<game::MiningObject>("Rock", {}, [](game::MiningObject& s) { s.itemId = kStone; });
    auto& pine = Spawn<game::PineTreeObject>("Pine", {}, [](game::PineTreeObject& t) { t.itemId = kLog; });
    auto& pine2 = Spawn<game::PineTreeObject>("Pine2", {}, [](game::PineTreeObject& t) { t.itemId = kStone; });
    rock.ResetAvailability();
    EXPECT_FALSE(rock.IsAvailable());
    EXPECT_TRUE(pine.IsAvailable());
    EXPECT_FALSE(pine2.IsAvailable()) << "a tree of the same class answers for its own item";
}

TEST_F(HarvestNodeTest, AStoneGoesAtOnceOnItsLastStrike) {
    auto& stone = Spawn<game::MiningObject>("Rock", {}, [](game::MiningObject& s) {
        s.itemId = kStone;
        s.HitCount = 1;
        s.rewardMultiplier = game::RewardMultiplierType::NoMultiplierWithPremium;
    });
    const platform::WeakRef<game::MiningObject> watched(&stone);
    stone.Interact();
    EXPECT_EQ(InBag(kStone), 2u) << "two units by default";
    Step();
    EXPECT_FALSE(watched.Get());
    EXPECT_EQ(log.used.size(), 1u);
}

TEST_F(HarvestNodeTest, AStoneWithoutTheGameCoreLogsInitWentWrongOnEveryStrike) {
    auto& stone = Spawn<game::MiningObject>("Rock", {}, [](game::MiningObject& s) {
        s.itemId = kStone;
        s.HitCount = 1;
    });
    platform::Destroy(*game::GameManager::Instance());
    Step();
    ASSERT_EQ(game::GameManager::Instance(), nullptr);
    ExpectError("Init Went Wrong");
    platform::MemoryLogSink sink;
    platform::ScopedLogSink capture(sink, true);
    stone.Interact();
    stone.Interact();
    int reported = 0;
    for (const auto& entry : sink.Errors())
        if (entry.message.find("Init Went Wrong") != std::string::npos) ++reported;
    EXPECT_EQ(reported, 2);
    EXPECT_EQ(stone.HitCount, 1);
    EXPECT_EQ(InBag(kStone), 0u);
}

} // namespace
} // namespace locationstest
