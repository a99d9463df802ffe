// The quest window of the shipped home, driven through its buttons, tabs and
// rows as the player uses them: the HUD button opens the story tab on the
// default quest, the details show its mentor, goal, progress and rewards, a
// skip is paid only when it happens (and needs more gold than the price), a
// completed story quest is handed in, and the raiders' radio opens their tab.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/CurrencyEvents.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/state/LookupTables.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/tutorial/allquests/QuestUIWindowController.h"
#include "game/progression/quests/info/QuestWindowEvents.h"
#include "game/progression/quests/info/RaiderQuestsProvider.h"
#include "game/progression/quests/slots/Quest.h"
#include "game/progression/raiders/RaiderQuests.h"
#include "game/progression/traders/AdventurerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/events/EventData.h"
#include "screens/hud/allquests/AllQuestWindowUIController.h"
#include "screens/hud/allquests/OpenAllQuestUIController.h"
#include "screens/hud/quests/QuestWindowController.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "ui/windows/WindowEvents.h"

namespace questwindowtest {

// What the window told the bus.
class Heard : public platform::Object {
    // The recorder is a platform object because it subscribes itself to the bus with its own
    // member functions. The type body here goes with the HF_TYPE line after the class, and both
    // have to name the same class.
    HF_TYPE_BODY(Heard)
public:
    int menuOpens = 0;
    std::vector<std::int32_t> steps;
    std::vector<std::int64_t> skipSpent;
    std::vector<std::string> windows;
    // Whatever was published before this call is not recorded. The fixture calls it once home is
    // reached, so the counts begin with the test's own actions.
    void Listen(framework::EventManager& bus) {
        bus.Subscribe<game::QuestMenuOpenEvent>(this, &Heard::OnMenu);
        bus.Subscribe<game::TutorialStepEvent>(this, &Heard::OnStep);
        bus.Subscribe<game::CurrencyChangedEvent>(this, &Heard::OnGold);
        bus.Subscribe<game::WindowOpenedEvent>(this, &Heard::OnWindow);
    }

private:
    void OnMenu(const game::QuestMenuOpenEvent&) { ++menuOpens; }
    void OnStep(const game::TutorialStepEvent& e) { steps.push_back(e.Step); }
    void OnGold(const game::CurrencyChangedEvent& e) {
        // Gold changes carry a source, and the ones that SetGold makes are marked Test. Filtering
        // by source keeps them out of the list, which then holds the skip payments; a skip for 5
        // gold is recorded as 5.
        if (e.Source() == "Quest/Skip") skipSpent.push_back(e.DeltaValue());
    }
    void OnWindow(const game::WindowOpenedEvent& e) { windows.push_back(e.WindowId); }
};
HF_TYPE(Heard, "Tests.Screens.QuestWindow.Heard", HF_BASES(platform::Object))

namespace {

using game::QuestStatus;
using game::QuestType;
using game::hud::QuestWindowController;

// These are ids of story quests, the ones that ask for 10 wood and for 5 stones. On a new game the
// wood quest heads the list, so it is also the default selection.
constexpr std::int64_t kWood = 2, kStones = 3;

// The tests act through pointer clicks on the real buttons and read the result back from the
// window's parts. The helpers below return references into the live window, so they reflect its
// state at the moment of the call.
class QuestWindowHome : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gametest::ReachHome(run));
        window = platform::FindObjectOfType<QuestWindowController>(true);
        hudButton = platform::FindObjectOfType<game::hud::OpenAllQuestUIController>(true);
        allQuests = platform::FindObjectOfType<game::hud::AllQuestWindowUIController>(true);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(allQuests, nullptr);
        ASSERT_NE(hudButton, nullptr);
        heard.Listen(*game::GameCore::Instance()->Bus());
    }
    void TearDown() override { gametest::ExpectNoErrors(run.log); }

    // A failed assertion leaves this helper and not the test that called it. A button that is
    // missing or hidden is therefore reported by name and gets no click, while the test goes on.
    static void Tap(platform::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetGameObject().ActiveInHierarchy()) << button->GetGameObject().Name();
        platform::PointerEventData click;
        button->OnPointerClick(click);
    }
    static void Toggle(game::hud::QuestTab& tab) {
        platform::PointerEventData click;
        tab.toggle->OnPointerClick(click);
    }
    void Step(int frames = 1) { run.Engine().StepFrames(frames); }
    // The frame after the tap lets the opening take effect before a test reads the window.
    void Open() {
        Tap(hudButton->button.Get());
        Step();
    }
    static game::QuestManager& Story() { return *game::GameCore::Instance()->FindManager<game::QuestManager>(); }
    static game::GameManagerCurrencyController& Gold() { return game::GameManager::Instance()->Currency(); }
    // The change goes through the normal add and spend calls with the difference: from 5 to 6 adds
    // 1, from 6 to 5 spends 1. An equal value calls neither. After an addition the amount matches,
    // so the second line does nothing.
    static void SetGold(std::int32_t value) {
        if (value > Gold().Gold()) Gold().AddGold(value - Gold().Gold(), "Test");
        if (value < Gold().Gold()) Gold().SpendGold(Gold().Gold() - value, "Test");
    }
    game::hud::QuestTab& Tab(QuestType kind) const {
        for (const auto& tab : window->tabs->tabs)
            if (tab->Kind == kind) return *tab.Get();
        // A reference has to be returned, so a kind without a tab ends in an exception, which the
        // test framework reports as a failure.
        throw std::runtime_error("no tab");
    }
    // A null component counts as hidden. Expecting false therefore accepts a missing part too,
    // while expecting true demands one that exists and is active together with its parents.
    static bool Shown(const platform::Component* component) {
        return component && component->GetGameObject().ActiveInHierarchy();
    }
    static bool Shown(const platform::GameObject* object) { return object && object->ActiveInHierarchy(); }
    // The selector keeps rows it no longer needs and hides them, so hidden rows are left out here.
    // The ids come in row order, which lets tests compare the order of the list as well.
    std::vector<std::int64_t> ListedIds() const {
        std::vector<std::int64_t> ids;
        for (const auto& row : window->questSelector->Rows())
            if (Shown(row.Get())) ids.push_back(row->Quest()->Id());
        return ids;
    }
    game::hud::QuestWindowInfoController& Info() const { return *window->infoPanel.Get(); }
    game::hud::QuestWindowGoalInfoController& Goal() const { return *Info().goalInfo.Get(); }
    game::hud::QuestWindowRewardsController& Rewards() const { return *Info().rewards.Get(); }
    // Slots are reused in the same way, so the number in use is the number visible, not the size
    // of the list.
    int UsedSlots() const {
        int used = 0;
        for (const auto& slot : Rewards().slots) used += Shown(slot.Get()) ? 1 : 0;
        return used;
    }

    platform::testing::TemporaryFolder data;
    gametest::BootedGame run{data.Path()};
    QuestWindowController* window = nullptr;
    game::hud::OpenAllQuestUIController* hudButton = nullptr;
    // The all-quest window around the quest window: its close button hides both.
    game::hud::AllQuestWindowUIController* allQuests = nullptr;
    // Declared after the game, the recorder is destroyed before it, while the bus it subscribed to
    // still belongs to a running game.
    Heard heard;
};

