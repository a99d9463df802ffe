// The neighbour walls of the forest as shipped: five axe strikes wreck one,
// its wreck plays once (by its own destroying object or the pool's), the
// crate behind it shows, and a revisit finds it wrecked; a breakable prop
// falls to a hit of its full health.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/locations/hud/MiniMapMarker.h"
#include "game/locations/noise/NoiseEvents.h"
#include "game/locations/raiders/AnothersWallObject.h"
#include "game/locations/raiders/DestructObject.h"
#include "game/locations/raiders/GeneratorSelection.h"
#include "game/locations/raiders/NeighborObjectPool.h"
#include "game/locations/raiders/WallModelSet.h"
#include "game/locations/save/LocationSaveManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "tests/game/BootedGame.h"
#include "tests/game/locations/EnterLocation.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

// Keeps the id of each fallen wall in the order of arrival, so a test can check which walls were
// announced and also that none was announced twice.
class WallNews : public platform::Object {
    HF_TYPE_BODY(WallNews)
public:
    std::vector<std::string> ids;
    void On(const game::WallDestroyedEvent& event) { ids.push_back(event.UniqueId); }
};
HF_TYPE(WallNews, "Tests.Raid.WallNews", HF_BASES(platform::Object))

class ForestWalls {
public:
    ForestWalls() : game_(data_.Path()) {
        // The start scene settles first, so its own load does not replace the forest.
        const bool started = game_.StartUp(true);
        game_.Engine().StepFrames(30);
        // Enters the forest only if the start succeeded. The constructor cannot assert, so the
        // outcome is kept and each test asks Entered before it goes on.
        entered_ = started && gametest::EnterLocation(game_, "Level02");
        if (entered_) game::AnothersWallObject::Bus()->Subscribe<game::WallDestroyedEvent>(&news, &WallNews::On);
    }
    // Runs before any member is destroyed, so the listener is taken off while the game and its bus
    // are still there. The bus is checked because the game may not have started.
    ~ForestWalls() {
        if (auto* bus = game::AnothersWallObject::Bus()) bus->Unsubscribe<game::WallDestroyedEvent>(&news, &WallNews::On);
    }
    bool Entered() const { return entered_; }
    // Saves before entering again, so the second visit has the wreck to read back. Walls found
    // before the call belong to the old visit and must be looked up anew.
    bool Revisit() {
        game::LocationSaveManager::Instance()->SaveLocation("");
        return gametest::EnterLocation(game_, "Level02");
    }
    platform::Engine& Engine() { return game_.Engine(); }
    gametest::BootedGame& Game() { return game_; }

    static game::AnothersWallObject* Wall(const std::string& id) {
        // Walls flagged for destruction are passed over, so that a lookup after a revisit does not
        // return the old wall with the same id.
        for (auto* wall : platform::FindObjectsOfType<game::AnothersWallObject>(true))
            if (wall->uniqueId == id && !wall->GetGameObject().IsDestroyFlagged()) return wall;
        return nullptr;
    }
    static platform::GameObject* Child(game::AnothersWallObject& wall, const std::string& name) {
        return Under(wall.GetTransform(), name);
    }
    // Searches depth first: everything under a child is looked at before its next sibling, and the
    // first match wins. Gives null when the name is not found.
    static platform::GameObject* Under(platform::Transform& parent, const std::string& name) {
        for (int i = 0; i < parent.ChildCount(); ++i) {
            platform::Transform* child = parent.GetChild(i);
            if (child->GetGameObject().Name() == name) return &child->GetGameObject();
            if (platform::GameObject* deeper = Under(*child, name)) return deeper;
        }
        return nullptr;
    }

    // Declared before the game, so it is destroyed after it and the game never outlives its
    // listener.
    WallNews news;

private:
    // The folder has to come before the game: the game is built from its path, and is destroyed
    // while the folder still exists.
    platform::testing::TemporaryFolder data_;
    gametest::BootedGame game_;
    bool entered_ = false;
};

// True once the wreck animation runs or has ended. Both states count, because the caller looks a
// few frames after the strike. An inactive object counts as unplayed.
bool DestroyFired(platform::GameObject& played) {
    auto* animator = played.GetComponent<platform::Animator>();
    if (!animator || !played.ActiveInHierarchy()) return false;
    const platform::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    return state.IsName("Falling") || state.IsName("Fallen");
}

struct WallCase {
    const char* id;
    const char* playerName;  // the object that plays the wreck
    // A pooled object waits switched off and is moved to the wall when it falls; the wall's own is
    // active from the start.
    bool fromPool;
};

