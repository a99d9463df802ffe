// A strike of a resource with the tool it needs plays that tool's impact
// effect (particles and sound); a refused strike and a node that needs no tool
// play nothing.
#include <gtest/gtest.h>

#include "game/locations/interactables/IToolEffect.h"
#include "game/locations/harvest/HarvestNode.h"
#include "game/locations/interactables/LocationInteraction.h"
#include "game/player/PlayerMainCharacterController.h"
#include "tests/game/locations/LocationWorld.h"

namespace locationstest {

// Only the two calls a strike is judged by are counted. The other four do nothing, so a strike
// that also made one of them would still pass.
class CountingToolEffect : public platform::Behaviour, public game::IToolEffect {
    HF_TYPE_BODY(CountingToolEffect)
public:
    int particles = 0;
    int sounds = 0;
    void PlayParticles() override { ++particles; }
    void PlaySound() override { ++sounds; }
    void StopParticles() override {}
    void StartEffect() override {}
    void StartLowEffect() override {}
    void StopEffect() override {}
};
HF_TYPE(CountingToolEffect, "Tests.Locations.CountingToolEffect", HF_BASES(platform::Behaviour))

namespace {

class ToolStrikeTest : public LocationWorld {
protected:
    // Builds Player, Tools and StoneAxe as parent and child, with the counting effect on the axe
    // itself. Renaming one of the lower two objects also means changing the path in the tool row
    // below.
    ToolStrikeTest() {
        platform::GameObject& player = platform::GameObject::Create("Player");
        player.AddComponent<game::PlayerMainCharacterController>();
        platform::GameObject& tools = platform::GameObject::Create("Tools");
        tools.GetTransform().SetParent(&player.GetTransform());
        tools.SetActive(false);  // the tools stay hidden until the work shows one
        platform::GameObject& axe = platform::GameObject::Create("StoneAxe");
        axe.GetTransform().SetParent(&tools.GetTransform());
        // The parent is already inactive here, so a strike has to reach the effect inside a hidden
        // branch.
        effect = &axe.AddComponent<CountingToolEffect>();
        interaction = &platform::GameObject::Create("Controllers").AddComponent<game::LocationInteraction>();
        interaction->toolItems = {{game::ToolKind::StoneAxe, kAxe, "Tools/StoneAxe"}};
    }

    CountingToolEffect* effect = nullptr;
    game::LocationInteraction* interaction = nullptr;
};

TEST_F(ToolStrikeTest, OnlyAStrikeWithTheToolPlaysItsEffect) {
    struct Case {
        const char* name;
        bool ownsAxe;
        bool needsAxe;
        game::UseResult result;
        int effects;
    };
    // The last row owns an axe on purpose: carrying the tool is not enough, the node has to ask
    // for it.
    const Case cases[] = {
        {"with the axe", true, true, game::UseResult::Used, 1},
        {"without the axe", false, true, game::UseResult::NoTool, 0},
        {"a node that needs no tool", true, false, game::UseResult::Used, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bag->Clear(false);
        if (c.ownsAxe) Put(*bag, 3, kAxe, 1);
        // One effect serves all the cases. Without the reset, the count of 1 from the first case
        // would fail the next two, which expect 0.
        effect->particles = effect->sounds = 0;
        auto& tree = Spawn<game::PineTreeObject>("Pine", {}, [&](game::PineTreeObject& t) {
            t.itemId = kLog;
            if (c.needsAxe) t.requiredTools = {game::ToolKind::StoneAxe};
        });
        EXPECT_EQ(interaction->Use(tree), c.result);
        EXPECT_EQ(effect->particles, c.effects);
        EXPECT_EQ(effect->sounds, c.effects);
        // Removed at once, so the next case starts without this pine in the world.
        platform::DestroyImmediate(tree.GetGameObject());
    }
}

} // namespace
} // namespace locationstest
