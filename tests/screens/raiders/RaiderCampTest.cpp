// The raiders' camp at the shipped home: the proposal by raider state, the
// job's acceptance, the loot share window (its worth, answer, reward and
// buttons, a share paid, a share paying nothing, a refusal, an empty result
// table) and what a quit does to items left in it.
#include "tests/screens/raiders/RaiderCamp.h"

#include "game/progression/raiders/RaiderQuests.h"

namespace raidertest {
namespace {

constexpr std::uint32_t kStimulant = 19;  // worth 10, stacks of 5
constexpr std::uint32_t kScrap = 23;      // worth 1, stacks of 50

// One talk at a given raider state: the text expected in the dialog, whether it offers the agree
// button instead of OK, and then the state, events and share window it must leave behind.
struct ProposalCase {
    std::int32_t state;
    std::string dialogText;  // empty: no dialog
    bool agree;
    std::int32_t after;
    std::vector<std::string> heard;
    bool shareOpen;
};

// All cases run in one game, so each sets its own state and the end of the loop closes whatever is
// still open before the next talk.
TEST_F(RaiderCamp, EachRaiderStateAnswersTheTalkWithItsOwnStep) {
    const ProposalCase cases[] = {
        {0, "Do a few jobs for us first. Come back when they are all done", false, 15, {}, false},
        {10, "Do a few jobs for us first. Come back when they are all done", false, 15, {}, false},
        {15, "", false, 15, {}, false},
        {20, "We are planning a raid on a supply site: join us and share what you bring back", true, 20, {}, false},
        {25, "Good luck out there. Find the site and come back with loot", false, 25, {}, false},
        {30, "", false, 30, {"shop active sale"}, true},
        {60, "", false, 60, {"message We have no job for you now"}, false},
    };
    for (const ProposalCase& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state));
        Raiders().SetRaiderStatus(c.state);
        heard.events.clear();
        // The quest counters keep running from case to case, so only the difference made by this
        // talk is compared.
        const int setups = game::RaiderQuests::Current().setups;
        const int shown = game::RaiderQuests::Current().shown;
        Talk();
        auto& dialog = Dialog();
        EXPECT_EQ(dialog.IsVisible(), !c.dialogText.empty());
        if (!c.dialogText.empty()) {
            EXPECT_EQ(dialog.titleText.Get()->text, "Raiders");
            EXPECT_NE(dialog.descriptionText.Get()->text.find(c.dialogText), std::string::npos)
                << dialog.descriptionText.Get()->text;
            EXPECT_EQ(Active(dialog.agreeButton), c.agree);
            EXPECT_EQ(Active(dialog.okButton), !c.agree);
            // Also invoked in state 20, where the OK button is inactive: the state must still be
            // 20 afterwards, while whether the dialog closed is left open and tidied up below.
            dialog.okButton.Get()->onClick.Invoke();
            Step();
            if (!c.agree) {
                EXPECT_FALSE(dialog.IsVisible()) << "OK closes the dialog";
            }
        }
        EXPECT_EQ(Status(), c.after);
        EXPECT_EQ(heard.events, c.heard);
        EXPECT_EQ(Share().IsVisible(), c.shareOpen);
        // States 0 and 10 set the quests up once on their way to 15. State 15 also ends at 15, so
        // it is excluded here: its quests already exist and are only shown again.
        EXPECT_EQ(game::RaiderQuests::Current().setups - setups, c.after == 15 && c.state != 15 ? 1 : 0);
        EXPECT_EQ(game::RaiderQuests::Current().shown - shown, c.state == 15 ? 1 : 0) << "the raiders' quests show";
        // Closing comes after the checks, so any event it sends is wiped by the clear at the start
        // of the next case.
        if (Share().IsVisible()) Share().Close();
        if (dialog.IsVisible()) dialog.Ok();
        Step();
    }
}

TEST_F(RaiderCamp, AgreeingToTheJobMovesOnOnceAndAsksForAFreshShop) {
    Raiders().SetRaiderStatus(20);
    Talk();
    // Drops what the talk itself recorded, leaving only the events of the agreement to compare.
    heard.events.clear();
    const int updates = game::RaiderQuests::Current().updates;
    Dialog().agreeButton.Get()->onClick.Invoke();
    Step();
    EXPECT_EQ(Status(), 25);
    EXPECT_FALSE(Dialog().IsVisible());
    EXPECT_EQ(heard.events, (std::vector<std::string>{"message Good luck out there. Find the site and come back with loot",
                                                      "generate shop"}));
    EXPECT_EQ(game::RaiderQuests::Current().updates, updates + 1);

    // A later agree (the state has moved on) changes nothing.
    heard.events.clear();
    Raiders().SetRaiderStatus(50);
    // Called directly, since the dialog is already closed and its button cannot be reached by a
    // player. With state 50 the call must neither set 25 again nor ask for another shop.
    Dialog().Agree();
    EXPECT_EQ(Status(), 50);
    EXPECT_EQ(heard.events, std::vector<std::string>{});
}

