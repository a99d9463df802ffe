// The dialogue queue: completed main-plot quests queue their dialogues in
// order, once per completion; the window's take, skip and complete; what a
// fresh state holds; and the shipped table against the shipped quest chain.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/core/events/PlayerActionEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/progression/dialogue/DialogueManager.h"
#include "tests/game/progression/QuestWorld.h"
#include "tests/SourcePaths.h"

namespace gametest {
namespace {

using Ids = std::vector<std::int64_t>;

class DialogueManagerTest : public QuestWorld, public platform::Object {
protected:
    DialogueManagerTest() { extraManagers = {&platform::TypeOf<game::DialogueManager>()}; }

    void AddDialogue(std::int64_t id, std::vector<std::string> phrases = {"Dialogues/A"}) {
        game::DialogueData row;
        row.id = id;
        row.character = game::MentorType::Mia;
        row.phrases = std::move(phrases);
        tables.dialogues.Put(row);
    }
    void StartListening() {
        Start();
        Dialogues().AddDialogueActivated(
            game::DialogueManager::ActivatedDelegate(this, &DialogueManagerTest::OnActivated));
        bus.Subscribe<game::DialogueFinishedEvent>(this, &DialogueManagerTest::OnFinished);
    }
    game::DialogueManager& Dialogues() { return registry->GetManager<game::DialogueManager>(); }
    Ids Queue() { return Ids(Dialogues().Queue().begin(), Dialogues().Queue().end()); }

    void OnActivated(const game::DialogueData& row) { activated.push_back(row.Id()); }
    void OnFinished(const game::DialogueFinishedEvent& e) { finished.push_back(e.DialogueId); }