class NeighbourWallStrikes : public testing::TestWithParam<WallCase> {};

TEST_P(NeighbourWallStrikes, TheFifthStrikeWrecksTheWallAndAnnouncesItOnce) {
    const WallCase& wallCase = GetParam();
    ForestWalls forest;
    ASSERT_TRUE(forest.Entered());
    game::AnothersWallObject* wall = ForestWalls::Wall(wallCase.id);
    ASSERT_NE(wall, nullptr);
    auto* models = wall->GetComponentInChildren<game::WallModelSet>(true);
    ASSERT_NE(models, nullptr);
    platform::GameObject* played =
        wallCase.fromPool ? game::NeighborObjectPool::Instance()->Get(wall->Name() + "_destroying")
                          : models->destroyingObject.Get();
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->Name(), wallCase.playerName);
    EXPECT_EQ(played->ActiveSelf(), !wallCase.fromPool);
    int hits = 0;
    auto counting = game::AnothersWallObject::OnHit().Connect([&](game::AnothersWallObject&) { ++hits; });

    // Four strikes are one short of the five needed, so nothing may have been announced, played or
    // hidden yet.
    for (int strike = 1; strike <= 4; ++strike) wall->Interact();
    forest.Engine().StepFrames(2);
    EXPECT_FALSE(wall->IsDestroyed());
    EXPECT_TRUE(forest.news.ids.empty());
    EXPECT_FALSE(DestroyFired(*played));
    EXPECT_TRUE(models->intactModel.Get()->ActiveSelf());

    wall->Interact();
    wall->Interact();  // a wrecked wall takes no more strikes
    forest.Engine().StepFrames(2);
    // Six strikes were made in all, but the one on the wrecked wall must not count as a hit.
    EXPECT_EQ(hits, 5);
    EXPECT_TRUE(wall->IsDestroyed());
    EXPECT_EQ(forest.news.ids, std::vector<std::string>{wallCase.id});
    EXPECT_TRUE(played->ActiveSelf());
    EXPECT_TRUE(DestroyFired(*played));
    EXPECT_FALSE(models->intactModel.Get()->ActiveSelf());
    EXPECT_TRUE(models->destroyedModel.Get()->ActiveSelf());
    EXPECT_FALSE(ForestWalls::Child(*wall, "WallMarker")->ActiveSelf());
    if (wallCase.fromPool) {
        const platform::Vector3 at = played->GetTransform().Position();
        EXPECT_FLOAT_EQ(at.x, wall->GetTransform().Position().x);
        EXPECT_FLOAT_EQ(at.z, wall->GetTransform().Position().z);
    }
    // The end of the wreck animation switches its player off; the rubble stays.
    forest.Engine().RunUntil([&] { return !played->ActiveSelf(); }, 180);
    EXPECT_FALSE(played->ActiveSelf());
    EXPECT_TRUE(models->destroyedModel.Get()->ActiveSelf());
    EXPECT_EQ(forest.news.ids.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(ShippedWalls, NeighbourWallStrikes,
                         testing::Values(WallCase{"Level02_NeighbourWall0", "WallDestroying", false},
                                         WallCase{"Level02_NeighbourWall1", "Level02Wall1_destroying", true}));

TEST(NeighbourWallTest, TheCrateBehindAWallShowsWhenItFallsAndAWreckIsKeptOnTheNextVisit) {
    ForestWalls forest;
    ASSERT_TRUE(forest.Entered());
    game::AnothersWallObject* wall = ForestWalls::Wall("Level02_NeighbourWall0");
    ASSERT_NE(wall, nullptr);
    auto* behind = wall->GetComponent<game::GeneratorSelection>();
    ASSERT_NE(behind, nullptr);
    platform::GameObject* crate = behind->Chosen();
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->Name(), "WallCrate");
    EXPECT_FALSE(crate->ActiveSelf());
    // A record that says the wall stands changes nothing.
    wall->ApplySavedFlags({false, false});
    EXPECT_FALSE(wall->IsDestroyed());
    EXPECT_FALSE(crate->ActiveSelf());
    EXPECT_TRUE(ForestWalls::Child(*wall, "WallIntact")->ActiveSelf());

    // No frame is run after the last strike, so the crate has to appear within that call.
    for (int strike = 0; strike < wall->HitCount; ++strike) wall->Interact();
    EXPECT_TRUE(crate->ActiveSelf());

    ASSERT_TRUE(forest.Revisit());
    game::AnothersWallObject* again = ForestWalls::Wall("Level02_NeighbourWall0");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsDestroyed());
    ASSERT_NE(again->GetComponent<game::GeneratorSelection>()->Chosen(), nullptr);
    EXPECT_TRUE(again->GetComponent<game::GeneratorSelection>()->Chosen()->ActiveSelf());
    EXPECT_FALSE(ForestWalls::Child(*again, "WallIntact")->ActiveSelf());
    EXPECT_TRUE(ForestWalls::Child(*again, "WallRubble")->ActiveSelf());
    // The other wall was not struck and stands, its wreck not played.
    game::AnothersWallObject* other = ForestWalls::Wall("Level02_NeighbourWall1");
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->IsDestroyed());
    // Restoring the wreck on the second visit must not add a second announcement.
    EXPECT_TRUE(forest.news.ids.size() == 1u);
}