TEST_F(RaiderCamp, TheShareWindowShowsOnlyItsFirstTenSlots) {
    OpenShare();
    ASSERT_EQ(ShareItems().CollectionSize(), 12u);
    auto* view = platform::GameObject::Find("RaiderCanvas/RaiderTraderWindow/Slots")
                     ->GetComponent<game::inventory::ItemCollectionView>();
    int shown = 0;
    // A slot without a view counts as not shown. Slot 10 does have one, which is why the check
    // after the loop can ask for its active flag.
    for (std::uint32_t i = 0; i < 12; ++i)
        if (view->ViewOf(i) && view->ViewOf(i)->GetGameObject().ActiveSelf()) ++shown;
    EXPECT_EQ(shown, 10);
    EXPECT_FALSE(view->ViewOf(10)->GetGameObject().ActiveSelf());
}

// The scrap count is also the worth, at 1 a piece. Keep it a multiple of 50, as it is laid in full
// stacks; 400 makes eight of them, which fit the twelve slots.
struct WorthCase {
    std::uint32_t scrap;
    std::string reward;
    std::string answer;
};

// Payment goes by steps, not in proportion: 100 pays the same 15 as 150, and 300 the same 30 as
// 400.
TEST_F(RaiderCamp, AShareIsPaidByTheFirstResultRowAboveItsWorth) {
    const WorthCase cases[] = {
        {50, "5", "Fair enough, we will take it"},
        {100, "15", "Now that is a proper share"},
        {150, "15", "Now that is a proper share"},
        {300, "30", "Generous! The whole camp will remember this"},
        {400, "30", "Generous! The whole camp will remember this"},
    };
    OpenShare();
    auto& share = Share();
    for (const WorthCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.scrap) + " scrap");
        // Scrap returned by earlier cases is still in the bag, and Lay takes the first stack it
        // finds. Full stacks keep the sum right, since either one holds 50. For 150 the loop runs
        // at 0, 50 and 100, laying three.
        for (std::uint32_t laid = 0; laid < c.scrap; laid += 50) Lay(kScrap, 50);
        EXPECT_EQ(share.rewardText.Get()->text, c.reward);
        EXPECT_EQ(share.messageText.Get()->text, c.answer);
        EXPECT_TRUE(Active(share.giveButton));
        EXPECT_FALSE(Active(share.closeButton));
        // The reward is only an offer so far; the reputation moves when the share is given.
        EXPECT_EQ(share.reputationText.Get()->text, "0");
        // Taking the share back out leaves a worthless window.
        share.controller.Get()->ReturnItems(ShareItems());
        Step();
        ASSERT_EQ(HeldInShare(), 0u);
        EXPECT_EQ(share.rewardText.Get()->text, "") << "the reward follows items taken back out";
        EXPECT_FALSE(Active(share.giveButton));
    }
}

TEST_F(RaiderCamp, AWornStackCountsByItsWearAndAPaidShareRaisesTheReputation) {
    OpenShare();
    auto& share = Share();
    // Wood goes in first to show that a filled window can still be worthless: the close button
    // stays until something priced joins it.
    Lay(kWood, 5);
    EXPECT_EQ(share.messageText.Get()->text, "Put in what you share with us") << "unpriced wood is worth nothing";
    EXPECT_FALSE(Active(share.giveButton));
    EXPECT_TRUE(Active(share.closeButton));
    EXPECT_EQ(share.rewardText.Get()->text, "");

    // Three stimulants worth 10 each at half wear: 15, and the wood adds nothing.
    Lay(kStimulant, 3, 50);
    EXPECT_FLOAT_EQ(share.controller.Get()->ShareValue(ShareItems()), 15.0f);
    EXPECT_EQ(share.rewardText.Get()->text, "5");
    heard.events.clear();
    share.giveButton.Get()->onClick.Invoke();
    Step();
    EXPECT_EQ(Reputation(), 5);
    EXPECT_EQ(Status(), 50);
    EXPECT_FALSE(share.IsVisible());
    EXPECT_EQ(HeldInShare(), 0u);
    EXPECT_EQ(Bag().GetItemCount(kStimulant, false), 0u) << "the share is given away";
    // Giving takes the whole window, so the wood is gone too although it added nothing to the
    // reward.
    EXPECT_EQ(Bag().GetItemCount(kWood, false), 0u);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"message The raiders took their share: your reputation grew", "shared"}));
}

