// The journal popup of the shipped home, opened as the notes tab opens it:
// the entries each count of notes unlocks, their chapter numbers, the tabs,
// a swipe that turns one page, and the popup and HUD fitted to 2:1 and 4:3
// screens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progression/tutorial/allquests/NoteController.h"
#include "game/progression/tutorial/allquests/NoteModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/input/InputScript.h"
#include "platform/ui/events/EventData.h"
#include "screens/hud/journal/JournalView.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "ui/scrolling/ScrollSnapView.h"

namespace journaltest {
namespace {

using game::hud::JournalEntryView;
using game::hud::JournalView;

// Reaches the home scene, sets the number of notes found on the note controller's model, and
// switches the notes tab on, which opens the journal popup. Tests then read the pages as children
// of the popup's content, in child order, along with the tabs and the pager. TearDown checks the
// log after each test, so an error logged on the way fails a test whose own checks passed.
class JournalHome : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gametest::ReachHome(run));
        journal = gametest::Only<JournalView>();
        ASSERT_NE(journal, nullptr);
        notes = game::NoteController::Controller();
        ASSERT_NE(notes, nullptr);
    }
    void TearDown() override { gametest::ExpectNoErrors(run.log); }

    void Step(int frames = 1) { run.Engine().StepFrames(frames); }

    // The notes tab opens with `count` notes found.
    void Open(int count) {
        notes->GetModel()->SetCountNote(count);
        // The count is set before the tab opens, so the journal is filled from the new number. The
        // frame that follows lets the popup and its pages settle before a test reads them.
        notes->SetTabActive(true);
        Step();
    }

    platform::GameObject& Popup() const { return *journal->targetObject.Get(); }
    platform::Transform& Pages() const { return journal->content.Get()->GetTransform(); }
    // Looks through the whole hierarchy, so a tab counts as shown only while the popup is open
    // too.
    bool TabShown(const platform::WeakRef<platform::Toggle>& tab) const {
        return tab.Get()->GetGameObject().ActiveInHierarchy();
    }
    // The member pointer picks which text of an entry to read, such as title or npcName. The
    // result is in page order, and empty when there are no pages.
    std::vector<std::string> Texts(platform::WeakRef<platform::Text> JournalEntryView::*field) const {
        std::vector<std::string> texts;
        for (int i = 0; i < Pages().ChildCount(); ++i)
            texts.push_back((Pages().GetChild(i)->GetGameObject().GetComponent<JournalEntryView>()->*field).Get()->text);
        return texts;
    }
    // An entry can hold several chapter texts; the first one is read.
    std::vector<std::string> Chapters() const {
        std::vector<std::string> texts;
        for (int i = 0; i < Pages().ChildCount(); ++i)
            texts.push_back(Pages().GetChild(i)->GetGameObject().GetComponent<JournalEntryView>()->chapterTexts[0].Get()->text);
        return texts;
    }
    // Numbered(2) gives "Chapter 1" and "Chapter 2", and Numbered(0) gives an empty list, which
    // suits a journal with no entries.
    static std::vector<std::string> Numbered(int n) {
        std::vector<std::string> texts;
        for (int i = 1; i <= n; ++i) texts.push_back("Chapter " + std::to_string(i));
        return texts;
    }

    // Declared before run, which is built from its path, so the folder is destroyed only after the
    // game.
    platform::testing::TemporaryFolder data;
    gametest::BootedGame run{data.Path()};
    JournalView* journal = nullptr;
    game::NoteController* notes = nullptr;
};

