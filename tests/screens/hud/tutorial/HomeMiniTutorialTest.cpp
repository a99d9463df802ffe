// The mini-tutorials of the shipped home: the runner hands requests to the
// highlight controller of their style one after another, each after its delay
// and never over a dialogue or tip; the controller cuts the hole, places the
// bubble, reports the funnel steps and runs the callbacks once.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

#include "game/core/TutorAbortToken.h"
#include "game/progression/quests/QuestEvents.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "screens/hud/tutorial/TutorialBubble.h"
#include "screens/hud/tutorial/TutorialHighlightWindow.h"
#include "tests/screens/hud/tutorial/HomeTutorialFixture.h"
#include "ui/windows/WindowEvents.h"
#include "ui/windows/WindowRegistrar.h"

namespace hometutorialtest {
namespace {

using game::ShowMiniTutorialEvent;
using game::TutorialBubbleArgs;
using game::TutorialStepId;
using game::hud::GlobalMiniTutorialController;
using game::hud::MiniTutorialController;
using Targets = std::vector<platform::WeakRef<platform::RectTransform>>;

// The tests publish requests on the bus, let frames pass and tap, then compare what the callbacks
// wrote down. Two controllers are in play, one for each style, and each has its own queue in the
// runner.
class HomeMiniTutorialTest : public HomeTutorialFixture {
protected:
    // Two targets make a request of two steps, so it takes two taps to finish it.
    Targets Two() { return {&HudControl("ToMapButton"), &HudControl("ShopLotButton")}; }
    // The callbacks write the request's name into one shared list, which shows their order across
    // requests. Each keeps its own copy of the name, since it runs long after this call has
    // returned.
    ShowMiniTutorialEvent Request(Targets targets, std::vector<TutorialBubbleArgs> args, std::string name,
                                  bool obsoleteMode = false) {
        ShowMiniTutorialEvent r(std::move(targets), std::move(args), [this, name] { calls.push_back(name + " started"); },
                                [this, name] { calls.push_back(name + " done"); }, nullptr, obsoleteMode, 0.1f);
        return r;
    }
    // Taps the controller until it is idle, a frame between taps.
    void TapThrough(MiniTutorialController& controller, int most = 10) {
        // The limit ends the loop on a controller that does not become idle, so the test fails at
        // its own checks instead of hanging.
        for (int i = 0; i < most && !controller.IsIdle(); ++i) {
            Tap(controller);
            Frames(1);
        }
    }
    platform::GameObject& Overlay(MiniTutorialController& c) { return *c.overlay.Get(); }
    std::vector<std::string> calls;
};

TEST_F(HomeMiniTutorialTest, TwoRequestsPublishedTogetherBothPlayInOrderWithTheirCallbacks) {
    bus->Publish(Request(Two(), {}, "first"));
    bus->Publish(Request(Two(), {}, "second"));
    EXPECT_TRUE(current->IsIdle()) << "nothing starts inside the publish";
    Frames(6);
    ASSERT_FALSE(current->IsIdle());
    EXPECT_EQ(calls, (std::vector<std::string>{"first started"}));
    EXPECT_TRUE(Overlay(*current).ActiveSelf());
    // The argument picks the queue by style, false for the current one. The first request has
    // already left it, so one remains.
    EXPECT_EQ(runner->Queued(false), 1u) << "the second waits its turn";
    Tap(*current);
    EXPECT_FALSE(Overlay(*current).ActiveSelf()) << "the tap hides the overlay until the next step shows";
    Frames(1);
    EXPECT_TRUE(Overlay(*current).ActiveSelf());
    Tap(*current);
    Frames(1);
    // The second request has not started one frame after the first is done; it takes the further
    // frames below to bring it up.
    EXPECT_EQ(calls, (std::vector<std::string>{"first started", "first done"}));
    Frames(6);
    TapThrough(*current);
    EXPECT_EQ(calls, (std::vector<std::string>{"first started", "first done", "second started", "second done"}));
    EXPECT_TRUE(current->IsIdle());
    EXPECT_FALSE(Overlay(*current).ActiveSelf());
}

TEST_F(HomeMiniTutorialTest, BothStylesShowAtOnceAndEmptyOrOrphanedRequestsAreDropped) {
    // This request has no targets. Its callback would add a line to the list, so the comparison
    // further down also proves that it did not run.
    ShowMiniTutorialEvent empty;
    empty.onCompletedCallback = [this] { calls.push_back("empty done"); };
    bus->Publish(empty);
    {
        // The requester is destroyed at the end of this block, before a frame has passed, so the
        // request is still waiting when it loses its owner.
        auto requester = std::make_unique<platform::Object>();
        ShowMiniTutorialEvent orphan = Request(Two(), {}, "orphan");
        orphan.requester = requester.get();
        bus->Publish(orphan);
    }
    bus->Publish(Request(Two(), {}, "old", true));
    bus->Publish(Request(Two(), {}, "new", false));
    Frames(6);
    EXPECT_FALSE(obsolete->IsIdle());
    EXPECT_FALSE(current->IsIdle());
    TapThrough(*obsolete);
    TapThrough(*current);
    // The two styles run side by side, so the order between them is not part of the rule and the
    // list is sorted before comparing.
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"new done", "new started", "old done", "old started"}));

    runner->acceptsRequests = false;
    bus->Publish(Request(Two(), {}, "refused"));
    Frames(6);
    EXPECT_TRUE(current->IsIdle());
    // Still four entries: the refused request neither started nor ended.
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(HomeMiniTutorialTest, AbortEndsTheRequestAndALaterTapCannotFinishTheNext) {
    // The token is shared between the test and the request, so the test can cancel through it
    // after the request has been published.
    auto token = std::make_shared<game::TutorAbortToken>();
    ShowMiniTutorialEvent aborted = Request(Two(), {}, "aborted");
    aborted.tutorAbortToken = token;
    bus->Publish(aborted);
    Frames(6);
    ASSERT_FALSE(current->IsIdle());
    EXPECT_TRUE(token->TryCancel());
    EXPECT_FALSE(token->TryCancel()) << "a second cancel does nothing";
    // No frame passes after the cancel, so the controller must already be idle and its overlay
    // hidden when the call returns.
    EXPECT_TRUE(current->IsIdle());
    EXPECT_FALSE(Overlay(*current).ActiveSelf());

    // The next request starts; a tap belongs to it alone and advances one step.
    bus->Publish(Request(Two(), {}, "next"));
    Frames(6);
    ASSERT_FALSE(current->IsIdle());
    Tap(*current);
    Frames(2);
    EXPECT_FALSE(current->IsIdle()) << "one tap, one step: the second target still shows";
    // Steps count from zero, so index 1 is the second of the two targets.
    EXPECT_EQ(current->StepIndex(), 1);
    TapThrough(*current);
    // The aborted request has a start and no end in the list: its completion callback is not
    // called.
    EXPECT_EQ(calls, (std::vector<std::string>{"aborted started", "next started", "next done"}));

    // Cancelling without a handler does not use the token up, so a handler set later can still be
    // cancelled once.
    game::TutorAbortToken unhandled;
    EXPECT_FALSE(unhandled.TryCancel()) << "no handler: nothing to cancel";
    unhandled.SetCancelHandler([] {});
    EXPECT_TRUE(unhandled.TryCancel()) << "still usable";
}

