// The shipped mailbox at home, driven headless by pointer input: the HUD's
// mail button with its badge opens the window with one row per gift, newest
// on top; a take moves the gift into the bag and its row follows; timed rows
// count down and leave at their end; a full bag disables every take; the shelf
// shows the owned loot boxes and opens their window, after which the mailbox
// shows again; the store and the close button hide it, and closing it counts
// for the companion's agreed mail quest.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/items/IItemBase.h"
#include "game/locations/quests/MiaQuests.h"
#include "game/loot/lootbox/LootboxController.h"
#include "game/monetisation/rewards/RewardGrantEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputScript.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/lootbox/LootboxWindow.h"
#include "screens/mail/MailButtonView.h"
#include "screens/mail/MailboxLootboxShelf.h"
#include "screens/mail/MailboxWindow.h"
#include "tests/game/loot/mail/MailGame.h"
#include "ui/general/TutorialPressReporter.h"
#include "ui/general/TutorialTargetMarker.h"
#include "ui/windows/UIWindow.h"
#include "ui/windows/WindowEvents.h"

namespace mailboxscreentest {
namespace {

using namespace mailtest;
using game::mail::MailboxWindow;
using game::mail::MailItemView;

// Passing true includes inactive objects in the search, which the tests need because the mailbox
// is hidden at start. With several matches the first is returned, with none a null that the caller
// must check.
template <class T>
T* Find() {
    auto found = platform::FindObjectsOfType<T>(true);
    return found.empty() ? nullptr : found.front();
}
std::string TextOf(const platform::WeakRef<platform::Text>& text) { return text ? text->GetText() : "<none>"; }

// gtest builds a new fixture for each test, so each one boots its own game through run and no
// taken gift or spent box carries over.
class MailboxScreenTest : public ::testing::Test {
protected:
    // A fatal assertion in SetUp keeps the test body from running, which is why the tests use
    // window, button and shelf without checking them again.
    void SetUp() override {
        window = Find<MailboxWindow>();
        button = Find<game::mail::MailButtonView>();
        shelf = Find<game::mail::MailboxLootboxShelf>();
        ASSERT_NE(window, nullptr) << "the home scene holds the mailbox";
        ASSERT_NE(button, nullptr);
        ASSERT_NE(shelf, nullptr);
    }
    // Sends a real move, press and release at the object's screen position, so the UI itself
    // decides whether the press counts. That matters for the disabled take button, which a direct
    // onClick call would not put to the test. The five steps let the script play out before the
    // caller looks at the result.
    void Tap(const platform::GameObject& object) {
        const platform::Vector2 at =
            platform::RectTransformUtility::WorldToScreenPoint(nullptr, object.GetTransform().Position());
        platform::InputScript().MoveMouse(at).Wait(1).MouseDown(0, at).Wait(1).MouseUp(0, at).Wait(1).Play();
        run.Step(5);
    }
    bool Shown() const { return window->IsActive(); }
    // The rows as the player sees them, top first: item name and count text.
    std::vector<std::string> Rows() const {
        // Walks the children of rowsParent in their order on screen, skipping inactive ones and
        // those without a MailItemView. The window's own Rows() need not have this order.
        std::vector<std::string> out;
        for (platform::Transform* child : window->rowsParent->Children())
            if (auto* row = child->GetGameObject().GetComponent<MailItemView>(); row && child->GetGameObject().ActiveSelf())
                out.push_back(TextOf(row->nameText) + " " + TextOf(row->countText));
        return out;
    }
    // Returns the first match in the order of window->Rows(). When a timed and an untimed gift
    // share a name, the merge test relies on this being the older, untimed row, although the timed
    // one is on top on screen.
    MailItemView* RowNamed(const std::string& name) const {
        for (MailItemView* row : window->Rows())
            if (TextOf(row->nameText) == name) return row;
        return nullptr;
    }
    // The assertion ends only this helper, not the test that called it, so a mailbox that failed
    // to open is reported here and the caller's next checks still run.
    void Open() {
        Tap(button->GetGameObject());
        ASSERT_TRUE(Shown()) << "the mail button opened the mailbox";
    }