TEST_F(JournalHome, EachNoteUnlocksAnEntry) {
    // One count of notes with the tabs it shows and the titles of the selected tab only. At 12
    // notes the enemies are unlocked too, but the lore tab is selected, so titles holds lore.
    struct Case {
        int count;
        bool enemiesTab;
        bool loreTab;
        bool loreSelected;
        std::vector<std::string> titles;
    };
    const std::vector<std::string> allEnemies = {"Walkers", "Bolters",   "Moaners",  "Rabid dogs", "Crawlers",
                                                 "Snakeheads", "Punchers", "Barbers", "Boomers",    "Butchers"};
    // The first ten notes unlock enemies and later ones lore: 12 notes give 12 - 10 = 2 lore
    // entries. 30 notes leave 20 for lore, yet only 7 entries exist, so a surplus of notes adds no
    // pages.
    const Case cases[] = {
        {0, false, false, false, {}},
        {3, true, false, false, {"Walkers", "Bolters", "Moaners"}},
        {10, true, false, false, allEnemies},
        {12, true, true, true, {"The mind of the hive", "The order of the hive"}},
        {30, true, true, true,
         {"The mind of the hive", "The order of the hive", "The ruin syndrome", "The key", "The parasite", "Mutation",
          "How it spreads"}},
    };
    EXPECT_FALSE(Popup().ActiveSelf());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Open(c.count);
        EXPECT_TRUE(Popup().ActiveInHierarchy());
        EXPECT_EQ(journal->NotesCount(), c.count);
        EXPECT_EQ(TabShown(journal->enemiesTab), c.enemiesTab);
        EXPECT_EQ(TabShown(journal->loreTab), c.loreTab);
        EXPECT_EQ(journal->loreTab.Get()->IsOn(), c.loreSelected);
        // The enemies tab is the selected one even at 0 notes, where neither tab is shown.
        EXPECT_EQ(journal->enemiesTab.Get()->IsOn(), !c.loreSelected);
        EXPECT_EQ(Texts(&JournalEntryView::title), c.titles);
        // Chapters are numbered within the selected tab, so lore starts again at 1 and does not go
        // on from the ten enemies.
        EXPECT_EQ(Chapters(), Numbered(static_cast<int>(c.titles.size())));
        if (c.enemiesTab) {
            // The tab bar's cells follow the tabs shown: one wide tab, or two halves.
            Step();
            // Alone, the tab takes the full 620; with both shown each takes 305, which leaves 10
            // of the 620 over.
            EXPECT_FLOAT_EQ(journal->enemiesTab.Get()->GetGameObject().GetComponent<platform::RectTransform>()->Size().x,
                            c.loreTab ? 305.0f : 620.0f);
        }
        auto* pager = journal->pager.Get();
        EXPECT_EQ(pager->PageCount(), static_cast<int>(c.titles.size()));
        EXPECT_EQ(pager->CurrentPage(), 0);
        // Closing at the end of each case makes the next Open a fresh opening, which must start
        // again at page 0.
        notes->SetTabActive(false);
        Step();
        EXPECT_FALSE(Popup().ActiveSelf()) << "closing the notes tab hides the journal";
    }
}

TEST_F(JournalHome, EnemyEntriesNameTheirKindAndShowItsPortrait) {
    Open(10);
    const auto npcs = Texts(&JournalEntryView::npcName);
    // The kind's name is a text of its own, apart from the title: the entry titled "Walkers" names
    // "Bloodless".
    EXPECT_EQ(npcs.front(), "Bloodless");
    EXPECT_EQ(npcs.back(), "Butcher");
    auto portrait = [&](int page) {
        return Pages().GetChild(page)->GetGameObject().GetComponent<JournalEntryView>()->icon.Get()->sprite;
    };
    ASSERT_NE(portrait(0), nullptr);
    // A portrait's number does not follow the page: page 0 shows 10 and page 7 shows 00.
    EXPECT_EQ(portrait(0)->Name(), "Portrait_10");
    EXPECT_EQ(portrait(7)->Name(), "Portrait_00");
    EXPECT_EQ(Texts(&JournalEntryView::description)[1],
              "Fresh victims whose bodies still remember how to run. They sprint at the first sight of prey and tire "
              "quickly; sidestep the first rush.");
}

TEST_F(JournalHome, SwitchingTabsRefillsThePages) {
    Open(12);
    // Twelve notes open on the lore tab with its two pages, so the tap below really changes the
    // selection.
    ASSERT_EQ(Pages().ChildCount(), 2);
    platform::PointerEventData click;
    journal->enemiesTab.Get()->OnPointerClick(click);
    Step();
    EXPECT_TRUE(journal->enemiesTab.Get()->IsOn());
    EXPECT_FALSE(journal->loreTab.Get()->IsOn());
    // Exactly ten: had the two lore pages stayed, there would be twelve.
    EXPECT_EQ(Pages().ChildCount(), 10);
    EXPECT_EQ(Chapters(), Numbered(10));
    EXPECT_EQ(journal->pager.Get()->PageCount(), 10);

    journal->loreTab.Get()->OnPointerClick(click);
    Step();
    EXPECT_EQ(Texts(&JournalEntryView::title), (std::vector<std::string>{"The mind of the hive", "The order of the hive"}));
}