TEST_F(HomeMiniTutorialTest, RequestsAndTipsWaitForADialogue) {
    bus->Publish(Request(Two(), {}, "during"));
    HidePrompt();
    // The skipped quest brings up the dialogue before a frame has passed, so the request published
    // above is still waiting when the dialogue shows.
    quests->SkipQuest(kWoodQuest);
    ASSERT_TRUE(dialogue->IsShowing());
    bool tipShown = false;
    game::ShowTip tip;
    tip.rect = &HudControl("ToMapButton");
    tip.callback = [&](game::IClosable&) { tipShown = true; };
    bus->Publish(tip);
    Frames(10);
    EXPECT_TRUE(current->IsIdle()) << "held back while the dialogue shows";
    EXPECT_FALSE(tipShown);

    // This dialogue takes two taps to read, and the assertion after the loop confirms that it is
    // closed.
    for (int i = 0; i < 2; ++i) {
        TapContinue();
        Frames(1);
    }
    ASSERT_FALSE(dialogue->IsShowing());
    EXPECT_TRUE(tipShown) << "the tip shows in the first frame after the dialogue";
    game::hud::TutorialHighlightWindow& window = *runner->tipWindow.Get();
    EXPECT_TRUE(window.IsOpen());
    // The tip counts as one open highlight, and that alone holds back the waiting request once the
    // dialogue is gone.
    EXPECT_EQ(GlobalMiniTutorialController::OpenHighlights(), 1) << "the tip counts itself";
    Frames(6);
    EXPECT_TRUE(current->IsIdle()) << "and holds the request back in turn";
    // Closing the tip frees the request, which then needs the frames below before it shows.
    window.Close();
    Frames(6);
    EXPECT_FALSE(current->IsIdle()) << "after its delay";
    TapThrough(*current);
    EXPECT_EQ(calls, (std::vector<std::string>{"during started", "during done"}));

    // Outside a dialogue the tip shows within the publish.
    tipShown = false;
    bus->Publish(tip);
    EXPECT_TRUE(tipShown);
    window.Close();
}

