// The windows' mini-tutorials on the shipped home: the bag explains itself the
// first time it opens, once; closing it while its highlight shows cuts the
// highlight short and says so, and the next opening asks again.

#include <gtest/gtest.h>

#include "game/core/state/TutorialManager.h"
#include "screens/hud/tutorial/WindowMiniTutorialExecutors.h"
#include "tests/screens/hud/tutorial/HomeTutorialFixture.h"
#include "ui/windows/WindowEvents.h"

namespace hometutorialtest {

using game::hud::InventoryMiniTutorialExecutor;

// Drives the shipped bag and crafting windows frame by frame and checks when their tutorial
// highlights start, finish or are cut short. The fixture finds the bag window, subscribes this
// record to the abort event and opens or closes the bag for the tests. An opening leads to a
// request that waits some frames before `obsolete` shows it, taps move it from step to step, and
// the tutorial manager holds the completed flag. A bag closed during the wait or the steps adds
// its id to `aborts.ids`, so the tests compare that list, the highlight's state and the flag.
class AbortRecord : public platform::Object {
    HF_TYPE_BODY(AbortRecord)
public:
    std::vector<std::string> ids;
    void Aborted(const game::WindowMiniTutorialAbortedEvent& e) { ids.push_back(e.windowId); }
};
HF_TYPE(AbortRecord, "Tests.WindowMiniTutorial.AbortRecord", HF_BASES(platform::Object), .module = "Tests")

class WindowMiniTutorialTest : public HomeTutorialFixture {
protected:
    void SetUp() override {
        HomeTutorialFixture::SetUp();
        if (HasFatalFailure()) return;
        HidePrompt();
        // The bus is handed a fixture member, so this subscription must end before the fixture
        // does; TearDown sees to that.
        bus->Subscribe<game::WindowMiniTutorialAbortedEvent>(&aborts, &AbortRecord::Aborted);
        tutorial = game::GameCore::Instance()->GetTutorialManager();
        ASSERT_NE(tutorial, nullptr);
        for (game::windows::UIWindow* window : platform::FindObjectsOfType<game::windows::UIWindow>(true))
            if (window->windowName == "InventoryWindow") bag = window;
        ASSERT_NE(bag, nullptr);
    }
    void TearDown() override {
        // GoogleTest runs TearDown even when SetUp stopped at a fatal failure, so `bus` may still
        // be unset here. Unsubscribing comes before the base class takes the game down.
        if (bus) bus->Unsubscribe<game::WindowMiniTutorialAbortedEvent>(&aborts, &AbortRecord::Aborted);
        HomeTutorialFixture::TearDown();
    }
    // Looked up afresh on each call, because the executor removes itself once its tutorial is
    // done; a kept pointer would dangle, while this gives null.
    InventoryMiniTutorialExecutor* Executor() const { return gametest::Only<InventoryMiniTutorialExecutor>(); }
    void OpenBag() {
        bag->Show(0);
        // Eight frames outlast the highlight's delay; after a single frame it is still waiting.
        Frames(8);
    }
    void CloseBag() {
        bag->Hide(0);
        Frames(2);
    }