    // Constructed with the fixture, before SetUp runs, so the home scene already stands when SetUp
    // searches it.
    MailGame run;
    // This pointer and the two below are borrowed from the scene and stay null until SetUp fills
    // them.
    MailboxWindow* window = nullptr;
    game::mail::MailButtonView* button = nullptr;
    game::mail::MailboxLootboxShelf* shelf = nullptr;
};

TEST_F(MailboxScreenTest, TheButtonOpensTheStarterGiftsUnderItsBadgeAndATakeEmptiesARow) {
    EXPECT_FALSE(Shown()) << "hidden at start";
    EXPECT_TRUE(button->badge->badge->ActiveSelf());
    EXPECT_EQ(TextOf(button->badge->countText), "4");
    Open();
    // Keyed by name, so the comparison further down checks the gifts and their counts but not
    // their order.
    std::map<std::string, std::string> rows;
    for (MailItemView* row : window->Rows()) {
        rows[TextOf(row->nameText)] = TextOf(row->countText);
        EXPECT_FALSE(row->countdown->ActiveSelf()) << "untimed gifts show no countdown";
        EXPECT_FALSE(row->fullLabel->ActiveSelf());
        const auto* marker = row->takeButton->GetGameObject().GetComponent<game::general::TutorialTargetMarker>();
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->Key(), "Mail/MailItem_" + row->Entity()->ResultItem()->ItemName());
        const auto* reporter = row->takeButton->GetGameObject().GetComponent<game::general::TutorialPressReporter>();
        ASSERT_NE(reporter, nullptr) << "the tutorial hears the take button's press";
        // Marker and reporter must carry the same key: the target the tutorial points at and the
        // press it hears are then one and the same.
        EXPECT_EQ(reporter->key, marker->Key());
    }
    EXPECT_EQ(rows, (std::map<std::string, std::string>{
                        {"Axe", "x1"}, {"Canned Beans", "x3"}, {"Water Bottle", "x2"}, {"Bandage", "x3"}}));

    MailItemView* bandage = RowNamed("Bandage");
    ASSERT_NE(bandage, nullptr);
    Tap(bandage->takeButton->GetGameObject());
    // One take moves the whole stack: the row said "x3" and the bag now holds 3. From here on the
    // row is looked up again by name, since the bandage pointer belongs to a row that has left.
    EXPECT_EQ(MailGame::InBag(kBandage), 3);
    EXPECT_EQ(window->Rows().size(), 3u);
    EXPECT_EQ(RowNamed("Bandage"), nullptr) << "the emptied gift's row is gone";
    EXPECT_EQ(TextOf(button->badge->countText), "3");
    EXPECT_TRUE(run.game->log.Contains("[MailController] 1 \"bandage\" reached the bag (Mailbox)"));