    Ids activated;
    Ids finished;
};

// Two quests complete before either dialogue is shown; the auto-collected one
// is announced twice and still queues once.
TEST_F(DialogueManagerTest, CompletedQuestsQueueTheirDialoguesInOrder) {
    AddKillQuest(1, "0", R"(,"dialogueId":11,"isAutoCollect":true)");
    AddKillQuest(2, "0", R"(,"dialogueId":12)");
    AddDialogue(11);
    AddDialogue(12);
    StartListening();
    Kill(1);
    Kill(2);
    EXPECT_EQ(Queue(), (Ids{11, 12}));
    EXPECT_EQ(activated, (Ids{11, 12}));
    game::DialogueData shown;
    ASSERT_TRUE(Dialogues().TryDequeueDialogue(shown));
    EXPECT_EQ(shown.Id(), 11);
    EXPECT_EQ(shown.Character(), game::MentorType::Mia);
    EXPECT_EQ(Queue(), (Ids{12}));
}

// Status events that queue nothing: (what is published) -> queue stays empty.
TEST_F(DialogueManagerTest, OnlyAMainPlotCompletionWithARowQueues) {
    AddKillQuest(1, "0", R"(,"dialogueId":11)");
    AddKillQuest(2, "0", R"(,"dialogueId":404)");  // no such dialogue
    AddKillQuest(3, "0", R"(,"dialogueId":13)");   // its row has no phrases
    AddDialogue(11);
    AddDialogue(13, {});
    StartListening();
    using game::QuestEventStatus;
    using game::QuestType;
    struct Case {
        const char* name;
        game::QuestStatusEvent event;
    } cases[] = {
        {"started", {1, QuestType::MainPlot, QuestEventStatus::Started}},
        {"collected", {1, QuestType::MainPlot, QuestEventStatus::Collected}},
        {"a raider quest", {1, QuestType::Raiders, QuestEventStatus::Completed}},
        {"a daily quest", {1, QuestType::Daily, QuestEventStatus::Completed}},
        {"no kind", {1, QuestType::Undefined, QuestEventStatus::Completed}},
        {"no quest row", {77, QuestType::MainPlot, QuestEventStatus::Completed}},
        {"a dialogue id without a row", {2, QuestType::MainPlot, QuestEventStatus::Completed}},
        {"an empty dialogue row", {3, QuestType::MainPlot, QuestEventStatus::Completed}},
    };
    for (const Case& c : cases) {
        bus.Publish(c.event);
        EXPECT_TRUE(Queue().empty()) << c.name;
        EXPECT_TRUE(activated.empty()) << c.name;
    }
}

// The window's three calls on a queue of 11, 404 (no row) and 12.
TEST_F(DialogueManagerTest, TakeSkipAndCompleteWorkOnTheHeadOnly) {
    AddKillQuest(1, "0", R"(,"dialogueId":11)");
    AddKillQuest(2, "0", R"(,"dialogueId":12)");
    AddDialogue(11);
    AddDialogue(12);
    StartListening();
    game::DialogueData shown;
    EXPECT_FALSE(Dialogues().TryDequeueDialogue(shown)) << "empty queue";
    Dialogues().SkipDialogue(11);
    EXPECT_TRUE(Queue().empty()) << "skipping on an empty queue";

    Kill(1);
    Dialogues().CompleteDialogue(12);  // off the head
    EXPECT_EQ(Queue(), (Ids{11}));
    EXPECT_EQ(finished, (Ids{12})) << "announced although not at the head";
    Dialogues().SkipDialogue(12);
    EXPECT_EQ(Queue(), (Ids{11}));
    Dialogues().CompleteDialogue(11);
    EXPECT_TRUE(Queue().empty());
    EXPECT_EQ(finished, (Ids{12, 11}));
}

TEST_F(DialogueManagerTest, AHeadWithoutARowIsDroppedAndTheNextIsTaken) {
    AddKillQuest(1, "0", R"(,"dialogueId":11)");
    AddKillQuest(2, "0", R"(,"dialogueId":12)");
    AddDialogue(11);
    AddDialogue(12);
    StartListening();
    Kill(1);
    Kill(2);
    // The table the manager holds loses row 11 (a content change between the queueing and the showing).
    const_cast<std::map<std::int64_t, game::DialogueData>&>(Dialogues().Table()).erase(11);
    game::DialogueData shown;
    EXPECT_FALSE(Dialogues().TryDequeueDialogue(shown));
    EXPECT_EQ(Queue(), (Ids{12}));
    ASSERT_TRUE(Dialogues().TryDequeueDialogue(shown));
    EXPECT_EQ(shown.Id(), 12);
}

TEST_F(DialogueManagerTest, AFreshStateListsEveryDialogueUnseenAndAStoredOneIsKept) {
    AddDialogue(5);
    AddDialogue(3);
    Start();
    EXPECT_EQ(Dialogues().State().DialogueStates, (std::map<std::int64_t, bool>{{3, false}, {5, false}}));
    EXPECT_FALSE(game::PrefsStore::HasKey("dialogues_state")) << "the manager writes no state";
    game::PrefsStore::SetString("dialogues_state", R"({"DialogueStates":{"3":true}})");
    Restart();
    EXPECT_EQ(Dialogues().State().DialogueStates, (std::map<std::int64_t, bool>{{3, true}}));
}

// The shipped chain: every quest names a dialogue of one to four phrases, each
// with an English text.
TEST(ShippedDialogues, EveryQuestOfTheChainHasADialogueWithEnglishPhrases) {
    const auto read = [](const std::string& name) {
        std::ifstream in(std::string(HF_CONTENT_DIR) + "/" + name);
        return nlohmann::json::parse(in);
    };
    const nlohmann::json quests = read("balance/Survival.CoreLogic.Quests.QuestData.json");
    const nlohmann::json dialogues = read("balance/Survival.CoreLogic.Dialogues.DialogueData.json");
    const nlohmann::json terms = read("localization/table.json")["terms"];
    std::map<std::int64_t, nlohmann::json> byId;
    for (const auto& row : dialogues) byId[row["id"].get<std::int64_t>()] = row;
    ASSERT_FALSE(quests.empty());
    for (const auto& quest : quests) {
        const std::int64_t id = quest["dialogueId"].get<std::int64_t>();
        if (id == 0) continue;  // a quest that tells no dialogue (the walkie pickup)
        ASSERT_TRUE(byId.contains(id)) << "quest " << quest["id"];
        const auto& phrases = byId[id]["phrases"];
        EXPECT_GE(phrases.size(), 1u) << "dialogue " << id;
        EXPECT_LE(phrases.size(), 4u) << "dialogue " << id;
        for (const auto& phrase : phrases)
            EXPECT_TRUE(terms.contains(phrase.get<std::string>()) && !terms[phrase.get<std::string>()][0].empty())
                << phrase;
    }
}

} // namespace
} // namespace gametest
