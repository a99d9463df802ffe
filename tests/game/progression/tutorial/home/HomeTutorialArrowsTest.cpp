// The home's arrows on the shipped home: the exit arrow follows the exit zone
// entered last and slides between its fixed point and the player; the
// resource hint stands next to the resource the player is about to use.

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/state/TutorialManager.h"
#include "game/locations/interactables/InteractableObject.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/progression/tutorial/home/ExitTutorialArrowController.h"
#include "game/progression/tutorial/home/ExitTutorialController.h"
#include "game/progression/tutorial/home/ExitTutorialTrigger.h"
#include "game/progression/tutorial/home/TutorialArrowController.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/widgets/Text.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

using game::ExitTutorialArrowController;
using game::ExitTutorialController;
using game::ExitTutorialTrigger;
using game::TutorialArrowController;
using platform::Vector3;

// Boots the game as far as the home and looks up the shipped exit controller, its arrow, two exit
// zones, the resource hint and the player. The tests call the controllers directly and step frames
// to let fades and movement run. The pointers are borrowed from the running game and are valid
// only while `run` lives.
class HomeArrowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the bodies use these
        // pointers without checking them again.
        ASSERT_TRUE(gametest::ReachHome(run));
        Frames(10);  // the walkie handed over
        tutorial = game::GameCore::Instance()->GetTutorialManager();
        exits = gametest::Only<ExitTutorialController>();
        ASSERT_NE(exits, nullptr);
        arrow = exits->arrow.Get();
        ASSERT_NE(arrow, nullptr);
        yard = Zone("ExitZoneYard");
        gate = Zone("ExitZoneGate");
        hint = gametest::Only<TutorialArrowController>();
        ASSERT_NE(hint, nullptr);
        player = game::PlayerMainCharacterController::Instance();
        ASSERT_NE(player, nullptr);
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A missing
    // object is reported by name and gives null.
    static ExitTutorialTrigger* Zone(const char* name) {
        platform::GameObject* go = platform::GameObject::Find(name);
        EXPECT_NE(go, nullptr) << name;
        return go ? go->GetComponent<ExitTutorialTrigger>() : nullptr;
    }
    void Frames(int n) { run.Engine().StepFrames(n); }
    Vector3 ArrowTurn() const { return arrow->GetTransform().LocalEulerAngles(); }
    platform::GameObject& Place(const char* prefab, const Vector3& at) {
        const auto* p = platform::Resources::Load<platform::Prefab>(prefab);
        EXPECT_NE(p, nullptr) << prefab;
        return *platform::Instantiate(*p, at, platform::Quaternion::Identity());
    }
    // Steps a few frames after the jump so that the game has taken in the new position before the
    // caller looks at the interaction target or the arrows.
    void MovePlayer(const Vector3& to) {
        player->GetTransform().SetPosition(to);
        Frames(3);
    }

    // Must stay declared before `run`, whose initializer reads its path. Members are destroyed in
    // reverse order, so the folder also outlasts the game that uses it.
    platform::testing::TemporaryFolder data;
    gametest::BootedGame run{data.Path()};
    game::TutorialManager* tutorial = nullptr;
    ExitTutorialController* exits = nullptr;
    ExitTutorialArrowController* arrow = nullptr;
    ExitTutorialTrigger* yard = nullptr;
    ExitTutorialTrigger* gate = nullptr;
    TutorialArrowController* hint = nullptr;
    game::PlayerMainCharacterController* player = nullptr;
};

TEST_F(HomeArrowsTest, TheArrowTakesTheZoneEnteredLastAndGoesBackWhenItIsLeft) {
    ASSERT_TRUE(tutorial->CanExitFromHomeLocation()) << "the home tutorial script opens the way out at start";
    EXPECT_FLOAT_EQ(arrow->Alpha(), 0.0f);
    // The zone is entered by a direct call, with no need to walk the player there. Ten frames are
    // enough for the fade in to finish.
    exits->EnterZone(*yard);
    Frames(10);
    EXPECT_FLOAT_EQ(arrow->Alpha(), 1.0f);
    EXPECT_EQ(ArrowTurn(), yard->ArrowRotation);

    // The yard has not been left, so both zones are now entered and the later one decides the
    // arrow.
    exits->EnterZone(*gate);
    Frames(15);
    EXPECT_EQ(ArrowTurn(), gate->ArrowRotation);
    EXPECT_EQ(arrow->GetTransform().Position(), gate->ArrowPosition) << "the gate's arrow stays put";

    exits->LeaveZone(*yard);  // not current: nothing changes
    Frames(15);
    EXPECT_EQ(ArrowTurn(), gate->ArrowRotation);
    EXPECT_FLOAT_EQ(arrow->Alpha(), 1.0f);

    // Entering the yard again makes it the latest zone; leaving it at once must fall back to the
    // gate, which was never left.
    exits->EnterZone(*yard);
    exits->LeaveZone(*yard);
    Frames(15);
    EXPECT_EQ(ArrowTurn(), gate->ArrowRotation) << "back to the zone still entered";

    // Taken before the last zone is left, to show that the arrow does not jump while it fades.
    const Vector3 before = arrow->GetTransform().Position();
    exits->LeaveZone(*gate);
    // Two frames catch the fade part of the way, with alpha already below 1; the ten that follow
    // let it run out.
    Frames(2);
    EXPECT_LT(arrow->Alpha(), 1.0f);
    EXPECT_EQ(arrow->GetTransform().Position(), before) << "fades out where it stood";
    Frames(10);
    EXPECT_FLOAT_EQ(arrow->Alpha(), 0.0f);
    EXPECT_FALSE(exits->Following());
}

