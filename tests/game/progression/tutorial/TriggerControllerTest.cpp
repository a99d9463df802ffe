// The tutorial's triggers: the comparer test, the saved values (numeric ids of
// older saves, records of rows that went), several triggers of one type, the
// empty event and values that the bridges set.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progression/tutorial/TriggerModel.h"
#include "tests/game/progression/tutorial/TutorialWorld.h"

namespace tutorialtest {
namespace {

using game::tutorial::IsMet;

// A row reads as "current comparer expected": {">=", "3", "10"} asks whether 10 >= 3.
struct ComparerCase {
    const char* comparer;
    const char* expected;
    const char* current;
    bool met;
};

TEST(TriggerComparer, TestsTextAndNumbers) {
    // Equality compares text, so two empty strings are equal. The order comparers need numbers on
    // both sides: "10" passes ">= 3", although as text it would sort before "3", and an empty or
    // non-numeric side is not met. An unknown comparer such as "=>" is not met even for equal
    // values.
    const ComparerCase cases[] = {
        {"==", "", "", true},      {"!=", "", "", false},     {"==", "a", "a", true},   {"!=", "a", "b", true},
        {">=", "3", "3", true},    {">=", "3", "10", true},   {">=", "3", "2", false},  {">=", "3", "", false},
        {">=", "3", "abc", false}, {"<=", "3", "2", true},    {"<=", "3", "4", false},  {"<=", "x", "1", false},
        {"=>", "3", "3", false},   {"", "", "", false},
    };
    for (const ComparerCase& c : cases)
        EXPECT_EQ(IsMet(c.comparer, c.expected, c.current), c.met)
            << "'" << c.current << "' " << c.comparer << " '" << c.expected << "'";
}

class TriggerControllerTest : public TutorialWorld {};

TEST_F(TriggerControllerTest, AFreshGameStartsEveryValueEmpty) {
    // With nothing saved the value is empty, so "==" against an empty text is met from the start
    // and "!=" is not.
    StartTutorial({Trigger("empty_eq", "t", "", "=="), Trigger("empty_ne", "t", "", "!=")}, {});
    EXPECT_TRUE(triggerController->IsTriggerMet("empty_eq"));
    EXPECT_FALSE(triggerController->IsTriggerMet("empty_ne"));
    EXPECT_THROW(triggerController->IsTriggerMet("nope"), platform::KeyNotFoundError);
}

TEST_F(TriggerControllerTest, OlderRecordsAreMigratedAndStaleOnesDropped) {
    // The first record names its trigger by the number 7 and has an empty text id, as older saves
    // do; the second names a trigger that has no row.
    platform::PlayerPrefs::SetString(
        kTriggerKey, R"({"_triggers":[{"TriggerId":7,"StringTriggerId":"","Value":"5"},)"
                     R"({"TriggerId":0,"StringTriggerId":"gone","Value":"x"}]})");
    StartTutorial({Trigger("7", "count", "4", ">="), Trigger("fresh", "count", "1", "==")}, {});
    EXPECT_TRUE(triggerController->IsTriggerMet("7")) << "the numeric record found by the row \"7\"";
    EXPECT_EQ(triggerController->GetTrigger("7").Value(), "5");

    // The event gives both rows of type "count" the value 1 and makes the model save at the next
    // frame. The saved text then shows the text id "7" in place of the number.
    Fire("count", "1");
    Step();
    const std::string saved = platform::PlayerPrefs::GetString(kTriggerKey, "");
    EXPECT_NE(saved.find(R"("StringTriggerId":"7")"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("gone"), std::string::npos) << "a record no row names is dropped";
    EXPECT_NE(saved.find(R"("StringTriggerId":"fresh","Value":"1")"), std::string::npos) << saved;
}

TEST_F(TriggerControllerTest, AMissingTableKeepsEverySavedValue) {
    platform::PlayerPrefs::SetString(kTriggerKey, R"({"_triggers":[{"TriggerId":0,"StringTriggerId":"kept","Value":"v"}]})");
    // With no rows at all, dropping the records that no row names would wipe the player's
    // progress, so an empty table leaves the saved values as they are.
    StartTutorial({}, {});
    ASSERT_EQ(triggerModel->Data()._triggers.size(), 1u);
    EXPECT_EQ(triggerModel->Data()._triggers[0].Value, "v");
}

TEST_F(TriggerControllerTest, BadRowsAreLoggedAndTheRestRuns) {
    ExpectError("Wrong Comparer: Trigger Comparer: ~=");
    // Rows are counted from 0, so row 2 is the third one, which repeats the id "a".
    ExpectError("TriggersConfig row 2 field Id: 'a' is already used");
    StartTutorial({Trigger("a", "t", "1"), Trigger("odd", "t", "1", "~="), Trigger("a", "u", "2")}, {});
    // The first "a" listens to "t" and the repeated one to "u". That this event meets "a" shows
    // which of the two was kept.
    Fire("t", "1");
    EXPECT_TRUE(triggerController->IsTriggerMet("a")) << "the first row of the id is kept";
    EXPECT_FALSE(triggerController->IsTriggerMet("odd")) << "an unknown comparer is never met";
}

TEST_F(TriggerControllerTest, EventsSetEveryTriggerOfTheirTypeAndBridgeValuesWaitForTheNext) {
    StartTutorial({Trigger("a", "pressed", "x"), Trigger("b", "pressed", "x"), Trigger("c", "other", "x")}, {});
    std::vector<std::string> changed;
    auto connection = triggerController->TriggerChanged.Connect([&](const std::string& type) { changed.push_back(type); });

    // One event reaches each trigger of its type, not just the first found; "c" has another type
    // and keeps its empty value.
    Fire("pressed", "x");
    EXPECT_TRUE(triggerController->IsTriggerMet("a"));
    EXPECT_TRUE(triggerController->IsTriggerMet("b")) << "both rows of the type took the value";
    EXPECT_FALSE(triggerController->IsTriggerMet("c"));

    // Listeners hear the empty type as well, which lets them test their conditions again although
    // no value changed.
    Reevaluate();
    EXPECT_EQ(changed, (std::vector<std::string>{"pressed", ""})) << "the empty event changes nothing and still tells";
    EXPECT_TRUE(triggerController->IsTriggerMet("a"));

    // The value is stored at once and "c" is met, but listeners hear nothing, so what depends on
    // it waits for the next event.
    triggerController->SetTriggerValue("other", "x");
    EXPECT_EQ(changed.size(), 2u) << "a bridge's value raises nothing";
    EXPECT_TRUE(triggerController->IsTriggerMet("c"));
}

}  // namespace
}  // namespace tutorialtest
