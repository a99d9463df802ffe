// Kills feed the battle pass by the dying enemy's mob id: its character's,
// else its MobBalanceApplier's; the first row of the id counts.
#include <gtest/gtest.h>

#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/actors/spawning/MobBalanceApplier.h"
#include "game/player/BaseCharacterController.h"
#include "game/progression/battlepass/BattlePassMonsterController.h"
#include "tests/game/progression/battlepass/BattlePassWorld.h"

namespace battlepasstest {
namespace {

// Places a monster model and its controller beside a running pass of three levels, then fakes
// deaths by raising the static OnDead event of MeleeEnemyAI. What a death did is read back from
// the pass: the season's experience, the levels reached and the number of Changed signals. The
// fixture starts the pass and enters a location before it adds the monster controller, so a season
// is already open when the first kill arrives.
class BattlePassKillsTest : public BattlePassWorld {
protected:
    void SetUp() override {
        BattlePassWorld::SetUp();
        Add(MakeSeason("Spring", {100, 100, 0}));
        Start();
        EnterLocation();
        platform::GameObject& go = platform::GameObject::Create("Monsters");
        auto& monsterModel = go.AddComponent<game::BattlePassMonsterModel>();
        // Id 1 has two rows on purpose: taking the last one would give 99 and adding both 109, so
        // an experience of 10 proves the first is used.
        monsterModel.InjectBalance({{1, "Walker", 10}, {2, "Dog", 0}, {1, "Walker again", 99}});
        monsters = &go.AddComponent<game::BattlePassMonsterController>();
        std::vector<framework::IController*> list{monsters};
        Controllers().AddAndStart(list);
    }

    // A dying enemy whose character carries `characterId` and, when given, an applier with `applierId`.
    void Kill(std::int32_t characterId, std::optional<std::int32_t> applierId) {
        platform::GameObject& go = platform::GameObject::Create("Enemy");
        go.AddComponent<game::BaseCharacterController>().MobId = characterId;
        if (applierId) go.AddComponent<game::MobBalanceApplier>().MobId = *applierId;
        auto& ai = go.AddComponent<game::MeleeEnemyAI>();
        // The component serves only as the argument of the event raised by hand below.
        ai.SetEnabled(false);
        game::MeleeEnemyAI::OnDead().Invoke(ai);
    }

    game::BattlePassMonsterController* monsters = nullptr;
};

TEST_F(BattlePassKillsTest, AKillAddsThePointsOfTheFirstRowOfItsMobId) {
    EXPECT_EQ(game::BattlePassMonsterController::Instance(), monsters);
    // The cases share one season, so experience accumulates and their order matters: 10, then 20.
    // Dog's row of 0 points leaves 20 but still raises Changed, which tells it apart from an id
    // without a row.
    const struct {
        const char* name;
        std::int32_t characterId;
        std::optional<std::int32_t> applierId;
        std::int32_t experience;  // of the season after the kill
        int changes;              // Changed raised by it
    } cases[] = {
        {"the character's id, first row only", 1, std::nullopt, 10, 1},
        {"-1 takes the applier's id", -1, 1, 20, 1},
        {"the character's id wins over the applier's", 2, 1, 20, 1},
        {"-1 without an applier gives nothing", -1, std::nullopt, 20, 0},
        {"an id without a row gives nothing", 7, std::nullopt, 20, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = changes;
        Kill(c.characterId, c.applierId);
        EXPECT_EQ(Level(1).Experience(), c.experience);
        EXPECT_EQ(changes - before, c.changes);
    }
}

TEST_F(BattlePassKillsTest, APointlessKillStillCompletesALevelOfNoPoints) {
    controller->AddLevels(2);  // level 3, of 0 points, is now current and open
    ASSERT_FALSE(Level(3).IsReached());
    Kill(2, std::nullopt);
    EXPECT_TRUE(Level(3).IsReached());
    // The season has rows for levels 1 to 3 only, so 4 means the pass has run past its last level.
    EXPECT_EQ(Current().Level(), 4);
    EXPECT_EQ(ledger.reached, (std::vector<std::int32_t>{2, 3}));
}

TEST_F(BattlePassKillsTest, NoKillCountsOnceTheControllerIsGone) {
    // OnDead is static and outlives the controller, so a handler left connected would still be
    // called by the next kill.
    platform::DestroyImmediate(monsters->GetGameObject());
    Kill(1, std::nullopt);
    EXPECT_EQ(Level(1).Experience(), 0);
    EXPECT_EQ(game::BattlePassMonsterController::Instance(), nullptr);
}

}  // namespace
}  // namespace battlepasstest