// A 200 x 100 target, its hole and the bubble beside it.
TEST_F(HomeMiniTutorialTest, TheHoleFitsTheTargetAndTheBubbleFollowsItsArgs) {
    platform::GameObject& go = platform::GameObject::Create("Target200x100");
    go.GetTransform().SetParent(&platform::GameObject::Find("HomeHud")->GetTransform(), false);
    auto& target = go.AddComponent<platform::RectTransform>();
    target.sizeDelta = {200, 100};
    target.anchoredPosition = {300, -120};
    // Size and position are written directly to the fields, so the tree is synchronised before
    // anything reads the target's rectangle.
    target.SyncTree();

    struct Case {
        const char* name;
        bool textDisabled;
        bool showHand;
        TutorialStepId start;
        TutorialStepId end;
        std::vector<std::string> steps;  // funnel steps heard on show and on tap
    };
    // In the last case the end step is set but the start step is undefined, and nothing at all is
    // reported: an end is not sent without its start.
    const Case cases[] = {
        {"text and hand", false, true, TutorialStepId::TipStatusBarsStart, TutorialStepId::TipStatusBarsEnd,
         {"step 52", "step 53"}},
        {"text disabled, no hand", true, false, TutorialStepId::TipQuestIconStart, TutorialStepId::TipQuestIconEnd,
         {"step 45", "step 46"}},
        {"no start step", false, false, TutorialStepId::Undefined, TutorialStepId::TipQuestIconEnd, {}},
    };
    game::hud::TutorialBubble& bubble = *current->bubble.Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder lasts for the whole test, so it is emptied to compare the steps of one case
        // at a time.
        record.heard.clear();
        TutorialBubbleArgs args;
        args.TextDisabled = c.textDisabled;
        args.ShowHand = c.showHand;
        args.TextKey = "Tutorial_bubble/Tap";
        args.TextPosition = {10, 20};
        args.TextPanelPivot = {0, 1};
        args.ArrowAngle = 90;
        args.StartStep = c.start;
        args.EndStep = c.end;
        bus->Publish(Request({&target}, {args}, c.name));
        Frames(6);
        ASSERT_FALSE(current->IsIdle());
        const platform::Material& mask = current->MaskMaterial();
        // The mask takes half sizes: a target of 200 by 100 gives 100 and 50.
        EXPECT_FLOAT_EQ(mask.GetFloat(MiniTutorialController::kSemiX), 100.0f);
        EXPECT_FLOAT_EQ(mask.GetFloat(MiniTutorialController::kSemiY), 50.0f);
        // The mask works in the space of its own image. The middle of the target's rectangle is
        // therefore taken to world space and from there into the image's space. The rectangle's
        // centre is used because the pivot need not lie in the middle.
        const platform::Vector3 centre = current->maskImage->GetTransform().InverseTransformPoint(
            target.GetTransform().TransformPoint({target.rect().Center().x, target.rect().Center().y, 0}));
        const platform::Vector4 hole = mask.GetVector(MiniTutorialController::kCenter);
        EXPECT_NEAR(hole.x, centre.x, 1e-3f);
        EXPECT_NEAR(hole.y, centre.y, 1e-3f);
        EXPECT_FLOAT_EQ(hole.w, 0.0f);
        EXPECT_TRUE(bubble.GetGameObject().ActiveSelf());
        EXPECT_EQ(bubble.textPanel->GetGameObject().ActiveSelf(), !c.textDisabled);
        // The arrow follows the text's switch, while the hand has a switch of its own.
        EXPECT_EQ(bubble.arrow->GetGameObject().ActiveSelf(), !c.textDisabled);
        EXPECT_EQ(bubble.hand->GetGameObject().ActiveSelf(), c.showHand);
        if (!c.textDisabled) {
            EXPECT_EQ(bubble.textPanel->AnchoredPosition(), platform::Vector2(10, 20));
            EXPECT_EQ(bubble.textPanel->pivot, platform::Vector2(0, 1));
            EXPECT_EQ(bubble.text->GetTerm(), "Tutorial_bubble/Tap");
        }
        EXPECT_NEAR(bubble.GetTransform().Position().x, target.GetTransform().Position().x, 1e-3f);
        // There is one target, so one tap ends the request. The controller has to be idle again
        // before the next case publishes.
        TapThrough(*current);
        EXPECT_EQ(record.heard, c.steps);
    }
}

