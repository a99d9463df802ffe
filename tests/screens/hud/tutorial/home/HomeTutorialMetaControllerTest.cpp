// The home tutorial script on the shipped home: the walkie of a fresh game,
// the rules that pick the current step, the completions and dialogue ends
// that unlock HUD features and report funnel steps, each step reaching the
// bus once although every completion is announced twice.

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "game/core/state/TutorialManager.h"
#include "game/items/InventoryManager.h"
#include "game/locations/pickups/OneTouchPickups.h"
#include "game/locations/root/LocationSettings.h"
#include "game/loot/BoxUI.h"
#include "game/progression/nextday/NextDayEvents.h"
#include "game/progression/quests/QuestEvents.h"
#include "platform/engine/Transform.h"
#include "screens/hud/tutorial/HudMiniTutorialExecutors.h"
#include "screens/hud/tutorial/home/HomeTutorialMetaController.h"
#include "tests/screens/hud/tutorial/HomeTutorialFixture.h"

namespace hometutorialtest {
namespace {

using game::QuestEventStatus;
using game::QuestStatusEvent;
using game::QuestType;
using game::hud::HomeTutorialMetaController;

// Runs the home tutorial script against quest states the tests choose, and checks which features
// it unlocks and which funnel steps it reports. Scripted() swaps the shipped controller for one
// that reads FakeQuests but keeps the scene's tips, and Restart() destroys it so that the next
// call builds another. Tests change `fake.states` first and then send a quest or dialogue event,
// directly or over the bus, because a refresh reads the states as they are at that moment. Reports
// end up in `record.heard`, from which Steps() picks the funnel steps. The script destroys itself
// when no rule applies, so Alive() is itself a result.
constexpr std::int64_t kWalkieQuest = 1170;

// Quest states by id: 'p' in progress, 'd' disabled, 'c' completed; others none.
class FakeQuests : public game::hud::IHomeTutorialQuests {
public:
    std::map<std::int64_t, char> states;
    bool InProgress(std::int64_t id) const override { return Is(id, 'p'); }
    bool Disabled(std::int64_t id) const override { return Is(id, 'd'); }
    bool Completed(std::int64_t id) const override { return Is(id, 'c'); }

private:
    // An id missing from the map answers false to all three questions, so a test lists only the
    // quests its rule depends on.
    bool Is(std::int64_t id, char s) const {
        auto it = states.find(id);
        return it != states.end() && it->second == s;
    }
};

class HomeTutorialScriptTest : public HomeTutorialFixture {
protected:
    void SetUp() override {
        HomeTutorialFixture::SetUp();
        shipped = gametest::Only<HomeTutorialMetaController>();
        ASSERT_NE(shipped.Get(), nullptr);
        tutorial = game::GameCore::Instance()->GetTutorialManager();
        // The tips are taken from the shipped controller now, because Scripted() destroys it and
        // the replacement needs the same scene objects.
        healthTip = shipped->healthBarTip;
        questTip = shipped->questButtonTip;
        shopTip = shipped->shopButtonTip;
    }
    // A script that reads `fake`, with the shipped scene's tips, in place of
    // the shipped one (or of the one before), started.
    HomeTutorialMetaController& Scripted(std::map<std::int64_t, char> states) {
        // The states are replaced even when a script is already running; that script is then
        // returned as it is, without a refresh. A test that needs the start-up refresh again must
        // call Restart() first.
        fake.states = std::move(states);
        if (HomeTutorialMetaController* script = under.Get()) return *script;
        // Only one controller may listen at a time, or the steps heard on the bus could come from
        // either of them.
        if (HomeTutorialMetaController* old = shipped.Get()) platform::Destroy(*old);
        platform::GameObject& go = platform::GameObject::Create("ScriptUnderTest");
        HomeTutorialMetaController& script = go.AddComponent<HomeTutorialMetaController>();
        // Quest id, tips and fake are all in place before Frames(2) lets the script start, so its
        // first refresh already works with them.
        script.WalkieQuestId = kWalkieQuest;
        script.healthBarTip = healthTip;
        script.questButtonTip = questTip;
        script.shopButtonTip = shopTip;
        script.UseQuests(&fake);
        under = &script;
        // Cleared before the frames run, so steps reported during the start are kept for the test
        // to see.
        record.heard.clear();
        Frames(2);
        return script;
    }
    // The next script starts afresh, as after a restart.
    void Restart() {
        if (HomeTutorialMetaController* script = under.Get()) platform::Destroy(*script);
        // Scripted() builds a new controller only when this reference is empty.
        under = nullptr;
        // The frame comes before the clear, so anything reported while the old script goes away is
        // not counted for the next one.
        Frames(1);
        record.heard.clear();
    }
    bool Alive() const { return under.Get() != nullptr; }
    // Main plot is the default kind because completions of other kinds, such as a daily quest,
    // report no step.
    static QuestStatusEvent Done(std::int64_t id, QuestType kind = QuestType::MainPlot) {
        return QuestStatusEvent::Completed(id, kind);
    }
    std::vector<std::string> Steps() const {
        std::vector<std::string> steps;
        // rfind with position 0 can match only at the very start, which makes it a prefix test:
        // "step 49" is kept, and an entry with other text in front is dropped.
        for (const auto& h : record.heard)
            if (h.rfind("step ", 0) == 0) steps.push_back(h);
        return steps;
    }

