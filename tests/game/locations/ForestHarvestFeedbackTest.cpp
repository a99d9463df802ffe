// What the forest's harvest nodes and pickups sound and look like, as shipped:
// a node sounds its hit on every strike but the last and its fall or break
// when it gives way; trees and stones show their own icon; the log, stone,
// bush and yucca pickups rustle once when taken; a broken stone leaves its
// rubble, which stands again when the forest is revisited.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/locations/harvest/HarvestNode.h"
#include "game/locations/pickups/HintedPickups.h"
#include "game/locations/pickups/OneTouchPickups.h"
#include "game/locations/save/LocationSaveManager.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioLog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/player/ForestRun.h"

namespace locationstest {
namespace {

// Counts only Play events whose clip name matches exactly, over everything logged since the last
// AudioLog::Clear(). Each case therefore clears the log first, or sounds of an earlier case would
// be counted in.
int Played(const std::string& clip) {
    int n = 0;
    for (const auto& e : platform::AudioLog::Events()) n += e.kind == platform::AudioEventKind::Play && e.clip == clip;
    return n;
}

// The default predicate accepts every object, so a bare call gives the first one still usable.
// Objects flagged for destruction are passed over because the search can still return them, and
// CanInteract() passes over spent nodes and taken pickups. Null when nothing fits, so callers
// assert before use.
template <class T>
T* FirstLive(const std::function<bool(T&)>& fits = [](T&) { return true; }) {
    for (T* found : platform::FindObjectsOfType<T>())
        if (!found->GetGameObject().IsDestroyFlagged() && found->CanInteract() && fits(*found)) return found;
    return nullptr;
}

platform::GameObject* Rubble() {
    // rfind(..., 0) == 0 is a prefix test: "StoneRubble" and "StoneRubble (2)" match,
    // "OldStoneRubble" does not. The tag alone would let other resources through.
    for (platform::GameObject* object : platform::GameObject::FindGameObjectsWithTag("Resource"))
        if (!object->IsDestroyFlagged() && object->Name().rfind("StoneRubble", 0) == 0) return object;
    return nullptr;
}

class ForestHarvestFeedback : public playertest::ForestRun {};

TEST_F(ForestHarvestFeedback, NodesSoundTheirStrikesAndTheirEnd) {
    struct Case {
        const char* kind;
        std::function<game::HarvestNode*()> find;
        const char* hit;
        int hitsOnLast;  // the hit sound on the last strike too (trees)
        const char* final;
    };
    // With a single strike the loop before the last one would not run, and the hit count would be
    // compared as 0 with 0. Two or more make sure an ordinary strike is really heard.
    auto several = [](auto& node) { return node.HitCount >= 2; };
    // The finders run inside the loop, not here, so each lookup sees the forest as the case before
    // it left it.
    const Case cases[] = {
        {"pine", [&] { return FirstLive<game::PineTreeObject>(several); }, "TreeHit", 1, "TreeFall"},
        {"plant", [&] { return FirstLive<game::CuttingObject>(several); }, "TreeHit", 0, "Pickup"},
        {"stone", [&] { return FirstLive<game::MiningObject>(several); }, "StoneHit", 0, "StoneBreak"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        game::HarvestNode* node = c.find();
        ASSERT_NE(node, nullptr);
        // Copied before the first strike: the loop bound and the expected counts must not rest on
        // a node field that striking may change.
        const int strikes = node->HitCount;
        platform::AudioLog::Clear();
        // Stops one short of the end. With three strikes this makes two, so two hits and no final
        // sound are expected; the strike after it brings a pine to three hits and leaves a plant
        // or stone at two.
        for (int i = 1; i < strikes; ++i) node->Interact();
        EXPECT_EQ(Played(c.hit), strikes - 1);
        EXPECT_EQ(Played(c.final), 0) << "the node has not given way yet";

        node->Interact();
        EXPECT_EQ(Played(c.hit), strikes - 1 + c.hitsOnLast);
        EXPECT_EQ(Played(c.final), 1);
        // Lets the ended node's removal run before the next case searches the scene.
        Steps(2);
    }
}

// The tree and stone icons are told apart by sprite name, hence the null checks before the names
// are read. The plant must return the very sprite HandIcon() gives, so comparing pointers is
// enough.
TEST_F(ForestHarvestFeedback, TreesAndStonesShowTheirOwnIconPlantsTheHand) {
    game::HarvestNode* pine = FirstLive<game::PineTreeObject>();
    game::HarvestNode* stone = FirstLive<game::MiningObject>();
    game::HarvestNode* plant = FirstLive<game::CuttingObject>();
    ASSERT_TRUE(pine && stone && plant);
    ASSERT_NE(pine->Icon(), nullptr);
    ASSERT_NE(stone->Icon(), nullptr);
    EXPECT_EQ(pine->Icon()->Name(), "Chop");
    EXPECT_EQ(stone->Icon()->Name(), "Mining");
    EXPECT_EQ(plant->Icon(), game::InteractableObject::HandIcon());
}

TEST_F(ForestHarvestFeedback, PickupsRustleOnceWhenTaken) {
    struct Case {
        const char* kind;
        std::function<game::InteractableObject*()> find;
    };
    const Case cases[] = {
        {"bush", [] { return FirstLive<game::BushObject>(); }},
        {"log", [] { return FirstLive<game::PineLogPickUpObject>(); }},
        {"stone pickup", [] { return FirstLive<game::StonePickUpObject>(); }},
        {"yucca", [] { return FirstLive<game::YuccaObject>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        game::InteractableObject* pickup = c.find();
        ASSERT_NE(pickup, nullptr);
        platform::AudioLog::Clear();
        pickup->Interact();
        EXPECT_EQ(Played("Pickup"), 1);
        EXPECT_FALSE(pickup->CanInteract()) << "taken at once";
        // No frame is stepped since the first Interact(), so the pickup is struck again in the
        // same frame it was taken, when only its own state can refuse the second take.
        pickup->Interact();
        EXPECT_EQ(Played("Pickup"), 1) << "a taken pickup is silent";
    }
}

TEST_F(ForestHarvestFeedback, ABrokenStoneLeavesRubbleThatOutlivesARevisit) {
    // Rubble found later can be put down to this stone only if none lies in the forest beforehand.
    ASSERT_EQ(Rubble(), nullptr);
    game::MiningObject* stone = FirstLive<game::MiningObject>();
    ASSERT_NE(stone, nullptr);
    // Position and weak reference are taken while the stone exists; after the steps below the raw
    // pointer may no longer be used.
    const platform::Vector3 at = stone->GetTransform().Position();
    const platform::WeakRef<platform::GameObject> stoneObject(&stone->GetGameObject());
    // CanInteract() ends the loop at the breaking strike. The cap of 10 keeps a stone that never
    // gives way from hanging the test; the rubble check then fails instead.
    for (int strike = 0; strike < 10 && stone->CanInteract(); ++strike) stone->Interact();
    Steps(2);
    EXPECT_EQ(stoneObject.Get(), nullptr) << "the stone goes at once";
    platform::GameObject* rubble = Rubble();
    ASSERT_NE(rubble, nullptr);
    EXPECT_EQ(rubble->GetTransform().Position(), at);

    // Counted after the break, so the baseline already lacks the broken stone: were it to come
    // back, the count after the revisit would be one higher.
    std::size_t stonesLeft = 0;
    for (game::MiningObject* node : platform::FindObjectsOfType<game::MiningObject>())
        stonesLeft += !node->GetGameObject().IsDestroyFlagged();
    ASSERT_TRUE(playertest::RevisitForest(Game()));
    // Looked up afresh because the revisit loads the scene again and the earlier pointer belongs
    // to the visit before.
    rubble = Rubble();
    ASSERT_NE(rubble, nullptr) << "the rubble is saved with the forest";
    EXPECT_EQ(rubble->GetTransform().Position(), at);
    std::size_t stones = 0;
    for (game::MiningObject* node : platform::FindObjectsOfType<game::MiningObject>())
        stones += !node->GetGameObject().IsDestroyFlagged();
    EXPECT_EQ(stones, stonesLeft) << "the broken stone stays broken";
}

}  // namespace
}  // namespace locationstest