TEST_F(HomeArrowsTest, ZonesEnteredBeforeTheWayOutOpensShowTheArrowWhenItDoes) {
    tutorial->SetHomeTutorialCompleted(false);  // the way out closed again
    ASSERT_FALSE(tutorial->CanExitFromHomeLocation());
    // A second controller is made after the way out is closed, so it begins in the closed state,
    // unlike the fixture's own, which began with it open. It drives the same arrow.
    platform::GameObject& go = platform::GameObject::Create("LateExitTutorial");
    ExitTutorialController& late = go.AddComponent<ExitTutorialController>();
    late.arrow = arrow;
    // Gives the new controller a frame to run before a zone is entered.
    Frames(1);
    late.EnterZone(*yard);
    Frames(10);
    EXPECT_FALSE(late.Following());
    EXPECT_FLOAT_EQ(arrow->Alpha(), 0.0f);
    tutorial->EnableExitFromHome();
    // No frame is stepped in between: the controller must react to the opening itself and take up
    // the zone entered earlier. Only the fade needs frames.
    EXPECT_TRUE(late.Following());
    Frames(10);
    EXPECT_FLOAT_EQ(arrow->Alpha(), 1.0f);
}

// Per-axis weights and the place they should give for the point and player position used in the
// test.
struct PlaceCase {
    Vector3 coefficients;
    Vector3 expected;
};

TEST_F(HomeArrowsTest, CoefficientsSlideTheArrowBetweenItsPointAndThePlayer) {
    const Vector3 point{12, 1.5f, -6}, at{10, 0, 2};
    // Each axis is weighted by itself: 0 keeps the fixed point, 1 takes the player. With {1, 0,
    // 1}, x comes from the player as 10, y stays at the point's 1.5 and z comes from the player as
    // 2.
    const PlaceCase cases[] = {
        {{0, 0, 0}, point},
        {{1, 1, 1}, at},
        {{1, 0, 1}, {10, 1.5f, 2}},
    };
    for (const PlaceCase& c : cases) {
        yard->ArrowPosition = point;
        yard->ArrowPositionCoefficients = c.coefficients;
        EXPECT_EQ(ExitTutorialController::ArrowPlace(*yard, at), c.expected);
    }
    // Followed each frame while shown.
    yard->ArrowPositionCoefficients = {1, 0, 1};
    // The yard still has the fixed point from the loop, so with these weights the arrow must stand
    // at the player's x and z and at height 1.5.
    exits->EnterZone(*yard);
    Frames(10);
    const Vector3 p = player->GetTransform().Position();
    EXPECT_EQ(arrow->GetTransform().Position(), (Vector3{p.x, 1.5f, p.z}));
}

TEST_F(HomeArrowsTest, AFadeOfNoDurationRunsAtOneAlphaASecond) {
    // A zero duration cannot be divided by, so the fade has to fall back to a fixed speed.
    arrow->FadeOutDuration = 0;
    arrow->canvasGroup->SetAlpha(1);
    arrow->StartRoutine(arrow->FadeOut());
    // One frame passes before the first reading, so the difference covers three frames of a fade
    // already running: 3/30, or 0.1 of alpha.
    Frames(1);
    const float before = arrow->Alpha();
    Frames(3);
    EXPECT_NEAR(before - arrow->Alpha(), 3.0f / 30.0f, 1e-4f) << "a frame is 1/30 s";
}