    // Weak references, since the scripts and tips can be destroyed while the fixture lives; Get()
    // then gives null instead of a dangling pointer.
    platform::WeakRef<HomeTutorialMetaController> shipped;
    platform::WeakRef<HomeTutorialMetaController> under;
    platform::WeakRef<game::hud::HealthBarMiniTutorialExecutor> healthTip;
    platform::WeakRef<game::hud::QuestButtonMiniTutorialExecutor> questTip;
    platform::WeakRef<game::hud::ShopButtonMiniTutorial> shopTip;
    game::TutorialManager* tutorial = nullptr;
    FakeQuests fake;
};

TEST_F(HomeTutorialScriptTest, AFreshHomeUnlocksItsFeaturesAndHandsTheWalkieOverAfterFiveFrames) {
    for (bool enabled : {tutorial->CanExitFromHomeLocation(), tutorial->IsCraftEnabled(),
                         tutorial->IsInventoryEnabled(), tutorial->IsBuildEnabled(), tutorial->IsMailEnabled(),
                         tutorial->IsShopEnabled(), tutorial->IsItemDropEnabled()})
        EXPECT_TRUE(enabled);
    platform::GameObject* walkie = shipped->Walkie();
    ASSERT_NE(walkie, nullptr);
    ASSERT_NE(walkie->GetComponent<game::WalkieObject>(), nullptr);
    const platform::Vector3 spawn = game::LocationSettings::Instance()->PlayerSpawnPoint.Get()->Position();
    // The walkie lies one unit along x from the player's spawn point, not on it.
    const platform::Vector3 expected = spawn + platform::Vector3{1.0f, 0.0f, 0.0f};
    EXPECT_EQ(walkie->GetTransform().Position(), expected);

    // A second refresh while the walkie lies there places no second one.
    shipped->RefreshStep();
    EXPECT_EQ(platform::FindObjectsOfType<game::WalkieObject>().size(), 1u);

    // More than the five frames after which the walkie is handed over, which leaves a margin for
    // the quest change to arrive.
    Frames(8);
    EXPECT_FALSE(quests->IsQuestInProgress(kWalkieQuest)) << "picked up by the player";
    EXPECT_TRUE(tutorial->IsExperienceEnabled());
    EXPECT_TRUE(tutorial->IsQuestsEnabled());
}

// One start of the script: `walkie` tells whether it has placed a walkie, `stays` whether it is
// still there afterwards because some rule applied.
struct RefreshCase {
    const char* name;
    std::map<std::int64_t, char> states;
    bool walkie;
    bool stays;
};

TEST_F(HomeTutorialScriptTest, TheFirstRuleThatAppliesEndsTheRefresh) {
    // The first two cases have two quests running at once, so they also check precedence: quest
    // 1170 wins over 2 and places the walkie, while 2 together with 3 places none. In the last
    // case no rule is left and the script goes.
    const RefreshCase cases[] = {
        {"walkie quest running", {{kWalkieQuest, 'p'}, {2, 'p'}}, true, true},
        {"van quest running", {{2, 'p'}, {3, 'p'}}, false, true},
        {"inventory quest waits", {{3, 'c'}, {4, 'p'}}, false, true},
        {"craft quest disabled waits", {{6, 'd'}}, false, true},
        {"build quest disabled waits", {{8, 'd'}}, false, true},
        {"dialogues quest waits", {{9, 'p'}}, false, true},
        {"reanimator quest running", {{10, 'p'}}, false, true},
        {"every quest completed", {{kWalkieQuest, 'c'}, {2, 'c'}, {3, 'c'}, {6, 'c'}, {8, 'c'}, {10, 'c'}}, false,
         false},
    };
    for (const RefreshCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scripted(c.states);
        // Alive() is asked first because in the last case the script may already have destroyed
        // itself, and `under` would then be null.
        EXPECT_EQ(Alive() && under->Walkie() != nullptr, c.walkie);
        Frames(1);
        EXPECT_EQ(Alive(), c.stays);
        // Without this the next Scripted() call would reuse the running script and change its
        // states without a new start.
        Restart();
    }
}

TEST_F(HomeTutorialScriptTest, CraftAndBuildStepsEnableTheirFeatureWithASave) {
    Scripted({{6, 'p'}});
    EXPECT_TRUE(tutorial->IsCraftEnabled());
    // The fake moves on before the event is sent, so a refresh caused by the completion finds
    // quest 6 done and quest 8 running.
    fake.states = {{6, 'c'}, {8, 'p'}};
    under->OnQuestStatus(Done(6));
    EXPECT_TRUE(tutorial->IsBuildEnabled());
    EXPECT_EQ(Steps(), (std::vector<std::string>{"step 71"}));
}

TEST_F(HomeTutorialScriptTest, TheVanStepReportsTheClosedLootWindowAndTheCompletionOnce) {
    Scripted({{2, 'p'}});
    game::InventoryManager* inventory = game::InventoryManager::Current();
    ASSERT_TRUE(inventory && inventory->lootWindow);
    // Hidden twice and completed twice: each pair must leave a single report, step 49 for the
    // window and step 50 for the quest.
    inventory->lootWindow->OnWindowHidden();
    inventory->lootWindow->OnWindowHidden();
    fake.states = {{2, 'c'}};
    under->OnQuestStatus(Done(2));
    under->OnQuestStatus(Done(2));
    EXPECT_EQ(Steps(), (std::vector<std::string>{"step 49", "step 50"}));
}

struct StatusCase {
    const char* name;
    QuestStatusEvent event;
    std::vector<std::string> steps;
};

TEST_F(HomeTutorialScriptTest, CompletionsOfMainPlotQuestsReportTheirStepsAndNothingElseCounts) {
    const StatusCase cases[] = {
        {"health quest", Done(3), {"step 54"}},
        {"finish 2", Done(5), {"step 58"}},
        {"finish 3", Done(64), {"step 60"}},
        {"craft quest", Done(6), {"step 71"}},
        {"started", QuestStatusEvent::Started(5, QuestType::MainPlot), {}},
        {"collected", QuestStatusEvent::Collected(6, QuestType::MainPlot), {}},
        {"a daily quest", Done(3, QuestType::Daily), {}},
        {"no id", QuestStatusEvent(std::string(), QuestType::MainPlot, QuestEventStatus::Completed), {}},
    };
    // A reanimation quest running keeps the script in place throughout.
    Scripted({{10, 'p'}});
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one script, so the record is emptied to leave only what this event
        // reports.
        record.heard.clear();
        under->OnQuestStatus(c.event);
        EXPECT_EQ(Steps(), c.steps);
    }
}

TEST_F(HomeTutorialScriptTest, TheDoubledAnnouncementRunsTheRuleTwiceButReportsOnce) {
    Scripted({{10, 'p'}});
    // Sent over the bus and not by a direct call, so the script's own subscription is tested too.
    bus->Publish(Done(3));
    bus->Publish(Done(3));
    EXPECT_EQ(record.Count("step 54"), 1u);
    // The completion of quest 3 switches dialogue listening on, and running that rule a second
    // time must leave it on.
    EXPECT_TRUE(under->IsListeningDialogues());
}

// `listening` is the state expected after the dialogue has been handled, not before it.
struct DialogueCase {
    std::int64_t id;
    std::vector<std::string> steps;
    bool listening;
};

TEST_F(HomeTutorialScriptTest, EachDialogueReportsItsStepAndTwoAndNineStopTheListener) {
    // Dialogues 2 and 14 are the ones that switch the listener off. Dialogue 99 has no step, which
    // shows that an unknown id reports nothing and leaves the listener on.
    const DialogueCase cases[] = {
        {1, {"step 44"}, true}, {5, {"step 59"}, true},  {64, {"step 61"}, true},  {6, {"step 72"}, true},
        {7, {"step 73"}, true}, {8, {"step 74"}, true},  {99, {}, true},           {2, {"step 51"}, false},
        {14, {"step 75"}, false},
    };
    Scripted({{10, 'p'}});
    for (const DialogueCase& c : cases) {
        SCOPED_TRACE(c.id);
        record.heard.clear();
        under->OnDialogueComplete(c.id);
        EXPECT_EQ(Steps(), c.steps);
        EXPECT_EQ(under->IsListeningDialogues(), c.listening);
        // Needed after dialogue 2: with the listener still off, the false expected for 14 would
        // hold even if 14 did nothing.
        bus->Publish(Done(9));  // listening again
    }
}

TEST_F(HomeTutorialScriptTest, AfterDialogueTwoLaterDialoguesReportNothingUntilTheHealthQuestCompletes) {
    Scripted({{10, 'p'}});
    // Dialogue 2 reports step 51 and stops the listener, so 3 and 5 go unheard and steps 55, 56
    // and 59 are absent from the first check.
    bus->Publish(game::DialogueFinishedEvent(2));
    bus->Publish(game::DialogueFinishedEvent(3));
    bus->Publish(game::DialogueFinishedEvent(5));
    EXPECT_EQ(Steps(), (std::vector<std::string>{"step 51"}));
    // Quest 3 reports step 54 and turns the listener on again. Dialogue 5 can still report step 59
    // now, because the one missed earlier did not count as reported.
    bus->Publish(Done(3));
    bus->Publish(game::DialogueFinishedEvent(5));
    EXPECT_EQ(Steps(), (std::vector<std::string>{"step 51", "step 54", "step 59"}));
}

TEST_F(HomeTutorialScriptTest, DialogueThreeOpensTheGiftStepThatItsWindowClosingEnds) {
    Scripted({{10, 'p'}});
    bus->Publish(game::DialogueFinishedEvent(3));
    EXPECT_EQ(Steps(), (std::vector<std::string>{"step 55", "step 56"}));
    // The second closing checks that step 57 is not repeated.
    bus->Publish(game::NextDayGiftWindowClosedEvent());
    bus->Publish(game::NextDayGiftWindowClosedEvent());
    EXPECT_EQ(Steps(), (std::vector<std::string>{"step 55", "step 56", "step 57"}));
    // The shop tip is gone at start outside the next-day event: the step refreshes at once.
    EXPECT_TRUE(Alive());
}

// The chain's completions and dialogue ends in random legal orders, the script
// rebuilt between some of them as a restart would: no step twice.
TEST_F(HomeTutorialScriptTest, RandomOrdersWithRestartsNeverReportAStepTwice) {
    // The fixed seed makes a failing order come back on the next run, and sharing the generator
    // between rounds gives each round its own order.
    std::mt19937 random(1170);
    const std::vector<std::int64_t> chain = {kWalkieQuest, 2, 3, 4, 5, 64, 6, 7, 8, 9, 10};
    const std::vector<std::int64_t> dialogues = {1, 2, 3, 5, 64, 6, 7, 8, 14};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Scripted({{10, 'p'}});
        // One list carries both kinds of event by sign: 3 is the completion of quest 3 and -3 the
        // end of dialogue 3. This works because all ids are positive; 11 quests and 9 dialogues
        // make 20 events.
        std::vector<std::int64_t> events;
        for (auto q : chain) events.push_back(q);
        for (auto d : dialogues) events.push_back(-d);
        std::shuffle(events.begin(), events.end(), random);
        for (std::int64_t e : events) {
            if (e > 0) {
                // The state changes before the announcement, so a refresh it causes already sees
                // this quest as completed.
                fake.states[e] = 'c';
                bus->Publish(Done(e));
                bus->Publish(Done(e));
            } else {
                bus->Publish(game::DialogueFinishedEvent(-e));
            }
        }
        std::map<std::string, int> seen;
        // The count is raised and compared in one go, so the second appearance of a step gives 2
        // and fails with its name.
        for (const auto& s : Steps()) EXPECT_EQ(++seen[s], 1) << s;
        fake.states.clear();
        for (auto q : chain) fake.states[q] = 'c';
        // The script may already have removed itself during the events. If it has not, this
        // refresh finds every quest completed and makes it go.
        if (Alive()) under->RefreshStep();
        Frames(1);
        EXPECT_FALSE(Alive()) << "no step left";
        EXPECT_TRUE(tutorial->IsInventoryEnabled() && tutorial->IsCraftEnabled() && tutorial->IsBuildEnabled());
        Restart();
    }
}

}  // namespace
}  // namespace hometutorialtest