    AbortRecord aborts;
    game::TutorialManager* tutorial = nullptr;
    game::windows::UIWindow* bag = nullptr;
};

TEST_F(WindowMiniTutorialTest, TheBagExplainsItselfOnceWhenTappedThrough) {
    ASSERT_NE(Executor(), nullptr) << "the bag of a fresh game carries its mini-tutorial";
    ASSERT_FALSE(tutorial->IsInventoryMiniTutorialCompleted());
    OpenBag();
    ASSERT_FALSE(obsolete->IsIdle()) << "the bag's highlight shows in the older style";
    EXPECT_TRUE(Executor()->ListensForClose()) << "closing the bag can still cut it short";
    // The index is checked before each tap, so it reads 0, 1 and 2, and the third tap ends the
    // highlight.
    for (int step = 0; step < 3; ++step) {
        EXPECT_EQ(obsolete->StepIndex(), step);
        Tap(*obsolete);
        Frames(1);
    }
    EXPECT_TRUE(obsolete->IsIdle());
    EXPECT_TRUE(tutorial->IsInventoryMiniTutorialCompleted());
    EXPECT_EQ(Executor(), nullptr) << "done, it removes itself";
    CloseBag();
    OpenBag();
    EXPECT_TRUE(obsolete->IsIdle()) << "the next opening shows nothing";
    // An idle highlight alone could still have a request waiting behind it, so the queue is
    // checked as well.
    EXPECT_EQ(runner->Queued(true), 0u);
    EXPECT_TRUE(aborts.ids.empty());
}

TEST_F(WindowMiniTutorialTest, ClosingTheBagWhileItsHighlightShowsAbortsIt) {
    OpenBag();
    ASSERT_FALSE(obsolete->IsIdle());
    // One tap moves past step 0, so the StepIndex of 0 at the end of the test proves a fresh start
    // and not a resumed one.
    Tap(*obsolete);
    Frames(1);
    CloseBag();
    EXPECT_EQ(aborts.ids, (std::vector<std::string>{"inventory"}));
    EXPECT_TRUE(obsolete->IsIdle()) << "the highlight is gone with the bag";
    EXPECT_FALSE(tutorial->IsInventoryMiniTutorialCompleted()) << "cut short is not done";
    ASSERT_NE(Executor(), nullptr);
    EXPECT_FALSE(Executor()->ListensForClose());
    CloseBag();
    EXPECT_EQ(aborts.ids.size(), 1u) << "a second close has nothing to abort";
    OpenBag();
    EXPECT_FALSE(obsolete->IsIdle()) << "the next opening asks again from the first step";
    EXPECT_EQ(obsolete->StepIndex(), 0);
}

TEST_F(WindowMiniTutorialTest, ClosingTheBagBeforeItsHighlightShowsDropsTheWaitingRequest) {
    // Shown directly and not through OpenBag, whose eight frames would let the highlight appear
    // before the close.
    bag->Show(0);
    Frames(1);
    ASSERT_TRUE(obsolete->IsIdle()) << "the highlight waits for its delay";
    CloseBag();
    EXPECT_EQ(aborts.ids, (std::vector<std::string>{"inventory"}));
    // Longer than the eight frames OpenBag allows, so a request left in the queue would have shown
    // by now.
    Frames(10);
    EXPECT_TRUE(obsolete->IsIdle()) << "no highlight over a closed bag";
    EXPECT_EQ(runner->Queued(true), 0u);
    EXPECT_FALSE(tutorial->IsInventoryMiniTutorialCompleted());
    OpenBag();
    EXPECT_FALSE(obsolete->IsIdle()) << "the next opening shows it";
}

TEST_F(WindowMiniTutorialTest, OtherWindowsAndOtherClosesLeaveItAlone) {
    // Both ids are near misses: the first is the window's own name, the second differs only in
    // case from the "inventory" that the abort event reports.
    bus->Publish(game::WindowOpenedEvent("InventoryWindow"));
    bus->Publish(game::WindowOpenedEvent("Inventory"));
    Frames(8);
    EXPECT_TRUE(obsolete->IsIdle()) << "only the exact id the bag opens with counts";
    OpenBag();
    ASSERT_FALSE(obsolete->IsIdle());
    bus->Publish(game::WindowEvent("", ""));
    bus->Publish(game::WindowEvent("StatsWindow", ""));
    Frames(1);
    EXPECT_FALSE(obsolete->IsIdle()) << "another window closing does not cut it short";
    EXPECT_TRUE(aborts.ids.empty());
}

// The craft window walks through its points, recipes, needs and craft button,
// reporting each tip's start and end to the funnel, once.
TEST_F(WindowMiniTutorialTest, TheCraftWindowExplainsItsFourControlsOnceWithTheirFunnelSteps) {
    game::windows::UIWindow* craft = nullptr;
    for (game::windows::UIWindow* window : platform::FindObjectsOfType<game::windows::UIWindow>(true))
        if (window->windowName == "CraftingStandard") craft = window;
    ASSERT_NE(craft, nullptr);
    ASSERT_NE(gametest::Only<game::hud::CraftWindowMiniTutorialExecutor>(), nullptr);
    ASSERT_FALSE(tutorial->IsCraftWindowMiniTutorialCompleted());
    // Drops what was heard while the home started, so the exact comparison below covers this
    // window alone.
    record.heard.clear();
    craft->Show(0);
    Frames(8);
    for (int step = 0; step < 4; ++step) {
        ASSERT_FALSE(obsolete->IsIdle()) << step;
        Tap(*obsolete);
        Frames(1);
    }
    EXPECT_TRUE(obsolete->IsIdle());
    // Four tips with a start and an end each give eight entries, and comparing whole vectors
    // checks their order and that nothing else was recorded.
    EXPECT_EQ(record.heard, (std::vector<std::string>{"step 63", "step 64", "step 65", "step 66", "step 67", "step 68",
                                                      "step 69", "step 70"}));
    EXPECT_TRUE(tutorial->IsCraftWindowMiniTutorialCompleted());
    EXPECT_EQ(gametest::Only<game::hud::CraftWindowMiniTutorialExecutor>(), nullptr);
    craft->Hide(0);
    Frames(2);
    craft->Show(0);
    Frames(8);
    EXPECT_TRUE(obsolete->IsIdle()) << "the next opening shows nothing";
    EXPECT_TRUE(aborts.ids.empty());
    craft->Hide(0);
}

}  // namespace hometutorialtest