TEST_F(HomeMiniTutorialTest, FewerBubblesThanTargetsLeaveTheLaterStepsBare) {
    TutorialBubbleArgs args;
    args.StartStep = TutorialStepId::TipStatusBarsStart;
    args.EndStep = TutorialStepId::TipStatusBarsEnd;
    bus->Publish(Request(Two(), {args}, "short"));
    Frames(6);
    ASSERT_FALSE(current->IsIdle());
    bool warned = false;
    // Any warning with the tag will do, so the test does not depend on the rest of its wording.
    for (const auto& entry : run.log.Entries())
        warned |= entry.level == platform::LogLevel::Warning && entry.message.find("[MiniTutorial]") != std::string::npos;
    EXPECT_TRUE(warned);
    EXPECT_TRUE(current->bubble->GetGameObject().ActiveSelf());
    Tap(*current);
    Frames(1);
    EXPECT_FALSE(current->bubble->GetGameObject().ActiveSelf()) << "the second step has no bubble";
    EXPECT_TRUE(Overlay(*current).ActiveSelf()) << "but its hole";
    TapThrough(*current);
    // Both steps come from the single bubble. The bare second step reports nothing, yet the
    // request still completes normally.
    EXPECT_EQ(record.heard, (std::vector<std::string>{"step 52", "step 53"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"short started", "short done"}));
}

TEST_F(HomeMiniTutorialTest, ATargetDestroyedBeforeItsStepFinishesTheRequest) {
    platform::GameObject& go = platform::GameObject::Create("Doomed");
    go.GetTransform().SetParent(&platform::GameObject::Find("HomeHud")->GetTransform(), false);
    auto& doomed = go.AddComponent<platform::RectTransform>();
    // The doomed target comes second, so it is destroyed while the first step still shows. The
    // targets are weak references, so the controller can find it gone when the tap asks for the
    // next step.
    bus->Publish(Request({&HudControl("ToMapButton"), &doomed}, {}, "doomed"));
    Frames(6);
    ASSERT_FALSE(current->IsIdle());
    platform::Destroy(go);
    Frames(1);
    Tap(*current);
    Frames(1);
    // With no target left the tap ends the request, and its completion callback still runs, so
    // whoever asked is not left waiting.
    EXPECT_TRUE(current->IsIdle());
    EXPECT_EQ(calls, (std::vector<std::string>{"doomed started", "doomed done"}));
}

}  // namespace
// Home loaded again while a dialogue shows and requests of both styles wait
// for it: the old runner's requests go with it, unplayed and never half done;
// the dialogue, not finished, shows again in the new home with one count, and
// once it is read the new runner plays what is asked of it.
TEST_F(HomeMiniTutorialTest, ASceneLoadUnderADialogueAndWaitingRequestsLeavesOneCountAndPlaysOn) {
    HidePrompt();
    FinishFirstPlotQuest();
    ASSERT_TRUE(dialogue->IsShowing());
    bus->Publish(Request(Two(), {}, "old current"));
    bus->Publish(Request(Two(), {}, "old obsolete", true));
    Frames(6);
    ASSERT_TRUE(current->IsIdle() && obsolete->IsIdle()) << "they wait for the dialogue";

    ASSERT_TRUE(gametest::EnterHome(run));
    // Loading home replaces the scene's objects, so the pointers that the fixture took from the
    // old one must be fetched again before use.
    dialogue = gametest::Only<game::hud::DialogueController>();
    runner = gametest::Only<GlobalMiniTutorialController>();
    ASSERT_TRUE(dialogue && runner);
    current = runner->controller.Get();
    HidePrompt();
    Frames(2);
    // The dialogue may or may not be showing by now. The count has to agree either way, and a
    // count left over from the old home would make it too high by one.
    EXPECT_EQ(GlobalMiniTutorialController::OpenHighlights(), dialogue->IsShowing() ? 1 : 0);
    // The length of the dialogue is not assumed; taps go on until it closes, with a limit of
    // twenty.
    for (int i = 0; i < 20 && dialogue->IsShowing(); ++i) {
        TapContinue();
        Frames(1);
    }
    EXPECT_FALSE(dialogue->IsShowing());
    EXPECT_EQ(GlobalMiniTutorialController::OpenHighlights(), 0);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(runner->Queued(true) + runner->Queued(false), 0u) << "the new home inherits no request";

    bus->Publish(Request(Two(), {}, "new"));
    Frames(8);
    TapThrough(*current);
    // The old requests write into this same list, so any late callback from them would show up
    // here.
    EXPECT_EQ(calls, (std::vector<std::string>{"new started", "new done"}));
}

}  // namespace hometutorialtest