namespace hometutorialtest {
namespace {

TEST_F(HomeTutorialScriptTest, TheHealthStepShowsTheStatusBarsTipAndAfterItsTapSpawnsTheHomeZombies) {
    tutorial->SetHomeTutorialCompleted(false);  // health, its tip and the zombies back to not done
    ASSERT_FALSE(tutorial->IsHealthEnabled());
    ASSERT_NE(healthTip.Get(), nullptr);
    // Quest 3 is running when the script starts, so health is enabled at once, while the zombies
    // have to wait for the tip's tap.
    Scripted({{3, 'p'}});
    EXPECT_TRUE(tutorial->IsHealthEnabled());
    EXPECT_FALSE(tutorial->IsHomeZombiesSpawned()) << "waits for the tip";
    Frames(10);
    // The limit of ten taps keeps a highlight that never finishes from hanging the test; the check
    // after the loop then fails instead.
    for (int i = 0; i < 10 && !current->IsIdle(); ++i) {
        Tap(*current);
        Frames(1);
    }
    EXPECT_TRUE(tutorial->IsHomeZombiesSpawned());
}

}  // namespace
}  // namespace hometutorialtest

namespace hometutorialtest {
namespace {

// With a shop tip on the HUD (the next-day event's case), closing the gift
// window starts it, and the step is found again only after its tap: here no
// rule is left, so the script removes itself then and not before.
TEST_F(HomeTutorialScriptTest, TheGiftWindowClosedStartsTheShopTipAndRefreshesAfterItsTap) {
    platform::GameObject* shopButton = platform::GameObject::Find("ShopButton");
    ASSERT_NE(shopButton, nullptr);
    HomeTutorialMetaController& script = Scripted({{10, 'p'}});
    // Set after Scripted(), which fills this field with the tip taken from the shipped scene.
    script.shopButtonTip = &shopButton->AddComponent<game::hud::ShopButtonMiniTutorial>();
    // Quest 10 was needed only to keep the script alive through its start. With no states left,
    // the next refresh finds no rule, so the script's removal marks the moment the refresh
    // happened.
    fake.states.clear();
    bus->Publish(game::DialogueFinishedEvent(3));
    bus->Publish(game::NextDayGiftWindowClosedEvent());
    EXPECT_EQ(Steps(), (std::vector<std::string>{"step 55", "step 56", "step 57"}));
    // Gives the tip time to show, and would also expose a refresh that did not wait, since the
    // script would be gone by now.
    Frames(10);
    EXPECT_TRUE(Alive()) << "the refresh waits for the tip";
    ASSERT_FALSE(current->IsIdle()) << "the shop tip shows";
    for (int i = 0; i < 10 && !current->IsIdle(); ++i) {
        Tap(*current);
        Frames(1);
    }
    Frames(1);
    EXPECT_FALSE(Alive()) << "refreshed after the tap: no step left";
}

}  // namespace
}  // namespace hometutorialtest