TEST_F(JournalHome, ASwipeTurnsOnePage) {
    Open(10);
    Step(2);
    auto* pager = journal->pager.Get();
    auto* label = pager->pageLabel.Get();
    EXPECT_EQ(label->text, "1/10");
    // A quick swipe to the left across the middle of the page.
    const platform::Vector2 from{1100, 530};
    platform::InputScript script;
    // The press and each move get a frame of their own, so the pager sees a drag that grows by 40
    // a frame, up to 200 to the left, and not a single jump.
    script.MoveMouse(from).Wait(1).MouseDown(0, from).Wait(1);
    for (int i = 1; i <= 5; ++i) script.MoveMouse(from + platform::Vector2(-40.0f * i, 0)).Wait(1);
    script.MouseUp(0, from + platform::Vector2(-200, 0)).Play();
    // The script's waits add up to seven frames; the rest of the sixty give the page time to slide
    // into place.
    Step(60);
    EXPECT_EQ(pager->CurrentPage(), 1);
    EXPECT_EQ(label->text, "2/10");
    // An exact match with the page's own position shows that the slide has ended, not just that
    // the page number changed.
    EXPECT_EQ(journal->content.Get()->anchoredPosition, pager->PagePositions()[1]);
    platform::Transform& dots = pager->pageToggleContainer.Get()->GetTransform();
    auto dotOn = [&](int i) { return dots.GetChild(i)->GetGameObject().GetComponent<platform::Toggle>()->IsOn(); };
    EXPECT_TRUE(dotOn(1));
    EXPECT_FALSE(dotOn(0));
}

TEST_F(JournalHome, TheScreensShapeShrinksOrReframesThePopupAndTheQuestBar) {
    auto* questBar = platform::GameObject::Find("QuestBar");
    ASSERT_NE(questBar, nullptr);
    EXPECT_EQ(questBar->GetTransform().LocalScale(), platform::Vector3(1, 1, 1));

    struct Case {
        int width;
        int height;
        float barScale;
        float popupScale;
        bool tabletFrame;
    };
    // The width is 2 times the height in the first case, about 1.33 in the second and about 1.78
    // in the last. The last comes after the other two, so it also shows that their scale and frame
    // do not carry over.
    const Case cases[] = {
        {2160, 1080, 0.8f, 0.93f, false},  // 2:1: the tall-screen elements shrink
        {2048, 1536, 1, 1, true},          // 4:3 in landscape: the taller frame
        {1920, 1080, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // The window resized; the next scene is laid out for it.
        platform::Screen::SetResolution(c.width, c.height, false);
        // Entering home again replaces its objects, so the journal and the quest bar are looked up
        // anew for each size. The note controller is kept from SetUp.
        ASSERT_TRUE(gametest::EnterHome(run));
        journal = gametest::Only<JournalView>();
        ASSERT_NE(journal, nullptr);
        questBar = platform::GameObject::Find("QuestBar");
        ASSERT_NE(questBar, nullptr);
        // The scale changes in x and y alike, and z stays 1.
        EXPECT_EQ(questBar->GetTransform().LocalScale(), platform::Vector3(c.barScale, c.barScale, 1));
        Open(4);
        EXPECT_EQ(Popup().GetTransform().LocalScale(), platform::Vector3(c.popupScale, c.popupScale, 1));
        // The two frames exclude each other: the 4:3 screen shows Frame4x3, the other two show
        // Frame.
        EXPECT_EQ(Popup().GetTransform().Find("Frame4x3")->GetGameObject().ActiveSelf(), c.tabletFrame);
        EXPECT_EQ(Popup().GetTransform().Find("Frame")->GetGameObject().ActiveSelf(), !c.tabletFrame);
    }
}

}  // namespace
}  // namespace journaltest