TEST_F(QuestWindowHome, TheHudButtonOpensTheStoryTabOnTheFirstRunningQuest) {
    EXPECT_FALSE(window->IsOpen());
    Open();
    ASSERT_TRUE(window->IsOpen());
    EXPECT_EQ(window->CurrentKind(), QuestType::MainPlot);
    EXPECT_TRUE(Shown(Tab(QuestType::MainPlot).highlight.Get()));
    EXPECT_FALSE(Shown(Tab(QuestType::Raiders).highlight.Get()));
    // The caption is compared by its localization key, so this line does not depend on the
    // language in use.
    EXPECT_EQ(Tab(QuestType::MainPlot).caption->GetTerm(), "Quest_popup/QuestWindow_MiaTab");
    // The walkie's quest (1170) lists until the player has picked it up.
    EXPECT_EQ(ListedIds(), (std::vector<std::int64_t>{kWood, 1170, kStones, 29}));
    // This check is fatal because the next line reads through the pointer.
    ASSERT_NE(window->Selected(), nullptr);
    EXPECT_EQ(window->Selected()->Id(), kWood);
    EXPECT_TRUE(window->questSelector->Rows()[0]->IsSelected());
    EXPECT_FALSE(window->questSelector->Rows()[1]->IsSelected());

    // The details: mentor, description, hint, goal line with its count, rewards.
    EXPECT_EQ(window->mentorView->nameText->GetText(), platform::LocalizationManager::GetTranslation("Quest_popup/MiaName"));
    EXPECT_EQ(window->mentorView->phraseText->GetText(), "We have to get this place going. Here is what I need");
    EXPECT_FALSE(Shown(Info().emptyState.Get()));
    EXPECT_EQ(Info().hintBlock->label->GetText(), "Chop trees with the axe.\n");
    EXPECT_EQ(Goal().title->GetText(), "Gather 10 wood");
    EXPECT_TRUE(Shown(Goal().progress.Get()));
    // The count alone is wrapped in a colour tag; the slash and the target stay in the label's own
    // colour.
    EXPECT_EQ(Goal().progress->GetText(), "<color=#FFCC33>0</color>/10");
    EXPECT_FALSE(Shown(Goal().timer.Get())) << "the story quests do not run out";
    EXPECT_EQ(UsedSlots(), 3) << "20 experience, gold and wood";
    // Experience takes the first slot, and the item rewards follow it from slot 1 on.
    EXPECT_EQ(Rewards().slots[0]->countLabel->GetText(), "20");
    // With three slots in use the plural label shows and the single one is hidden.
    EXPECT_TRUE(Shown(Rewards().pluralLabel.Get()));
    EXPECT_FALSE(Shown(Rewards().singleLabel.Get()));
    EXPECT_TRUE(Shown(window->skipButton.Get()));
    EXPECT_EQ(window->skipButton->priceLabel->GetText(), "Skip 5");
    EXPECT_FALSE(Shown(window->completeButton.Get()));

    // Every opening is announced; only the first tells the tutorial.
    Tap(allQuests->closeButton.Get());
    EXPECT_FALSE(window->IsOpen());
    Open();
    EXPECT_EQ(heard.menuOpens, 2);
    EXPECT_EQ(heard.steps, (std::vector<std::int32_t>{47}));
    // The id is searched for anywhere in the list, so other windows announced in between do not
    // matter.
    EXPECT_NE(std::find(heard.windows.begin(), heard.windows.end(), "Quest"), heard.windows.end());
}

