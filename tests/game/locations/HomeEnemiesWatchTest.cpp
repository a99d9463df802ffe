// The game manager's watch over the home location's creatures: the flag is set
// once, when the last of them has died; nothing is counted in another scene,
// nor for creatures of a scene the player went to before the count began, nor
// again once the flag is set.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/NamedEventRegistry.h"
#include "game/core/manager/GameManagerSceneController.h"
#include "game/locations/root/IHomeCreature.h"
#include "game/locations/root/LocationSettings.h"
#include "game/core/prefs/PlayerFlags.h"
#include "game/player/BaseCharacterController.h"
#include "platform/engine/SceneManager.h"
#include "tests/game/GameWorld.h"

namespace gametest {

// The least creature: it joins the location's list when it starts and dies
// once. Only one marked as the home's own (as a creature's attack animator
// marks it) is counted; an unmarked one stands for a raider or a visitor.
class HomeCreature : public game::BaseCharacterController, public game::IHomeCreature {
    HF_TYPE_BODY(HomeCreature)
public:
    bool IsDead() const override { return dead_; }
    void Die() override {
        if (dead_) return;
        dead_ = true;
        RaiseDied();
    }

protected:
    void Start() override {
        if (game::LocationSettings* location = game::LocationSettings::Instance()) location->RegisterEnemy(*this);
    }

private:
    bool dead_ = false;
};
HF_TYPE(HomeCreature, "Tests.Game.HomeCreature", HF_BASES(game::BaseCharacterController))

class HomeVisitor : public game::BaseCharacterController {
    HF_TYPE_BODY(HomeVisitor)
protected:
    void Start() override {
        if (game::LocationSettings* location = game::LocationSettings::Instance()) location->RegisterEnemy(*this);
    }
};
HF_TYPE(HomeVisitor, "Tests.Game.HomeVisitor", HF_BASES(game::BaseCharacterController))

namespace {

using game::PlayerFlags;

class HomeEnemiesWatchTest : public CoreWorld {
protected:
    // A game manager whose scene controller follows the scene loads.
    HomeEnemiesWatchTest() {
        auto& go = platform::GameObject::Create("GameManager");
        go.SetActive(false);
        go.AddComponent<game::GameControllersHost>();
        go.AddComponent<game::GameManager>();
        go.AddComponent<game::NamedEventRegistry>();  // as on the shipped game manager
        go.AddComponent<game::GameManagerSceneController>();
        go.SetActive(true);
        Step();
    }

    // Loads scene (single) with its location root and `count` creatures.
    // A living visitor (no creature of the home's) is there as well when asked.
    std::vector<platform::WeakRef<HomeCreature>> Load(const std::string& scene, int count, bool visitor = false) {
        std::vector<platform::WeakRef<HomeCreature>> made;
        platform::SceneManager::RegisterBuilder(scene, -1, [&made, count, visitor](platform::Scene&) {
            platform::GameObject::Create("Location").AddComponent<game::LocationSettings>();
            if (visitor) platform::GameObject::Create("Raider").AddComponent<HomeVisitor>();
            for (int i = 0; i < count; ++i)
                made.emplace_back(
                    &platform::GameObject::Create("Zombie" + std::to_string(i)).AddComponent<HomeCreature>());
        });
        platform::SceneManager::LoadScene(scene);
        EXPECT_TRUE(engine.RunUntil([&] { return platform::SceneManager::GetActiveScene().name == scene; }, 10));
        Step(2);
        return made;
    }

    void Seconds(float s) { engine.StepFrames(static_cast<int>(s / 0.1f + 0.5f), 0.1f); }
};

TEST_F(HomeEnemiesWatchTest, TheFlagIsSetOnceTheLastHomeCreatureHasDied) {
    auto creatures = Load("HomeLocation", 3);
    Seconds(8.5f);
    creatures[0]->Die();
    creatures[1]->Die();
    EXPECT_FALSE(PlayerFlags::WereHomesEnemiesKilled()) << "one is still standing";
    creatures[2]->Die();
    EXPECT_TRUE(PlayerFlags::WereHomesEnemiesKilled());
    EXPECT_EQ(game::PrefsStore::GetInt(PlayerFlags::kHomesEnemiesKey), 1);
}

TEST_F(HomeEnemiesWatchTest, ALivingRaiderDoesNotHoldTheFlagBack) {
    auto creatures = Load("HomeLocation", 2, true);
    Seconds(8.5f);
    for (auto& creature : creatures) creature->Die();
    EXPECT_TRUE(PlayerFlags::WereHomesEnemiesKilled()) << "only the creatures count";
}

TEST_F(HomeEnemiesWatchTest, CreaturesCountOnlyWhenTheyAreAtHome) {
    struct Case {
        const char* name;
        std::vector<const char*> scenes;  // loaded in turn, 2 s apart; the last one's creatures die
        bool flagged;
    };
    const Case cases[] = {
        {"another location", {"Level02"}, false},
        {"left home before the count", {"HomeLocation", "Level02"}, false},
        {"back home", {"Level02", "HomeLocation"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::PrefsStore::Clear();
        std::vector<platform::WeakRef<HomeCreature>> creatures;
        for (const char* scene : c.scenes) {
            creatures = Load(scene, 2);
            Seconds(2);
        }
        Seconds(8);
        for (auto& creature : creatures) creature->Die();
        EXPECT_EQ(PlayerFlags::WereHomesEnemiesKilled(), c.flagged);
    }
}

TEST_F(HomeEnemiesWatchTest, NoWatchOnceTheFlagIsSet) {
    PlayerFlags::SetWereHomesEnemiesKilled(true);
    auto creatures = Load("HomeLocation", 1);
    Seconds(8.5f);
    PlayerFlags::SetWereHomesEnemiesKilled(false);  // only a watch could set it again
    creatures[0]->Die();
    EXPECT_FALSE(PlayerFlags::WereHomesEnemiesKilled());

    // A watch that has set the flag follows no more deaths.
    auto more = Load("HomeLocation", 2);
    Seconds(8.5f);
    more[0]->Die();
    more[1]->Die();
    ASSERT_TRUE(PlayerFlags::WereHomesEnemiesKilled());
    PlayerFlags::SetWereHomesEnemiesKilled(false);
    more[1]->RaiseDied();
    EXPECT_FALSE(PlayerFlags::WereHomesEnemiesKilled());
}

} // namespace
} // namespace gametest