    // The close button hides it; the store hides it too.
    Tap(window->closeButton->GetGameObject());
    EXPECT_FALSE(Shown());
    Open();
    // Only the event is published, no store is opened. The mailbox reacts to the window id within
    // the Publish call, as no frame is stepped before the check.
    game::GameManager::Instance()->Bus()->Publish(game::WindowOpenedEvent("store"));
    EXPECT_FALSE(Shown());
    gametest::ExpectNoErrors(run.game->log);
}

TEST_F(MailboxScreenTest, ClosingTheMailboxCompletesTheCompanionsAgreedMailQuest) {
    game::MiaQuests* chain = game::MiaQuests::Instance();
    ASSERT_NE(chain, nullptr) << "the companion's quest chain stands at home";
    game::MiaQuest* mail = nullptr;
    // Looks the quest up by type, so its place in the chain does not matter. The pointer aims into
    // chain->quests itself, so setting the status below changes the live quest.
    for (game::MiaQuest& quest : chain->quests)
        if (quest.type == game::MiaQuestType::CheckMail) mail = &quest;
    ASSERT_NE(mail, nullptr);
    // Not yet agreed: looking at the mail does not count.
    Open();
    Tap(window->closeButton->GetGameObject());
    EXPECT_EQ(mail->status, game::MiaQuestStatus::None);

    // Sets the agreement directly instead of playing the conversation that leads to it. It has to
    // stand before the window closes, because closing is the moment that counts.
    mail->status = game::MiaQuestStatus::Agree;
    Open();
    EXPECT_EQ(mail->status, game::MiaQuestStatus::Agree) << "opening alone does not finish it";
    Tap(window->closeButton->GetGameObject());
    EXPECT_FALSE(Shown());
    EXPECT_EQ(mail->status, game::MiaQuestStatus::Success);
    gametest::ExpectNoErrors(run.game->log);
}

TEST_F(MailboxScreenTest, AMergedGiftRefreshesItsRowAndATimedOneGetsItsOwnOnTop) {
    Open();
    // The last argument is the gift's lifetime in days, with 0 for untimed. These 2 beans join the
    // untimed starter gift of 3, giving "x5" in the same row.
    MailGame::Mail().AddItem(kBeans, 2, 0);
    EXPECT_EQ(window->Rows().size(), 4u) << "no second row";
    EXPECT_EQ(TextOf(RowNamed("Canned Beans")->countText), "x5");
    // A lifetime of 2 days keeps this gift apart from the untimed beans, so it adds a fifth row
    // instead of raising the count to 6.
    MailGame::Mail().AddItem(kBeans, 1, 2);
    ASSERT_EQ(window->Rows().size(), 5u);
    EXPECT_EQ(Rows().front(), "Canned Beans x1") << "the newest row is on top";
    EXPECT_EQ(TextOf(RowNamed("Canned Beans")->countText), "x5") << "the untimed row keeps its own count";
    gametest::ExpectNoErrors(run.game->log);
}

// A gift living for the given days is looked at laterMs after it was added and must then show the
// text, with the unfinished hour cut off rather than rounded up.
struct CountdownCase {
    std::int32_t days;
    std::int64_t laterMs;
    const char* text;
};

TEST_F(MailboxScreenTest, TimedRowsCountDownInDaysAndHoursAndLeaveAtTheirEnd) {
    const std::vector<CountdownCase> cases = {
        {1, 60'000, "0d 23h"},             // 23 h 59 min left
        {3, 23 * kHourMs, "2d 1h"},        // 49 h left
    };
    // The starter gifts go first, so that the one timed gift is the only row. Each case also ends
    // with an empty mail, which the next one builds on.
    MailGame::EmptyMail();
    Open();
    for (const CountdownCase& c : cases) {
        SCOPED_TRACE(c.text);
        run.Advance(0);  // the time service back on the device's exact time
        MailGame::Mail().AddItem(kWood, 1, c.days);
        ASSERT_EQ(window->Rows().size(), 1u);
        // Valid only while the gift lives: the row is read after the first advance and not touched
        // after the second, which removes it.
        MailItemView* row = window->Rows().front();
        run.Advance(c.laterMs);
        EXPECT_TRUE(row->countdown->ActiveSelf());
        EXPECT_EQ(TextOf(row->countdownText), c.text);
        // Advances by what is left, so both steps add up to exactly the lifetime. For 3 days that
        // is 72 h less 23 h, or 49 h.
        run.Advance(c.days * 24 * kHourMs - c.laterMs);
        EXPECT_TRUE(window->Rows().empty()) << "the row left at its end while the window was open";
        EXPECT_TRUE(MailGame::Records().empty()) << "and the gift left the mail";
        // The count is written even when the badge itself is switched off, so the text reads "0"
        // and not the last number shown.
        EXPECT_EQ(TextOf(button->badge->countText), "0");
        EXPECT_FALSE(button->badge->badge->ActiveSelf());
    }
    gametest::ExpectNoErrors(run.game->log);
}

TEST_F(MailboxScreenTest, AFullBagShowsEveryRowFullWithItsTakeDisabled) {
    // The bag is filled before the window opens, so the rows must come up as full without any
    // change to the bag while they are shown.
    MailGame::LeaveRoom(kStone, 0, 50);
    Open();
    ASSERT_EQ(window->Rows().size(), 4u);
    for (MailItemView* row : window->Rows()) {
        SCOPED_TRACE(TextOf(row->nameText));
        EXPECT_TRUE(row->fullLabel->ActiveSelf());
        EXPECT_FALSE(row->takeButton->Interactable());
    }
    Tap(RowNamed("Axe")->takeButton->GetGameObject());
    EXPECT_EQ(MailGame::Records().size(), 4u) << "a disabled take takes nothing";
    gametest::ExpectNoErrors(run.game->log);
}

TEST_F(MailboxScreenTest, TheShelfOpensAnOwnedBoxAndTheMailboxShowsAgainAfterItsWindowCloses) {
    auto* lootboxes = MailGame::Controllers().Get<game::LootboxController>();
    ASSERT_NE(lootboxes, nullptr);
    // The grant goes over the bus as a reward would, two boxes of id 104. Both share one cell,
    // which is why the shelf holds 1 cell with the count "2".
    game::GameManager::Instance()->Bus()->Publish(game::LootboxGrant(104, 2));
    run.Step();
    Open();
    ASSERT_EQ(shelf->Cells().size(), 1u);
    game::mail::StorePackLabel* cell = shelf->CellOf(104);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->CountText(), "2");
    EXPECT_FALSE(cell->Term().empty());

    auto* boxWindow = Find<game::lootbox::LootboxWindow>();
    ASSERT_NE(boxWindow, nullptr);
    Tap(cell->GetGameObject());
    ASSERT_TRUE(boxWindow->window->IsVisible()) << "the cell opened the loot box window";
    EXPECT_FALSE(Shown()) << "in the mailbox's place";
    // Hides the box window directly. The mailbox is given three steps to come back before it is
    // checked.
    boxWindow->window->Hide();
    run.Step(3);
    EXPECT_TRUE(Shown()) << "the mailbox is back after the box window closed";

    // A box spent to 0 leaves the shelf.
    std::vector<game::LootboxItem> items;
    lootboxes->OpenLootboxes(104, 1, items);
    // The count goes from 2 to 1 and is read without a step in between. After the second box the
    // test steps once before it expects the cell to be gone.
    EXPECT_EQ(shelf->CellOf(104)->CountText(), "1");
    items.clear();
    lootboxes->OpenLootboxes(104, 1, items);
    run.Step();
    EXPECT_TRUE(shelf->Cells().empty());
    gametest::ExpectNoErrors(run.game->log);
}

// The forest's HUD carries the mailbox too: there its button shows the same
// badge and opens the same gifts.
TEST(MailboxOnTheRoad, TheForestsMailButtonOpensTheGiftsUnderItsBadge) {
    MailGame run;
    ASSERT_NE(platform::SceneManager::LoadSceneAsync("Level02"), nullptr);
    // Loading runs over several frames, so the engine is driven until Level02 is the active scene,
    // with 300 as the limit. Button and window are searched only afterwards, so that they come
    // from the forest and not from home.
    ASSERT_TRUE(run.game->Engine().RunUntil(
        [] { return platform::SceneManager::GetActiveScene().name == "Level02"; }, 300));
    run.Step(5);
    auto* button = Find<game::mail::MailButtonView>();
    auto* window = Find<MailboxWindow>();
    ASSERT_NE(button, nullptr) << "Level02's HUD holds the mail button";
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(button->badge->countText), "4");
    EXPECT_FALSE(window->IsActive());
    // The same press as the fixture's Tap, written out because this test runs without the fixture.
    const platform::Vector2 at =
        platform::RectTransformUtility::WorldToScreenPoint(nullptr, button->GetTransform().Position());
    platform::InputScript().MoveMouse(at).Wait(1).MouseDown(0, at).Wait(1).MouseUp(0, at).Wait(1).Play();
    run.Step(5);
    EXPECT_TRUE(window->IsActive()) << "the button opened the mailbox";
    EXPECT_EQ(window->Rows().size(), 4u);
    gametest::ExpectNoErrors(run.game->log);
}

}  // namespace
}  // namespace mailboxscreentest