TEST(NeighbourWallTest, AWallWithoutMarkerOrPoolEntryStillFallsOnItsLastStrike) {
    ForestWalls forest;
    ASSERT_TRUE(forest.Entered());
    game::AnothersWallObject* wall = ForestWalls::Wall("Level02_NeighbourWall1");
    ASSERT_NE(wall, nullptr);
    // Removed at once, so the strikes below already meet a wall without its marker.
    platform::DestroyImmediate(*ForestWalls::Child(*wall, "WallMarker"));
    // The new name makes the pool lookup fail, while the unique id stays as it was. The
    // announcement therefore still carries the old id.
    wall->name = "Level02WallWithoutPool";
    for (int strike = 0; strike < 5; ++strike) wall->Interact();
    EXPECT_TRUE(wall->IsDestroyed());
    EXPECT_EQ(forest.news.ids, std::vector<std::string>{"Level02_NeighbourWall1"});
    // The pool's object stays where it was, unplayed.
    platform::GameObject* pooled = game::NeighborObjectPool::Instance()->Get("Level02Wall1_destroying");
    ASSERT_NE(pooled, nullptr);
    EXPECT_FALSE(pooled->ActiveSelf());
    EXPECT_EQ(game::NeighborObjectPool::Instance()->Get("Level02WallWithoutPool_destroying"), nullptr);
    gametest::ExpectNoErrors(forest.Game().log);
}

TEST(NeighbourWallTest, APoolWithTwoObjectsOfOneNameKeepsTheFirstAndSaysSo) {
    ForestWalls forest;
    ASSERT_TRUE(forest.Entered());
    platform::GameObject& first = platform::GameObject::Create("Twin");
    platform::GameObject& second = platform::GameObject::Create("Twin");
    platform::GameObject& holder = platform::GameObject::Create("TwinPool");
    // The holder is off while the pool is added and filled, so the pool wakes with both twins
    // already in its list.
    holder.SetActive(false);
    auto& pool = holder.AddComponent<game::NeighborObjectPool>();
    pool.objects = {platform::WeakRef<platform::GameObject>(&first), platform::WeakRef<platform::GameObject>(&second)};
    holder.SetActive(true);
    EXPECT_EQ(pool.Get("Twin"), &first);
    EXPECT_EQ(pool.Get("Nobody"), nullptr);
    EXPECT_TRUE(forest.Game().log.Contains("two objects named \"Twin\""));
}

struct PropCase {
    std::vector<std::int32_t> hits;
    bool broken;
};

class BreakableProp : public testing::TestWithParam<PropCase> {};

// From a health of 100, a hit of 99 leaves 1 and the prop stands; 1 more leaves 0 and breaks it. A
// hit of 0 changes nothing.
TEST_P(BreakableProp, BreaksOnTheHitThatTakesItsHealthBelowOne) {
    ForestWalls forest;
    ASSERT_TRUE(forest.Entered());
    game::DestructObject* prop = platform::FindObjectOfType<game::DestructObject>();
    ASSERT_NE(prop, nullptr);
    ASSERT_EQ(prop->health, 100);
    // The return value is the damage given, even beyond the health left: 150 on a prop with 100
    // returns 150.
    for (std::int32_t damage : GetParam().hits) EXPECT_EQ(prop->TakeHit(damage, {}, nullptr), damage);
    forest.Engine().StepFrames(1);
    // Searches for any such prop, so this works only while the location has a single one.
    EXPECT_EQ(platform::FindObjectOfType<game::DestructObject>() == nullptr, GetParam().broken);
}

INSTANTIATE_TEST_SUITE_P(Hits, BreakableProp,
                         testing::Values(PropCase{{100}, true}, PropCase{{99}, false}, PropCase{{99, 1}, true},
                                         PropCase{{150}, true}, PropCase{{0}, false}));

}  // namespace