TEST_F(QuestWindowHome, ASkipNeedsMoreGoldThanItsPriceAndIsPaidOnce) {
    struct Case {
        std::int32_t gold;
        bool skipped;
    };
    // The order of the cases matters: the refused skip leaves the quest running for the second
    // pass, which completes it. The price is 5, so 5 gold is refused and stays 5, while 6 gold
    // pays and leaves 1.
    for (const Case c : {Case{5, false}, Case{6, true}}) {
        SCOPED_TRACE(c.gold);
        Open();
        ASSERT_EQ(window->Selected()->Id(), kWood);
        SetGold(c.gold);
        // Opening the quest window announces a window too, and the first pass announces the shop.
        // Clearing here leaves what the coming tap causes. The skip payments are not cleared, so
        // the second pass also proves that the refused one paid nothing.
        heard.windows.clear();
        Tap(window->skipButton->button.Get());
        EXPECT_EQ(Story().IsQuestCompleted(kWood), c.skipped);
        EXPECT_EQ(Gold().Gold(), c.skipped ? 1 : 5);
        EXPECT_EQ(heard.skipSpent, c.skipped ? std::vector<std::int64_t>{5} : std::vector<std::int64_t>{});
        const bool shop = std::find(heard.windows.begin(), heard.windows.end(), "store") != heard.windows.end();
        EXPECT_EQ(shop, !c.skipped) << "short of gold, the shop opens on its coins";
    }
    // Skipped, the quest shows first as completed, with its hand-in button.
    EXPECT_EQ(ListedIds().front(), kWood);
    EXPECT_EQ(window->Selected()->Status(), QuestStatus::Completed);
    EXPECT_FALSE(Shown(window->skipButton.Get()));
    EXPECT_FALSE(Shown(Goal().progress.Get())) << "a completed countable quest shows no count";
    // A fatal check, since the lines after it use the button and tap it.
    ASSERT_TRUE(Shown(window->completeButton.Get()));
    EXPECT_TRUE(window->completeButton->button->Interactable());
    Tap(window->completeButton->button.Get());
    EXPECT_TRUE(Story().IsQuestCollected(kWood));
    // The list is built anew on each call, so it is stored first; begin and end must come from the
    // same vector.
    const std::vector<std::int64_t> listed = ListedIds();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), kWood), 0);
}

