// The tutorials: start, show (at once or after a delay), hide, hold behind a
// blocker and complete, with the saved state, its older numeric lists and the
// row checks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/progression/tutorial/TutorialWorld.h"

namespace tutorialtest {
namespace {

using Strings = std::vector<std::string>;

class TutorialControllerTest : public TutorialWorld {
protected:
    // "go" starts, "done" completes, "ok" is a show condition that holds until "ok" is set to "no".
    std::vector<TriggerConfig> Triggers() {
        // "ok" is tested with "!=", so its empty starting value already counts as met and
        // tutorials that use it can show without an event first.
        return {Trigger("go", "go", "1"), Trigger("done", "done", "1"), Trigger("ok", "ok", "no", "!="),
                Trigger("bridge", "bridged", "1")};
    }
};

TEST_F(TutorialControllerTest, OlderNumericListsLoadAsIdsAndAreSavedBackEmpty) {
    // Older saves hold numbers, and the number 3 has to find the row whose text id is "3".
    platform::PlayerPrefs::SetString(kTutorialKey, R"({"ActiveTutorials":[3],"CompletedTutorials":[1,2]})");
    StartTutorial(Triggers(), {Tutorial("1", "K", "go", "done"), Tutorial("2", "K", "go", "done"),
                               Tutorial("3", "K", "go", "done")});
    EXPECT_EQ(Active(), Strings{"3"});
    EXPECT_EQ(Completed(), (Strings{"1", "2"}));
    Step();
    const std::string saved = platform::PlayerPrefs::GetString(kTutorialKey, "");
    // The numeric lists are written back empty and the ids go into the text lists, so the next
    // load does not bring in the old numbers again.
    EXPECT_NE(saved.find(R"("ActiveTutorials":[],"CompletedTutorials":[])"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"("StringActiveTutorials":["3"])"), std::string::npos) << saved;
}

TEST_F(TutorialControllerTest, ShowsAtOnceOrAfterItsDelayOnlyIfItCanStillShow) {
    // The last three arguments are the show triggers, the blocking tutorial and the delay in
    // seconds. All three tutorials start on "go"; "unsure" also needs "ok" to hold.
    StartTutorial(Triggers(), {Tutorial("now", "K", "go", "done"), Tutorial("later", "K", "go", "done", "", "", 2.5f),
                               Tutorial("unsure", "K", "go", "done", "ok", "", 2.5f)});
    Marker("K");
    Fire("go", "1");
    EXPECT_EQ(ShownIds(), Strings{"now"}) << "no delay: shown during the event";
    // Takes away the show condition of "unsure" while it waits. The condition is tested when the
    // delay runs out, so the show then falls through.
    Fire("ok", "no");
    Step(2 * 30);  // two seconds of game time
    EXPECT_EQ(ShownIds(), Strings{"now"}) << "not due yet";
    // 90 frames make three seconds, which is past the delay of 2.5. "later" shows, and "unsure"
    // leaves the pending list without showing.
    Step(30);
    EXPECT_EQ(ShownIds(), (Strings{"now", "later"})) << "unsure could not show when due";
    EXPECT_TRUE(controller->Pending().empty());
    // The delay starts over from this event: one second later it is not due, and after three
    // seconds in all it is.
    Fire("ok", "yes");
    Step(30);
    EXPECT_EQ(ShownIds(), (Strings{"now", "later"})) << "scheduled again with a fresh delay";
    Step(2 * 30);
    EXPECT_EQ(ShownIds(), (Strings{"now", "later", "unsure"}));
}

TEST_F(TutorialControllerTest, ACompletionWhilePendingMeansNoShowAndHidingIsToldEvenUnshown) {
    StartTutorial(Triggers(), {Tutorial("a", "K", "go", "done", "", "", 2.5f)});
    Marker("K");
    Fire("go", "1");
    ASSERT_EQ(controller->Pending().size(), 1u);
    Fire("done", "1");
    EXPECT_EQ(Take(), Strings{"hide a"}) << "a completion is told even when nothing was shown";
    // Four seconds are well past the delay of 2.5, so a show left behind by the completed tutorial
    // would have come by now.
    Step(4 * 30);
    EXPECT_TRUE(Take().empty()) << "completed while pending, it never shows";
    EXPECT_EQ(Completed(), Strings{"a"});
    EXPECT_TRUE(Active().empty());
}

TEST_F(TutorialControllerTest, CompletionComesBeforeAShowAndAStartIsTestedForCompletionLater) {
    // "b" starts and completes on the same trigger: it starts now, completes at the next event.
    StartTutorial(Triggers(), {Tutorial("a", "K", "go", "done"), Tutorial("b", "K2", "go", "go")});
    Marker("K");
    // "done" is met before anything has started. The value stays, but a tutorial that is not
    // active can't be completed by it.
    Fire("done", "1");
    Fire("go", "1");
    // Within one event completions are tested before starts. "a" therefore starts and shows at
    // this event although "done" is already met, and it completes at the next one.
    EXPECT_EQ(Take(), Strings{"show a"}) << "the start of b shows nothing (no target)";
    EXPECT_EQ(Active(), (Strings{"a", "b"}));
    // The empty event changes no value but runs the tests again, which is enough to complete both.
    Reevaluate();
    EXPECT_EQ(Take(), (Strings{"hide a", "hide b"})) << "done and go were both met at this event";
    EXPECT_EQ(Completed(), (Strings{"a", "b"}));
    EXPECT_TRUE(controller->Shown().empty());
}

TEST_F(TutorialControllerTest, ABlockedTutorialWaitsBehindItsBlockerAndComesBackAfterItsDelay) {
    // A names B as its blocker and has a delay of one second. B has no delay and may show until
    // "hideB" becomes "1".
    StartTutorial({Trigger("go", "go", "1"), Trigger("showB", "hideB", "1", "!="), Trigger("doneA", "doneA", "1"),
                   Trigger("doneB", "doneB", "1")},
                  {Tutorial("A", "KA", "go", "doneA", "", "B", 1.0f), Tutorial("B", "KB", "go", "doneB", "showB")});
    Marker("KA", "TargetA");
    Marker("KB", "TargetB");
    // Both start at once. A begins to wait for its delay, then B shows and moves A from the
    // pending list to the held one.
    Fire("go", "1");
    EXPECT_EQ(ShownIds(), Strings{"B"});
    EXPECT_EQ(controller->Held().size(), 1u) << "B holds A";
    EXPECT_TRUE(controller->Pending().empty()) << "A lost the show it was waiting for";
    // Two seconds are longer than A's delay, so it is B that keeps A away and not the time.
    Step(2 * 30);
    EXPECT_EQ(ShownIds(), Strings{"B"});
    Fire("hideB", "1");
    EXPECT_TRUE(ShownIds().empty()) << "B hid; A waits for its delay";
    EXPECT_TRUE(controller->Held().empty());
    // A's delay starts again when B hides; 40 frames are about 1.3 seconds, enough for the delay
    // of one.
    Step(40);
    EXPECT_EQ(ShownIds(), Strings{"A"});
    // "hide A" comes before A was ever shown, because being held is told as a hide too. Listeners
    // must accept a hide without a show before it.
    EXPECT_EQ(Take(), (Strings{"show B", "hide A", "hide B", "show A"}));
}

TEST_F(TutorialControllerTest, AnUnavailableRowStaysActiveAndNeverShows) {
    platform::PlayerPrefs::SetString(kTutorialKey, R"({"StringActiveTutorials":["off"]})");
    auto row = Tutorial("off", "K", "go", "done");
    row.IsAvailable = false;
    StartTutorial(Triggers(), {row});
    Marker("K");
    // Meets the start trigger as well, so neither the saved active state nor a new start can show
    // a row that is not available.
    Fire("go", "1");
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Active(), Strings{"off"});
}

TEST_F(TutorialControllerTest, SavedActiveTutorialsShowAtStartAndABridgedValueWaitsForAnEvent) {
    platform::PlayerPrefs::SetString(kTutorialKey, R"({"StringActiveTutorials":["a"]})");
    // The marker is placed through the set-up callback, because the saved tutorial looks for its
    // target while the tutorials start; placed after this call it would come too late.
    StartTutorial(Triggers(), {Tutorial("a", "K", "go", "done"), Tutorial("c", "K2", "bridge", "done")},
                  [this] { Marker("K"); });
    EXPECT_EQ(Take(), Strings{"show a"}) << "shown at start though go is not met";
    triggerController->SetTriggerValue("bridged", "1");
    EXPECT_EQ(Active(), Strings{"a"});
    // The value for "c" is already met, but an event of another type does not test its start. It
    // has to be the type of one of its own start triggers.
    Fire("unrelated", "");
    EXPECT_EQ(Active(), Strings{"a"}) << "only the bridged type's own event starts c";
    Fire("bridged", "1");
    EXPECT_EQ(Active(), (Strings{"a", "c"}));
}

TEST_F(TutorialControllerTest, BadRowsAreLeftOutWithTheirSavedStateAndTheRestRuns) {
    ExpectError("TutorialsConfig row 1 ('a') field Id");
    ExpectError("TutorialsConfig row 2 ('unknown') field StartTriggersId: 'nope' names no trigger");
    ExpectError("TutorialsConfig row 3 ('nostart') field StartTriggersId: the list is empty");
    ExpectError("TutorialsConfig row 4 ('nodone') field CompleteTriggersAnyId: the list is empty");
    ExpectError("TutorialsConfig row 5 ('layout') field ArrowOffset: '1;x' is not two integers");
    ExpectError("TutorialsConfig row 5 ('layout') field ArrowRotation: '9.5' is not an integer");
    // Of the three saved ids, two belong to rows that are left out for their errors and one has no
    // row at all. Just the last is dropped, so the state is still there once a faulty row is put
    // right.
    platform::PlayerPrefs::SetString(kTutorialKey,
                                     R"({"StringCompletedTutorials":["unknown","nostart","gone"]})");
    // A bad layout field costs that field alone: the row still runs with the offset (0, 0) and the
    // rotation 0, while the good "3; 4" is read with its space.
    auto layout = Tutorial("layout", "K", " go , ok", "done");
    layout.ArrowOffset = "1;x";
    layout.ArrowRotation = "9.5";
    layout.MessageOffset = "3; 4";
    StartTutorial(Triggers(), {Tutorial("a", "K", "go", "done"), Tutorial("a", "K", "done", "go"),
                               Tutorial("unknown", "K", "nope", "done"), Tutorial("nostart", "K", "", "done"),
                               Tutorial("nodone", "K", "go", ""), layout});
    EXPECT_EQ(Completed(), (Strings{"unknown", "nostart"})) << "left-out rows keep their state; a gone id goes";
    Marker("K");
    Fire("go", "1");
    EXPECT_EQ(ShownIds(), (Strings{"a", "layout"})) << "the trimmed list \" go , ok\" names go and ok";
    const auto data = controller->GetViewData("layout");
    EXPECT_EQ(data.ArrowOffset, platform::Vector2(0, 0));
    EXPECT_EQ(data.ArrowRotation, 0);
    EXPECT_EQ(data.MessageOffset, platform::Vector2(3, 4));
    ASSERT_NE(tutorialModel->Find("a"), nullptr);
    EXPECT_EQ(tutorialModel->Find("a")->StartTriggersId(), Strings{"go"}) << "the first row of an id is kept";
}

TEST_F(TutorialControllerTest, AMissingTableDropsNoSavedIds) {
    platform::PlayerPrefs::SetString(kTutorialKey, R"({"StringActiveTutorials":["x"],"StringCompletedTutorials":["y"]})");
    // An empty table counts as missing, not as one whose rows were all removed, so both saved
    // lists stay.
    StartTutorial(Triggers(), {});
    EXPECT_EQ(Active(), Strings{"x"});
    EXPECT_EQ(Completed(), Strings{"y"});
}

TEST_F(TutorialControllerTest, ACompletionIsSavedAtTheNextFrame) {
    StartTutorial(Triggers(), {Tutorial("a", "K", "go", "done")});
    Fire("go", "1");
    // Saves the start first, so that the unsaved state seen below comes from the completion alone.
    Step();
    Fire("done", "1");
    EXPECT_TRUE(tutorialModel->IsDirty());
    Step();
    EXPECT_FALSE(tutorialModel->IsDirty());
    const std::string saved = platform::PlayerPrefs::GetString(kTutorialKey, "");
    EXPECT_NE(saved.find(R"("StringCompletedTutorials":["a"])"), std::string::npos) << saved;
}

TEST_F(TutorialControllerTest, AShowListenerThatPublishesATriggerWaitsForThePassToEnd) {
    StartTutorial(Triggers(), {Tutorial("a", "K", "go", "done"), Tutorial("b", "K", "go", "done")});
    Marker("K");
    std::vector<std::size_t> shownWhenHeard;
    auto connection = controller->TutorialShown.Connect([&](const std::string& id) {
        shownWhenHeard.push_back(controller->Shown().size());
        // Publishes from inside the show of "a", while "b" has not had its turn. The nested event
        // is put off until the pass ends; handled at once, it would change the tutorials while
        // they are being gone through.
        if (id == "a") Fire("done", "1");
    });
    Fire("go", "1");
    // The listener finds one tutorial shown and then two: each is in the shown list before its
    // event is raised, and "a" is still there when "b" follows.
    EXPECT_EQ(shownWhenHeard, (std::vector<std::size_t>{1, 2})) << "b still showed in the same pass";
    EXPECT_EQ(Take(), (Strings{"show a", "show b", "hide a", "hide b"})) << "then the nested event completed both";
    EXPECT_TRUE(controller->Shown().empty());
}

}  // namespace
}  // namespace tutorialtest