namespace hometutorialtest {
namespace {

// Random requests of both styles, aborts, taps, windows opening and closing
// and dialogues, from a fixed seed: every request that started ends exactly
// once (done or aborted), none ends unstarted, and once everything is tapped
// away nothing is left open, the counter is 0 and time runs normal.
TEST_F(HomeMiniTutorialTest, RandomRequestsDialoguesAndTapsAllSettle) {
    HidePrompt();
    // The seed is fixed, so a failure comes back with the same sequence of actions.
    std::mt19937 random(117);
    struct Outcome {
        int started = 0;
        int ended = 0;
    };
    // Outcomes and tokens are parallel lists: an index names the same request in both, so they
    // must be filled together. The outcomes are shared with the callbacks, which may run many
    // turns after the request was made.
    std::vector<std::shared_ptr<Outcome>> outcomes;
    std::vector<std::shared_ptr<game::TutorAbortToken>> tokens;
    std::int64_t nextQuest = 3;
    auto* registrar = game::windows::WindowRegistrar::Instance();
    for (int i = 0; i < 120; ++i) {
        // Two of the seven numbers publish a request, so 120 turns give about 34 of them, well
        // above the 20 demanded at the end.
        switch (random() % 7) {
        case 0:
        case 1: {
            auto outcome = std::make_shared<Outcome>();
            auto token = std::make_shared<game::TutorAbortToken>();
            ShowMiniTutorialEvent r(Two(), {}, [outcome] { ++outcome->started; }, [outcome] { ++outcome->ended; },
                                    token, random() % 2 == 0, 0.1f);
            bus->Publish(r);
            outcomes.push_back(outcome);
            tokens.push_back(token);
            break;
        }
        case 2:
            if (!tokens.empty()) {
                // An aborted request counts as ended; its callback never runs.
                const std::size_t at = random() % tokens.size();
                Outcome& o = *outcomes[at];
                // A request that has not started is left alone, since the final check expects each
                // one to have started. The cancel comes last in the condition, so it is not
                // attempted on one that is waiting or has ended, and the count goes up by hand
                // when it succeeds.
                if (o.started == 1 && o.ended == 0 && tokens[at]->TryCancel()) ++o.ended;
            }
            break;
        case 3:
            Tap(random() % 2 ? *current : *obsolete);
            break;
        case 4:
            if (dialogue->IsShowing()) TapContinue();
            break;
        case 5:
            // Quests 3 to 7 are reported completed, one per turn, so at most five are announced;
            // later turns do nothing.
            if (nextQuest < 8)
                bus->Publish(game::QuestStatusEvent::Completed(nextQuest++, game::QuestType::MainPlot));
            break;
        case 6:
            // The window is registered for one frame and taken off again before its event is
            // published, so the runner meets both an open window and the news of a change.
            registrar->Register("RandomWindow");
            Frames(1);
            registrar->Unregister("RandomWindow");
            bus->Publish(game::WindowEvent("RandomWindow"));
            break;
        }
        Frames(1);
    }
    // Tap everything away.
    for (int i = 0; i < 2000 && (dialogue->IsShowing() || !current->IsIdle() || !obsolete->IsIdle() ||
                                 runner->Queued(true) + runner->Queued(false) > 0);
         ++i) {
        if (dialogue->IsShowing()) TapContinue();
        // Both controllers are tapped whatever their state, so taps on an idle one must do no
        // harm.
        Tap(*current);
        Tap(*obsolete);
        Frames(1);
    }
    EXPECT_FALSE(dialogue->IsShowing());
    EXPECT_TRUE(current->IsIdle());
    EXPECT_TRUE(obsolete->IsIdle());
    EXPECT_EQ(GlobalMiniTutorialController::OpenHighlights(), 0);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_TRUE(HudShown());
    // The checks in the loop below would pass on an empty list, so this makes sure that enough
    // requests were made.
    ASSERT_GT(outcomes.size(), 20u);
    for (const auto& o : outcomes) {
        EXPECT_EQ(o->started, 1) << "every request plays in its turn";
        EXPECT_EQ(o->ended, 1) << "and ends once, done or aborted";
    }
}

}  // namespace
}  // namespace hometutorialtest
