// A tool strike follows the player's felling animation: the blow lands on the
// clip's hit, a press during the swing queues one more swing, and a tool worn
// to nothing (or gone from the bag) during the swing ends the work.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/items/InventoryItemBase.h"
#include "game/items/records/EquipmentEventRecords.h"
#include "game/locations/harvest/HarvestNode.h"
#include "game/locations/interactables/LocationInteraction.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "tests/game/player/ForestRun.h"

namespace playertest {
namespace {

using platform::Vector3;

// Drives real tool strikes in the forest and checks them through the pine's interact count, the
// axe's durability and the animator's state. Each test puts the player at the pine with an axe,
// presses interact, and steps frames until the blow should have landed. A second press is made
// before that blow, so the tests can tell a queued swing from an immediate one. Counts are
// compared with values read just before the first press, so earlier strikes do not matter.
constexpr std::uint32_t kStoneAxe = 60;

class StrikeCycle : public ForestRun {
protected:
    struct Broken : platform::Object {
        int count = 0;
        void On(const game::EquipmentBrokenEvent&) { ++count; }
    };

    // The pine for the axe, with the player on its stand spot holding an axe.
    game::PineTreeObject* OnTheSpot() {
        // Each call adds an axe of its own; the second case of the worn-tool test relies on this,
        // since the first case leaves none in the bag.
        if (!Inventory().AddItem(kStoneAxe, "Test", 1)) return nullptr;
        for (game::PineTreeObject* pine : platform::FindObjectsOfType<game::PineTreeObject>(false)) {
            // A pine without interaction spots offers nowhere to work from, so the search passes
            // over it.
            if (pine->InteractionSpots().empty()) continue;
            Player().GetTransform().SetPosition(platform::GameObject::Find("PineForTheAxeStand")->GetTransform().Position());
            Steps(2);
            return pine;
        }
        return nullptr;
    }
    static platform::AnimatorStateInfo State() { return Player().GetAnimator()->GetCurrentAnimatorStateInfo(0); }
};

TEST_F(StrikeCycle, TheBlowLandsOnTheClipsHitAndAPressDuringTheSwingQueuesOneMore) {
    game::PineTreeObject* pine = OnTheSpot();
    ASSERT_NE(pine, nullptr);
    game::InventoryItemBase* axe = Inventory().FindInLootCollections(kStoneAxe);
    ASSERT_NE(axe, nullptr);
    const std::int32_t before = pine->InteractCount();
    const std::int32_t used = axe->CurrentDurability;

    Player().Interact();
    float landedAt = -1;
    bool pressedAgain = false;
    // The loop stops at the first blow or after 90 frames. The second press comes at frame 6, so
    // it is made only if no blow has landed in the first five frames.
    for (int frame = 1; frame <= 90 && landedAt < 0; ++frame) {
        Steps(1);
        if (!pressedAgain && frame == 6) {
            Player().Interact();  // during the swing: no second blow now
            pressedAgain = true;
        }
        // Checked after the press in the same frame, so a blow given at once by the second press
        // would be taken as the landing and fail the clip time check below.
        if (pine->InteractCount() != before) {
            landedAt = frame * platform::Engine::kDefaultDelta;
            EXPECT_TRUE(State().IsName(game::LocationInteraction::kFellingState)) << "landed in the felling swing";
            EXPECT_NEAR(State().normalizedTime, 0.45f, 0.06f) << "on the clip's hit";
        }
    }
    ASSERT_GT(landedAt, 0.3f) << "not at the press";
    EXPECT_EQ(pine->InteractCount(), before + 1);
    // Durability counts upwards with wear: a blow adds the pine's tool wear to it.
    EXPECT_EQ(axe->CurrentDurability, used + pine->ToolWear()) << "the blow wears the axe";
    // The checks fall 0.4, 1.4 and 2.9 seconds after the first blow: still one blow, then the
    // queued one, then no third.
    StepSeconds(0.4f);
    EXPECT_EQ(pine->InteractCount(), before + 1) << "one blow a swing";
    StepSeconds(1.0f);
    EXPECT_EQ(pine->InteractCount(), before + 2) << "the press during the swing gave one more";
    StepSeconds(1.5f);
    EXPECT_EQ(pine->InteractCount(), before + 2) << "and no further one";
}

TEST_F(StrikeCycle, AToolWornOutOrGoneDuringTheSwingEndsTheWork) {
    struct Case {
        const char* name;
        bool breaksOnTheBlow;  // else the axe leaves the bag before the blow
        // Blows expected to reach the pine, although two swings are asked for in each case.
        std::int32_t strikes;
        int broken;
    };
    const Case cases[] = {
        {"the blow uses the axe up", true, 1, 1},
        {"the axe is gone before the blow", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::PineTreeObject* pine = OnTheSpot();
        ASSERT_NE(pine, nullptr);
        game::InventoryItemBase* axe = Inventory().FindInLootCollections(kStoneAxe);
        ASSERT_NE(axe, nullptr);
        Broken broken;
        game::GameManager::Instance()->Bus()->Subscribe<game::EquipmentBrokenEvent>(&broken, &Broken::On);
        // Wear counts up to the maximum, so with a maximum of 100 and a wear of 5 this would set
        // 95, and the next blow would reach 100.
        axe->CurrentDurability = axe->MaxDurability() - pine->ToolWear();  // one blow left
        const std::int32_t before = pine->InteractCount();

        Player().Interact();
        Steps(3);
        Player().Interact();  // queue the next swing
        // The axe is taken after the second press, while the first blow is still pending, so both
        // that blow and the queued swing must come to nothing.
        if (!c.breaksOnTheBlow) {
            ASSERT_EQ(Inventory().RemoveItem(kStoneAxe, 1, false), 1u);
        }
        // Long enough for a queued swing to land as well; if it went on, the count would be higher
        // than the case allows.
        StepSeconds(3);
        EXPECT_EQ(pine->InteractCount(), before + c.strikes);
        EXPECT_EQ(broken.count, c.broken);
        EXPECT_EQ(Inventory().FindInLootCollections(kStoneAxe), nullptr);
        EXPECT_FALSE(game::LocationInteraction::Instance()->StrikeUnderWay()) << "no swing goes on";
    }
}

} // namespace
} // namespace playertest