TEST_F(QuestWindowHome, AnEmptyTabShowsItsTextAndNoRow) {
    Open();
    // This test accepts nothing from the adventurer, so his tab has no quest to list.
    Toggle(Tab(QuestType::Adventurer));
    EXPECT_EQ(window->CurrentKind(), QuestType::Adventurer);
    EXPECT_TRUE(ListedIds().empty());
    // The wood quest selected on the story tab must not survive the change of tab: with no row
    // there is no selection.
    EXPECT_EQ(window->Selected(), nullptr);
    // The empty state and the details take turns: one shows exactly when the other is hidden in
    // this case.
    EXPECT_TRUE(Shown(Info().emptyState.Get()));
    EXPECT_FALSE(Shown(Info().details.Get()));
    EXPECT_EQ(Info().emptyLabel->label->GetText(), "The adventurer has no job for you right now");
    EXPECT_FALSE(Shown(window->completeButton.Get()));
    EXPECT_FALSE(Shown(window->mentorView.Get()));
    EXPECT_FALSE(Shown(Tab(QuestType::MainPlot).highlight.Get()));
}

TEST_F(QuestWindowHome, AQuestIdSelectsItsRowWhenListed) {
    struct Case {
        std::int64_t asked;
        std::int64_t selected;
    };
    // The id 9999 is not listed, so the selection falls back to the wood quest. Running it second
    // matters: the stones quest is selected by then, so staying on it would fail.
    for (const Case c : {Case{kStones, kStones}, Case{9999, kWood}}) {
        game::QuestUIWindowController::Instance()->ShowQuest(QuestType::MainPlot, c.asked);
        ASSERT_NE(window->Selected(), nullptr);
        EXPECT_EQ(window->Selected()->Id(), c.selected) << c.asked;
        EXPECT_EQ(Goal().title->GetText(), c.selected == kStones ? "Gather 5 stones" : "Gather 10 wood");
    }
}

// The radio opens the raiders' jobs: their message in place of rewards, and
// a list that keeps its rows when it shrinks.
TEST_F(QuestWindowHome, TheRaidersRadioOpensTheirTabAndRowsAreKeptWhenTheListShrinks) {
    game::Quest& slots = *game::Quest::Instance();
    std::vector<int> started;
    // Slots below kAdventurerSlots are skipped and so are the loot-sharing ones. The search stops
    // once five jobs are started, and the assertion after it catches a home that offers fewer.
    for (int i = game::Quest::kAdventurerSlots; i < static_cast<int>(slots.Slots().size()) && started.size() < 5; ++i)
        if (slots.Slot(i)->type != game::QuestSlotType::ShareLoot) {
            slots.StartQuest(i);
            started.push_back(i);
        }
    ASSERT_EQ(started.size(), 5u);
    // The counter belongs to an object reached through a static call, so the test compares it with
    // its earlier value instead of assuming zero.
    const int shown = game::RaiderQuests::Current().shown;
    game::RaiderQuests::Current().ShowQuest();
    Step();
    EXPECT_EQ(game::RaiderQuests::Current().shown, shown + 1);
    ASSERT_TRUE(window->IsOpen());
    EXPECT_EQ(window->CurrentKind(), QuestType::Raiders);
    EXPECT_TRUE(Shown(Tab(QuestType::Raiders).highlight.Get()));
    // The provider comes back as a base type. The cast holds because the provider asked for is the
    // raiders' own, so the kind and the type must be changed together.
    EXPECT_TRUE(static_cast<game::RaiderQuestsProvider*>(window->Provider(QuestType::Raiders))->IsOnDialogueWithRaider());
    EXPECT_EQ(ListedIds().size(), 5u);
    EXPECT_EQ(window->mentorView->nameText->GetText(), "Raiders");
    // The raiders' message takes the place of the rewards: no slot is in use and their container
    // is hidden as well.
    EXPECT_EQ(UsedSlots(), 0);
    EXPECT_FALSE(Shown(Rewards().slotsContainer.Get()));
    EXPECT_TRUE(Shown(Rewards().message.Get()));
    EXPECT_EQ(Rewards().message->GetText(), "Do a few jobs for us first. Come back when they are all done");

    // Two jobs done: the other three still run.
    slots.CompleteRaiderDialogue(started[0], true);
    slots.CompleteRaiderDialogue(started[1], true);
    // The raiders' tab is already the current one, so the test leaves it and comes back to have
    // the jobs listed afresh.
    Toggle(Tab(QuestType::MainPlot));
    Toggle(Tab(QuestType::Raiders));
    EXPECT_EQ(ListedIds().size(), 3u);
    // Five rows were made for five jobs. With two done, three are visible and the other two stay
    // in the list, hidden, so code that walks the rows has to check whether each one shows.
    EXPECT_EQ(window->questSelector->Rows().size(), 5u);
    EXPECT_EQ(window->questSelector->VisibleRowCount(), 3);
    // Opened from the HUD, a raider job cannot be handed in.
    Open();
    EXPECT_FALSE(static_cast<game::RaiderQuestsProvider*>(window->Provider(QuestType::Raiders))->IsOnDialogueWithRaider());
}

