// The daily quest window of the shipped home HUD in a real run: once the start
// quest is done its button opens it on the first day's quests; the quest done
// at once (coming back to the game) pays its points through its take button,
// the bar moves to the first mark, and that mark pays its reward once, whatever
// is pressed again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/NotificationSetEvent.h"
#include "game/core/events/RewardEvents.h"
#include "game/core/GameCore.h"
#include "game/loot/mail/MailController.h"
#include "game/progression/dailyquests/DailyQuestController.h"
#include "game/progression/dailyquests/DailyQuestEvents.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/battlepass/BattlePassController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/events/EventData.h"
#include "screens/hud/battlepass/BattlePassNoticeView.h"
#include "screens/hud/dailyquests/DailyQuestWindow.h"
#include "screens/hud/meta/CoreControllers.h"
#include "screens/hud/meta/ItemRarityFrame.h"
#include "screens/hud/meta/RarityStyleCatalog.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/screens/hud/dailyquests/DailyRewardClaimLog.h"

namespace dailyquesttest {

// Boots the game as far as its home scene and drives the daily quest window with clicks, reading
// the outcome from the views, the quest controller, the mail and the run's log. The fixture finds
// the window and the controller that the tests share. Event logs like this one subscribe to the
// HUD's bus and collect what is announced while a test taps. The long window test is a single
// sequence in which each block relies on the taps before it, so its blocks can't be reordered. The
// other tests look at startup warnings, icon lookup and the rarity frame.
class BadgeLog : public platform::Object {
    HF_TYPE_BODY(BadgeLog)
public:
    std::vector<std::int32_t> values;
    void On(const game::NotificationSetEvent& e) {
        // The event carries a notification type, so the filter keeps other notifications' values
        // out; without it the first and last values read later could belong to another badge.
        if (e.Type == game::NotificationType::DailyQuests) values.push_back(e.Value);
    }
};
HF_TYPE(BadgeLog, "Tests.DailyQuests.BadgeLog", HF_BASES(platform::Object), .module = "Tests")


namespace {

using game::hud::DailyQuestWindow;

class DailyQuestHomeTest : public ::testing::Test {
protected:
    // Hands the click straight to the button, so a view drawn above it, such as the notification
    // opened by a claim, doesn't take the press.
    static void Tap(platform::Button& button) {
        platform::PointerEventData click;
        button.OnPointerClick(click);
    }
    void SetUp() override {
        ASSERT_TRUE(run.StartUp(true));
        // A failed ASSERT in SetUp also keeps the test body from running, so no test goes on with
        // a null window or in another scene.
        ASSERT_TRUE(run.Engine().RunUntil(
            [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120));
        run.Engine().StepFrames(3);
        window = platform::FindObjectOfType<DailyQuestWindow>(true);
        ASSERT_NE(window, nullptr);
        quests = game::hud::CoreController<game::DailyQuestController>();
        ASSERT_NE(quests, nullptr);
    }
    // The story quest that switches the daily quests on ("StartQuest"), done.
    void FinishStartQuest() {
        EXPECT_FALSE(quests->IsEnabled()) << "off until the start quest is done";
        game::QuestManager* story = game::GameCore::Instance()->FindManager<game::QuestManager>();
        // A failed ASSERT here returns from this helper alone; the calling test carries on with
        // the failure recorded.
        ASSERT_NE(story, nullptr);
        ASSERT_TRUE(story->IsQuestInProgress(2));
        // Skipping stands in for playing the quest. No frame is stepped before the next check, so
        // the daily quests must switch on within this call.
        story->SkipQuest(2);
        EXPECT_TRUE(quests->IsEnabled());
    }

    platform::testing::TemporaryFolder data;
    // Members are built in declaration order and destroyed in reverse, so the folder exists before
    // the game takes its path and is removed after the game is gone. Keep `data` above `run`.
    gametest::BootedGame run{data.Path()};
    // Both pointers are borrowed from the running game and are valid only while `run` lives.
    DailyQuestWindow* window = nullptr;
    game::DailyQuestController* quests = nullptr;
};

TEST_F(DailyQuestHomeTest, AFreshStartWarnsOfNoMissingPart) {
    // Info entries are passed over. The rest fail the test only if they contain one of the five
    // fragments, so an unrelated warning is tolerated here.
    for (const auto& entry : run.log.Entries()) {
        if (entry.level == platform::LogLevel::Info) continue;
        for (const char* part : {"DailyQuest", "BattlePass", "Premium", "NextDay", "Controller Missing"})
            EXPECT_EQ(entry.message.find(part), std::string::npos) << entry.message;
    }
    auto* battlePass = game::hud::CoreController<game::BattlePassController>();
    ASSERT_NE(battlePass, nullptr);
    EXPECT_EQ(battlePass->Current(), nullptr) << "no season before the first map entry";
    EXPECT_NE(platform::FindObjectOfType<game::hud::BattlePassNoticeView>(true), nullptr);
}

TEST_F(DailyQuestHomeTest, TheWindowListsTheDaysQuestsAndATakenQuestMovesTheBar) {
    BadgeLog badge;
    // Subscribed before the start quest is finished, so that the first value recorded is the one
    // for the quest done at once.
    game::hud::CoreBus()->Subscribe<game::NotificationSetEvent>(&badge, &BadgeLog::On);
    EXPECT_FALSE(window->IsOpen());
    ASSERT_NE(window->badge.Get(), nullptr);
    FinishStartQuest();
    EXPECT_TRUE(quests->DailyQuestEntities().empty()) << "the window asks for the day's set";
    Tap(*window->openButton.Get());
    run.Engine().StepFrames(2);
    ASSERT_TRUE(window->IsOpen());
    EXPECT_TRUE(window->badge->badge->ActiveSelf()) << "the quest done at once waits";

    // The first day's four quests.
    game::hud::DailyQuestListView& list = *window->questList.Get();
    // Fatal on a mismatch, because the loop below indexes four rows.
    ASSERT_EQ(list.Rows().size(), 4u);
    // Both arrays follow row order. Index 2 is the quest completed at once, so it alone reads 1/1
    // and has a take button that can be pressed.
    const char* descriptions[] = {"Chop 10 wood", "Kill 5 zombies", "Come back to the game", "Gather 5 stones"};
    const char* progress[] = {"0/10", "0/5", "1/1", "0/5"};
    for (int i = 0; i < 4; ++i) {
        game::hud::DailyQuestItemView& row = *list.Rows()[i].Get();
        // The row's description holds a localisation term; the words on screen are in the Text
        // component on the same object.
        auto* description = row.description->GetGameObject().GetComponent<platform::Text>();
        EXPECT_EQ(description->GetText(), descriptions[i]);
        EXPECT_EQ(row.progressText->GetText(), progress[i]);
        EXPECT_EQ(row.takeButton->Interactable(), i == 2) << i;
    }
    EXPECT_TRUE(list.Rows()[2]->icon->GetGameObject().ActiveSelf()) << "\"coins\" is a catalogue icon";
    EXPECT_FALSE(list.Rows()[1]->icon->GetGameObject().ActiveSelf()) << "no icon text, no icon";

    game::hud::DailyQuestRewardTrack& track = *window->rewardTrack.Get();
    ASSERT_EQ(track.Marks().size(), 5u) << "the five tiers of level 1";
    Tap(*list.Rows()[2]->takeButton);
    EXPECT_EQ(quests->Points(), 20);
    EXPECT_TRUE(list.Rows()[2]->collectedMark->ActiveSelf());
    EXPECT_FALSE(list.Rows()[2]->takeButton->Interactable());
    game::hud::DailyQuestPointsBar& bar = *track.pointsBar.Get();
    // Each mark gets an equal share of the bar, whatever points it requires: 20 points reach the
    // first of five marks, so the target is 1/5. The target is right at once, while the slider
    // needs the frames stepped below to catch up.
    EXPECT_NEAR(bar.TargetValue(), 1.0f / 5, 1e-5f);
    run.Engine().StepFrames(12, 0.1f);  // past the bar's one-second fill
    EXPECT_NEAR(bar.slider->Value(), 1.0f / 5, 1e-3f) << "the bar moved to the first mark";
    EXPECT_TRUE(track.Marks()[0]->readyObject->ActiveSelf());

    DailyRewardClaimLog claims;
    game::hud::CoreBus()->Subscribe<game::DailyRewardClaimed>(&claims, &DailyRewardClaimLog::On);
    auto* mail = game::hud::CoreController<game::MailController>();
    ASSERT_NE(mail, nullptr);
    // Counted before the presses, so letters already in the mail don't matter and only the
    // increase of two is checked.
    const std::int32_t letters = mail->LiveCount();
    // The first tap on the mark claims the tier. The row's quest was taken earlier, so the other
    // five taps must change nothing. Points stay at 20 because claiming a mark doesn't spend them.
    for (int press = 0; press < 3; ++press) {
        Tap(*track.Marks()[0]->takeButton);
        Tap(*list.Rows()[2]->takeButton);
    }
    EXPECT_EQ(quests->Points(), 20);
    EXPECT_TRUE(quests->OrderedRewards()[0]->IsCollected());
    // Tier 1 is paid once through the rewards controller: reward 1's wood and stones reach the mail.
    EXPECT_EQ(claims.points, (std::vector<std::int32_t>{20}));
    EXPECT_EQ(mail->LiveCount(), letters + 2);
    EXPECT_TRUE(run.log.Errors().empty());
    game::hud::CoreBus()->Unsubscribe<game::DailyRewardClaimed>(&claims, &DailyRewardClaimLog::On);
    // The view has a header for daily quests and one for mail, so the pair of checks tells which
    // kind of claim it was opened for.
    EXPECT_TRUE(track.notificationView->IsShown());
    EXPECT_TRUE(track.notificationView->dailyQuestHeader->ActiveSelf());
    EXPECT_FALSE(track.notificationView->mailHeader->ActiveSelf());
    EXPECT_FALSE(track.notificationView->rewardsPanel->Items().empty());
    EXPECT_FALSE(track.notificationView->rewardsPanel->Cells().empty()) << "the HUD's row lays out reward cells";

    // The second mark needs more than the 20 points held, so its button leads to the preview
    // instead of a claim.
    Tap(*track.Marks()[1]->takeButton);
    EXPECT_TRUE(track.previewPopup->IsShown()) << "a mark not reached shows its reward";
    EXPECT_FALSE(quests->OrderedRewards()[1]->IsCollected());
    // The badge counted the quest done at start, then the mark it made ready, then nothing.
    run.Engine().StepFrames(2);
    // Fatal, because front() and back() on an empty vector are undefined.
    ASSERT_FALSE(badge.values.empty());
    EXPECT_EQ(badge.values.front(), 1);
    EXPECT_EQ(badge.values.back(), 0);
    EXPECT_FALSE(window->badge->badge->ActiveSelf());
    Tap(*track.notificationView->closeButton.Get());
    EXPECT_FALSE(track.notificationView->IsShown());
    run.Engine().StepFrames(2);
    EXPECT_EQ(badge.values.back(), 0);
    // The bus was given the address of a local object, so the subscription has to end before the
    // test returns.
    game::hud::CoreBus()->Unsubscribe<game::NotificationSetEvent>(&badge, &BadgeLog::On);
}

TEST_F(DailyQuestHomeTest, QuestIconsComeFromItemsOrTheCatalogueAndOtherTextShowsNone) {
    const game::hud::DailyQuestListView& list = *window->questList.Get();
    game::ItemController* items = game::ItemController::Controller();
    ASSERT_NE(items, nullptr);
    // Text that is a number is taken as an item id: "21" gives the icon of item 21.
    EXPECT_EQ(list.IconOf("21"), items->GetItemConfigById(21).ItemIcon());
    const platform::Sprite* coins = list.IconOf("coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Name(), "coins");
    EXPECT_EQ(list.IconOf(""), nullptr);
    // Cleared so that the warning found below comes from this lookup and not from startup.
    run.log.Clear();
    EXPECT_EQ(list.IconOf("Icon_Wood"), nullptr);
    EXPECT_TRUE(run.log.Contains("Icon_Wood", platform::LogLevel::Warning));
}

TEST_F(DailyQuestHomeTest, TheDescriptionFrameTakesTheRarityStyleAndARarityWithoutOneLosesTheFrame) {
    const auto* shipped = platform::Resources::Load<game::hud::RarityStyleCatalog>("RarityStyleCatalog");
    ASSERT_NE(shipped, nullptr);
    // Every rarity of the table has a style, and the available reward cell finds "Green".
    for (const char* rarity : {"common", "uncommon", "rare", "epic", "legendary", "Green"})
        EXPECT_NE(shipped->StyleOf(rarity), nullptr) << rarity;
    EXPECT_NE(shipped->SpriteNamed("Green"), nullptr);
    EXPECT_FALSE(run.log.Contains("RarityStyleCatalog", platform::LogLevel::Warning));

    auto* frame = platform::FindObjectOfType<game::hud::ItemRarityFrame>(true);
    ASSERT_NE(frame, nullptr);
    game::ItemController* items = game::ItemController::Controller();
    const game::IItemBase* wood = items->GetItemConfigByName("wood");
    const game::IItemBase* axe = items->GetItemConfigByName("axe");
    ASSERT_TRUE(wood && axe && wood->RarityConfig());
    const platform::Color kept{0.1f, 0.2f, 0.3f, 1};

    // With no previous item there is no rarity to compare with, so the style is applied in full:
    // the frame colour goes to the tint, the sprite and light colour to the frame image.
    frame->OnItemChanged(nullptr, wood);
    const game::RarityStyle* common = shipped->StyleOf(wood->RarityConfig()->RarityId);
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(frame->tint->GetColor(), common->FrameColor);
    EXPECT_EQ(frame->frame->overrideSprite, common->Sprite);
    EXPECT_EQ(frame->frame->GetColor(), common->LightColor);

    // A colour set by hand shows up any restyling, since that would overwrite it.
    frame->tint->SetColor(kept);
    // This counts as no change only while wood and axe share a rarity in the item table.
    frame->OnItemChanged(wood, axe);
    EXPECT_EQ(frame->tint->GetColor(), kept) << "the same rarity changes nothing";

    game::hud::RarityStyleCatalog onlyGreen;
    onlyGreen.styles = {*shipped->StyleOf("Green")};
    frame->catalog = &onlyGreen;
    // Wood's rarity has no entry in this catalogue, so the override sprite is cleared while the
    // tint keeps its colour.
    frame->OnItemChanged(nullptr, wood);
    EXPECT_EQ(frame->tint->GetColor(), kept);
    EXPECT_EQ(frame->frame->overrideSprite, nullptr);
    // The catalogue is a local object, so the frame must let go of its address before the test
    // ends.
    frame->catalog = nullptr;
}

}  // namespace
}  // namespace dailyquesttest
