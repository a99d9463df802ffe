// The shipped player works a tree or a stone in swings: the blow lands on the
// swing clip's hit, not on the press; one press is one swing, a press during a
// swing queues one more and a held key keeps swinging; the work ends when the
// tool leaves the bag or breaks; an animator without the swing state strikes
// at once on each use, with one warning.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/items/InventoryItemBase.h"
#include "game/locations/harvest/HarvestNode.h"
#include "game/locations/interactables/LocationInteraction.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/runtime/Log.h"
#include "tests/game/player/ForestRun.h"
#include "tests/SourcePaths.h"

namespace locationstest {
namespace {

using game::CharacterState;
using platform::Vector3;

constexpr std::uint32_t kStoneAxe = 60;
constexpr std::uint32_t kStonePickaxe = 61;

class ForestStrikeCycle : public playertest::ForestRun {
protected:
    void SetUp() override {
        ForestRun::SetUp();
        // No walker comes to break the work off.
        for (platform::NavMeshAgent* agent : platform::FindObjectsOfType<platform::NavMeshAgent>(false))
            if (&agent->GetGameObject() != &Player().GetGameObject()) agent->GetGameObject().SetActive(false);
    }

    // The forest's pine for the axe, the player on its stand point, the axe in the bag.
    game::HarvestNode& AtThePine() {
        game::HarvestNode* pine = nullptr;
        for (game::PineTreeObject* candidate : platform::FindObjectsOfType<game::PineTreeObject>(false))
            if (!candidate->InteractionSpots().empty()) pine = candidate;
        EXPECT_NE(pine, nullptr) << "the shipped pine for the axe";
        EXPECT_TRUE(Inventory().AddItem(kStoneAxe, "Test", 1));
        Stand(platform::GameObject::Find("PineForTheAxeStand")->GetTransform().Position());
        return *pine;
    }

    // The stone north-west of the spawn point, the player beside it, the pickaxe in the bag.
    game::HarvestNode& AtTheStone() {
        game::HarvestNode* stone = nullptr;
        for (game::MiningObject* candidate : platform::FindObjectsOfType<game::MiningObject>(false))
            if (Vector3::Distance(candidate->GetTransform().Position(), Vector3(-4, 0, 10)) < 0.1f) stone = candidate;
        EXPECT_NE(stone, nullptr) << "the shipped stone at (-4, 0, 10)";
        EXPECT_TRUE(Inventory().AddItem(kStonePickaxe, "Test", 1));
        Stand(Vector3(-2.8f, 0, 10));
        return *stone;
    }

    void Stand(Vector3 at) {
        Player().GetTransform().SetPosition(at);
        Steps(2);
    }