// The NPC tabs' goal lines: the adventurer's running delivery counts down his
// quest time, and a raider clear-out job pictures its place as the world map
// does.
TEST_F(QuestWindowHome, TheAdventurersTimerAndAClearOutJobsPlaceShowInTheirGoals) {
    game::AdventurerController* giver = game::AdventurerController::Instance();
    ASSERT_NE(giver, nullptr);
    // The quest is loaded, then accepted, and both happen before the window opens, so the tab
    // finds a running delivery when it is listed.
    giver->Load();
    giver->Accept();
    ASSERT_TRUE(giver->IsAcceptedQuest());
    Open();
    Toggle(Tab(QuestType::Adventurer));
    ASSERT_EQ(ListedIds(), (std::vector<std::int64_t>{0}));
    ASSERT_TRUE(Shown(Goal().timer.Get()));
    // Some of the time may have run off since the quest was accepted, so the remainder is checked
    // against a range, above zero and at most the full duration.
    const double left = Goal().timer->Remaining().TotalSeconds();
    EXPECT_GT(left, 0.0);
    EXPECT_LE(left, static_cast<double>(giver->CurrentQuest()->duration));
    EXPECT_FALSE(Goal().timer->GetLabel()->GetText().empty());

    game::Quest& slots = *game::Quest::Instance();
    int clearOut = -1;
    // The loop does not stop at a match, so the last clear-out slot is the one used. Without one
    // the index stays -1 and the assertion stops the test before it is used.
    for (int i = game::Quest::kAdventurerSlots; i < static_cast<int>(slots.Slots().size()); ++i)
        if (slots.Slot(i)->type == game::QuestSlotType::Kill_All) clearOut = i;
    ASSERT_GE(clearOut, 0);
    slots.StartQuest(clearOut);
    const game::QuestLocation& place = *slots.Slot(clearOut)->location;
    // The expected picture is looked up from the same scene and difficulty that the slot holds. It
    // must not be empty, or the comparison at the end would prove nothing.
    const std::string mapIcon = game::LocationIconTable::GetIcon(place.scene, place.difficulty);
    ASSERT_FALSE(mapIcon.empty()) << place.scene;
    // The job was started while the adventurer's tab was open, so changing tabs afterwards brings
    // it into the list. A raider job's quest id is its slot index, which is why the index selects
    // the row.
    Toggle(Tab(QuestType::Raiders));
    window->questSelector->SelectQuest(clearOut);
    ASSERT_NE(window->Selected(), nullptr);
    EXPECT_EQ(window->Selected()->Id(), clearOut);
    const platform::Image* icon = Goal().goalIcon->icon.Get();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->Enabled());
    ASSERT_NE(icon->sprite, nullptr);
    EXPECT_EQ(icon->sprite->Name(), mapIcon);
}