TEST_F(RaiderCamp, AShareOnARowPayingNothingEndsUnpaidWithTheItemsGone) {
    // Both numbers of the only row are 0, yet a worth of 30 still gets that row's answer and a
    // give button. The button therefore does not depend on the reward being above zero.
    Model().InjectBalance(std::vector<game::ReputationResultSaleConfig>{{0, "Raiders/Msg_Low", 0}});
    OpenShare();
    Lay(kStimulant, 3);
    auto& share = Share();
    EXPECT_TRUE(Active(share.giveButton));
    EXPECT_EQ(share.rewardText.Get()->text, "");
    EXPECT_EQ(share.messageText.Get()->text, "That is hardly worth our time");
    heard.events.clear();
    share.giveButton.Get()->onClick.Invoke();
    Step();
    EXPECT_EQ(Status(), 40);
    EXPECT_EQ(Reputation(), 0);
    EXPECT_EQ(Bag().GetItemCount(kStimulant, false), 0u);
    // Ends in state 40 like a refusal, but the items were handed over, so "shared" is still sent.
    EXPECT_EQ(heard.events, (std::vector<std::string>{"message The raiders got nothing from you and have gone", "shared"}));
}

TEST_F(RaiderCamp, LeavingTheCampGivesTheShareBackAndRefusingEndsTheContact) {
    OpenShare();
    Lay(kStimulant, 3);
    Lay(kScrap, 20);
    // Walking away closes the window: everything goes back and the raiders still wait.
    game::GameManager::Instance()->Bus()->Publish(game::ReputationShopState(false, true));
    Step();
    EXPECT_FALSE(Share().IsVisible());
    EXPECT_EQ(Bag().GetItemCount(kStimulant, false), 3u);
    EXPECT_EQ(Bag().GetItemCount(kScrap, false), 20u);
    EXPECT_EQ(HeldInShare(), 0u);
    // Still 30, which is what lets the next talk open the window again.
    EXPECT_EQ(Status(), 30);

    // A worthless share offers only the close button, which refuses.
    Talk();
    ASSERT_TRUE(Share().IsVisible());
    Lay(kWood, 5);
    heard.events.clear();
    const int clears = game::RaiderQuests::Current().clears;
    Share().closeButton.Get()->onClick.Invoke();
    Step();
    EXPECT_EQ(Status(), 40);
    EXPECT_FALSE(Share().IsVisible());
    EXPECT_EQ(Bag().GetItemCount(kWood, false), 5u);
    EXPECT_EQ(Reputation(), 0);
    // No "shared" here, unlike a share that paid nothing: the refusal returns the wood and only
    // the message is sent.
    EXPECT_EQ(heard.events, std::vector<std::string>{"message The raiders got nothing from you and have gone"});
    EXPECT_EQ(game::RaiderQuests::Current().clears, clears + 1);

    // After the refusal the raiders have no job.
    heard.events.clear();
    Talk();
    EXPECT_FALSE(Share().IsVisible());
    EXPECT_EQ(heard.events, std::vector<std::string>{"message We have no job for you now"});
}

TEST_F(RaiderCamp, AnEmptyResultTablePaysNothingAndNamesTheTable) {
    Model().InjectBalance(std::vector<game::ReputationResultSaleConfig>{});
    OpenShare();
    Lay(kStimulant, 3);
    auto& share = Share();
    // The stimulants are worth 30, but with no row to answer them there is nothing to give for, so
    // only the close button is left.
    EXPECT_FALSE(Active(share.giveButton));
    EXPECT_TRUE(Active(share.closeButton));
    EXPECT_EQ(share.rewardText.Get()->text, "");
    const auto errors = game_->log.Errors();
    ASSERT_FALSE(errors.empty());
    // Each logged error has to name the table, so an unrelated error fails the test instead of
    // hiding among the expected ones.
    for (const auto& entry : errors) EXPECT_NE(entry.message.find("ReputationResultSaleConfig"), std::string::npos);
    game_->log.Clear();
    share.closeButton.Get()->onClick.Invoke();
    Step();
    EXPECT_EQ(Status(), 40);
    EXPECT_EQ(Bag().GetItemCount(kStimulant, false), 3u);
    game_->log.Clear();
}

TEST_F(RaiderCamp, QuittingWithItemsInTheShareWindowKeepsThemInTheBag) {
    OpenShare();
    Lay(kStimulant, 3);
    Lay(kScrap, 20);
    // Proves the stacks really left the bag, so finding them there after the restart means the
    // quit brought them back.
    ASSERT_EQ(Bag().GetItemCount(kStimulant, false), 0u);
    game_->Engine().Quit();
    // Has to come before the reset, because the log belongs to the game being destroyed.
    gametest::ExpectNoErrors(game_->log);
    // The old game must be gone before the new one boots on the same data folder. Assigning alone
    // would build the new game while the old one was still alive.
    game_.reset();
    // SetUp does not run again, so the event list is not subscribed to this game's bus; check the
    // new game through its state, as below.
    game_ = std::make_unique<gametest::BootedGame>(data_.Path());
    ASSERT_TRUE(gametest::ReachHome(*game_));
    EXPECT_EQ(Bag().GetItemCount(kStimulant, false), 3u);
    EXPECT_EQ(Bag().GetItemCount(kScrap, false), 20u);
    EXPECT_EQ(Status(), 30) << "a quit is no refusal";
}

}  // namespace
}  // namespace raidertest