    static platform::Animator& Animator() { return *Player().GetAnimator(); }
    static CharacterState State() { return Player().Movement()->State(); }
};

TEST_F(ForestStrikeCycle, TheBlowLandsOnTheSwingsHitAndOnePressIsOneSwing) {
    struct Case {
        const char* name;
        bool stone;
        const char* state;
        std::uint32_t tool;
        const char* model;
        const char* other;
    };
    const Case cases[] = {
        {"the pine with the stone axe", false, "Felling", kStoneAxe, "Tools/StoneAxe", "Tools/StonePickaxe"},
        {"the stone with the stone pickaxe", true, "Mining", kStonePickaxe, "Tools/StonePickaxe", "Tools/StoneAxe"},
    };
    auto shown = [](const char* path) {
        platform::Transform* model = Player().GetTransform().Find(path);
        return model && model->GetGameObject().ActiveInHierarchy();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::HarvestNode& node = c.stone ? AtTheStone() : AtThePine();
        game::InventoryItemBase* tool = Inventory().FindInLootCollections(c.tool);
        ASSERT_NE(tool, nullptr);
        const std::int32_t before = node.InteractCount();
        const std::int32_t durability = tool->CurrentDurability;

        Player().Interact();
        Steps(1);
        EXPECT_EQ(State(), CharacterState::Interacting) << "the swing holds the character";
        StepSeconds(0.25f);
        EXPECT_TRUE(Animator().GetCurrentAnimatorStateInfo(0).IsName(c.state));
        EXPECT_TRUE(shown(c.model)) << "the tool in the character's hand";
        EXPECT_FALSE(shown(c.other));
        // The clip's cue sends up the tool's chips before its blow lands.
        auto playing = [] {
            int n = 0;
            for (platform::ParticleSystem* p : platform::FindObjectsOfType<platform::ParticleSystem>()) n += p->IsPlaying();
            return n;
        };
        const int chipsBefore = playing();
        Player().PlayInstrumentEffect();
        EXPECT_GT(playing(), chipsBefore);
        EXPECT_EQ(node.InteractCount(), before) << "the blow waits for the clip's hit";
        EXPECT_EQ(tool->CurrentDurability, durability);

        StepSeconds(0.3f);
        EXPECT_EQ(node.InteractCount(), before + 1) << "the hit has passed";
        EXPECT_EQ(tool->CurrentDurability, durability + node.ToolWear()) << "the tool wore by the node's wear";

        StepSeconds(1);
        EXPECT_EQ(node.InteractCount(), before + 1) << "one press, one swing";
        EXPECT_EQ(State(), CharacterState::Idle);
        EXPECT_FALSE(Player().InteractionFlag());
        EXPECT_FALSE(Animator().GetBool("Interacting"));
        EXPECT_FALSE(shown(c.model)) << "put away when the work ends";
        // Standing free as before the work, so the next walk starts on the open mesh.
        EXPECT_TRUE(Player().GetComponent<platform::NavMeshAgent>()->Enabled());
        EXPECT_FALSE(Player().GetComponent<platform::NavMeshObstacle>()->Enabled());
    }
}

TEST_F(ForestStrikeCycle, APressDuringASwingQueuesOneMoreAndAHeldKeyKeepsSwinging) {
    game::HarvestNode& pine = AtThePine();
    pine.HitCount = 100;  // it stands through every row
    struct Case {
        const char* name;
        int pressesDuringTheSwing;
        int heldFrames;  // 0: presses of one frame
        int strikes;
    };
    const Case cases[] = {
        {"one press", 0, 0, 1},
        {"a second press during the swing", 1, 0, 2},
        {"three more presses during the swing queue only one", 3, 0, 2},
        {"the key held a second: the second swing runs out", 0, 30, 2},
        {"the key held two seconds", 0, 60, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepSeconds(1);
        ASSERT_EQ(State(), CharacterState::Idle);
        const std::int32_t before = pine.InteractCount();
        Player().Interact();
        for (int frame = 1; frame < c.heldFrames; ++frame) {
            Steps(1);
            Player().Interact();
        }
        for (int press = 0; press < c.pressesDuringTheSwing; ++press) {
            Steps(3);
            Player().Interact();
        }
        StepSeconds(3);
        EXPECT_EQ(pine.InteractCount(), before + c.strikes);
        EXPECT_EQ(State(), CharacterState::Idle) << "the work has ended";
    }
}

TEST_F(ForestStrikeCycle, TheWorkEndsWhenTheToolLeavesTheBagOrBreaks) {
    game::HarvestNode& pine = AtThePine();
    pine.HitCount = 100;
    game::InventoryItemBase* axe = Inventory().FindInLootCollections(kStoneAxe);
    ASSERT_NE(axe, nullptr);

    // Broken by the blow: the press queued during the swing does not run.
    axe->CurrentDurability = axe->MaxDurability() - pine.ToolWear();
    std::int32_t before = pine.InteractCount();
    Player().Interact();
    Steps(6);
    Player().Interact();
    StepSeconds(3);
    EXPECT_EQ(pine.InteractCount(), before + 1) << "the blow that broke the axe is the last";
    EXPECT_EQ(Inventory().FindInLootCollections(kStoneAxe), nullptr) << "the broken axe left the bag";
    EXPECT_EQ(State(), CharacterState::Idle);
    EXPECT_FALSE(Player().InteractionFlag());

    // Taken from the bag before the blow: the blow does not land and the work ends at once.
    ASSERT_TRUE(Inventory().AddItem(kStoneAxe, "Test", 1));
    before = pine.InteractCount();
    Player().Interact();
    Steps(3);
    ASSERT_EQ(State(), CharacterState::Interacting);
    EXPECT_EQ(Inventory().RemoveItem(kStoneAxe, 1, false), 1u);
    StepSeconds(0.5f);
    EXPECT_EQ(pine.InteractCount(), before) << "no axe, no blow";
    EXPECT_EQ(State(), CharacterState::Idle);
    EXPECT_FALSE(Animator().GetBool("Interacting"));
}

TEST_F(ForestStrikeCycle, AnAnimatorWithoutTheSwingStateStrikesOnEachUseAndWarnsOnce) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    game::HarvestNode& pine = AtThePine();
    pine.HitCount = 100;
    // The shipped controller without its felling state.
    std::ifstream file(std::string(HF_CONTENT_DIR) + "/resources/Player.controller.json");
    std::stringstream text;
    text << file.rdbuf();
    nlohmann::json controller = nlohmann::json::parse(text.str());
    auto& states = controller["states"];
    states.erase(std::remove_if(states.begin(), states.end(), [](const auto& s) { return s["name"] == "Felling"; }),
                 states.end());
    auto& transitions = controller["transitions"];
    transitions.erase(std::remove_if(transitions.begin(), transitions.end(),
                                     [](const auto& t) { return t["from"] == "Felling" || t["to"] == "Felling"; }),
                      transitions.end());
    std::unique_ptr<platform::AnimatorController> without = platform::AnimatorController::FromJson(controller.dump());
    platform::AnimatorController* shipped = Animator().Controller();
    Animator().SetController(without.get());

    const std::int32_t before = pine.InteractCount();
    for (int press = 1; press <= 3; ++press) {
        Player().Interact();
        EXPECT_EQ(pine.InteractCount(), before + press) << "struck on the use itself";
        StepSeconds(0.6f);
    }
    const auto entries = log.Entries();
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const platform::LogEntry& e) {
                                return e.level == platform::LogLevel::Warning &&
                                       e.message.find("has no Felling state") != std::string::npos;
                            }),
              1);
    Animator().SetController(shipped);
}

} // namespace
} // namespace locationstest