TEST_F(QuestWindowHome, HoldingAnItemSlotShowsItsTooltipAndTheExperienceSlotNone) {
    Open();
    struct Case {
        int slot;
        bool tooltip;
    };
    // Slot 0 holds the experience, which has no tooltip, and slot 1 the first item.
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        auto* hold = Rewards().slots[static_cast<std::size_t>(c.slot)]->GetGameObject().GetComponent<game::hud::HoldPressButton>();
        ASSERT_NE(hold, nullptr);
        platform::PointerEventData press;
        hold->OnPointerDown(press);
        // The tooltip answers to a hold, so twenty frames pass between press and release. One
        // frame after the release it must be gone.
        Step(20);
        EXPECT_EQ(Shown(Rewards().tooltip.Get()), c.tooltip) << "slot " << c.slot;
        hold->OnPointerUp(press);
        Step();
        EXPECT_FALSE(Shown(Rewards().tooltip.Get()));
    }
    EXPECT_EQ(Rewards().ItemOf(1), 3) << "gold first, in item order";
}

TEST_F(QuestWindowHome, TheGoalLineShowsAgainOnALanguageChangeAndABlankHintHides) {
    Open();
    // The title already reads correctly, so it is overwritten first. Without that the check would
    // pass even if the language event did nothing.
    Goal().title->SetText("stale");
    platform::LocalizationManager::OnLocalizeEvent.Invoke();
    EXPECT_EQ(Goal().title->GetText(), "Gather 10 wood");
    // A hint of blanks alone is treated like an empty one, so the block does not take up room with
    // nothing to read.
    for (const char* hint : {"", "   "}) {
        Info().hintBlock->Show(hint);
        EXPECT_FALSE(Shown(Info().hintBlock.Get())) << "'" << hint << "'";
    }
    // The colour is written as six hex digits without its alpha: red 1, green 0 and blue 0 become
    // FF0000.
    EXPECT_EQ(game::hud::QuestWindowGoalInfoController::ProgressText({1, 0, 0, 1}, 3, 10), "<color=#FF0000>3</color>/10");
}

// Presses in any order, with any gold: the gold the window takes is the price
// of each quest it actually skipped, once.
TEST_F(QuestWindowHome, GoldSpentIsThePriceOfEachQuestSkipped) {
    // The fixed seed makes each run press the same things. The numbers are taken straight from the
    // generator with a remainder, so they do not depend on how a library implements its
    // distributions.
    std::mt19937 random(128);
    std::int64_t expected = 0;
    Open();
    for (int press = 0; press < 60; ++press) {
        // Gold is reset to 0 through 39 before every press, so skips meet both too little and
        // enough of it.
        SetGold(static_cast<std::int32_t>(random() % 40));
        const int what = static_cast<int>(random() % 4);
        game::IQuestInfo* selected = window->Selected();
        if (what == 0 && Shown(window->skipButton.Get()) && selected) {
            // The id and the price are read before the tap, because the tap may change the
            // selection and the state they come from.
            const std::int64_t id = selected->Id();
            const std::int32_t price = selected->SkipPrice();
            const bool running = Story().IsQuestInProgress(id);
            // Strictly more than the price is needed, as in the window itself: 5 gold does not buy
            // a skip for 5.
            const bool enough = Gold().Gold() > price;
            Tap(window->skipButton->button.Get());
            // The price is added when the quest was running, could be paid for and is completed
            // after the tap. Any other tap on the button must cost nothing, or the totals differ.
            if (running && enough && Story().IsQuestCompleted(id)) expected += price;
        } else if (what == 1 && Shown(window->completeButton.Get())) {
            Tap(window->completeButton->button.Get());
        } else if (what == 2) {
            const auto& rows = window->questSelector->Rows();
            // The remainder below would divide by zero on an empty list.
            if (!rows.empty()) {
                const auto& row = rows[random() % rows.size()];
                // The selector keeps hidden rows, and Tap fails on a hidden button, so a hidden
                // pick is passed over.
                if (Shown(row.Get())) Tap(row->button.Get());
            }
        } else {
            // This branch also takes the skip and hand-in presses whose button is not showing.
            // Reopening lets the run continue from whatever tab or selection it had reached.
            Tap(allQuests->closeButton.Get());
            Open();
        }
    }
    std::int64_t spent = 0;
    for (const std::int64_t each : heard.skipSpent) spent += each;
    // Without at least one paid skip both totals would be zero and the last check would say
    // nothing.
    EXPECT_GT(heard.skipSpent.size(), 0u);
    EXPECT_EQ(spent, expected);
}

}  // namespace
}  // namespace questwindowtest