TEST_F(HomeArrowsTest, TheResourceHintFollowsTheResourceAboutToBeUsed) {
    const Vector3 spot{20, 0, 0};
    platform::GameObject& bush = Place("Resource/Bush", spot);
    // Six units further along x, so that the player standing beside the bush has the bush as
    // target and not the stones.
    platform::GameObject& stones = Place("Resource/StonePickup", spot + Vector3{6, 0, 0});
    MovePlayer(spot + Vector3{0.5f, 0, 0});
    ASSERT_EQ(player->InteractionTarget(), &bush);
    Frames(10);
    EXPECT_FLOAT_EQ(hint->Alpha(), 0.0f) << "resource hints are off until the inventory quest";

    tutorial->EnableResourceHints();
    MovePlayer(spot + Vector3{0.6f, 0, 0});
    player->GetTransform().SetPosition(Vector3{0, 0, 20});  // away, then back: the target changes
    // Lets the target be dropped while the player is away; otherwise coming back to the same bush
    // would be no change.
    Frames(2);
    MovePlayer(spot + Vector3{0.5f, 0, 0});
    Frames(10);
    EXPECT_FLOAT_EQ(hint->Alpha(), 1.0f);
    // Compared through the translation key, so the check does not depend on the wording of the
    // hint.
    EXPECT_EQ(hint->Text->GetText(), platform::LocalizationManager::GetTranslation("Tutorial_arrow/Hint_Bush"));
    const Vector3 at = hint->GetTransform().Position();
    // With the bush at x = 20 the hint stands at 18.8, on the lower x side, while its height does
    // not follow the bush's y of 0.
    EXPECT_EQ(at, (Vector3{spot.x - 1.2f, 1.5f, spot.z})) << "offset (1,0,0) x distance, own height kept";

    // A stone pile is a kind of log pile, but shows its own hint.
    MovePlayer(stones.GetTransform().Position() + Vector3{0.5f, 0, 0});
    ASSERT_EQ(player->InteractionTarget(), &stones);
    Frames(15);
    EXPECT_EQ(hint->Text->GetText(), platform::LocalizationManager::GetTranslation("Tutorial_arrow/Hint_Stone"));

    // No target: the last hint stays.
    MovePlayer(Vector3{0, 0, 20});
    Frames(10);
    EXPECT_FLOAT_EQ(hint->Alpha(), 1.0f);

    // Another kind of interactable fades it out.
    platform::GameObject& letter = Place("Resource/Letter", Vector3{0, 0, 20.5f});
    Frames(15);
    // Alpha is checked only when the letter really became the target, since the hint stays up as
    // long as there is none.
    if (player->InteractionTarget() == &letter) {
        EXPECT_FLOAT_EQ(hint->Alpha(), 0.0f);
    }
}

struct HintKindCase {
    const char* prefab;
    const char* used;  // what the first use of that kind reports
    // A pointer to member lets the table name a field of the hint controller; it is applied to the
    // fixture's `hint` in the loop.
    game::ShowData TutorialArrowController::*entry;
};

// Each kind shows its own hint until one of that kind has been used; a seen
// kind shows none, and the other kinds keep theirs. Logs go first: a stone
// pile is a kind of log pile, yet the logs seen leave the stones' hint.
TEST_F(HomeArrowsTest, EachResourceKindHasItsHintUntilOneOfItIsUsed) {
    const HintKindCase cases[] = {
        {"Resource/LogPickup", "PineLog", &TutorialArrowController::pineLogs},
        {"Resource/StonePickup", "Stone", &TutorialArrowController::stone},
        {"Resource/Bush", "Berries", &TutorialArrowController::bush},
        {"Resource/PineTree", "PineTree", &TutorialArrowController::tree},
        {"Resource/StoneNode", "StoneMine", &TutorialArrowController::stoneMine},
        {"Resource/Yucca", "Yucca", &TutorialArrowController::yucca},
    };
    tutorial->EnableResourceHints();
    std::vector<game::InteractableObject*> resources;
    float x = 40;
    for (const HintKindCase& c : cases) {
        // x grows before use, so the six resources stand at 45, 50 and so on up to 70, apart from
        // each other.
        resources.push_back(Place(c.prefab, Vector3{x += 5, 0, 40}).GetComponent<game::InteractableObject>());
        ASSERT_NE(resources.back(), nullptr) << c.prefab;
    }
    EXPECT_EQ(hint->SelectShowData(nullptr), nullptr) << "no target";
    // At step i the kinds before i have been used already, so the inner loop looks only at those
    // after it: five for the logs, none for the last.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].prefab);
        // Compares addresses: the choice must be the controller's own entry, not one with equal
        // contents.
        EXPECT_EQ(hint->SelectShowData(resources[i]), &(hint->*cases[i].entry));
        // Reports the use without performing it. The next check follows with no frame between, so
        // the event must be handled during Publish.
        game::GameCore::Instance()->Bus()->Publish(game::TriggerUsedEvent(cases[i].used));
        EXPECT_EQ(hint->SelectShowData(resources[i]), nullptr) << "seen";
        for (std::size_t j = i + 1; j < std::size(cases); ++j)
            EXPECT_EQ(hint->SelectShowData(resources[j]), &(hint->*cases[j].entry)) << cases[j].prefab << " kept";
    }
}

}  // namespace
