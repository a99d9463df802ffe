// The quest window's view of the adventurer's slots on the shipped home: only
// accepted slots and slots with their item in hand are listed, with the slot's
// texts filled in, the week's time left and the reward; looking at one marks
// its slot shown once.
#include <gtest/gtest.h>

#include "game/progression/quests/slots/AdventurerQuestInfo.h"
#include "tests/game/progression/quests/slots/QuestSlotsHome.h"

namespace {

using game::AdventurerQuestInfo;
using game::QuestSlotStatus;
using questtest::QuestSlotsHome;

// Fixture whose tests share one start: the window offers slot 0, the player agrees, and the infos
// are then built from the slots.
class AdventurerQuestInfos : public QuestSlotsHome {
protected:
    // Builds a new set of infos at each call and hands over their ownership. A temporary result
    // lives only to the end of its statement, so a test that keeps a reference to an info must
    // first store the vector.
    static std::vector<std::unique_ptr<AdventurerQuestInfo>> Infos() { return AdventurerQuestInfo::FromSlots(Slots()); }
    // An ASSERT that fails here leaves only this helper; the calling test goes on, and its own
    // checks have to catch the missing quest.
    void Accept() {
        UseWindow();
        ASSERT_TRUE(Popup().IsShown());
        Popup().agreeButton.Get()->onClick.Invoke();
        ASSERT_EQ(Slot(0).status, QuestSlotStatus::Agree);
    }
};

TEST_F(AdventurerQuestInfos, AnAcceptedSlotIsListedWithItsTextsTimeAndReward) {
    EXPECT_TRUE(Infos().empty()) << "an offered slot is not yet the player's quest";
    Accept();
    // A raider's running job belongs to the raiders' tab.
    for (int i = game::Quest::kAdventurerSlots; i < static_cast<int>(Slots().Slots().size()); ++i)
        if (Slot(i).status == QuestSlotStatus::In) {
            // With a raider job running too, a list of exactly one shows that the raiders' slots
            // are filtered out.
            Slots().StartQuest(i);
            break;
        }
    std::vector<std::unique_ptr<AdventurerQuestInfo>> infos = Infos();
    ASSERT_EQ(infos.size(), 1u);
    const AdventurerQuestInfo& info = *infos.front();
    EXPECT_EQ(info.Id(), 0);
    EXPECT_EQ(info.Mentor(), game::MentorType::Adventurer);
    EXPECT_NE(info.Description().find("Pinery"), std::string::npos) << info.Description();
    // A brace left in the text would be a placeholder that was not filled.
    EXPECT_EQ(info.Description().find('{'), std::string::npos) << info.Description();
    EXPECT_NE(info.Hint().find("Pinery"), std::string::npos) << info.Hint();
    EXPECT_EQ(info.Hint().find('{'), std::string::npos) << info.Hint();
    EXPECT_EQ(info.GoalTitle(), "Will you take the job?");
    EXPECT_EQ(info.GoalIcon(), std::to_string(ItemOf(0)));
    EXPECT_EQ(info.GoalColour(), game::TaskColour::Green);
    ASSERT_NE(info.Rewards(), nullptr);
    EXPECT_EQ(*info.Rewards(), (game::IQuestInfo::RewardMap{{273, 1}}));
    EXPECT_TRUE(info.HasLifetime());
    // The comparison is exact, so the game clock must not move between the accept and this read.
    EXPECT_EQ(info.TimeLeft(), platform::TimeSpan::FromDays(game::Quest::kQuestDays));
    EXPECT_TRUE(info.IsCountable());
    EXPECT_EQ(info.IsSkipable(), Slot(0).price > 0);
    // The two go together: the quest completes by itself, so the window offers no manual
    // completion.
    EXPECT_TRUE(info.IsAutoComplete());
    EXPECT_FALSE(info.IsCanBeManuallyCompletedNow());
    EXPECT_EQ(info.Status(), game::QuestStatus::InProgress);
    EXPECT_EQ(info.CountProgress(), 0);

    Give(ItemOf(0), 1);
    ASSERT_EQ(Infos().size(), 1u) << "the item in hand keeps it listed";
    EXPECT_EQ(Infos().front()->CountProgress(), 1);

    // With the item in hand, using the window again delivers the quest rather than offering
    // another.
    UseWindow();
    EXPECT_TRUE(Infos().empty()) << "a delivered quest leaves the list";
}

TEST_F(AdventurerQuestInfos, LookingAtAQuestMarksItsSlotShownOnce) {
    Accept();
    ASSERT_EQ(Slots().CountUnshownActiveQuests(), 1);
    std::vector<std::unique_ptr<AdventurerQuestInfo>> infos = Infos();
    ASSERT_EQ(infos.size(), 1u);
    int shown = 0;
    const platform::Connection listening = Slots().QuestShowed.Connect([&] { ++shown; });
    // The second call must change nothing: the slot is already marked, so QuestShowed is raised
    // once and not twice.
    infos.front()->MarkSeen();
    infos.front()->MarkSeen();
    EXPECT_EQ(Slots().CountUnshownActiveQuests(), 0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(game::PrefsStore::GetInt("QuestShowed_0"), 1);
}

TEST_F(AdventurerQuestInfos, ASlotWithoutAStoredDeadlineHasNoLifetime) {
    Accept();
    // Accepting stores the deadline, so the key has to be removed afterwards to get a running slot
    // without one.
    game::PrefsStore::DeleteKey("QuestTime_0");
    ASSERT_EQ(Infos().size(), 1u);
    EXPECT_FALSE(Infos().front()->HasLifetime());
    EXPECT_EQ(Infos().front()->TimeLeft(), platform::TimeSpan());
}

} // namespace
