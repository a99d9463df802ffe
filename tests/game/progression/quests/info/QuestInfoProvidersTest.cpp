// The quest window's infos and its tabs' providers over the shipped home: the
// story quests' order, what an info reads of its quest, that dropped infos
// detach from their quests, the skip answer the window charges by, and the
// raiders' jobs with their texts, counts and deadlines.
#include <gtest/gtest.h>

#include "game/core/GameCore.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/quests/info/AdventurerQuestProvider.h"
#include "game/progression/quests/info/MainQuestsProvider.h"
#include "game/progression/quests/info/QuestPriorityComparer.h"
#include "game/progression/quests/info/RaiderQuestsProvider.h"
#include "platform/engine/ObjectApi.h"
#include "platform/localization/LocalizationManager.h"
#include "tests/game/progression/quests/slots/QuestSlotsHome.h"

namespace {

using game::QuestPriorityComparer;
using game::QuestSlotStatus;
using game::QuestSlotType;
using game::QuestStatus;
using game::QuestType;

// Expected values are the exact return, not just its sign: -1 puts A first, 1 puts B first and 0
// is a tie. Rows one and two describe mirrored pairs, as do rows three and four, so a comparison
// that forgot to turn its sign round with its arguments would fail one of each pair.
TEST(QuestPriorityComparerTest, CompletedFirstThenLowerPriorityThenLowerId) {
    struct Case {
        std::int64_t idA;
        std::int32_t priorityA;
        bool completedA;
        std::int64_t idB;
        std::int32_t priorityB;
        bool completedB;
        int expected;
    };
    const Case cases[] = {
        {1, 5, true, 2, 1, false, -1},   // completed at 5 before in progress at 1
        {1, 1, false, 2, 5, true, 1},
        {7, 2, false, 3, 2, false, 1},   // equal priority: the lower id
        {3, 2, false, 7, 2, false, -1},
        {4, 2, true, 4, 2, true, 0},
        {9, 1, false, 2, 3, false, -1},  // the lower priority beats the lower id
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuestPriorityComparer::Compare(c.idA, c.priorityA, c.completedA, c.idB, c.priorityB, c.completedB),
                  c.expected)
            << c.idA << " vs " << c.idB;
    const QuestPriorityComparer compare;
    // The call operator takes info pointers, and two nulls must tie without being read.
    EXPECT_EQ(compare(static_cast<const game::IQuestInfo*>(nullptr), nullptr), 0);
}

// Fixture for tests that compare what a provider lists with the live quests and slots behind it.
// The helpers read the running game at each call and keep nothing, so they stay right after a
// quest or slot changes.
class QuestInfosHome : public questtest::QuestSlotsHome {
protected:
    // Both lookups are dereferenced unchecked, so this may be called only while a GameCore with a
    // quest manager exists.
    static game::QuestManager& Story() { return *game::GameCore::Instance()->FindManager<game::QuestManager>(); }
    // Keeps the order of the list, so a comparison with expected ids checks the sorting as well as
    // the content.
    static std::vector<std::int64_t> Ids(const game::IQuestsProvider::QuestList& list) {
        std::vector<std::int64_t> ids;
        for (const game::IQuestInfo* info : list) ids.push_back(info->Id());
        return ids;
    }
    // The first raider slot of the type.
    static int RaiderSlot(QuestSlotType type) {
        // The raiders' slots follow the adventurer's block, so the scan skips the first
        // kAdventurerSlots entries.
        for (int i = game::Quest::kAdventurerSlots; i < static_cast<int>(Slots().Slots().size()); ++i)
            if (Slot(i).type == type) return i;
        // ADD_FAILURE records the failure but does not stop the test, so -1 still reaches the
        // caller, who has to check it before using it as a slot index.
        ADD_FAILURE() << "no raider slot of type " << static_cast<int>(type);
        return -1;
    }
};

// The shipped start runs "Gather 10 wood" (2, priority 1), the walkie by the
// door (1170, until the player has picked it up) and "Gather 5 stones" (3,
// priority 2), whatever order the manager keeps them in.
TEST_F(QuestInfosHome, StoryQuestsListCompletedFirstAndReadTheirQuestLive) {
    game::MainQuestsProvider provider;
    // Nothing is completed yet, so priority decides and then the id. 1170 can stand between 2
    // (priority 1) and 3 (priority 2) only with priority 1 itself, where its higher id puts it
    // behind 2.
    ASSERT_EQ(Ids(provider.GetQuests()), (std::vector<std::int64_t>{2, 1170, 3, 29}));
    // The list holds bare pointers, so this reference is used only until the next GetQuests call,
    // which may replace the infos.
    const game::IQuestInfo& wood = *provider.GetQuests().front();
    EXPECT_EQ(wood.GoalTitle(), "Gather 10 wood");
    EXPECT_EQ(wood.Hint(), "Chop trees with the axe.");
    EXPECT_EQ(wood.Mentor(), game::MentorType::Mia);
    EXPECT_EQ(wood.TargetCount(), 10);
    EXPECT_EQ(wood.CountProgress(), 0);
    EXPECT_EQ(wood.SkipPrice(), 5);
    EXPECT_TRUE(wood.IsSkipable());
    EXPECT_TRUE(wood.IsCountable());
    EXPECT_FALSE(wood.IsAutoComplete());
    EXPECT_FALSE(wood.HasLifetime());
    EXPECT_EQ(wood.GoalIcon(), "Icon_Wood");
    EXPECT_EQ(wood.GoalColour(), game::TaskColour::Green);
    EXPECT_EQ(wood.RewardExperience(), 20);
    // Rewards is a pointer that can be null, as it is for a raider job, so the test has to stop
    // here before the next line dereferences it.
    ASSERT_NE(wood.Rewards(), nullptr);
    EXPECT_EQ(*wood.Rewards(), (game::IQuestInfo::RewardMap{{3, 5}, {21, 5}}));

    // Quest 3 done by a skip: completed now, it comes first despite its priority.
    EXPECT_TRUE(provider.Skip(3));
    // The same provider is asked again, not a new one: its list must follow the quest's new
    // status. The three quests still in progress keep their order behind it.
    EXPECT_EQ(Ids(provider.GetQuests()), (std::vector<std::int64_t>{3, 2, 1170, 29}));
    EXPECT_EQ(provider.GetQuests().front()->Status(), QuestStatus::Completed);
    EXPECT_FALSE(provider.Skip(3)) << "a completed quest is not skipped again";
    EXPECT_FALSE(provider.Skip(424242)) << "an unknown quest";
    provider.Collect(3);
    EXPECT_TRUE(Story().IsQuestCollected(3));
    // Once collected, quest 3 no longer leads the list, and the front goes back to the quest with
    // the best priority among those in progress.
    EXPECT_EQ(Ids(provider.GetQuests()).front(), 2);
}

// An info listens to its quest's progress event. Were the handlers of replaced infos left
// connected, each further GetQuests call would add to the quest's handler count, so the test
// compares the counts before and after a thousand calls.
TEST_F(QuestInfosHome, DroppedInfosDetachFromTheirQuests) {
    game::MainQuestsProvider provider;
    provider.GetQuests();
    std::map<std::int64_t, std::size_t> listening;
    // The baseline is taken after one GetQuests call, so it already includes the handlers of the
    // infos now listed. It covers every quest of the manager, listed or not.
    for (game::QuestEntity* quest : Story().AllQuests()) listening[quest->Data().Id()] = quest->OnTaskProgressChanged.Count();
    for (int i = 0; i < 1000; ++i) provider.GetQuests();
    for (game::QuestEntity* quest : Story().AllQuests())
        EXPECT_EQ(quest->OnTaskProgressChanged.Count(), listening[quest->Data().Id()]) << "quest " << quest->Data().Id();

    // The live list's info forwards its quest's progress.
    game::IQuestInfo& wood = *provider.GetQuests().front();
    int forwarded = 0;
    const platform::Connection counting = wood.CounterChanged().Connect([&](const game::IQuestInfo&) { ++forwarded; });
    // The event is raised by hand with no change of progress, which tests the forwarding alone:
    // one raise on the quest must give exactly one CounterChanged on its info.
    Story().GetQuest(2)->OnTaskProgressChanged.Invoke();
    EXPECT_EQ(forwarded, 1);
}

TEST_F(QuestInfosHome, RaiderJobsAreListedWhileAcceptedOrWithTheirItemInHand) {
    game::RaiderQuestsProvider provider;
    const int cloth = RaiderSlot(QuestSlotType::TakeItem);
    ASSERT_GE(cloth, 0);
    EXPECT_TRUE(provider.GetQuests().empty()) << "no raider job runs at the start";
    Slots().StartQuest(cloth);
    ASSERT_EQ(Slot(cloth).status, QuestSlotStatus::Agree);
    // A raider info's id is its slot index, which is why the expected list holds the index itself.
    ASSERT_EQ(Ids(provider.GetQuests()), (std::vector<std::int64_t>{cloth}));
    // The downcast is unchecked. It relies on this provider listing RaiderQuestInfo objects, so it
    // must not be copied to a list from another provider.
    const auto& info = static_cast<const game::RaiderQuestInfo&>(*provider.GetQuests().front());
    EXPECT_EQ(info.Mentor(), game::MentorType::Raider);
    EXPECT_EQ(info.GoalColour(), game::TaskColour::Green);
    // A job that asks for an item uses the item's number, written as text, as its icon name. A
    // clear-out job has a named map icon instead.
    EXPECT_EQ(info.GoalIcon(), std::to_string(Slot(cloth).item->item));
    EXPECT_EQ(info.Rewards(), nullptr);
    EXPECT_EQ(info.RewardMessage(), "Do a few jobs for us first. Come back when they are all done");
    EXPECT_FALSE(info.IsAutoComplete());
    // The priority is the slot index as well, so no two raider jobs share one.
    EXPECT_EQ(info.Priority(), cloth);
}

TEST_F(QuestInfosHome, ATakeItemJobCountsTheBagAndIsHandedInOnlyFromTheRadio) {
    const int cloth = RaiderSlot(QuestSlotType::TakeItem);
    ASSERT_GE(cloth, 0);
    Slots().StartQuest(cloth);
    const std::int32_t asked = Slot(cloth).count;
    // Gives two more than the job asks for, to show that the progress is not capped: a job for 3
    // would read 5, and the goal counts as reached.
    Give(ItemOf(cloth), static_cast<std::uint32_t>(asked + 2));
    struct Case {
        QuestType openedFor;
        bool handIn;
    };
    // The bag and the slot are the same in both rows, so the window type alone decides whether the
    // job can be handed in. Each row builds its own provider, and so no window type carries over.
    for (const Case c : {Case{QuestType::MainPlot, false}, Case{QuestType::Raiders, true}}) {
        game::RaiderQuestsProvider provider;
        provider.SetWindowType(c.openedFor);
        const auto& info = static_cast<const game::RaiderQuestInfo&>(*provider.GetQuests().front());
        EXPECT_EQ(info.CountProgress(), asked + 2);
        EXPECT_TRUE(info.IsGoalReached());
        EXPECT_EQ(info.IsCanBeManuallyCompletedNow(), c.handIn) << static_cast<int>(c.openedFor);
    }
}

// A clear-out job shows the world map's icon of its place: the shipped job
// (one of three places, drawn at the start) through the tab, then places the
// map has no icon for.
TEST_F(QuestInfosHome, AClearOutJobShowsItsPlacesMapIcon) {
    const int clearOut = RaiderSlot(QuestSlotType::Kill_All);
    ASSERT_GE(clearOut, 0);
    // The location is optional and is dereferenced below, so a job without one has to end the test
    // here.
    ASSERT_TRUE(Slot(clearOut).location);
    const std::map<std::string, std::string> shippedPlaces{{"AbandonedLaboratory", "Icon_Taun-C_Chem-lab_01"},
                                                           {"Level02", "Icon_Pine_forest"},
                                                           {"Level03", "Icon_valley_of_stones"}};
    const auto expected = shippedPlaces.find(Slot(clearOut).location->scene);
    // Stops with the scene's name when the drawn place is none of the three listed, before the
    // iterator is used.
    ASSERT_NE(expected, shippedPlaces.end()) << Slot(clearOut).location->scene;
    Slots().StartQuest(clearOut);
    game::RaiderQuestsProvider provider;
    ASSERT_EQ(Ids(provider.GetQuests()), (std::vector<std::int64_t>{clearOut}));
    EXPECT_EQ(provider.GetQuests().front()->GoalIcon(), expected->second);
    EXPECT_EQ(provider.GetQuests().front()->GoalColour(), game::TaskColour::Yellow);

    struct Case {
        std::optional<game::QuestLocation> place;
        const char* icon;
    };
    // The scene alone does not decide the icon. Level03 gives Icon_valley_of_stones for the
    // shipped place but Icon_high_ridge for HighRidge, and Level02 with Pinery gives none although
    // the shipped Level02 place has one. No icon means an empty string, also for a job without a
    // place.
    const Case cases[] = {
        {game::QuestLocation{"Level03", "Destinations_Name/HighRidge", game::Difficulty::Medium}, "Icon_high_ridge"},
        {game::QuestLocation{"bunker_01", "Destinations_Name/LargeMilitaryBunker", game::Difficulty::None},
         "Icon_Bunker_Entrance"},
        {game::QuestLocation{"Level02", "Destinations_Name/Pinery", game::Difficulty::None}, ""},
        {game::QuestLocation{"HomeLocation", "", game::Difficulty::Easy}, ""},
        {std::nullopt, ""},
    };
    for (const Case& c : cases) {
        // A copy, so that the places tried here never reach the live slot.
        game::QuestTask job = Slot(clearOut);
        job.location = c.place;
        // Builds the info directly, without a provider, because these places are not taken from
        // the running slots. Both texts can stay empty, as only the icon is read.
        const game::RaiderQuestInfo info(job, clearOut, "", "", false);
        EXPECT_EQ(info.GoalIcon(), c.icon) << (c.place ? c.place->scene : std::string("no place"));
    }
}

TEST_F(QuestInfosHome, RaiderTextsFillTheirPlaceholders) {
    game::QuestTask slot;
    slot.messageShort = "Raiders/Quest_12_Short";
    slot.message = "Raiders/Quest_12_Description";
    slot.count = 3;
    slot.location.reset();
    // The text functions are static and need only a task, so no slot has to be running. The count
    // 3 fills the number in the title.
    EXPECT_EQ(game::RaiderQuestsProvider::GoalTitleOf(slot), "Hand over cloth 3");
    EXPECT_EQ(game::RaiderQuestsProvider::LocationText(slot), "");

    // The expected name comes from the translation table itself, so this case checks that the
    // place is looked up and inserted, whatever its wording.
    const std::string pinery = platform::LocalizationManager::GetTranslation("Destinations_Name/Pinery");
    struct Case {
        const char* title;
        std::string place;
    };
    for (const Case& c : {Case{"Destinations_Name/LargeMilitaryBunker", "Large Military Bunker (surface)"},
                          Case{"Destinations_Name/Pinery", pinery}}) {
        game::QuestTask place;
        place.messageShort = "Raiders/Quest_KillAll_Short";
        // Both cases use the scene bunker_01, so a difference in the text can come only from the
        // title key.
        place.location = game::QuestLocation{"bunker_01", c.title, game::Difficulty::None};
        EXPECT_EQ(game::RaiderQuestsProvider::LocationText(place), c.place);
        EXPECT_EQ(game::RaiderQuestsProvider::GoalTitleOf(place), "Clear " + c.place);
    }
}

// Slot deadlines: none stored gives no lifetime and zero time left; a stored
// text that is not a date gives no lifetime either, and says so.
TEST_F(QuestInfosHome, AnUnstoredOrUnreadableDeadlineGivesNoLifetime) {
    const int cloth = RaiderSlot(QuestSlotType::TakeItem);
    ASSERT_GE(cloth, 0);
    Slots().StartQuest(cloth);
    game::RaiderQuestsProvider provider;
    struct Case {
        const char* stored;
        bool warned;
    };
    // A null text stands for no stored key. In that case a deadline left by StartQuest or the
    // previous pass is deleted.
    for (const Case c : {Case{nullptr, false}, Case{"not a date", true}}) {
        if (c.stored)
            game::PrefsStore::SetString(game::Quest::Key("QuestTime_", cloth), c.stored);
        else if (game::PrefsStore::HasKey(game::Quest::Key("QuestTime_", cloth)))
            game::PrefsStore::DeleteKey(game::Quest::Key("QuestTime_", cloth));
        // Only log entries written after this point count, so the warning must come from building
        // or reading the info in this pass and not from earlier steps.
        const std::size_t before = game->log.Entries().size();
        const game::IQuestInfo& info = *provider.GetQuests().front();
        EXPECT_FALSE(info.HasLifetime());
        EXPECT_EQ(info.TimeLeft(), platform::TimeSpan());
        bool warned = false;
        for (std::size_t i = before; i < game->log.Entries().size(); ++i)
            warned |= game->log.Entries()[i].message.find("is not a date and time") != std::string::npos;
        EXPECT_EQ(warned, c.warned) << (c.stored ? c.stored : "none");
    }
}

TEST_F(QuestInfosHome, AdventurerQuestsCannotBeSkippedFromTheWindow) {
    game::AdventurerQuestProvider provider;
    EXPECT_TRUE(provider.GetQuests().empty());
    // Index 0 is a real adventurer slot, not one out of range, and the skip is still refused.
    EXPECT_FALSE(provider.Skip(0));
    // The reward map is static: it can be read while no quest runs.
    EXPECT_EQ(game::AdventurerQuestProvider::Rewards(), (game::IQuestInfo::RewardMap{{273, 1}}));
}

// The adventurer's first listed quest counts down his own quest timer (20
// minutes for the first delivery), whatever the slot stored; without him in
// the scene the slot's own deadline counts again.
TEST_F(QuestInfosHome, TheAdventurersFirstQuestShowsHisTimer) {
    EXPECT_EQ(game::AdventurerQuestProvider::GiverTimeLeft(Adventurer()), platform::TimeSpan())
        << "no quest started: no time left, not a countdown below zero";
    UseFirst("AdventurerBench");
    ASSERT_TRUE(Popup().IsShown());
    Popup().agreeButton.Get()->onClick.Invoke();
    ASSERT_EQ(Slot(0).status, QuestSlotStatus::Agree);
    // Three arguments are hours, minutes and seconds. Four, as in the next line, start with days,
    // so these are 20 minutes and 3 days.
    const platform::TimeSpan giverTime = platform::TimeSpan(0, 20, 0);
    const platform::TimeSpan ownTime = platform::TimeSpan(3, 0, 0, 0);
    const std::string deadlineKey = game::Quest::Key("QuestTime_", 0);
    struct Case {
        const char* name;
        bool ownDeadline;
        bool giverInScene;
        bool hasLifetime;
        platform::TimeSpan left;
    };
    // The rows without the adventurer must come last, because he is destroyed for the first of
    // them and does not come back.
    const Case cases[] = {
        {"the slot stores no deadline", false, true, true, giverTime},
        {"the slot stores three days", true, true, true, giverTime},
        {"no adventurer, three days stored", true, false, true, ownTime},
        {"no adventurer, nothing stored", false, false, false, platform::TimeSpan()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second row without him finds no instance left and skips the destruction.
        if (!c.giverInScene && game::AdventurerController::Instance()) {
            platform::Destroy(Adventurer());
            // The frame lets the destruction take effect before the instance is checked.
            Step(1);
            ASSERT_EQ(game::AdventurerController::Instance(), nullptr);
        }
        // The stored deadline is a UTC time in text form, not a duration, so it is worked out anew
        // for each row.
        if (c.ownDeadline)
            game::PrefsStore::SetString(deadlineKey, services::TimeService::UtcNow().Add(ownTime).ToString());
        else if (game::PrefsStore::HasKey(deadlineKey))
            game::PrefsStore::DeleteKey(deadlineKey);
        game::AdventurerQuestProvider provider;
        ASSERT_EQ(Ids(provider.GetQuests()), (std::vector<std::int64_t>{0}));
        const game::IQuestInfo& first = *provider.GetQuests().front();
        EXPECT_EQ(first.HasLifetime(), c.hasLifetime);
        // A tolerance of one second covers time passing between storing and reading. In the second
        // row 20 minutes must win over the three days stored.
        EXPECT_NEAR(first.TimeLeft().TotalSeconds(), c.left.TotalSeconds(), 1.0);
    }
}

// A scene without quest slots: both NPC tabs list nothing and refuse a skip.
TEST_F(QuestInfosHome, WithoutQuestSlotsTheNpcTabsAreEmpty) {
    const int cloth = RaiderSlot(QuestSlotType::TakeItem);
    // A job runs before the slots go, so the empty raiders' list below comes from the missing
    // slots and not from having nothing to list.
    Slots().StartQuest(cloth);
    // The slot index is fetched earlier because Slots() has no component to return once this
    // object is gone.
    platform::Destroy(Slots().GetGameObject());
    Step(1);
    ASSERT_EQ(game::Quest::Instance(), nullptr);
    game::AdventurerQuestProvider adventurer;
    game::RaiderQuestsProvider raiders;
    EXPECT_TRUE(adventurer.GetQuests().empty());
    EXPECT_TRUE(raiders.GetQuests().empty());
    EXPECT_FALSE(raiders.Skip(cloth));
}

}  // namespace
